#pragma once

class ZuImage;
class iZUKernelImage;

// Takes a full-resolution copy of a kernel image's whole image area. A kernel image that composes
// the copy later answers with a request tag and delivers it by signalImageCompleted; the GUI
// thread then processes events (not user input) until it arrives or the time limit passes, since
// the delivery itself needs the GUI thread.
class TaFragmentWait
{
public:
    // The caller owns the result; null when there is no image or it did not come in time (a late
    // fragment is then freed by the kernel image, as nobody takes it).
    static ZuImage* takeWholeImage(iZUKernelImage* image, int timeoutMs);
};
