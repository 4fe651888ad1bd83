#include "TaProfileStore.h"

#include "TaAppGlobals.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDebugLines.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuProfileSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include <memory>

namespace {

const QString kRestoreSource = QStringLiteral("TaAppMenuBar::restoreProfileFromFile");
const QString kStoreSource = QStringLiteral("TaAppMenuBar::storeProfileInFile");

ZuAppStatus logError(const QString& message, const QString& source)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, 0, message, source);
    return status;
}

// A failure the operator must hear of: a box (or the log alone without a window) besides the log.
ZuAppStatus tellOperator(const QString& message, const QString& source)
{
    ZuAppStatus status;
    status.setPreferredDestination(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile);
    status.setAndLogStatus(ZuAppStatus::Error, 0, message, source);
    return status;
}

// The wait cursor of a profile operation, taken away before every question and at every end.
class WaitCursor
{
public:
    explicit WaitCursor(bool wanted)
        : m_wanted(wanted && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
    }
    ~WaitCursor() { hide(); }
    void show()
    {
        if (m_wanted && !m_shown) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_shown = true;
        }
    }
    void hide()
    {
        if (m_shown) {
            QGuiApplication::restoreOverrideCursor();
            m_shown = false;
        }
    }

private:
    bool m_wanted;
    bool m_shown = false;
};

bool samePath(const QString& first, const QString& second)
{
    return QDir::toNativeSeparators(first) == QDir::toNativeSeparators(second);
}

void setProtectedValue(const QByteArray& digest)
{
    ZuAppSettings::beginGroupAbsolute(QString());
    ZuAppSettings::setValue(QStringLiteral("protected"), digest);
    ZuAppSettings::endGroup();
}

// Sets the working profile with the settings' signals blocked, so no listener reacts.
void setProfileSilently(QSettings* profile)
{
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    const bool wasBlocked = settings->blockSignals(true);
    ZuAppSettings::setProfile(profile);
    settings->blockSignals(wasBlocked);
}

// Gives a profile that was lent to the application object back to the settings.
void giveBack(QSettings* profile)
{
    profile->setParent(nullptr);
    setProfileSilently(profile);
}

// "ver.<major>.<minor>..." split at the dots; false unless parts 1 and 2 are numbers.
bool parseVersion(const QString& text, int& major, int& minor)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    bool majorOk = false;
    bool minorOk = false;
    major = parts.at(1).toInt(&majorOk, 10);
    minor = parts.at(2).toInt(&minorOk, 10);
    return majorOk && minorOk;
}

bool askUncleanExitQuestion()
{
    if (noGuiMode) {
        // Nobody can answer under -nogui: the most recent settings stay, as with "No".
        ZuAppStatus status;
        status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        status.setAndLogStatus(ZuAppStatus::Warning, 0,
                               QStringLiteral("The last session was not properly closed; its settings are used"),
                               QStringLiteral("loadSettingsProfile"));
        return false;
    }
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = QCoreApplication::translate("TaAppMenuBar", "Warning");
    question.text = QCoreApplication::translate(
                        "TaAppMenuBar",
                        "The last %1 session was not properely closed. Do you want to use settings from the last "
                        "succesful session? If 'No' is selected, then the session will use the recent settings.")
                        .arg(ZuAppSettings::getProgramName());
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    return TaQuestionBox::ask(question) == QMessageBox::Yes;
}

bool askOverwriteQuestion()
{
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = QCoreApplication::translate("TaAppMenuBar", "Overwriting settings");
    question.text = QCoreApplication::translate(
        "TaAppMenuBar",
        "Current settings wil be overwritten by values from the chosen profile!\nIf you want to preserve them, "
        "then press 'Cancel'\nand store in a new profile.");
    question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Cancel;
    question.buttonTexts.insert(QMessageBox::Ok, QCoreApplication::translate("TaAppMenuBar", "Overwrite"));
    question.buttonTexts.insert(QMessageBox::Cancel, QCoreApplication::translate("TaAppMenuBar", "Cancel"));
    return TaQuestionBox::ask(question) == QMessageBox::Ok;
}

} // namespace

QString TaProfileStore::profilesFolder()
{
    return ZuAppSettings::getAppDataPath() + QStringLiteral("/profiles");
}

QString TaProfileStore::workingProfilePath()
{
    return profilesFolder() + QStringLiteral("/current.ini");
}

QString TaProfileStore::lastSessionPath()
{
    return profilesFolder() + QStringLiteral("/lastsession.ini");
}

QString TaProfileStore::defaultProfilePath()
{
    return programFolder + QStringLiteral("/Settings/default.ini");
}

void TaProfileStore::setOwnerPermissions(const QString& file)
{
    if (QFileInfo::exists(file))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

QByteArray TaProfileStore::passwordDigest(const QString& password)
{
    return QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::RealSha3_512);
}

bool TaProfileStore::isLatin1(const QString& password)
{
    for (const QChar character : password) {
        if (character.unicode() > 0xff)
            return false;
    }
    return true;
}

QByteArray TaProfileStore::storedDigest(const QString& profileFile)
{
    QString versionGroup;
    if (!isProfileProtected(profileFile, versionGroup))
        return QByteArray();
    QSettings file(profileFile, QSettings::IniFormat);
    file.beginGroup(versionGroup);
    return file.value(QStringLiteral("protected"), QByteArray()).toByteArray();
}

bool TaProfileStore::passwordMatches(const QString& profileFile, const QString& password)
{
    const QByteArray stored = storedDigest(profileFile);
    return !password.isEmpty() && !stored.isEmpty() && passwordDigest(password) == stored;
}

QString TaProfileStore::profileNameProblem(const QString& name, const QString& profileFolder)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("TaAppMenuBar", "Please enter a name for the profile.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("TaAppMenuBar", "A profile name cannot hold \"/\" or \"\\\".");
    if (name.startsWith(QLatin1Char('.')) || name.contains(QStringLiteral("..")))
        return QCoreApplication::translate("TaAppMenuBar", "A profile name cannot start with a dot or hold \"..\".");
    const QString lower = name.toLower();
    if (samePath(QDir::cleanPath(profileFolder), QDir::cleanPath(profilesFolder()))
        && (lower == QLatin1String("current") || lower == QLatin1String("lastsession")))
        return QCoreApplication::translate(
                   "TaAppMenuBar", "The name \"%1\" belongs to the settings of this session; please choose another name.")
            .arg(name);
    return QString();
}

void TaProfileStore::importSubfolderProfiles(const QString& profileFolder)
{
    const QDir folder(profileFolder);
    const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& subfolder : subfolders) {
        qCDebug(zuDebugLines) << "subfolder: " << subfolder;
        const QString prefix = QString(subfolder).remove(QLatin1Char('.')) + QLatin1Char('_');
        const QDir inner(folder.filePath(subfolder));
        const QStringList profiles = inner.entryList({QStringLiteral("*.ini")}, QDir::Files);
        for (const QString& profile : profiles) {
            qCDebug(zuDebugLines) << "  profile: " << profile;
            // QFile::rename never replaces an existing file.
            QFile::rename(inner.filePath(profile), folder.filePath(prefix + profile));
        }
    }
}

QString TaProfileStore::profileDisplayName(const QString& profileFile)
{
    const QString name = QFileInfo(profileFile).baseName();
    if (name == QLatin1String("current") || name == QLatin1String("lastsession"))
        return QCoreApplication::translate("TaAppMenuBar", "Last Session");
    if (name == QLatin1String("default"))
        return QCoreApplication::translate("TaAppMenuBar", "Default");
    return name;
}

bool TaProfileStore::isProfileProtected(const QString& profileFile, QString& versionGroup)
{
    versionGroup.clear();
    int wantedMajor = 0;
    int wantedMinor = 0;
    if (!parseVersion(QStringLiteral("ver.") + ZuAppSettings::getProgramVersion(), wantedMajor, wantedMinor))
        return false;
    const QString wanted = QStringLiteral("ver.%1.%2").arg(wantedMajor).arg(wantedMinor);

    // A file that could not be loaded as a profile holds no password that could be asked for.
    if (ZuProfileSettings::checkFile(profileFile).isError())
        return false;
    QSettings file(profileFile, QSettings::IniFormat);
    int bestMajor = 0;
    int bestMinor = 0;
    const QStringList groups = file.childGroups();
    for (const QString& group : groups) {
        if (group == wanted) {
            versionGroup = group;
            break;
        }
        int major = 0;
        int minor = 0;
        if (!parseVersion(group, major, minor))
            continue;
        if (major > bestMajor || (major == bestMajor && minor > bestMinor)) {
            bestMajor = major;
            bestMinor = minor;
            versionGroup = group;
        }
    }
    if (versionGroup.isEmpty())
        return false;
    file.beginGroup(versionGroup);
    return !file.value(QStringLiteral("protected"), QByteArray()).toByteArray().isEmpty();
}

namespace {

// Whether a profile holds nothing but what loading put in it: an empty password digest.
bool holdsNothingButLoading(const QSettings* profile)
{
    if (!profile)
        return true;
    const QStringList keys = profile->allKeys();
    for (const QString& key : keys) {
        if (key.section(QLatin1Char('/'), -1) != QLatin1String("protected")
            || !profile->value(key).toByteArray().isEmpty())
            return false;
    }
    return true;
}

// The most refused profiles kept side by side; one more is refused, logged and not kept.
constexpr int kMaxRefusedCopies = 1000;

// Moves a refused profile file out of the way of the file that replaces it, beside it under a name
// that says why ("current_refused.ini", then "current_refused_2.ini", ...): what the check refused
// may still be the operator's settings. The new name, or empty (logged) when it could not be moved.
QString keepRefusedProfile(const QString& file)
{
    const QFileInfo info(file);
    const QString base = info.dir().filePath(info.completeBaseName() + QStringLiteral("_refused"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int copy = 1; copy <= kMaxRefusedCopies; ++copy) {
        const QString kept = copy == 1 ? base + suffix : QStringLiteral("%1_%2%3").arg(base).arg(copy).arg(suffix);
        // QFile::rename never replaces an existing file.
        if (!QFileInfo::exists(kept) && QFile::rename(file, kept))
            return kept;
    }
    logError(QStringLiteral("Cannot keep the refused profile %1 under another name").arg(file), kRestoreSource);
    return QString();
}

// Ok when the working profile holds the file's values (or stays on that file, or the operator
// kept it); otherwise the reason, logged.
ZuAppStatus loadIntoWorkingProfile(const QString& profileFile, bool showWaitCursor, bool askFirst)
{
    if (!profileFile.isEmpty() && !QFileInfo::exists(profileFile))
        return logError(QStringLiteral("Cannot find file."), kRestoreSource);
    const QString workingFile = TaProfileStore::workingProfilePath();
    WaitCursor cursor(showWaitCursor);
    cursor.show();

    QSettings* old = ZuAppSettings::getProfile();
    if (old) {
        if (samePath(profileFile, ZuProfileSettings::fileOf(old)))
            return ZuAppStatus();
        cursor.hide();
        if (askFirst && !askOverwriteQuestion())
            return ZuAppStatus();
        cursor.show();
        // Lent to the application object so that detaching it does not destroy it; detaching
        // writes its values to the working file one last time.
        old->setParent(QCoreApplication::instance());
        setProfileSilently(nullptr);
    }

    auto fresh = std::make_unique<ZuProfileSettings>(workingFile);
    if (!profileFile.isEmpty()) {
        const ZuAppStatus read = fresh->loadFrom(profileFile);
        if (read.isError() && old) {
            // The operator's current settings are not traded for the defaults.
            const ZuAppStatus told =
                tellOperator(QCoreApplication::translate("TaProfileStore",
                                                       "Cannot read settings profile: %1. The current settings "
                                                       "stay in force.")
                                 .arg(ZuDisplayText::isolated(read.getMessage())),
                             kRestoreSource);
            giveBack(old);
            return told;
        }
        if (read.isError()) {
            QString message = QCoreApplication::translate("TaProfileStore",
                                                          "Cannot read settings profile: %1. This session uses the "
                                                          "default settings and does not replace the stored ones.")
                                  .arg(ZuDisplayText::isolated(read.getMessage()));
            // The working file is about to hold the defaults: the refused one goes first.
            if (samePath(profileFile, workingFile)) {
                const QString kept = keepRefusedProfile(workingFile);
                if (!kept.isEmpty())
                    message += QLatin1Char(' ')
                               + QCoreApplication::translate("TaProfileStore", "The refused profile is kept as %1.")
                                     .arg(ZuDisplayText::path(kept));
            }
            tellOperator(message, kRestoreSource);
        }
    }

    // The working profile never carries a password digest; cleared before the first write, so that
    // the working file is written once.
    fresh->setValue(ZuAppSettings::getVersionGroup() + QStringLiteral("/protected"), QByteArray());
    // The working file is replaced whole: when that fails it keeps what it held. A profiles folder
    // that cannot be made is told as such, not as a file that does not exist.
    const QString folder = QFileInfo(workingFile).absolutePath();
    const QString notMade = ZuFileError::makeFolder(folder);
    const ZuAppStatus written = notMade.isEmpty()
        ? fresh->commit()
        : ZuAppStatus(ZuAppStatus::Error, -1, ZuFileError::cannotCreateFolder(folder, notMade), kRestoreSource);
    if (written.isError()) {
        const QString message = QCoreApplication::translate("TaProfileStore", "Cannot create profile file: %1 (%2)")
                                    .arg(ZuDisplayText::path(workingFile), ZuDisplayText::isolated(written.getMessage()));
        if (old) {
            const ZuAppStatus logged = logError(message, kRestoreSource);
            giveBack(old);
            return logged;
        }
        tellOperator(message, kRestoreSource);
    }

    if (old) {
        old->setParent(nullptr);
        delete old;
    }
    ZuAppSettings::setProfile(fresh.release());
    cursor.hide();
    setProtectedValue(QByteArray());
    return ZuAppStatus();
}

} // namespace

void TaProfileStore::restoreProfileFromFile(const QString& profileFile, bool showWaitCursor)
{
    loadIntoWorkingProfile(profileFile, showWaitCursor, true);
}

ZuAppStatus TaProfileStore::replaceWorkingProfile(const QString& profileFile, bool showWaitCursor)
{
    return loadIntoWorkingProfile(profileFile, showWaitCursor, false);
}

ZuAppStatus TaProfileStore::storeProfileInFile(const QString& profileFile, bool askPassword)
{
    QString versionGroup;
    if (isProfileProtected(profileFile, versionGroup)) {
        TaQuestionBox::Question box;
        box.icon = QMessageBox::Information;
        box.title = QCoreApplication::translate("TaAppMenuBar", "Warning");
        box.text = QCoreApplication::translate("TaAppMenuBar", "Couldn't overwrite protected profile!");
        TaQuestionBox::ask(box);
        return ZuAppStatus(ZuAppStatus::Warning, 0, box.text, kStoreSource);
    }

    if (askPassword) {
        TaQuestionBox::TextQuestion question;
        question.title = QCoreApplication::translate("TaAppMenuBar", "Password for profile?");
        question.label = QCoreApplication::translate("TaAppMenuBar", "Password:");
        question.password = true;
        QString password;
        const bool answered = TaQuestionBox::askText(question, password);
        if (!answered && ZuCloseRequest::isRequested())
            return logError(QStringLiteral("The program closes: \"%1\" is not stored").arg(profileFile), kStoreSource);
        if (answered && !password.isEmpty()) {
            if (!isLatin1(password)) {
                TaQuestionBox::Question box;
                box.icon = QMessageBox::Warning;
                box.title = QCoreApplication::translate("TaAppMenuBar", "Warning");
                box.text = QCoreApplication::translate(
                    "TaAppMenuBar", "A profile password may hold only letters, digits and signs of the Latin-1 "
                                    "character set. The profile was not stored.");
                TaQuestionBox::ask(box);
                return ZuAppStatus(ZuAppStatus::Warning, 0, box.text, kStoreSource);
            }
            if (ZuAppSettings::getProfile())
                setProtectedValue(passwordDigest(password));
        }
    }

    QSettings* profile = ZuAppSettings::getProfile();
    if (!profile)
        return logError(QStringLiteral("No current profile!"), kStoreSource);

    const bool lent = !profile->parent();
    if (lent)
        profile->setParent(QCoreApplication::instance());
    // Listeners store their state into the working profile first, so it holds everything when it
    // is written. It is detached without a word: it comes back unchanged, and a listener told of
    // a change to no profile would load the defaults over the operator's values.
    emit ZuAppSettings::getInstance()->signalProfileAboutToChange();
    setProfileSilently(nullptr);

    // The target is replaced whole, only once its new content is complete: a failure leaves it as
    // it was, read-only or not.
    ZuAppStatus result;
    const ZuAppStatus written = ZuProfileSettings::writeProfile(profile, profileFile);
    if (written.isError())
        result = logError(QStringLiteral("Cannot write profile file: %1 (%2)").arg(profileFile, written.getMessage()),
                          kStoreSource);

    if (lent && profile->parent() == QCoreApplication::instance())
        profile->setParent(nullptr);
    setProfileSilently(profile);
    // The digest belongs to the stored file only, never to the working profile.
    setProtectedValue(QByteArray());
    return result;
}

ZuAppStatus TaProfileStore::storeSessionAtExit(QString* keptIn)
{
    if (keptIn)
        keptIn->clear();
    // The working profile is removed only once the last session is safely stored: a failed store
    // keeps it, and the next start offers it. A session whose profile could not be read ran on the
    // defaults, which never replace the operator's stored settings: what it stored is kept for the
    // next start to offer. One that stored nothing leaves nothing to offer (the defaults are no
    // "recent settings") and ends as a clean run does, the last session as it was.
    ZuAppStatus stored;
    // A profiles folder that could not be made at the start is told as such, not as a file that
    // does not exist.
    const QString notMade = ZuFileError::makeFolder(profilesFolder());
    if (!notMade.isEmpty())
        stored = logError(ZuFileError::cannotCreateFolder(profilesFolder(), notMade), QStringLiteral("main"));
    else if (workingProfileWasRead())
        stored = storeProfileInFile(lastSessionPath(), false);
    else if (!holdsNothingButLoading(ZuAppSettings::getProfile()))
        stored = ZuAppStatus(ZuAppStatus::Error, 0,
                             QStringLiteral("The settings profile could not be read at start-up; the stored settings "
                                            "are kept unchanged"),
                             QStringLiteral("main"));
    const QString workingFile = ZuProfileSettings::fileOf(ZuAppSettings::getProfile());
    if (stored.isOk() && !workingFile.isEmpty()) {
        // Detached first, so that nothing writes the file back after it is gone.
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        settings->blockSignals(true);
        ZuAppSettings::setProfile(nullptr);
        settings->blockSignals(false);
        if (!QFile::remove(workingFile))
            logError(QStringLiteral("Cannot remove file: %1").arg(workingFile), QStringLiteral("main"));
        return ZuAppStatus();
    }
    if (stored.isOk())
        return ZuAppStatus();
    // What the session changed last reaches the working file that is kept, if it can be written.
    // A working file that was never written (a data folder that cannot be written) keeps nothing;
    // one written earlier in the run keeps the settings as its last write left them.
    ZuAppSettings::sync();
    const bool written = !workingFile.isEmpty() && QFileInfo::exists(workingFile);
    if (written && keptIn)
        *keptIn = workingFile;
    ZuAppStatus kept;
    kept.setAndLogStatus(ZuAppStatus::Error, 0,
                         written ? QStringLiteral("The last session was not stored; the working profile is kept")
                                 : QStringLiteral("The last session was not stored, nor the working profile: the "
                                                  "settings of this session are lost"),
                         QStringLiteral("main"), stored);
    return kept;
}

bool TaProfileStore::workingProfileWasRead()
{
    const auto* profile = qobject_cast<const ZuProfileSettings*>(ZuAppSettings::getProfile());
    return !profile || profile->loadStatus().isOk();
}

void loadSettingsProfile()
{
    const QString profiles = TaProfileStore::profilesFolder();
    const QString notMade = ZuFileError::makeFolder(profiles);
    if (!notMade.isEmpty())
        logError(ZuFileError::cannotCreateFolder(profiles, notMade), QStringLiteral("loadSettingsProfile"));
    const QString defaultFile = TaProfileStore::defaultProfilePath();
    if (QFileInfo::exists(defaultFile))
        ZuAppSettings::setDefaultProfile(new QSettings(defaultFile, QSettings::IniFormat));

    const QString current = TaProfileStore::workingProfilePath();
    const QString lastSession = TaProfileStore::lastSessionPath();
    if (QFileInfo::exists(current)) {
        const bool takeLastSession = askUncleanExitQuestion();
        // Ended by a close of the program, the question has no answer: both files stay as they are
        // and the next start asks again.
        if (ZuCloseRequest::isRequested())
            return;
        if (takeLastSession && QFileInfo::exists(lastSession)) {
            TaProfileStore::setOwnerPermissions(current);
            if (!QFile::remove(current))
                logError(QStringLiteral("Cannot remove file: %1").arg(current), QStringLiteral("loadSettingsProfile"));
            TaProfileStore::restoreProfileFromFile(lastSession, false);
        } else {
            // Without a last session the recent settings are all there is: they are kept rather than
            // removed for a run without any profile.
            if (takeLastSession) {
                ZuAppStatus status;
                status.setAndLogStatus(ZuAppStatus::Info, 0,
                                       QStringLiteral("Cannot find file: %1; the recent settings are used").arg(lastSession),
                                       QStringLiteral("loadSettingsProfile"));
            }
            TaProfileStore::restoreProfileFromFile(current, false);
        }
    } else if (QFileInfo::exists(lastSession)) {
        TaProfileStore::restoreProfileFromFile(lastSession, false);
    } else if (QFileInfo::exists(defaultFile)) {
        TaProfileStore::restoreProfileFromFile(QString(), false);
    } else {
        logError(QStringLiteral("Cannot find default profile file: %1").arg(defaultFile),
                 QStringLiteral("loadSettingsProfile"));
    }
}
