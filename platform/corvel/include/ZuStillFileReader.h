#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

class QString;
class ZuImage;
class ZuMediaInfo;

// Reads a still image file from anywhere: its pixels, and the media record that its XMP packet
// carries (as the program's own stills do), without presenting anything. A file without a
// readable record gets a fresh still record of its size.
//
// Both parts are outside input. The pixels are decoded in a process of their own under the budget
// of the image the file declares (ZuOutsideImageFile::loadWaiting: on the GUI thread the window
// goes on meanwhile), with the checks of ZuImageFile, which refuses a file above
// its pixel budget before decoding and leaves out a packet above its bound; the packet through
// ZuMetadata, which refuses text that ZuXmlReader refuses, before any DOM is built. A refused
// packet loses nothing but the record: the still is read, and the refusal, naming the file, is
// logged and shown in the status bar. A packet that is well-formed but holds no record of this
// system (another program's metadata) is passed over silently.
class CORVEL_EXPORT ZuStillFileReader
{
public:
    static ZuAppStatus read(const QString& path, ZuImage& image, ZuMediaInfo& info);
    // The same decoded in this process with ZuImageFile alone, for a caller that bounds the work
    // itself (the fuzzer's harness, which checks each decode against its budget).
    static ZuAppStatus readInProcess(const QString& path, ZuImage& image, ZuMediaInfo& info);
};
