#pragma once

class ZuSignalCenter;

// What the kernel library itself answers on the signal bus, in every process that has one: video
// writers for "mp4" files (signalVideoWriterRequest) and the loading of media files
// (signalMediaLoadRequest through ZuMediaLoaders, with the video loader and the still-image
// loader). Once a program starts (signalAppAboutToStart) it also answers for still files what no
// other part of the program does: their load and export suffixes (group "Images") and the export
// of the current image to a still file (signalMediaExportRequest). Installed once, when the bus
// is created.
//
// The answers to requests are fallbacks: each takes only a request nobody has handled yet, so
// they must run after every other handler. When the program announces its start, by which time
// the split view and every plug-in have connected theirs, they are connected anew and so run
// last.
void installKernelServices(ZuSignalCenter* bus);
