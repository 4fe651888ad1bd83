#include "TaProfileStore.h"

#include "FileSizeLimit.h"
#include "TaAppGlobals.h"
#include "TaProgramTranslator.h"
#include "TaQuestionBox.h"
#include "TestFiles.h"
#include "UnwritableFolder.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuProfileSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using TestFiles::readAll;

namespace {

QStringList s_logged;
// The messages meant for the operator's eyes.
QStringList s_told;

void writeProfile(const QString& path, const QMap<QString, QVariant>& values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        file.setValue(it.key(), it.value());
}

QVariant fileValue(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Read and write for the owner, nothing for anybody else: a profile may hold a password digest.
bool isOwnerOnly(const QString& path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions permissions = QFile::permissions(path);
    return QFileInfo::exists(path) && !(permissions & others) && (permissions & QFile::ReadOwner)
           && (permissions & QFile::WriteOwner);
}

} // namespace

class TestProfileStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dataDir;
    std::unique_ptr<QTemporaryDir> m_programDir;
    QStringList m_questions;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QString m_password;
    // The program is told to close while the password box is open: the close rejects the box.
    bool m_closeWhileAsking = false;

    QString defaultIni() const { return m_programDir->path() + "/Settings/default.ini"; }

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogLimit(3);
        ZuAppStatus::setLogCB([](ZuAppStatus status) {
            s_logged << status.getMessage();
            if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
                s_told << status.getMessage();
        });
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.title;
            return question.buttons.testFlag(m_answer) ? m_answer : QMessageBox::Ok;
        });
        TaQuestionBox::setTextAnswerer([this](const TaQuestionBox::TextQuestion&, QString& text) {
            if (m_closeWhileAsking) {
                ZuCloseRequest::request();
                return false;
            }
            text = m_password;
            return !m_password.isNull();
        });
    }

    void init()
    {
        m_dataDir = std::make_unique<QTemporaryDir>();
        m_programDir = std::make_unique<QTemporaryDir>();
        qputenv("ORVANTA_DATA_DIR", m_dataDir->path().toUtf8());
        programFolder = m_programDir->path();
        ZuAppSettings::getInstance()->blockSignals(true);
        ZuAppSettings::setProfile(nullptr);
        ZuAppSettings::getInstance()->blockSignals(false);
        ZuAppSettings::setDefaultProfile(nullptr);
        s_logged.clear();
        s_told.clear();
        m_questions.clear();
        m_answer = QMessageBox::No;
        m_password = QString();
        m_closeWhileAsking = false;
        ZuCloseRequest::reset();
    }

    void firstStartCreatesAnEmptyWorkingProfile()
    {
        writeProfile(defaultIni(), {{"ver.2.3/StyleTheme", "dark"}});
        loadSettingsProfile();
        QVERIFY(m_questions.isEmpty());
        QVERIFY(ZuAppSettings::getProfile());
        QCOMPARE(ZuProfileSettings::fileOf(ZuAppSettings::getProfile()), TaProfileStore::workingProfilePath());
        QVERIFY(QFileInfo::exists(TaProfileStore::workingProfilePath()));
        // Keys missing from the empty working profile are answered by the default profile.
        QCOMPARE(ZuAppSettings::value("StyleTheme", "light").toString(), QString("dark"));
    }

    void uncleanExit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expectedTheme");
        QTest::newRow("No keeps the recent settings") << int(QMessageBox::No) << "recent";
        QTest::newRow("Yes takes the last clean session") << int(QMessageBox::Yes) << "clean";
    }

    void uncleanExit()
    {
        QFETCH(int, answer);
        m_answer = QMessageBox::StandardButton(answer);
        writeProfile(TaProfileStore::workingProfilePath(), {{"ver.2.3/StyleTheme", "recent"}});
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "clean"}});
        loadSettingsProfile();
        QCOMPARE(m_questions, QStringList{"Warning"});
        QTEST(ZuAppSettings::value("StyleTheme").toString(), "expectedTheme");
        QCOMPARE(ZuProfileSettings::fileOf(ZuAppSettings::getProfile()), TaProfileStore::workingProfilePath());
    }

    // "Yes" asks for a last session that does not exist: the recent settings are all there is, and
    // they stay rather than leaving the run without any profile.
    void uncleanExitWithoutLastSession()
    {
        m_answer = QMessageBox::Yes;
        writeProfile(TaProfileStore::workingProfilePath(), {{"ver.2.3/StyleTheme", "recent"}});
        loadSettingsProfile();
        QVERIFY(QFileInfo::exists(TaProfileStore::workingProfilePath()));
        QVERIFY(ZuAppSettings::getProfile());
        QCOMPARE(ZuProfileSettings::fileOf(ZuAppSettings::getProfile()), TaProfileStore::workingProfilePath());
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("recent"));
        // An ordinary event, no error: the log of errors stays empty; information names it.
        QVERIFY2(s_logged.isEmpty(), qPrintable(s_logged.join('\n')));
        ZuAppStatus::setLogLimit(1);
        ZuAppSettings::getInstance()->blockSignals(true);
        ZuAppSettings::setProfile(nullptr);
        ZuAppSettings::getInstance()->blockSignals(false);
        loadSettingsProfile();
        ZuAppStatus::setLogLimit(3);
        QCOMPARE(s_logged.size(), 1);
        QVERIFY2(s_logged.first().startsWith("Cannot find file: ") && s_logged.first().contains("lastsession.ini"),
                 qPrintable(s_logged.first()));
    }

    void noProfileAtAll()
    {
        loadSettingsProfile();
        QVERIFY(!ZuAppSettings::getProfile());
        QCOMPARE(s_logged, QStringList{QString("Cannot find default profile file: %1").arg(defaultIni())});
    }

    void storeWritesTheLastSessionAndKeepsTheWorkingProfile()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        loadSettingsProfile();
        ZuAppSettings::setValue("StyleTheme", "dark");
        QSettings* working = ZuAppSettings::getProfile();

        const ZuAppStatus status = TaProfileStore::storeProfileInFile(TaProfileStore::lastSessionPath(), false);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(fileValue(TaProfileStore::lastSessionPath(), "ver.2.3/StyleTheme").toString(), QString("dark"));
        QCOMPARE(ZuAppSettings::getProfile(), working);
    }

    // Storing asks the listeners for their state, but tells nobody of a profile change: the
    // working profile stays what it was (a listener told of a change to no profile would load
    // the defaults over the operator's values).
    void storeAnnouncesNoProfileChange()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        loadSettingsProfile();
        QSettings* working = ZuAppSettings::getProfile();
        QVERIFY(working);
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        QSignalSpy changed(settings, &ZuAppSettings::signalProfileChanged);
        const auto storing = connect(settings, &ZuAppSettings::signalProfileAboutToChange, this,
                                     [] { ZuAppSettings::setValue("ToolState", "stored at the store"); });

        const ZuAppStatus status = TaProfileStore::storeProfileInFile(TaProfileStore::lastSessionPath(), false);
        disconnect(storing);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fileValue(TaProfileStore::lastSessionPath(), "ver.2.3/ToolState").toString(),
                 QString("stored at the store"));
        QCOMPARE(ZuAppSettings::getProfile(), working);
    }

    // Profiles may hold a password digest: the files the program writes are its owner's alone, also
    // where an earlier file was open to everybody.
    void profileFilesAreTheOwnersAlone()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "dark"}});
        QFile::setPermissions(TaProfileStore::lastSessionPath(), QFile::Permissions(0x6666));
        loadSettingsProfile();
        ZuAppSettings::setValue("StyleTheme", "light");
        const QString stored = ZuAppSettings::getProfilePath() + "/mine.ini";
        m_password = "secret";
        QVERIFY(TaProfileStore::storeProfileInFile(stored, true).isOk());
        QVERIFY(TaProfileStore::storeProfileInFile(TaProfileStore::lastSessionPath(), false).isOk());
        for (const QString& file : {TaProfileStore::workingProfilePath(), TaProfileStore::lastSessionPath(), stored})
            QVERIFY2(isOwnerOnly(file), qPrintable(file));
    }

    // SIGTERM or SIGINT (or the window closed by the system) while "Password for profile?" is open:
    // the close rejects the box, and that is no answer, least of all "no password". Nothing is
    // written.
    void aCloseDuringThePasswordQuestionStoresNothing()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        loadSettingsProfile();
        ZuAppSettings::setValue("StyleTheme", "mine");
        const QString target = ZuAppSettings::getProfilePath() + "/mine.ini";
        m_closeWhileAsking = true;
        const ZuAppStatus status = TaProfileStore::storeProfileInFile(target, true);
        QVERIFY(status.isError());
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(ZuAppSettings::value("protected").toByteArray().isEmpty());
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("mine"));
    }

    void storeWithoutWorkingProfileFails()
    {
        const ZuAppStatus status = TaProfileStore::storeProfileInFile(TaProfileStore::lastSessionPath(), false);
        QVERIFY(status.isError());
        QCOMPARE(status.getMessage(), QString("No current profile!"));
        QVERIFY(!QFileInfo::exists(TaProfileStore::lastSessionPath()));
    }

    void passwordProtectsTheStoredFileOnly()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        loadSettingsProfile();
        ZuAppSettings::setValue("StyleTheme", "first");
        const QString target = m_dataDir->path() + "/mine.ini";
        m_password = "s\u00e9cret";
        QVERIFY(TaProfileStore::storeProfileInFile(target, true).isOk());

        QString group;
        QVERIFY(TaProfileStore::isProfileProtected(target, group));
        QCOMPARE(group, QString("ver.2.3"));
        QCOMPARE(fileValue(target, "ver.2.3/protected").toByteArray(), TaProfileStore::passwordDigest("s\u00e9cret"));
        QVERIFY(ZuAppSettings::value("protected").toByteArray().isEmpty());

        // A protected target is refused before any password is asked, and stays as it was.
        ZuAppSettings::setValue("StyleTheme", "second");
        m_questions.clear();
        QVERIFY(!TaProfileStore::storeProfileInFile(target, true).isOk());
        QCOMPARE(m_questions, QStringList{"Warning"});
        QCOMPARE(fileValue(target, "ver.2.3/StyleTheme").toString(), QString("first"));
    }

    // Outside Latin-1 a password would be stored as '?' and match other passwords: it is refused
    // and nothing is written.
    void passwordOutsideLatin1IsRefused()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        loadSettingsProfile();
        const QString target = m_dataDir->path() + "/mine.ini";
        m_password = QString::fromUtf8("\u5bc6\u7801");
        const ZuAppStatus status = TaProfileStore::storeProfileInFile(target, true);
        QVERIFY(!status.isOk());
        QCOMPARE(m_questions, QStringList{"Warning"});
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(ZuAppSettings::value("protected").toByteArray().isEmpty());
        QVERIFY(TaProfileStore::isLatin1("s\u00e9cret \u00ff"));
        QVERIFY(!TaProfileStore::isLatin1("\u20ac"));
    }

    void passwordsMatchByDigest_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("right") << "s\u00e9cret" << "s\u00e9cret" << true;
        QTest::newRow("wrong") << "s\u00e9cret" << "secret" << false;
        QTest::newRow("empty typed") << "s\u00e9cret" << "" << false;
        QTest::newRow("unprotected file") << "" << "" << false;
    }

    void passwordsMatchByDigest()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        const QString file = m_dataDir->path() + "/stored.ini";
        writeProfile(file, {{"ver.2.3/protected", stored.isEmpty() ? QByteArray() : TaProfileStore::passwordDigest(stored)},
                            {"ver.2.3/GridSize", 5}});
        QTEST(TaProfileStore::passwordMatches(file, typed), "matches");
    }

    // A new profile's name must keep the file in the profile folder and may not take the place of
    // the session's own profiles, which the end of the run would overwrite.
    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sessionFolder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "Fluorescence 40x" << false << false;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("blanks only") << "   " << false << true;
        QTest::newRow("up a folder") << "../evil" << false << true;
        QTest::newRow("dots only") << ".." << false << true;
        QTest::newRow("into a folder") << "sub/name" << false << true;
        QTest::newRow("backslash") << "sub\\name" << false << true;
        QTest::newRow("hidden") << ".hidden" << false << true;
        QTest::newRow("double dot inside") << "a..b" << false << true;
        QTest::newRow("current elsewhere") << "current" << false << false;
        QTest::newRow("current in the session folder") << "current" << true << true;
        QTest::newRow("last session in any case") << "LastSession" << true << true;
        QTest::newRow("other name in the session folder") << "mine" << true << false;
    }

    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, sessionFolder);
        const QString folder = sessionFolder ? TaProfileStore::profilesFolder() : m_dataDir->path() + "/UserProfiles";
        QTEST(!TaProfileStore::profileNameProblem(name, folder).isEmpty(), "refused");
    }

    void profilesOfSubfoldersMoveUp()
    {
        const QString folder = m_dataDir->path() + "/UserProfiles";
        for (const char* file : {"old/x.ini", "2.3/x.ini", "2.3/notes.txt", "taken/a.ini", "a.ini"})
            writeProfile(folder + "/" + file, {{"ver.2.3/GridSize", 7}});
        writeProfile(folder + "/taken_a.ini", {{"ver.2.3/GridSize", 8}});
        TaProfileStore::importSubfolderProfiles(folder);
        QDir top(folder);
        QCOMPARE(top.entryList({"*.ini"}, QDir::Files, QDir::Name), QStringList({"23_x.ini", "a.ini", "old_x.ini", "taken_a.ini"}));
        // A name that is taken keeps the file where it is; other files and the folders stay.
        QCOMPARE(fileValue(folder + "/taken_a.ini", "ver.2.3/GridSize").toInt(), 8);
        QVERIFY(QFileInfo::exists(folder + "/taken/a.ini"));
        QVERIFY(QFileInfo::exists(folder + "/2.3/notes.txt"));
    }

    void profileDisplayNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("working profile") << "/data/profiles/current.ini" << "Last Session";
        QTest::newRow("last session") << "/data/profiles/lastsession.ini" << "Last Session";
        QTest::newRow("defaults") << "default" << "Default";
        QTest::newRow("stored") << "/data/UserProfiles/Phase.ini" << "Phase";
        QTest::newRow("base name up to the first dot") << "v1.2.ini" << "v1";
    }

    void profileDisplayNames()
    {
        QFETCH(QString, file);
        QTEST(TaProfileStore::profileDisplayName(file), "shown");
    }

    // A profile that cannot be read: at start-up the run takes the defaults and says so, and it
    // may not replace the stored settings; during a run the operator's settings stay.
    void unreadableProfile()
    {
        QFile garbage(TaProfileStore::lastSessionPath());
        QDir().mkpath(TaProfileStore::profilesFolder());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00"));
        garbage.close();
        loadSettingsProfile();
        QVERIFY(ZuAppSettings::getProfile());
        QVERIFY(!TaProfileStore::workingProfileWasRead());
        QCOMPARE(s_told.size(), 1);
        QVERIFY2(s_told.first().startsWith("Cannot read settings profile") && s_told.first().contains("lastsession.ini"),
                 qPrintable(s_told.first()));
        QVERIFY(!s_logged.join("\n").contains("Cannot write"));

        ZuAppSettings::setValue("StyleTheme", "mine");
        s_told.clear();
        TaProfileStore::replaceWorkingProfile(TaProfileStore::lastSessionPath(), false);
        QCOMPARE(s_told.size(), 1);
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("mine"));
    }

    // The box of a profile that cannot be read is in the operator's language to its end: the
    // reason is the program's own, not the system's English ("Permission denied").
    void unreadableProfileIsToldInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("German") << "German" << "%1 kann nicht gelesen werden: es ist ein Ordner";
        QTest::newRow("Japanese") << "Japanese" << "%1 を読み取れません: フォルダーです";
        QTest::newRow("Arabic") << "Arabic" << "يتعذر قراءة %1: إنه مجلد";
    }

    void unreadableProfileIsToldInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        initOrvantaTranslationResources();
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage(language));
        const QString profile = TaProfileStore::lastSessionPath();
        QVERIFY(QDir().mkpath(profile)); // a folder where the profile should be
        loadSettingsProfile();
        QCOMPARE(s_told.size(), 1);
        QCOMPARE(s_told.first(), QCoreApplication::translate("TaProfileStore",
                                                             "Cannot read settings profile: %1. This session uses the "
                                                             "default settings and does not replace the stored ones.")
                                     .arg(ZuDisplayText::isolated(reason.arg(ZuDisplayText::path(profile)))));
    }

    // The same for a profile that cannot be written: the reason of the failed write.
    void unwritableProfileIsToldInTheLanguage()
    {
        initOrvantaTranslationResources();
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage("German"));
        const QString stored = m_dataDir->path() + "/Phase.ini";
        writeProfile(stored, {{"ver.2.3/StyleTheme", "operator"}});
        // A data folder that cannot be written: the profile folder cannot be made, and the reason
        // says so, not that a file does not exist.
        const UnwritableFolder unwritable(m_dataDir->path());
        if (!unwritable.isHeld())
            QSKIP("this computer cannot keep a folder from being written (chattr is missing or refused)");
        TaProfileStore::replaceWorkingProfile(stored, false);
        const QString working = ZuDisplayText::path(TaProfileStore::workingProfilePath());
        const QString notMade = ZuFileError::cannotCreateFolder(TaProfileStore::profilesFolder(), ZuFileError::reason(EACCES));
        QVERIFY(notMade.startsWith(QStringLiteral("Der Ordner ")));
        QCOMPARE(s_told, QStringList({QStringLiteral("Profildatei kann nicht erstellt werden: %1 (%2)")
                                          .arg(working, ZuDisplayText::isolated(notMade))}));
    }

    // After a crash whose working profile the check refuses, "No" (the recent settings) runs on the
    // defaults; the refused file is never replaced by them: it stays beside, under a name that says
    // so, and the operator is told where. A second such start keeps the first copy.
    void refusedWorkingProfileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("random bytes") << QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00");
        QTest::newRow("no INI text") << QByteArray("StyleTheme dark\n");
        QTest::newRow("a polygon claiming 2^32 - 1 points")
            << QByteArray("[ver.2.3]\np=@Variant(\\0\\0\\0\\xb7\\0\\xff\\xff\\xff\\xff)\n");
        QTest::newRow("too large") << QByteArray("<large>");
    }
    void refusedWorkingProfileIsKept()
    {
        QFETCH(QByteArray, content);
        const QString working = TaProfileStore::workingProfilePath();
        const QString folder = TaProfileStore::profilesFolder();
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "clean"}});
        const QByteArray lastSession = readAll(TaProfileStore::lastSessionPath());
        const auto writeRefused = [&] {
            QFile file(working);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (content == "<large>")
                QVERIFY(file.resize(ZuProfileSettings::kMaxFileBytes + 1));
            else
                file.write(content);
        };
        const QByteArray refused = content == "<large>" ? QByteArray(ZuProfileSettings::kMaxFileBytes + 1, '\0') : content;

        for (const QString& kept : {folder + "/current_refused.ini", folder + "/current_refused_2.ini"}) {
            writeRefused();
            s_told.clear();
            loadSettingsProfile();
            QCOMPARE(m_questions.takeFirst(), QString("Warning"));
            QVERIFY(!TaProfileStore::workingProfileWasRead());
            QCOMPARE(readAll(kept), refused);
            QCOMPARE(s_told.size(), 1);
            QVERIFY2(s_told.first().contains("The refused profile is kept as " + ZuDisplayText::path(kept)),
                     qPrintable(s_told.first()));
            // The run has a working file of its own, and the stored settings stay as they were.
            QVERIFY(QFileInfo::exists(working));
            QVERIFY(readAll(working) != refused);
            // The session stored nothing: it ends as a clean one, and the next start asks nothing.
            QVERIFY(TaProfileStore::storeSessionAtExit().isOk());
            QVERIFY(!QFileInfo::exists(working));
            QCOMPARE(readAll(TaProfileStore::lastSessionPath()), lastSession);
            ZuAppSettings::getInstance()->blockSignals(true);
            ZuAppSettings::setProfile(nullptr);
            ZuAppSettings::getInstance()->blockSignals(false);
        }
        QCOMPARE(readAll(folder + "/current_refused.ini"), refused);
    }

    // A session on the defaults that stored settings of its own keeps them for the next start to
    // offer, and leaves the last clean session's settings as they were.
    void refusedSessionKeepsWhatItStored()
    {
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "clean"}});
        const QByteArray lastSession = readAll(TaProfileStore::lastSessionPath());
        {
            QFile file(TaProfileStore::workingProfilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("StyleTheme dark\n");
        }
        loadSettingsProfile();
        QVERIFY(!TaProfileStore::workingProfileWasRead());
        ZuAppSettings::setValue("StyleTheme", "mine");
        QVERIFY(TaProfileStore::storeSessionAtExit().isError());
        QCOMPARE(fileValue(TaProfileStore::workingProfilePath(), "ver.2.3/StyleTheme").toString(), QString("mine"));
        QCOMPARE(readAll(TaProfileStore::lastSessionPath()), lastSession);
    }

    // The disk is full when the program starts: the working file cannot be written, but the run
    // has the operator's settings, the stored file stays intact and the operator is told.
    void fullDiskAtStartUp()
    {
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "operator"}});
        const QByteArray stored = readAll(TaProfileStore::lastSessionPath());
        {
            const FileSizeLimit full(0);
            loadSettingsProfile();
        }
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("operator"));
        QVERIFY(TaProfileStore::workingProfileWasRead());
        QVERIFY(!QFileInfo::exists(TaProfileStore::workingProfilePath()));
        QCOMPARE(s_told.size(), 1);
        QVERIFY2(s_told.first().startsWith("Cannot create profile file"), qPrintable(s_told.first()));
        QCOMPARE(readAll(TaProfileStore::lastSessionPath()), stored);
    }

    // The disk fills while the last session is stored: the stored file stays as it was, the
    // failure is reported and the working profile goes on.
    void fullDiskWhileStoring()
    {
        writeProfile(defaultIni(), {{"ver.2.3/GridSize", 100}});
        writeProfile(TaProfileStore::lastSessionPath(), {{"ver.2.3/StyleTheme", "operator"}});
        loadSettingsProfile();
        ZuAppSettings::setValue("StyleTheme", "changed");
        const QByteArray stored = readAll(TaProfileStore::lastSessionPath());
        ZuAppStatus status;
        {
            const FileSizeLimit full(20);
            status = TaProfileStore::storeProfileInFile(TaProfileStore::lastSessionPath(), false);
        }
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains("lastsession.ini"), qPrintable(status.getMessage()));
        QCOMPARE(readAll(TaProfileStore::lastSessionPath()), stored);
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("changed"));
        QCOMPARE(QDir(TaProfileStore::profilesFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"current.ini", "lastsession.ini"}));
    }

    void protectionVersionGroup_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("highest version") << QStringList{"ver.2.1", "ver.3.0"} << "ver.3.0";
        QTest::newRow("running version wherever it stands") << QStringList{"ver.3.0", "ver.2.3", "ver.2.9"} << "ver.2.3";
        QTest::newRow("ver.0.0 never chosen") << QStringList{"ver.0.0"} << "";
        QTest::newRow("names without numbers skipped") << QStringList{"General", "x.1.2"} << "x.1.2";
    }

    void protectionVersionGroup()
    {
        QFETCH(QStringList, groups);
        const QString file = m_dataDir->path() + "/groups.ini";
        QMap<QString, QVariant> values;
        for (const QString& group : groups)
            values.insert(group + "/protected", QByteArray("digest"));
        writeProfile(file, values);
        QString chosen;
        const bool isProtected = TaProfileStore::isProfileProtected(file, chosen);
        QTEST(chosen, "chosen");
        QCOMPARE(isProtected, !chosen.isEmpty());
    }
};

QTEST_MAIN(TestProfileStore)
#include "tst_ProfileStore.moc"
