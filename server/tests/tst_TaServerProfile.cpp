// The camera server's profiles are outside input: a file that is too large or no INI file is
// refused with its name before anything of it is used, and left as it is; a readable profile is
// read and written back through the checked path.
#include "TaServerProfile.h"

#include "ZuAppSettings.h"
#include "ZuProfileSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A file that cannot be opened gives the marker text and not an empty array, so a comparison tells
// a missing file from an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write counts as failure too, so a test does not go on with half of its input on disk.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Every test and data row gets two temporary folders of its own, one for the server's data and one
// for its program, so no profile on disk carries over.
class TestTaServerProfile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_program;

    QString defaultFile() const { return TaServerProfile::defaultProfilePath(m_program->path()); }
    QString ownFile() const { return TaServerProfile::profilePath(m_data->path()); }

private slots:
    void init()
    {
        // The profiles are reached through static calls and outlive a test. Without this reset,
        // one loaded earlier would still be there when a refusal is checked for having installed
        // none.
        ZuAppSettings::setProfile(nullptr);
        ZuAppSettings::setDefaultProfile(nullptr);
        m_data = std::make_unique<QTemporaryDir>();
        m_program = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid() && m_program->isValid());
        // QFile creates a file but no folder, so the folder must exist before a default profile is
        // written.
        QVERIFY(QDir(m_program->path()).mkdir("Settings"));
        // load() is given the program folder but not the data folder. The variable leads it to the
        // same own profile that ownFile() names.
        qputenv("ORVANTA_DATA_DIR", m_data->path().toUtf8());
    }

    void refusesAFileItCannotRead_data()
    {
        QTest::addColumn<bool>("defaultProfile");
        QTest::addColumn<QByteArray>("content");
        const QByteArray notIni = QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00");
        // The content opens as a proper INI file, which leaves the size as the reason for refusal:
        // 10 bytes of section line, 2 of key, kMaxFileBytes of value and a line end make 13 bytes
        // over the limit.
        const QByteArray tooLarge = "[ver.2.3]\nA=" + QByteArray(ZuProfileSettings::kMaxFileBytes, 'x') + "\n";
        QTest::newRow("own profile, no INI file") << false << notIni;
        QTest::newRow("own profile, too large") << false << tooLarge;
        QTest::newRow("default profile, no INI file") << true << notIni;
        QTest::newRow("default profile, too large") << true << tooLarge;
    }
    void refusesAFileItCannotRead()
    {
        QFETCH(bool, defaultProfile);
        QFETCH(QByteArray, content);
        const QString hostile = defaultProfile ? defaultFile() : ownFile();
        QVERIFY(writeFile(hostile, content));
        // A good own profile stands beside the bad default one, to show that the refusal of one
        // file keeps both from being installed.
        if (defaultProfile)
            QVERIFY(writeFile(ownFile(), "[ver.2.3]\nKept=1\n"));
        const QByteArray ownBefore = fileBytes(ownFile());

        const ZuAppStatus status = TaServerProfile::load("OrvantaServer", m_program->path());
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(hostile), qPrintable(status.getMessage()));
        QVERIFY2(status.getMessage().contains("Settings refused"), qPrintable(status.getMessage()));
        QVERIFY(!ZuAppSettings::getProfile());
        QVERIFY(!ZuAppSettings::getDefaultProfile());
        TaServerProfile::store();
        // The wait outlasts the commit delay by 200 ms, so a delayed write would have reached the
        // disk before the bytes are compared.
        QTest::qWait(ZuProfileSettings::kCommitDelayMs + 200);
        QCOMPARE(fileBytes(ownFile()), ownBefore);
        QCOMPARE(fileBytes(hostile), content);
    }

    // Values of both files answer; what the server changes reaches its own profile, owner-only.
    void readsBothProfilesAndStoresItsOwn()
    {
        QVERIFY(writeFile(defaultFile(), "[ver.2.3]\nFromDefault=1\nBoth=default\n"));
        QVERIFY(writeFile(ownFile(), "[ver.2.3]\nFromOwn=2\nBoth=own\n"));
        const ZuAppStatus status = TaServerProfile::load("OrvantaServer", m_program->path());
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(ZuAppSettings::value("FromDefault").toInt(), 1);
        QCOMPARE(ZuAppSettings::value("FromOwn").toInt(), 2);
        // Both files hold this key, and the own profile's value must win over the default.
        QCOMPARE(ZuAppSettings::value("Both").toString(), QString("own"));
        ZuAppSettings::setValue("Changed", 3);
        TaServerProfile::store();
        // A separate QSettings reads the file itself, so the section has to be part of the key
        // here, while ZuAppSettings takes the bare name. No wait comes before it: store() must
        // have written by the time it returns.
        QSettings stored(ownFile(), QSettings::IniFormat);
        QCOMPARE(stored.value("ver.2.3/Changed").toInt(), 3);
        QCOMPARE(stored.value("ver.2.3/FromOwn").toInt(), 2);
        // Default values stay in their own file. Copied into the server's profile, they would hide
        // later changes of the default.
        QVERIFY(!stored.contains("ver.2.3/FromDefault"));
        // Qt reports the current user's rights beside the owner's. They are masked out, so what
        // remains must be owner read and write, with nothing for group or others.
        QCOMPARE(QFile::permissions(ownFile()) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(fileBytes(defaultFile()), QByteArray("[ver.2.3]\nFromDefault=1\nBoth=default\n"));
    }
};

QTEST_MAIN(TestTaServerProfile)
#include "tst_TaServerProfile.moc"
