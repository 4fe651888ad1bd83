#pragma once

#include "CorvelExport.h"
#include "FourCC.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>

class ZuImage;

// A video writer: writes frames into one video file. Writers come from providers that answer
// ZuSignalCenter::signalVideoWriterRequest(file, writers) by appending a new writer for every
// file they can write; the callers share them through std::shared_ptr. The kernel library offers
// one for "mp4" files in every process (H.264 when the system's FFmpeg has an H.264 encoder,
// else MPEG-4 part 2).
//
// Life of a writer, one file at a time:
//   open     checks and stores what to write; touches no file, so a writer can be asked whether
//            it would take a file without leaving anything behind. A later open replaces the
//            settings of a writer not started yet.
//   start    begins writing, to a temporary file beside the target; the target is untouched.
//   addFrame appends one frame.
//   finish   completes the file and only then puts it in place of the target (an existing file
//            of that name is replaced only by a complete recording). A writer that is started
//            but never finished (destroyed, or finish failed) leaves nothing under the target
//            name and removes its temporary file.
//
// A full disk ends a recording, not the file: a writer keeps the room it needs to finish, and once
// the disk has no more than that, addFrame refuses with kDiskFullCode; finish with kFinishWhatFits
// then completes the file with the frames added before.
//
// Threads: one thread at a time calls a writer; a caller may start it on one thread, feed it
// on another and finish it on a third, as long as the calls do not overlap.
class CORVEL_EXPORT iZuVideoWriter
{
public:
    // A compressor a writer offers: its display name and its code.
    using Compressor = QPair<QString, FourCC>;
    // Lower-case file suffix -> the compressors for it, the writer's preferred one first.
    using FormatTable = QMap<QString, QList<Compressor>>;

    // addFrame's status code once the disk keeps only the room needed to finish the file: that
    // frame and every later one are refused.
    static constexpr int kDiskFullCode = -28;
    // finish's flag: after a refusal for a full disk, the file is completed with what it has.
    static constexpr int kFinishWhatFits = 1;

    virtual ~iZuVideoWriter();

    // The file to write, its frame size in pixels, its frame rate as frames over seconds
    // (frameRate.first / frameRate.second frames per second), its bit rate in bits per second
    // and its compressor: a code from getFormats for the file's suffix, or no code (FourCC "0")
    // for the writer's first. compressorName, when not empty, must name that compressor. flags
    // is reserved and 0. Frames of an odd width or height are padded to even sizes by repeating
    // their last column or row when the compressor needs even sizes; the file then has the
    // padded size.
    virtual ZuAppStatus open(const QString& file, const QSize& frameSize, const QPair<int, int>& frameRate,
                             quint64 bitRate, FourCC codec, int flags, const QString& compressorName) = 0;
    // The suffixes and compressors this writer offers.
    virtual FormatTable getFormats() const = 0;
    // True when the writer writes files of that suffix (any case) with that compressor (no code:
    // with any of its compressors).
    virtual bool isFormatSupported(const QString& suffix, FourCC codec) const = 0;
    // Begins the file of the last successful open.
    virtual ZuAppStatus start() = 0;
    // Completes the file and puts it in place; flags: 0 or kFinishWhatFits. Finishing a writer
    // that was opened but never started writes nothing and is Ok. After a failure reported by
    // addFrame, finish reports that failure again and leaves no file; after a refusal for a full
    // disk (kDiskFullCode) with kFinishWhatFits, it completes the file and is Ok.
    virtual ZuAppStatus finish(int flags) = 0;
    // Appends a frame (the caller keeps it) of the opened size: 1, 3 or 4 channels of 8 or 16
    // bits. timeUs is its time from the start of the recording and durationUs how long it is
    // shown, in microseconds. Each frame stands at its own time, in the frame slot of the file's
    // rate nearest to it (ZuFrameSlots), so the file plays as long as the frames' times span: a
    // slot no frame comes for shows the frame before longer, and a frame whose slot is taken is
    // left out, answered Ok and counted (framesInTakenSlots), never pushed into a later slot.
    virtual ZuAppStatus addFrame(ZuImage* frame, qint64 timeUs, qint64 durationUs) = 0;
    // Frames of the file being written, or of the last one, that addFrame left out because their
    // slot was taken: frames that came faster than the file's rate. A writer that places every
    // frame it is given answers 0.
    virtual quint64 framesInTakenSlots() const { return 0; }
};
