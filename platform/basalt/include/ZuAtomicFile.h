#pragma once

#include "BasaltExport.h"
#include "ZuAppStatus.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

// The one way this system writes a file. Bytes go to a temporary file beside the target, written
// unbuffered so that every failing write is seen where it happens (a full disk, a file size limit,
// an I/O error); commit() then forces the data to the disk, closes, and only then renames the
// temporary over the target. A write that failed anywhere, a commit that was never reached (an
// exception, a cancel, a destructor) or a commit that failed leaves the target as it was and
// removes the temporary. A crash leaves at most a hidden ".<name>.tmp-XXXXXX" beside the target,
// which the temporary's lock (held while it is open) lets ZuStaleTemporaries tell from a live one.
//
// It is a random-access QIODevice, so encoders that seek back (TIFF, MP4) can write through it.
// Every byte written is counted on the writing thread's ZuWriteMeter, and a meter that was broken
// off fails the writes and the commit (ECANCELED). One thread uses an object at a time.
class BASALT_EXPORT ZuAtomicFile : public QIODevice
{
    Q_OBJECT
public:
    explicit ZuAtomicFile(const QString& targetPath, QObject* parent = nullptr);
    ~ZuAtomicFile() override;

    QString targetPath() const { return m_targetPath; }
    // The temporary file while it is open (empty otherwise), for a reader that checks what was
    // written before commit() puts it in place; nobody but this object may write or remove it.
    QString temporaryPath() const { return m_temporaryPath; }

    // Permissions the file gets when it is renamed into place; by default those of the file it
    // replaces, or those of a new file under the process's umask.
    void setPermissions(QFileDevice::Permissions permissions);

    // Opens the temporary file (always read-write and unbuffered, whatever mode is asked).
    bool open(OpenMode mode = WriteOnly) override;
    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // True once any write failed: commit() will then refuse.
    bool hasFailed() const { return m_failed; }

    // Keeps `bytes` of the disk allocated beyond the end of what is written, so that a writer who
    // must still add that much at the end (an index, a trailer) always can: the room is taken
    // before it is needed and follows the file's end as it grows. When the disk cannot give it any
    // more, isShortOfRoom() turns true and stays so; the writes go on into the room already kept,
    // and the writer is to stop adding and finish. 0 (the default) keeps none. commit() gives back
    // what was not used.
    void keepRoom(qint64 bytes);
    bool isShortOfRoom() const { return m_shortOfRoom; }
    // Why, as an error number (ENOSPC, EDQUOT); 0 while there is room.
    int shortOfRoomError() const { return m_shortOfRoom ? m_shortOfRoomError : 0; }

    // Flushes to the disk, closes and renames into place. False (with errorString(), in the
    // program's language) when any earlier write failed or any step here fails; the target is then
    // untouched.
    bool commit();
    // Drops what was written; the target stays as it was. close() without commit() does the same.
    void cancel();
    void close() override { cancel(); }

    // Why no file can be written into `folder` because its disk cannot keep even one block more
    // (keepRoom, as a writer that keeps room for its finish finds it), in the program's language
    // and naming the folder; empty when it can. For a capture that is to be refused before it
    // begins rather than fail at every file. Leaves nothing behind.
    static QString noRoomIn(const QString& folder);

    // Writes the whole of data to path atomically. The status names the path and the reason.
    static ZuAppStatus writeAtomically(const QString& path, const QByteArray& data, const QString& source,
                                       QFileDevice::Permissions permissions = {});

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Marks the file failed; errorString() names the target and the reason, in the program's
    // language (ZuFileError).
    void fail(int errorNumber);
    void discardTemporary();
    // Takes the kept room up to the file's end plus m_roomBytes, when it does not reach so far.
    void extendRoom();
    // Gives back the room beyond the file's end.
    void releaseRoom();

    QString m_targetPath;
    QString m_temporaryPath;
    int m_fd = -1;
    bool m_failed = false;
    qint64 m_roomBytes = 0;
    // The room is kept up to this offset.
    qint64 m_roomEnd = 0;
    bool m_shortOfRoom = false;
    int m_shortOfRoomError = 0;
    bool m_hasPermissions = false;
    QFileDevice::Permissions m_permissions;
};
