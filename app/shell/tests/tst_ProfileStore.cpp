#include "TaProfileStore.h"

#include "FileSizeLimit.h"
#include "TaAppGlobals.h"
#include "TaQuestionBox.h"
#include "TestFiles.h"
#include "ZuAppSettings.h"
#include "ZuProfileSettings.h"

#include <QtTest>
#include <QSettings>
#include <QTemporaryDir>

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

    void uncleanExitWithoutLastSession()
    {
        m_answer = QMessageBox::Yes;
        writeProfile(TaProfileStore::workingProfilePath(), {{"ver.2.3/StyleTheme", "recent"}});
        loadSettingsProfile();
        QVERIFY(!QFileInfo::exists(TaProfileStore::workingProfilePath()));
        QVERIFY(s_logged.contains("Cannot find file."));
        QVERIFY(!ZuAppSettings::getProfile());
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
        // Stored and working files are the operator's own: nobody else may write them.
        for (const QString& file : {TaProfileStore::lastSessionPath(), TaProfileStore::workingProfilePath()}) {
            const QFile::Permissions permissions = QFile::permissions(file);
            QVERIFY(!(permissions & (QFile::WriteGroup | QFile::WriteOther)));
        }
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
