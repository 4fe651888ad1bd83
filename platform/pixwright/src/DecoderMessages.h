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
// The JPEG library tells FreeImage only the first warning of a file: a file whose coded data was
// cut short after a harmless warning (a few bytes before a marker) read as a whole picture, its
// missing part grey. Every warning is seen here, so that one that says the coded data is missing
// or corrupt refuses the file whatever came before it.
class DecoderMessages
{
public:
    // Hooks into the decoders once per process and forgets what this thread's decoders said.
    static void clear();
    // The last message that bears on a failed read, prefixed with its format ("TIFF: ..."), in
    // the decoder's words; empty when there is none.
    static QString last();
    // The first warning of the JPEG library that the coded data was cut short or corrupt, in its
    // words; empty when there was none. The library fills what it could not decode with grey.
    static QString corruptJpegData();

    // While one lives, such a warning on this thread ends the JPEG library's read then and there,
    // as an error would: a cut file costs no decoding of the rest, filled in to be thrown away.
    // Other readers in the process (Qt's) keep the library's own handling.
    class StopAtCorruptJpegData
    {
    public:
        StopAtCorruptJpegData();
        ~StopAtCorruptJpegData();
        StopAtCorruptJpegData(const StopAtCorruptJpegData&) = delete;
        StopAtCorruptJpegData& operator=(const StopAtCorruptJpegData&) = delete;
    };
};
