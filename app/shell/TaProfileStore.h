#pragma once

#include "ZuAppStatus.h"

#include <QByteArray>
#include <QString>

// The settings profile files of the desktop program: the working profile "current.ini" of a run,
// the last clean session "lastsession.ini", the operator's stored profiles and the optional
// read-only "Settings/default.ini" beside the program.
//
// A "current.ini" found at start-up means that the previous run did not end properly. The working
// profile lives in memory (ZuProfileSettings); every profile file is replaced whole through the
// checked atomic write, so a full disk leaves the previous file intact, and files stay readable and
// writable for their owner only. GUI thread only.
class TaProfileStore
{
public:
    // data folder + "/profiles", "/profiles/current.ini", "/profiles/lastsession.ini".
    static QString profilesFolder();
    static QString workingProfilePath();
    static QString lastSessionPath();
    // program folder + "/Settings/default.ini".
    static QString defaultProfilePath();

    // Loads a profile file into the working profile; an empty name loads an empty working profile
    // (the defaults). Replacing an existing working profile asks first. Failures are logged and
    // leave the previous working profile in place; without one, an unreadable file gives the
    // defaults and the operator is told.
    static void restoreProfileFromFile(const QString& profileFile, bool showWaitCursor);
    // The same without the overwrite question, for callers that restore a copy they made. Ok when
    // the working profile holds the file's values; otherwise the reason (logged).
    static ZuAppStatus replaceWorkingProfile(const QString& profileFile, bool showWaitCursor);

    // Writes the working profile to a file, optionally protected by a password. Ok when the file
    // was written; otherwise the reason (logged, or shown when the target is protected). A
    // password box that a close of the program ends (SIGTERM, say) abandons the store: the
    // operator gave no answer, least of all "no password".
    static ZuAppStatus storeProfileInFile(const QString& profileFile, bool askPassword);

    // The end of a clean run: the working profile is stored as the last session, and removed once
    // that copy is complete. Otherwise it is kept (and written out), the reason logged and
    // returned; keptIn then names the working profile when it holds the session's settings for the
    // next start to offer, and stays empty when it could not be written either (a data folder that
    // cannot be written keeps nothing). A run on the defaults of a profile that could not be read
    // never replaces the last session: it keeps what it stored for the next start to offer, and
    // when it stored nothing, removes the working profile as a clean run does.
    static ZuAppStatus storeSessionAtExit(QString* keptIn = nullptr);

    // False when the working profile holds the defaults because its file could not be read: such a
    // run must not replace the operator's stored settings.
    static bool workingProfileWasRead();

    // Whether the file's version group (the running version's, else the highest) holds a
    // password digest; the chosen group goes to versionGroup (empty when none).
    static bool isProfileProtected(const QString& profileFile, QString& versionGroup);

    // The stored form of a profile password: SHA3-512 of its Latin-1 bytes.
    static QByteArray passwordDigest(const QString& password);
    // Whether the password's Latin-1 form is the password itself: other characters would all
    // become '?' and match other passwords.
    static bool isLatin1(const QString& password);
    // The digest the file's version group holds; empty when the file is not protected.
    static QByteArray storedDigest(const QString& profileFile);
    // A non-empty password whose digest equals the file's stored digest, byte for byte.
    static bool passwordMatches(const QString& profileFile, const QString& password);

    // Why a name typed for a new profile in profileFolder cannot be used (empty when it can): it
    // must name a file inside that folder, and never the working or last-session profile.
    static QString profileNameProblem(const QString& name, const QString& profileFolder);
    // Moves the "*.ini" files of the profile folder's subfolders up into it, each named after its
    // subfolder without dots, "_" and its own name ("2.3/a.ini" becomes "23_a.ini"). A file whose
    // new name is taken stays where it is.
    static void importSubfolderProfiles(const QString& profileFolder);
    // The name a profile file is shown by: its base name, "Last Session" for the working and the
    // last-session profile and "Default" for the defaults (file name "default").
    static QString profileDisplayName(const QString& profileFile);

    // Read and write for the owner only: clears a read-only flag without opening the file to
    // anybody else.
    static void setOwnerPermissions(const QString& file);
};

// The start-up's choice of the working profile, asking the unclean-exit question when the
// previous run left its working profile behind. Called once, before any setting is read.
void loadSettingsProfile();
