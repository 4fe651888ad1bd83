#pragma once

class ZuSignalCenter;

// What the kernel library itself answers on the signal bus, in every process that has one: video
// writers for "mp4" files (signalVideoWriterRequest), and the requests that no other part of the
// system serves: loading media files (signalMediaLoadRequest through ZuMediaLoaders, with the
// video loader and the still-image loader), the load and export suffixes of the still formats
// (group "Images") and the export of the current image to a still file
// (signalMediaExportRequest). Installed once, when the bus is created.
//
// The answers to requests are fallbacks: each takes only a request nobody has handled yet, so
// they must run after every other handler. When the program announces its start
// (signalAppAboutToStart), by which time the split view and every plug-in have connected theirs,
// they are connected anew and so run last; a process that never starts a program keeps them
// from the bus's creation.
void installKernelServices(ZuSignalCenter* bus);
