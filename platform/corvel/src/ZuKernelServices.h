#pragma once

class ZuSignalCenter;

// What the kernel library itself answers on the signal bus, in every process that has one: video
// writers for "mp4" files (signalVideoWriterRequest) and the kernel's load handler
// (signalMediaLoadRequest, ZuMediaLoaders) with its video loader. Installed once, when the bus is
// created, so these handlers come before any that programs and plug-ins connect later; each
// takes only what is its own.
void installKernelServices(ZuSignalCenter* bus);
