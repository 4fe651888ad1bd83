#pragma once

#include "PixwrightExport.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuImageDecodeBudget.h"
#include "ZuImageFile.h"

#include <QString>

#include <atomic>
#include <memory>

class QProcess;

// Reads files from outside one after another (a big image's tiles) as ZuOutsideImageFile reads one:
// in a decoder process, each file under the budget of the image it declares, refused by name past
// it, but in one process for many files (OrvantaImageDecoder --session), since starting one per
// file costs more than reading a tile. A file that ends the process (past its processor time, a
// crash, a read that made no progress for a long time) is refused and the next file starts a new
// one. Names go to the decoder as the bytes the system names the files with (ZuFileName).
//
// Synchronous, for one worker thread, which creates, uses and deletes it: load() waits for the
// answer, looking at its stop flag every twentieth of a second; end() and the destructor end the
// process at once.
class PIXWRIGHT_EXPORT ZuOutsideImageSession
{
public:
    explicit ZuOutsideImageSession(const ZuImageDecodeBudget& budget = ZuImageDecodeBudget());
    ~ZuOutsideImageSession();
    ZuOutsideImageSession(const ZuOutsideImageSession&) = delete;
    ZuOutsideImageSession& operator=(const ZuOutsideImageSession&) = delete;

    // The file read in full, like ZuImageFile::load, or the refusal naming it; stop, when it
    // becomes true, cancels the read (an Error) and ends the process.
    ZuAppStatus load(const QString& path, ZuImage& image, ZuImageFileInfo* info = nullptr,
                     const std::atomic_bool* stop = nullptr);
    // Ends the process, if one runs; the next load starts another.
    void end();
    // How many processes were started: a measure of the work, for tests and benchmarks.
    int decodersStarted() const { return m_started; }

private:
    // A process that takes requests; false when none can be started.
    bool ready();

    ZuImageDecodeBudget m_budget;
    std::unique_ptr<QProcess> m_process;
    int m_started = 0;
};
