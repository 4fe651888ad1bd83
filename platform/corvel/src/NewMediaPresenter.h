#pragma once

class ZuMediaInfo;
class iZUKernelImage;

// Makes a kernel image the current medium with its record, the way every new medium arrives:
// signalNewMediaReady with the record (when no handler claims it the editor is brought to a clean
// state), the kernel image and the record become the kernel's, the medium shows its first frame,
// the saved state is set, and with activate signalMediaLoaded follows. Takes the kernel image.
// GUI thread only.
void presentNewMedia(iZUKernelImage* kernelImage, const ZuMediaInfo& info, bool saved, bool activate);
