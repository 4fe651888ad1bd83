#pragma once

#include "PixwrightExport.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuImageDecodeBudget.h"
#include "ZuImageFile.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <atomic>
#include <memory>

class DecoderAnswer;
class ZuChildProcess;
class DecoderProgress;
class QTimer;

// Reads an image file from outside (dropped, opened, made current, a big image's source) the way
// ZuImageFile::load does, but in a process of its own (OrvantaImageDecoder) under a budget of
// processor time and memory that follows the image the file declares (ZuImageDecodeBudget): past
// it the file is refused by name ("... took more processor time than an image of its size needs"),
// as it is when the process crashes or answers beyond what the file declared. Whatever the file
// makes the decoder do ends with that process, which ends at once when the read is cancelled or
// this object is deleted. The program's own files (the tiles it writes, its stills as it writes
// them) are read in-process with ZuImageFile; many files one after another (a big image's tiles)
// through ZuOutsideImageSession.
//
// The budget follows processor time, not the clock: a busy computer makes a read slower, never
// refused. A read that uses no processor time at all for a long time (a file on a share whose
// server went away) is refused by name ("... its read made no progress for 30 s",
// DecoderProgress). Asynchronous on the thread that owns the object (finished() when done), or
// synchronous through load(), which a worker thread may call with a flag that cancels it.
//
// The file's name goes to the decoder as the bytes the system names it with (ZuFileName), in the
// decoder's session form, so that a name that is no text is read as the file it names.
class PIXWRIGHT_EXPORT ZuOutsideImageFile : public QObject
{
    Q_OBJECT

public:
    explicit ZuOutsideImageFile(QObject* parent = nullptr);
    // Ends a decoder still running, without waiting for its answer.
    ~ZuOutsideImageFile() override;

    // The file read in full, like ZuImageFile::load; stop, when it becomes true, cancels the read
    // (an Error) within a twentieth of a second.
    static ZuAppStatus load(const QString& path, ZuImage& image, ZuImageFileInfo* info = nullptr,
                            const ZuImageDecodeBudget& budget = ZuImageDecodeBudget(),
                            const std::atomic_bool* stop = nullptr);

    // The same for a caller that needs the answer at once: on the application's thread it waits in
    // a local event loop with the wait cursor shown, so that the window goes on (callers re-check
    // what they hold after it); the application's quitting ends that wait and the read at once
    // (then an Error), and so does cancelWaiting() for its path. Elsewhere as load().
    static ZuAppStatus loadWaiting(const QString& path, ZuImage& image, ZuImageFileInfo* info = nullptr);
    // Ends the reads of path that loadWaiting() waits for on the application's thread (each then
    // returns that it was cancelled): the operator went on to something else meanwhile. True when
    // there was one.
    static bool cancelWaiting(const QString& path);
    // Whether a read's status says that it was cancelled ("Reading <file> was cancelled"): an
    // Error to whoever waited for an image, but no failure of the file, nor one to log as such.
    static bool wasCancelled(const ZuAppStatus& status);
    static constexpr int kCancelledCode = -2;

    // Starts reading path, cancelling a read under way (whose finished() then never comes).
    void start(const QString& path, const ZuImageDecodeBudget& budget = ZuImageDecodeBudget());
    // Ends the read under way at once; finished() does not come for it.
    void cancel();
    bool isRunning() const { return m_process != nullptr; }
    QString path() const { return m_path; }
    // After finished(): Ok with the image and its info, or the refusal naming the file.
    const ZuAppStatus& status() const { return m_status; }
    ZuImage takeImage() { return std::move(m_image); }
    const ZuImageFileInfo& info() const { return m_info; }

    // The decoder program: beside the running program, else in the build's program folder beside
    // the tests' folder, unless one was set.
    static QString decoderProgram();
    // Another decoder program (a test's stand-in that answers wrongly); empty restores the own.
    static void setDecoderProgram(const QString& path);
    // The program's translation (a .qm file, a resource too), handed to each decoder on its
    // standard input, so that its refusals come in the program's language; empty for none.
    static void setTranslation(const QString& qmPath);
    // The bytes of that translation, empty for none.
    static QByteArray translationBytes();
    // How long a read may use no processor time before it is refused (DecoderProgress); 0 restores
    // the program's own, for tests that watch a read held for ever.
    static void setStallLimitMs(qint64 limitMs);

signals:
    void finished();

private:
    void readAnswer();
    void processEnded(int exitCode, QProcess::ExitStatus exitStatus);
    void processFailed(QProcess::ProcessError error);
    void finish(const ZuAppStatus& status);
    // Refuses the read once its decoder stopped getting on with it.
    void checkProgress();
    void endProcess();
    // After finished(): the image into image and info, or the refusal.
    ZuAppStatus handOver(ZuImage& image, ZuImageFileInfo* info);

    QString m_path;
    ZuChildProcess* m_process = nullptr;
    std::unique_ptr<DecoderAnswer> m_answer;
    std::unique_ptr<DecoderProgress> m_progress;
    QTimer* m_progressLooks = nullptr;
    ZuAppStatus m_status;
    ZuImage m_image;
    ZuImageFileInfo m_info;
};
