#pragma once

#include <QString>

// Refuses a second running instance of the program on one data folder: an exclusive lock on the
// data folder itself, held for the life of the guard.
//
// The lock belongs to the open folder, not to anything of the temp folder or of an IPC namespace:
// a temp-folder cleaner, a second program with another temp folder or in an IPC namespace of its
// own meets it all the same. It needs nothing written, so it holds on a folder that cannot be
// written (a read-only mount, an immutable folder) as well, and no entry in the folder (a symlink
// where a lock file used to be, say) can lead it elsewhere. The kernel drops it when the holder
// ends in whatever way, so a killed program never locks the next one out. Where the folder cannot
// be locked, for whatever reason its file system gives (a network file system that locks only
// files open for writing, one that has no locks or reports an error of its own), the lock is on
// the file "instance.lock" in it, never through a link; only when neither can be had does the guard
// fail, with both reasons.
class TaSingleInstanceGuard
{
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    // Locks an open file or folder exclusively without waiting: 0 when locked, else the error
    // number (EWOULDBLOCK while another holds it).
    using Lock = int (*)(int fd);

    // The folder is locked with folderLock (flock(2) when null; a test gives errors of its own).
    explicit TaSingleInstanceGuard(const QString& dataFolder, Lock folderLock = nullptr);
    ~TaSingleInstanceGuard();

    TaSingleInstanceGuard(const TaSingleInstanceGuard&) = delete;
    TaSingleInstanceGuard& operator=(const TaSingleInstanceGuard&) = delete;

    // Creates the folder when it is missing, then locks it.
    Result acquire();
    bool isHeld() const { return m_fd >= 0; }
    QString dataFolder() const { return m_folder; }
    // The reason of a failed acquisition, in the language of the application object.
    QString errorString() const { return m_error; }

private:
    // The folder's own lock: 0 with the open folder in fd, else the error number.
    int lockFolder(int& fd) const;
    // The lock file's: the same.
    int lockFile(int& fd) const;

    QString m_folder;
    Lock m_folderLock;
    int m_fd = -1;
    QString m_error;
};
