#pragma once

#include "PixwrightExport.h"
#include "ZuImageFile.h"

// What decoding an image file from outside may cost: processor time and memory that follow the
// image the file declares (ZuImageFileDeclared), whatever else the file holds. Checks on what is
// known today bound what is known today; a decoder that finds a new way to work long on a small
// image is stopped here, at the cost of an honest file of that size with a margin.
//
// Both follow the decoder's working bytes (ZuImageFileDeclared::readBytes), which count the
// components, the sample depth and a progressive JPEG's coefficients as well as the pixels: what
// decoding costs grows with them. The scales multiply both (tests lower them to watch an ordinary
// file refused); the program keeps 1.
struct PIXWRIGHT_EXPORT ZuImageDecodeBudget
{
    double cpuScale = 1.0;
    double memoryScale = 1.0;

    // Processor time, in milliseconds, of the decoder and everything it does for the file.
    qint64 cpuMilliseconds(const ZuImageFileDeclared& declared) const;
    // Address space of the decoding process (its libraries and heap included).
    quint64 memoryBytes(const ZuImageFileDeclared& declared) const;
    // Both for the largest image a file may declare: the bound no file passes.
    static ZuImageFileDeclared largest();
    // Both for a header alone, no image yet declared: the bound until the header is read.
    static ZuImageFileDeclared header();
};
