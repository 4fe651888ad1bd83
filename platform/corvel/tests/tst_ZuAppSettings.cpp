/*
 * Runs the settings store against real INI files and checks both what its readers get and what
 * ends up on disk. A value is looked up in the working profile, then in the default profile, then
 * in the default given by the caller, with every key placed under a group named after the program
 * version. Writes go to the working profile alone, are announced by signals and are kept within
 * declared rules. The store is static and shared by all tests, so profiles, open groups and
 * blocked signals have to be reset after each one. Files are also written and read behind its
 * back, to show what another program would see.
 */
#include "ZuAppSettings.h"
#include "ZuDebugLines.h"

#include "LogCapture.h"
#include "ZuProfileSettings.h"

#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each test works on its own working and default profile files in a temporary data folder.
class TestZuAppSettings : public QObject
{
    Q_OBJECT

private:
    // Goes away with all files in it when the test object is destroyed, including the extra ones
    // that cleanup() does not name.
    QTemporaryDir m_dataDir;
    QString m_workingFile;
    QString m_defaultFile;

    // Writes entries with their full keys straight into an INI file, as another program would.
    static void writeRaw(const QString& file, const QVariantMap& entries)
    {
        QSettings raw(file, QSettings::IniFormat);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            raw.setValue(it.key(), it.value());
        // Puts the entries on disk before a profile is opened on the same file.
        raw.sync();
    }

    // What the INI file's line of a key (as the file writes it) holds after its "=".
    static QString iniLine(const QString& file, const QString& iniKey)
    {
        // Reads the text of the file and not through QSettings, which would decode the value. A
        // null string comes back when the file cannot be opened or has no such line.
        QFile ini(file);
        if (!ini.open(QIODevice::ReadOnly))
            return QString();
        // Sections are not looked at: the first line with this key counts, whichever group it
        // stands in. Trimming also takes off the carriage return of a Windows line end.
        for (const QByteArray& line : ini.readAll().split('\n')) {
            if (line.startsWith(iniKey.toLatin1() + '='))
                return QString::fromLatin1(line.mid(iniKey.size() + 1)).trimmed();
        }
        return QString();
    }

    static QVariant readRaw(const QString& file, const QString& fullKey)
    {
        // A separate QSettings object takes the full key, version group included, and so bypasses
        // the fallback and the rules of ZuAppSettings.
        return QSettings(file, QSettings::IniFormat).value(fullKey);
    }

    void attachProfiles()
    {
        // Neither object has a parent. For the working profile that means that the store deletes
        // it when another one, or none, is attached.
        ZuAppSettings::setDefaultProfile(new QSettings(m_defaultFile, QSettings::IniFormat));
        ZuAppSettings::setProfile(new QSettings(m_workingFile, QSettings::IniFormat));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Set before initialize(), so that the temporary folder is in force whenever the store
        // looks for its data folder and no real user settings are touched.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        // The four numbers give the version 2.3.0.455. The first two of them name the group
        // "ver.2.3", which the full keys in the tests below start with.
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("Program"), 2, 3, 0, 455,
                                  QStringLiteral("DISPLAY NAME"), false);
        m_workingFile = m_dataDir.filePath(QStringLiteral("current.ini"));
        m_defaultFile = m_dataDir.filePath(QStringLiteral("default.ini"));
    }

    // Qt Test calls this after each test, also after one that stopped at a failed check.
    void cleanup()
    {
        ZuAppSettings::getInstance()->blockSignals(false);
        // Detaching comes before the files are removed: it writes the profile out, and the file
        // would be back if it were deleted first.
        ZuAppSettings::setProfile(nullptr);
        ZuAppSettings::setDefaultProfile(nullptr);
        // Some tests end with a group still open. It would shift the keys of the next test.
        ZuAppSettings::resetToMainGroup();
        QFile::remove(m_workingFile);
        QFile::remove(m_defaultFile);
    }

    // The program's debug lines pass in a run with the debug flag, or when the logging rules ask
    // for them; otherwise a program, a bench or a test prints none.
    void debugLinesFollowTheDebugFlag()
    {
        // Static, because a message handler is a plain function pointer: the lambda may not
        // capture anything, but it can reach a static variable.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtDebugMsg)
                    lines << text;
            });
        const auto initializeWith = [](bool debug) {
            ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("Program"), 2, 3, 0, 455,
                                      QStringLiteral("DISPLAY NAME"), debug);
        };
        // Runs on every way out, also when the comparison at the end fails and returns early.
        // Otherwise the following tests would go on with this handler, flag and filter rule.
        const auto restore = qScopeGuard([previous, initializeWith] {
            QLoggingCategory::setFilterRules(QString());
            initializeWith(false);
            qInstallMessageHandler(previous);
        });
        // The flag was given as false in initTestCase(), so this line must not come through.
        qCDebug(zuDebugLines) << "unasked";
        initializeWith(true);
        qCDebug(zuDebugLines) << "with the flag";
        // Initializing again without the flag has to switch the lines off again, not just leave
        // them as they were.
        initializeWith(false);
        qCDebug(zuDebugLines) << "without it";
        // The rule has to win although the flag is off at this point. That leaves two of the four
        // lines in the list.
        QLoggingCategory::setFilterRules(QStringLiteral("orvanta.debug=true"));
        qCDebug(zuDebugLines) << "asked for by the rules";
        QCOMPARE(lines, QStringList({"with the flag", "asked for by the rules"}));
    }

    void identityAndFolders()
    {
        QCOMPARE(ZuAppSettings::getProgramVersion(), QStringLiteral("2.3.0.455"));
        // The last two numbers are not in the group name, so 2.3.0 and 2.3.1 would share their
        // settings while 2.4 starts a group of its own.
        QCOMPARE(ZuAppSettings::getVersionGroup(), QStringLiteral("ver.2.3"));
        QCOMPARE(ZuAppSettings::getDisplayName(), QStringLiteral("DISPLAY NAME"));
        QCOMPARE(ZuAppSettings::getAppDataPath(), QDir(m_dataDir.path()).absolutePath());
        for (const QString& folder : {ZuAppSettings::getProfilePath(), ZuAppSettings::getUserImagesPath(),
                                      ZuAppSettings::getUserVideosPath()}) {
            // The slash belongs to the prefix: without it a neighbouring folder whose name merely
            // begins the same way would pass.
            QVERIFY(folder.startsWith(ZuAppSettings::getAppDataPath() + QLatin1Char('/')));
            // A path alone is not enough; the folder has to exist by the time its getter has
            // returned.
            QVERIFY(QFileInfo(folder).isDir());
        }
        QVERIFY(!ZuAppSettings::getSystemLanguageName().isEmpty());
    }

    void valueFallsBackFromWorkingToDefaultToGiven_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QVariantMap>("working");
        QTest::addColumn<QVariantMap>("defaults");
        QTest::addColumn<QVariant>("expected");
        // The files hold full keys, whereas the reader below asks for "Key" alone. The version
        // group, and "Counter" where it is open, must be added by the store.
        const QString key = QStringLiteral("ver.2.3/Key");
        const QString counterKey = QStringLiteral("ver.2.3/Counter/Key");
        QTest::newRow("working profile wins") << QString() << QVariantMap{{key, "working"}}
                                              << QVariantMap{{key, "default"}} << QVariant("working");
        QTest::newRow("default profile fills in") << QString() << QVariantMap{} << QVariantMap{{key, "default"}}
                                                  << QVariant("default");
        QTest::newRow("given default last") << QString() << QVariantMap{} << QVariantMap{} << QVariant("given");
        // The working profile has the key at the top only. That entry must not leak into the
        // group, so the default profile's Counter/Key answers.
        QTest::newRow("inside a group") << QStringLiteral("Counter") << QVariantMap{{key, "main"}}
                                        << QVariantMap{{counterKey, "default"}} << QVariant("default");
        QTest::newRow("another version's group is not read")
            << QString() << QVariantMap{{QStringLiteral("ver.2.2/Key"), "old"}} << QVariantMap{} << QVariant("given");
        // The entry stands above the version group and is ignored although it is in the working
        // profile.
        QTest::newRow("a key outside the version group is not read")
            << QString() << QVariantMap{{QStringLiteral("Key"), "top"}} << QVariantMap{{key, "default"}} << QVariant("default");
    }

    void valueFallsBackFromWorkingToDefaultToGiven()
    {
        QFETCH(QString, group);
        QFETCH(QVariantMap, working);
        QFETCH(QVariantMap, defaults);
        QFETCH(QVariant, expected);
        // Both files are complete before the profiles are opened on them, so the test sees them as
        // a program does at its start.
        writeRaw(m_workingFile, working);
        writeRaw(m_defaultFile, defaults);
        attachProfiles();
        if (!group.isEmpty())
            ZuAppSettings::beginGroup(group);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Key"), QStringLiteral("given")).toString(), expected.toString());
    }

    void groupsNestAndWritesLandInTheVersionGroup()
    {
        // The profile dialogs leave profile files writable for everybody; the settings do not.
        QFile working(m_workingFile);
        QVERIFY(working.open(QIODevice::WriteOnly));
        working.close();
        // In Qt's permission bits each hexadecimal digit is one of owner, user, group and others,
        // and 6 is read plus write. The check at the end expects the write bits of group and
        // others to be gone.
        QVERIFY(QFile::setPermissions(m_workingFile, QFileDevice::Permissions(0x6666)));
        attachProfiles();
        ZuAppSettings::beginGroup(QStringLiteral("Counter"));
        // Groups nest, so the width below is stored as ver.2.3/Counter/Sub/width.
        ZuAppSettings::beginGroup(QStringLiteral("Sub"));
        QCOMPARE(ZuAppSettings::group(), QStringLiteral("Counter/Sub"));
        ZuAppSettings::setValue(QStringLiteral("width"), 5);
        ZuAppSettings::endGroup();
        // Called while "Counter" is open, it replaces the path and does not add to it. The
        // matching endGroup() brings "Counter" back, so the two calls must be paired like the
        // relative ones.
        ZuAppSettings::beginGroupAbsolute(QStringLiteral("StatisticsWindow"));
        QCOMPARE(ZuAppSettings::group(), QStringLiteral("StatisticsWindow"));
        // The length is given explicitly, and the two control bytes have to come back from the
        // file unchanged.
        ZuAppSettings::setValue(QStringLiteral("geometry"), QByteArray("\x01\x02", 2));
        ZuAppSettings::endGroup();
        QCOMPARE(ZuAppSettings::group(), QStringLiteral("Counter"));
        // group() returns a path that beginGroupAbsolute() accepts again, which lets a caller
        // leave its group and return to it later.
        const QString remembered = ZuAppSettings::group();
        ZuAppSettings::resetToMainGroup();
        QCOMPARE(ZuAppSettings::group(), QString());
        // An empty value is still an entry: the check on the file below asks that it is there, not
        // what it holds.
        ZuAppSettings::setValue(QStringLiteral("protected"), QByteArray());
        ZuAppSettings::beginGroupAbsolute(remembered);
        // A key may contain a path of its own: from "Counter", "Sub/width" reaches the 5 written
        // two levels down.
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Sub/width"), 0).toInt(), 5);
        ZuAppSettings::endGroup();

        // Detaching writes the profile out; nothing reaches the default profile.
        ZuAppSettings::setProfile(nullptr);
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/Counter/Sub/width")).toInt(), 5);
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/StatisticsWindow/geometry")).toByteArray(), QByteArray("\x01\x02", 2));
        QVERIFY(readRaw(m_workingFile, QStringLiteral("ver.2.3/protected")).isValid());
        QVERIFY(!QFile::exists(m_defaultFile));
        QCOMPARE(QFile::permissions(m_workingFile) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    }

    void childKeysJoinBothProfiles()
    {
        // One key is in both profiles and each profile has one that the other lacks, so the union
        // has three names. The comparison also fixes their order and allows no duplicate.
        writeRaw(m_workingFile, {{QStringLiteral("ver.2.3/Dialogs/GridDeletion"), true},
                                 {QStringLiteral("ver.2.3/Dialogs/PriorZActivation"), true}});
        writeRaw(m_defaultFile, {{QStringLiteral("ver.2.3/Dialogs/PriorXYActivation"), true},
                                 {QStringLiteral("ver.2.3/Dialogs/GridDeletion"), true}});
        attachProfiles();
        ZuAppSettings::beginGroup(QStringLiteral("Dialogs"));
        const QStringList keys = ZuAppSettings::childKeys();
        QCOMPARE(keys, (QStringList{QStringLiteral("GridDeletion"), QStringLiteral("PriorXYActivation"),
                                    QStringLiteral("PriorZActivation")}));
        // PriorXYActivation was in the default profile alone. Writing it creates an entry in the
        // working profile, which then hides the default.
        for (const QString& key : keys)
            ZuAppSettings::setValue(key, false);
        // The fallback given is true and so are the entries in the default profile, so a write
        // that got lost would show.
        for (const QString& key : keys)
            QCOMPARE(ZuAppSettings::value(key, true).toBool(), false);
    }

    void writesAnnounceValueSetThenValuesModified()
    {
        attachProfiles();
        QStringList events;
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        // The listener reads the value back while the signal is being delivered. "stored=2.5"
        // therefore proves that a value is in the profile before anybody is told of it.
        auto set = connect(settings, &ZuAppSettings::signalValueSet, this, [&](const QString& key, const QVariant& value) {
            events << QStringLiteral("set %1=%2 stored=%3").arg(key, value.toString(), ZuAppSettings::value(key).toString());
        });
        auto modified = connect(settings, &ZuAppSettings::signalValuesModified, this,
                                [&](const QStringList& keys, const QList<QVariant>& values) {
                                    events << QStringLiteral("modified %1=%2").arg(keys.join(','), values.value(0).toString());
                                });
        ZuAppSettings::setValue(QStringLiteral("MagnifierScale"), 2.5);
        ZuAppSettings::setProfile(nullptr);
        // With no profile attached the write is dropped and neither signal is sent; the list must
        // end with the first write.
        ZuAppSettings::setValue(QStringLiteral("Dropped"), 1);
        disconnect(set);
        disconnect(modified);
        QCOMPARE(events, (QStringList{QStringLiteral("set MagnifierScale=2.5 stored=2.5"),
                                      QStringLiteral("modified MagnifierScale=2.5")}));
        // With neither profile nor given default, a read answers with an invalid QVariant.
        QVERIFY(!ZuAppSettings::value(QStringLiteral("Dropped")).isValid());
    }

    // The order the profile dialogs rely on: listeners write into the old profile while it is
    // still current, the old profile reaches its file, and only then does the new one arrive.
    void profileChangeAnnouncesBeforeAndAfter()
    {
        // Parent of the second profile. The two profiles differ in this point alone: the store
        // releases one without a parent and leaves one with a parent alive.
        QObject owner;
        // QPointer turns null when its object is deleted, which makes the release visible without
        // touching freed memory.
        QPointer<QSettings> first = new QSettings(m_workingFile, QSettings::IniFormat);
        QPointer<QSettings> second = new QSettings(m_dataDir.filePath(QStringLiteral("second.ini")), QSettings::IniFormat);
        second->setParent(&owner);
        ZuAppSettings::setProfile(first);

        QStringList events;
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        auto before = connect(settings, &ZuAppSettings::signalProfileAboutToChange, this, [&]() {
            // Naming the current file shows that the old profile is still attached when the first
            // signal comes. The write that follows has to land in it.
            events << QStringLiteral("about to change, current %1").arg(QFileInfo(ZuAppSettings::getProfile()->fileName()).fileName());
            ZuAppSettings::setValue(QStringLiteral("active"), QStringLiteral("Tool"));
        });
        auto after = connect(settings, &ZuAppSettings::signalProfileChanged, this, [&]() {
            QSettings* current = ZuAppSettings::getProfile();
            events << QStringLiteral("changed, current %1").arg(current ? QFileInfo(current->fileName()).fileName() : QStringLiteral("none"));
        });

        ZuAppSettings::setProfile(second);
        QVERIFY(first.isNull()); // had no parent: released
        // The value was written by the listener during the change, so the old profile must have
        // been saved after the signal and not before it.
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/active")).toString(), QStringLiteral("Tool"));
        ZuAppSettings::setProfile(second); // already attached: nothing happens
        ZuAppSettings::setProfile(nullptr);
        QVERIFY(!second.isNull()); // has a parent: left alive
        // Blocked signals silence the announcement but not the change: the profile is attached all
        // the same, as the check after the event list shows.
        settings->blockSignals(true);
        ZuAppSettings::setProfile(second);
        settings->blockSignals(false);
        disconnect(before);
        disconnect(after);

        // Two of the four calls made while connected are heard, with two events each. Attaching
        // the same profile again and attaching with signals blocked add nothing.
        QCOMPARE(events, (QStringList{QStringLiteral("about to change, current current.ini"),
                                      QStringLiteral("changed, current second.ini"),
                                      QStringLiteral("about to change, current second.ini"),
                                      QStringLiteral("changed, current none")}));
        QCOMPARE(ZuAppSettings::getProfile(), second.data());
        // The second profile dies with its owner at the end of this function, so the store has to
        // let go of it first.
        ZuAppSettings::setProfile(nullptr);
    }

    void compareProfilesLooksAtValues()
    {
        attachProfiles();
        ZuAppSettings::setValue(QStringLiteral("GridSize"), 100);
        ZuAppSettings::setValue(QStringLiteral("MagnifierSize"), QSize(180, 180));
        // The file is copied next, so the values must have left memory by then.
        ZuAppSettings::sync();
        const QString copyFile = m_dataDir.filePath(QStringLiteral("tempsettings.ini"));
        // QFile::copy() refuses to overwrite an existing file.
        QFile::remove(copyFile);
        QVERIFY(QFile::copy(m_workingFile, copyFile));
        QSettings copy(copyFile, QSettings::IniFormat);
        // The attached profile holds the number 100, while the copy has read the text "100" from
        // its file. The two must still count as equal, so types cannot be compared strictly.
        QVERIFY(ZuAppSettings::compareProfiles(ZuAppSettings::getProfile(), &copy));
        ZuAppSettings::setValue(QStringLiteral("GridSize"), 50);
        QVERIFY(!ZuAppSettings::compareProfiles(ZuAppSettings::getProfile(), &copy));
        // A missing profile differs from an existing one, but two missing ones are equal.
        QVERIFY(!ZuAppSettings::compareProfiles(ZuAppSettings::getProfile(), nullptr));
        QVERIFY(ZuAppSettings::compareProfiles(nullptr, nullptr));
    }

    // A declared rule holds wherever a value comes in: in the profile attached, in a write and in
    // a profile attached before the rule was declared; a read answers within it also from the
    // default profile, which is never written. What is written out is within the rules.
    void declaredRulesHoldWhereverValuesComeIn()
    {
        // Seconds is a valid number that is too large, Flag is no truth value, Late gets its rule
        // only later and Free never gets one.
        writeRaw(m_workingFile, {{QStringLiteral("ver.2.3/Rules/Seconds"), QStringLiteral("2147483647")},
                                 {QStringLiteral("ver.2.3/Rules/Flag"), QStringLiteral("nan")},
                                 {QStringLiteral("ver.2.3/Rules/Late"), QStringLiteral("1e12")},
                                 {QStringLiteral("ver.2.3/Rules/Free"), QStringLiteral("nan")}});
        writeRaw(m_defaultFile, {{QStringLiteral("ver.2.3/Rules/Scale"), QStringLiteral("nan")},
                                 {QStringLiteral("ver.2.3/Rules/Seconds"), 20}});
        ZuAppSettings::declareRules({ZuSettingRule::whole(QStringLiteral("Rules/Seconds"), 0, 3600),
                                     ZuSettingRule::truth(QStringLiteral("Rules/Flag")),
                                     ZuSettingRule::real(QStringLiteral("Rules/Scale"), 1.0, 16.0)});
        attachProfiles();
        // Asking the profile directly shows what is stored; value() could hide a bad entry by
        // answering within the rule.
        QSettings* profile = ZuAppSettings::getProfile();
        // A number outside the range moves to the nearer limit, here from 2147483647 to 3600. A
        // value that cannot be read as the declared kind is removed instead.
        QCOMPARE(profile->value(QStringLiteral("ver.2.3/Rules/Seconds")).toInt(), 3600);
        QVERIFY(!profile->contains(QStringLiteral("ver.2.3/Rules/Flag")));
        // Without a rule nothing is judged.
        QCOMPARE(profile->value(QStringLiteral("ver.2.3/Rules/Free")).toString(), QStringLiteral("nan"));

        ZuAppSettings::beginGroup(QStringLiteral("Rules"));
        // The corrected entry still counts as present, so neither the default profile's 20 nor the
        // given 3 is used.
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Seconds"), 3).toInt(), 3600);
        // Dropped from the working profile: the default profile answers, else the reader's default.
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Flag"), false).toBool(), false);
        // Scale stands in the default profile alone, as "nan". The read passes over it and answers
        // with the caller's 2.0.
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Scale"), 2.0).toDouble(), 2.0);
        // Writes go through the same rule: -5 is stored as the lower limit 0.
        ZuAppSettings::setValue(QStringLiteral("Seconds"), -5);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Seconds")).toInt(), 0);
        // There is no limit that "nan" could move to, so the key must still be absent after the
        // write.
        ZuAppSettings::setValue(QStringLiteral("Flag"), QStringLiteral("nan"));
        QVERIFY(!profile->contains(QStringLiteral("ver.2.3/Rules/Flag")));
        ZuAppSettings::setValue(QStringLiteral("Flag"), true);
        QCOMPARE(ZuAppSettings::value(QStringLiteral("Flag")).toBool(), true);
        ZuAppSettings::endGroup();

        // The profile is already attached, so declaring the rule has to judge the entry it holds
        // at once: 1e12 becomes 10. That number does not fit an int either, so it cannot be
        // narrowed before it is limited.
        ZuAppSettings::declareRules({ZuSettingRule::whole(QStringLiteral("Rules/Late"), 1, 10)});
        QCOMPARE(profile->value(QStringLiteral("ver.2.3/Rules/Late")).toInt(), 10);
        // What the file holds now is the last accepted state: 0 from the write of -5, 10 from the
        // late rule and the flag as the text "true".
        ZuAppSettings::sync();
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/Rules/Seconds")).toInt(), 0);
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/Rules/Late")).toInt(), 10);
        QCOMPARE(readRaw(m_workingFile, QStringLiteral("ver.2.3/Rules/Flag")).toString(), QStringLiteral("true"));
    }

    // A warning names the values as the file writes them: a list as its elements separated by
    // ", " (its elements had run together, "-50.240.120.06"). The held value is read back from
    // the file before the profile is attached, the stored one after it is written. A single
    // number stays a number: as a list of one it was written as a variant of a list, which made
    // the whole profile unreadable at the next start.
    void warningsNameValuesAsTheFileWritesThem_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // Only -5 breaks this row's range of -1 to 10, but the warning has to name the whole list.
        // In the next row two of three elements are out of range.
        QTest::newRow("gains") << QStringList{"-5", "0.24", "0.12", "0.06"} << -1.0 << 10.0;
        QTest::newRow("a stage position") << QStringList{"99999999", "-99999999", "0"} << -1e6 << 1e6;
        QTest::newRow("one number") << QStringList{"5000"} << -1.0 << 1000.0;
    }

    void warningsNameValuesAsTheFileWritesThem()
    {
        QFETCH(QStringList, stored);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        writeRaw(m_workingFile, {{QStringLiteral("ver.2.3/Rules/Numbers"), stored}});
        // QSettings writes the first group as a section and joins the rest of the key with
        // backslashes, hence this spelling. The line is read now because attaching the profile
        // corrects it.
        const QString held = iniLine(m_workingFile, QStringLiteral("Rules\\Numbers"));
        ZuAppSettings::declareRules({ZuSettingRule::numbers(QStringLiteral("Rules/Numbers"), minimum, maximum)});
        // Starts before the profile is attached, because the correction and its warning happen
        // there. One status is expected per setting, however many elements are out of range.
        LogCapture log;
        attachProfiles();
        // Brings the corrected value into the file, so that its line can be compared with the end
        // of the warning.
        ZuAppSettings::sync();
        const QString written = iniLine(m_workingFile, QStringLiteral("Rules\\Numbers"));
        QCOMPARE(log.statuses().size(), 1);
        const QString warning = log.statuses().first().getMessage();
        qInfo("%s", qPrintable(warning));
        // The beginning and the end of the message are checked separately; the words between them,
        // which tell what the rule asks for, are left open.
        QVERIFY2(warning.startsWith(QStringLiteral("Setting \"Rules/Numbers\" holds %1, which is not ").arg(held)),
                 qPrintable(held));
        QVERIFY2(warning.endsWith(QStringLiteral("; %1 is stored").arg(written)), qPrintable(written));
        // The corrected file has to pass the profile check too, which matters most for the row
        // with a single number.
        QVERIFY(ZuProfileSettings::checkFile(m_workingFile).isOk());
    }
};

// No window or display is needed here, so a core application is enough; the two image tests use
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestZuAppSettings)
#include "tst_ZuAppSettings.moc"
