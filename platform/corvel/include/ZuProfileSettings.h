#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QPointer>
#include <QSettings>
#include <QTimer>

// A settings profile (an INI file) whose file is only ever replaced whole.
//
// QSettings writes its own files, and on a full disk it can rename a cut-off file into place and
// report success. This profile therefore holds its values in memory only: the file of its QSettings
// base lies below /dev/null, where nothing can ever be created, so Qt never writes it. Its real
// file is written by commit() alone: Qt writes the values to a scratch file (in memory where the
// system offers a folder there, else beside the target), the bytes are read back and written to a ZuAtomicFile, parsed again from that temporary file and
// compared with the values in memory, and only then renamed into place. A commit that fails at any
// step leaves the file as it was and says why.
//
// It commits on its own within kCommitDelayMs of a change, together with every change made
// meanwhile, so the file follows the values while the program runs (a crash loses the last second
// at most) and a dragged slider writes the file once a second, not once a pixel. GUI thread only.
class CORVEL_EXPORT ZuProfileSettings : public QSettings
{
    Q_OBJECT

public:
    // Profiles larger than this are not read.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    // Profiles hold the operator's settings and may hold a password digest: nobody but their
    // owner may read or change them.
    static constexpr QFileDevice::Permissions kFilePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

    // An empty profile for the file given; nothing is read or written yet.
    explicit ZuProfileSettings(const QString& profilePath, QObject* parent = nullptr);

    QString profilePath() const { return m_profilePath; }

    // Replaces every value by those of an INI file. A file that checkFile refuses leaves the
    // profile empty and gives the reason.
    ZuAppStatus loadFrom(const QString& iniPath);
    // Ok when the file may be read as a profile: it exists, is at most kMaxFileBytes, holds no
    // value that Qt would stream in as a type whose reading allocates what the data claims (a
    // variant of a container, a picture or an unknown type, which kills the program while the
    // file is parsed) and is an INI file; otherwise the reason, naming the file. Every reader of a
    // profile file from anywhere asks this first.
    static ZuAppStatus checkFile(const QString& iniPath);
    // The result of the last loadFrom (Ok before any): an error means the values are not the
    // file's but the defaults.
    ZuAppStatus loadStatus() const { return m_loadStatus; }

    // The longest a change waits for the file.
    static constexpr int kCommitDelayMs = 1000;

    // Writes the values to the profile's own file (which covers every scheduled commit), or to
    // another file.
    ZuAppStatus commit();
    ZuAppStatus writeTo(const QString& path) const;

    // The file a profile object stands for: the profile path of this class, else the file name.
    static QString fileOf(const QSettings* profile);
    // Writes any profile's values to a file atomically: this class through writeTo, a plain
    // QSettings by syncing it and copying its file.
    static ZuAppStatus writeProfile(QSettings* profile, const QString& path);

    // Commits within kCommitDelayMs, with the changes made until then; at once while no
    // application object exists to run a timer. Changes through ZuAppSettings ask for it.
    void scheduleCommit();

protected:
    bool event(QEvent* event) override;

private:
    void commitScheduled();
    // Commits what waits when the application object that runs the timer goes away (the start-up
    // chooses the profile under a first application object that does not last).
    void commitBeforeTheTimerIsLost();

    ZuAppStatus serialize(const QString& besidePath, QByteArray& bytes) const;
    // The checked atomic write of serialized bytes, read back before they replace the file.
    ZuAppStatus writeBytes(const QString& path, const QByteArray& bytes) const;
    bool holdsSameValuesAs(const QString& iniPath) const;

    QString m_profilePath;
    ZuAppStatus m_loadStatus;
    // What the last successful commit wrote to the profile's file.
    QByteArray m_committedBytes;
    // The reason the last automatic commit failed, so that a full disk is reported once, not at
    // every change.
    QString m_lastAutoCommitError;
    QTimer m_commitTimer;
    // The application object whose event loop runs m_commitTimer.
    QPointer<QCoreApplication> m_timerApplication;
};
