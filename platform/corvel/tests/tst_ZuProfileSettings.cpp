#include "ZuProfileSettings.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"

#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointF>
#include <QRandomGenerator>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using TestFiles::entries;
using TestFiles::readAll;

namespace {

// As long as a busy computer may take to commit the profile to its file: a passing test never waits
// it out.
constexpr int kWaitMs = 60000;

// A profile of about the size given, in keys of 100-byte values.
// The same bytes at every run.
QByteArray randomBytes(int count)
{
    QRandomGenerator generator(55);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

void fill(QSettings& profile, int bytes)
{
    for (int index = 0; index < bytes / 110; ++index)
        profile.setValue(QStringLiteral("ver.2.3/Key%1").arg(index, 5, 10, QLatin1Char('0')), QString(100, QLatin1Char('v')));
}

} // namespace

class TestZuProfileSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_logged;

    QString path(const QString& name) const { return m_folder->filePath(name); }

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogLimit(3);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_logged << status.getMessage(); });
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_logged.clear();
    }

    // Values whose INI form reads back in another type still count as written.
    void commitWritesEveryValueAndNothingElse_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant("dark");
        QTest::newRow("number") << QVariant(125);
        QTest::newRow("flag") << QVariant(true);
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("one-element list") << QVariant(QStringList {"Stagora"});
        QTest::newRow("colours") << QVariant(QVariantList {QColor(Qt::red), QColor(Qt::blue)});
        QTest::newRow("empty digest") << QVariant(QByteArray());
        QTest::newRow("rectangle") << QVariant(QRect(10, 20, 800, 600));
    }
    void commitWritesEveryValueAndNothingElse()
    {
        QFETCH(QVariant, value);
        ZuProfileSettings profile(path("current.ini"));
        profile.setValue("ver.2.3/Key", value);
        profile.setValue("ver.2.3/Other", "x");
        const ZuAppStatus status = profile.commit();
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QSettings written(path("current.ini"), QSettings::IniFormat);
        QCOMPARE(written.allKeys(), QStringList({"ver.2.3/Key", "ver.2.3/Other"}));
        QVERIFY(ZuAppSettings::compareProfiles(&profile, &written));
        QCOMPARE(QFile::permissions(path("current.ini")) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(entries(m_folder->path()), QStringList {"current.ini"});
    }

    // The disk filling up while the profile is written. Qt writes a profile smaller than its
    // 16 KiB buffer at the last flush and reports no failure there, so its own write would put a
    // cut-off file in place; the stored profile stays as it was and the failure names the file.
    void fullDiskKeepsTheStoredProfile_data()
    {
        QTest::addColumn<int>("profileBytes");
        QTest::addColumn<int>("limitBytes");
        QTest::newRow("full at once") << 8000 << 0;
        QTest::newRow("full half-way") << 8000 << 4000;
        QTest::newRow("last bytes missing") << 8000 << 7800;
        QTest::newRow("large profile") << 64 * 1024 << 48 * 1024;
    }
    void fullDiskKeepsTheStoredProfile()
    {
        QFETCH(int, profileBytes);
        QFETCH(int, limitBytes);
        const QString stored = path("lastsession.ini");
        {
            QSettings old(stored, QSettings::IniFormat);
            old.setValue("ver.2.3/StyleTheme", "operator");
        }
        const QByteArray before = readAll(stored);
        ZuProfileSettings profile(path("current.ini"));
        fill(profile, profileBytes);
        ZuAppStatus status;
        {
            const FileSizeLimit limit {rlim_t(limitBytes)};
            status = profile.writeTo(stored);
        }
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(stored), qPrintable(status.getMessage()));
        QCOMPARE(readAll(stored), before);
        QCOMPARE(entries(m_folder->path()), QStringList {"lastsession.ini"});
        // Once there is room again the same profile is written whole.
        QVERIFY(profile.writeTo(stored).isOk());
        QSettings written(stored, QSettings::IniFormat);
        QVERIFY(ZuAppSettings::compareProfiles(&profile, &written));
    }

    void loadFromReadsOnlyProfiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("profile") << QByteArray("[ver.2.3]\nStyleTheme=dark\n") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("random bytes") << QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00") << false;
        QTest::newRow("four kilobytes of random bytes") << randomBytes(4096) << false;
        QTest::newRow("a control byte in a value") << QByteArray("[ver.2.3]\nStyleTheme=da\x01rk\n") << false;
        QTest::newRow("text without a line of INI form") << QByteArray("StyleTheme dark\n; a=b\n") << false;
        QTest::newRow("line ends of two bytes") << QByteArray("[ver.2.3]\r\nStyleTheme=dark\r\n") << true;
        QTest::newRow("comments, blank lines and indents")
            << QByteArray("; kept by hand\n\n[ver.2.3]\n\tStyleTheme = dark\n") << true;
        QTest::newRow("missing") << QByteArray("<none>") << false;
        QTest::newRow("too large") << QByteArray("<large>") << false;
    }
    void loadFromReadsOnlyProfiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loaded);
        const QString file = path("profile.ini");
        if (content == "<large>") {
            QFile large(file);
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(ZuProfileSettings::kMaxFileBytes + 1));
        } else if (content != "<none>") {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(content);
        }
        // Judged alone, the file gets the same verdict.
        QCOMPARE(ZuProfileSettings::checkFile(file).isOk(), loaded);
        ZuProfileSettings profile(path("current.ini"));
        profile.setValue("ver.2.3/Before", 1);
        QCOMPARE(profile.loadFrom(file).isOk(), loaded);
        // Read again (Qt then answers from what it keeps of the file) with the same outcome.
        const ZuAppStatus status = profile.loadFrom(file);
        QCOMPARE(status.isOk(), loaded);
        QCOMPARE(profile.loadStatus().isOk(), loaded);
        QVERIFY(!profile.contains("ver.2.3/Before"));
        if (!loaded)
            QVERIFY2(status.getMessage().contains(file), qPrintable(status.getMessage()));
        if (loaded && !content.isEmpty())
            QCOMPARE(profile.value("ver.2.3/StyleTheme").toString(), QString("dark"));
        if (!loaded)
            QVERIFY(profile.allKeys().isEmpty());
    }

    // QSettings streams "@Variant(...)" values in while it parses a file, and Qt's stream operators
    // of containers and pictures trust the counts in the data: the line the profile fuzzer found, a
    // polygon of 16,777,220 points in 26 bytes, kills a program that merely parses it. Only variants
    // of types whose reading the data bounds are let through; the program's own values, written by
    // QSettings, load.
    void variantValuesOfUnboundedTypesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");   // empty: the file loads
        QTest::newRow("the fuzzer's polygon")
            << QByteArray::fromHex("703d4056617269616e74285c305c305c30b75c783766010000045c305c783651506f696e7429")
            << "a variant value of type 86 at byte";
        const QByteArray polygon = "\\0\\0\\0\\xb7\\0\\xff\\xff\\xff\\xff";
        QTest::newRow("a polygon claiming 2^32 - 1 points")
            << QByteArray("p=@Variant(") + polygon + ")" << "a variant value of type 86 at byte";
        QTest::newRow("the same in quotes") << QByteArray("p=\"@Variant(") + polygon + ")\"" << "type 86";
        QTest::newRow("quotes inside the marker") << QByteArray("p=@\"\"  Variant(") + polygon + ")" << "type 86";
        QTest::newRow("an element of a list") << QByteArray("p=a, @Variant(") + polygon + ")" << "type 86";
        QTest::newRow("the marker in escapes")
            << QByteArray("p=@\\x56\\x61riant(") + polygon + ")" << "type 86";
        QTest::newRow("an escaped @") << QByteArray("p=\\x40Variant(") + polygon + ")" << "an escaped \"@\"";
        QTest::newRow("a list of variants")
            << QByteArray("p=@Variant(\\0\\0\\0\\t\\0\\xff\\xff\\xff\\xff)") << "type 9";
        QTest::newRow("a picture") << QByteArray("p=@Variant(\\0\\0\\0\\x46\\0)") << "type 70";
        QTest::newRow("a type known by name") << QByteArray("p=@Variant(\\0\\0\\0\\x7f\\0)") << "type 1024";
        QTest::newRow("cut before its type") << QByteArray("p=@Variant(\\0\\0)") << "ends before its type";
        QTest::newRow("an escape too long to decide") << QByteArray("p=\\x0000000040") << "cannot be decoded";
        QTest::newRow("a line break escaped inside the marker")
            << QByteArray("p=@\\\r\nVariant(") + polygon + ")" << "type 86";
        QTest::newRow("a string that starts with @") << QByteArray("p=@@Set") << "";
        // Groups in keys are separated by backslashes, which are no escapes there.
        QTest::newRow("nested groups") << QByteArray("Counter\\xyz\\x40=\\xff\\x31") << "";
        QTest::newRow("a size") << QByteArray("p=@Size(180 180)") << "";
    }

    void variantValuesOfUnboundedTypesAreRefused()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const QString file = path("hostile.ini");
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("[ver.2.3]\nStyleTheme=dark\n" + line + "\n");
        written.close();
        ZuProfileSettings profile(path("current.ini"));
        const ZuAppStatus status = profile.loadFrom(file);
        QCOMPARE(status.isOk(), reason.isEmpty());
        QCOMPARE(ZuProfileSettings::checkFile(file).isOk(), reason.isEmpty());
        if (reason.isEmpty())
            return;
        QVERIFY2(status.getMessage().startsWith(ZuDisplayText::path(file) + QStringLiteral(" is refused: it holds ")),
                 qPrintable(status.getMessage()));
        QVERIFY2(status.getMessage().contains(reason), qPrintable(status.getMessage()));
        QVERIFY(profile.allKeys().isEmpty());
    }

    // What QSettings writes for the program's own settings passes, colours and dates included.
    void variantValuesTheProgramWritesLoad()
    {
        const QString file = path("own.ini");
        {
            QSettings own(file, QSettings::IniFormat);
            own.setValue("ver.2.3/CustomColors", QVariantList{QColor(Qt::red), QColor(10, 20, 30, 40)});
            own.setValue("ver.2.3/When", QDateTime(QDate(2026, 12, 15), QTime(14, 0), Qt::UTC));
            own.setValue("ver.2.3/Where", QPointF(0.5, -2.25));
            own.setValue("ver.2.3/Geometry", QByteArray("\x01\xd9\xd0\xcb\0\x03", 6));
        }
        QVERIFY(readAll(file).contains("@Variant("));
        ZuProfileSettings profile(path("current.ini"));
        const ZuAppStatus status = profile.loadFrom(file);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(profile.value("ver.2.3/CustomColors").toList().value(1).value<QColor>(), QColor(10, 20, 30, 40));
        QCOMPARE(profile.value("ver.2.3/When").toDateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 0), Qt::UTC));
        QCOMPARE(profile.value("ver.2.3/Where").toPointF(), QPointF(0.5, -2.25));
    }

    void changesReachTheFileOnTheirOwn()
    {
        ZuProfileSettings profile(path("current.ini"));
        profile.setValue("ver.2.3/GridSize", 150);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(path("current.ini"), QSettings::IniFormat).value("ver.2.3/GridSize").toInt(),
                                  150, kWaitMs);
        // The object's own file lies where nothing can be created.
        QVERIFY(!QFileInfo::exists(profile.fileName()));
        QCOMPARE(ZuProfileSettings::fileOf(&profile), path("current.ini"));
    }

    // A slider dragged through its range: every value reaches the file, the last within a second,
    // but the file is replaced once a second at most, not once a value.
    void quickChangesShareOneWrite()
    {
        ZuProfileSettings profile(path("current.ini"));
        QElapsedTimer clock;
        clock.start();
        int replacements = 0;
        ino_t lastFile = 0;
        constexpr int kChanges = 200;
        for (int value = 1; value <= kChanges; ++value) {
            profile.setValue("ver.2.3/Counter/LineWidth", value);
            QCoreApplication::processEvents();
            struct stat file = {};
            if (::stat(QFile::encodeName(path("current.ini")).constData(), &file) == 0 && file.st_ino != lastFile) {
                lastFile = file.st_ino;
                ++replacements;
            }
        }
        const qint64 elapsedMs = clock.elapsed();
        QVERIFY2(replacements <= elapsedMs / ZuProfileSettings::kCommitDelayMs + 1,
                 qPrintable(QString("%1 replacements in %2 ms").arg(replacements).arg(elapsedMs)));
        QTRY_COMPARE_WITH_TIMEOUT(
            QSettings(path("current.ini"), QSettings::IniFormat).value("ver.2.3/Counter/LineWidth").toInt(), kChanges,
            kWaitMs);
    }
};

QTEST_GUILESS_MAIN(TestZuProfileSettings)
#include "tst_ZuProfileSettings.moc"
