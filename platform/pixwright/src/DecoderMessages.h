#pragma once

#include <QString>

// What the decoders behind FreeImage say while a file is read on this thread: FreeImage's own
// messages, its TIFF library's errors and warnings, and every warning of its JPEG library.
//
// None of it reaches the terminal. The TIFF library writes to standard error unless it is given
// handlers, and FreeImage gives it none: every TIFF wrote some 58 lines there per read, most of
// them FreeImage asking for EXIF tags the directory does not hold. Every line goes to the logging
// category "orvanta.decoder" at debug level, off unless Qt's logging rules ask for it
// (QT_LOGGING_RULES="orvanta.decoder.debug=true"); what a refusal needs is kept apart.
//
// A decoder that cannot decode pixels says so only in these messages, and FreeImage reports
// success with what it could not decode filled in: a JPEG cut short after a harmless warning read
// as a whole grey picture, a TIFF whose Deflate strip was cut or whose LZW data was garbage as a
// black one. The JPEG library tells FreeImage only the first warning of a file, FreeImage ignores
// the TIFF library's decoding errors, so every message is seen here and one that says pixels were
// not decoded refuses the file, whatever came before it.
class DecoderMessages
{
public:
    // Hooks into the decoders once per process and forgets what this thread's decoders said.
    static void clear();
    // The last message that bears on a failed read, prefixed with its format ("TIFF: ..."), in
    // the decoder's words; empty when there is none.
    static QString last();
    // The first message that pixels were not decoded as the file holds them, in its decoder's
    // words ("JPEG: Corrupt JPEG data: premature end of data segment", "TIFF: ZIPDecode: Decoding
    // error at scanline 0"); empty when there was none.
    static QString missingPixels();

    // While one lives, this thread's decoders decode a file's pixels:
    // - a warning of the JPEG library that its coded data was cut short or corrupt ends its read
    //   then and there, as an error would: a cut file costs no decoding of the rest, filled in to
    //   be thrown away (JPEG files and the JPEG data of TIFF files alike);
    // - an error of the TIFF library, or a warning of one of its decoding routines that a line or
    //   strip did not hold what the image needs, is missing pixels.
    // Other readers in the process (Qt's) keep the libraries' own handling.
    class DecodingPixels
    {
    public:
        DecodingPixels();
        ~DecodingPixels();
        DecodingPixels(const DecodingPixels&) = delete;
        DecodingPixels& operator=(const DecodingPixels&) = delete;
    };
};
