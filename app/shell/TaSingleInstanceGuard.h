#pragma once

#include <QString>

// Refuses a second running instance of the program on one data folder: an exclusive lock on the
// file "instance.lock" in the program's data folder, held for the life of the guard.
//
// The lock belongs to the open file, not to anything of the temp folder or of an IPC namespace:
// a temp-folder cleaner, a second program with another temp folder or in an IPC namespace of its
// own meets it all the same. The kernel drops it when the holder ends in whatever way, so a killed
// program never locks the next one out; the file itself stays and is never written.
class TaSingleInstanceGuard
{
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    static constexpr const char* kLockFileName = "instance.lock";

    // The lock file of the data folder of this run (ZuAppSettings::getAppDataPath).
    static QString lockFileOfDataFolder();

    explicit TaSingleInstanceGuard(const QString& lockFile);
    ~TaSingleInstanceGuard();

    TaSingleInstanceGuard(const TaSingleInstanceGuard&) = delete;
    TaSingleInstanceGuard& operator=(const TaSingleInstanceGuard&) = delete;

    Result acquire();
    bool isHeld() const { return m_fd >= 0; }
    // The reason of a failed acquisition.
    QString errorString() const { return m_error; }

private:
    QString m_lockFile;
    int m_fd = -1;
    QString m_error;
};
