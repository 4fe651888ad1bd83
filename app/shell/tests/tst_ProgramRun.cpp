// Runs the built program as a person would run it headless: -nogui until SIGTERM, a second
// instance beside it, a run killed with SIGKILL and the start after it, runs on a disk that fills
// up (a file size limit on the program's process, with SIGXFSZ ignored so that a write past it
// fails instead of ending the process), and SIGTERM or SIGINT while a start-up box waits for the
// operator (the offscreen platform stands in for a screen).
#include "EndOfRunChecks.h"
#include "PrivateDisplay.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

// As long as a busy computer may take to start or end the program, or to log what it does: a
// passing test never waits it out.
constexpr int kRunMs = 60000;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// How the program is started.
struct Run
{
    // > 0: the program starts with that file size limit.
    int fileSizeLimitKiB = 0;
    bool noGui = true;
    // The program file the program believes it is (its folder holds styles and settings).
    QString programFile = ORVANTA_PROGRAM;
    // More options, each a word of its own.
    QString options;
    // Not empty: the run's temp folder (TMPDIR).
    QString tempFolder;
    // The run has an IPC namespace of its own.
    bool ownIpcNamespace = false;
    // The system's language as LANG names it; empty: the environment's.
    QString lang;
    // Not null: the program's windows are on this X display instead of the offscreen platform.
    const PrivateDisplay* display = nullptr;
    // The data folder is a read-only mount for the program (a mount namespace of its own).
    bool readOnlyDataFolder = false;
    // Not empty: the data folder instead of the test's.
    QString dataFolder;
    // Set: no platform is named and DISPLAY is this one (empty: none), as in a shell outside any
    // desktop session or one whose X server has gone.
    std::optional<QString> bareDisplay;
};

// Whether this computer lets a program have a mount namespace of its own in which a folder is
// mounted read-only, and whether that truly keeps the folder from being written (root included).
bool readOnlyMountsAllowed()
{
    QTemporaryDir folder;
    return QProcess::execute("unshare", {"-m", "--propagation", "private", "sh", "-c",
                                         "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" \"$0\" "
                                         "&& ! touch \"$0/probe\" 2>/dev/null",
                                         folder.path()})
        == 0;
}

// Whether this computer lets a program have an IPC namespace of its own.
bool ipcNamespacesAllowed()
{
    return QProcess::execute("unshare", {"-i", "true"}) == 0;
}

// Removes everything inside the folder, as a temp-folder cleaner does with old files.
void emptyFolder(const QString& path)
{
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

class TestProgramRun : public QObject
{
    Q_OBJECT

private:
    // Every test has a data folder of its own, so that each runs alone as well as after others.
    std::unique_ptr<QTemporaryDir> m_dataDir;

    QString profiles() const { return m_dataDir->path() + "/profiles"; }

    QString logText() const { return QString::fromUtf8(readAll(m_dataDir->path() + "/errlog.txt")); }

    // Standard output is dropped; standard error is kept for the test to read.
    void start(QProcess& program, const Run& run = Run())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVANTA_DATA_DIR", run.dataFolder.isEmpty() ? m_dataDir->path() : run.dataFolder);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (run.display)
            environment = run.display->environment(environment);
        if (run.bareDisplay) {
            for (const char* platform : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
                environment.remove(platform);
            if (!run.bareDisplay->isEmpty())
                environment.insert("DISPLAY", *run.bareDisplay);
        }
        // A runtime folder of the run's own (the owner's alone), so that Qt has nothing to say
        // about a missing one.
        environment.insert("XDG_RUNTIME_DIR", m_dataDir->path());
        if (!run.tempFolder.isEmpty())
            environment.insert("TMPDIR", run.tempFolder);
        if (!run.lang.isEmpty()) {
            for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
                environment.remove(overriding);
            environment.insert("LANG", run.lang);
        }
        program.setProcessEnvironment(environment);
        program.setStandardOutputFile(QProcess::nullDevice());
        // Through a shell that ignores SIGXFSZ, which the program inherits: a write past a file
        // size limit (set now or later) then fails as on a full disk.
        const QString limit = run.fileSizeLimitKiB > 0 ? QString("ulimit -f %1; ").arg(run.fileSizeLimitKiB) : QString();
        const QString options = (run.noGui ? " -nogui" : "") + (run.options.isEmpty() ? QString() : " " + run.options);
        QStringList command{"bash", "-c", "trap '' XFSZ; " + limit + "exec -a \"$1\" \"$0\"" + options, ORVANTA_PROGRAM,
                            run.programFile};
        if (run.ownIpcNamespace)
            command = QStringList{"unshare", "-i"} + command;
        if (run.readOnlyDataFolder)
            command = QStringList{"unshare", "-m", "--propagation", "private", "sh", "-c",
                                  "d=\"$1\"; shift; mount --bind \"$d\" \"$d\" && mount -o remount,bind,ro \"$d\" \"$d\" "
                                  "&& exec \"$@\"",
                                  "sh", m_dataDir->path()}
                      + command;
        program.start(command.takeFirst(), command);
        QVERIFY(program.waitForStarted());
    }

    // The working profile exists once the program has chosen its profile.
    void waitUntilRunning()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profiles() + "/current.ini"), kRunMs);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Session started"), kRunMs);
    }

    // A clean end gives 0; a run whose settings could not be stored says so on standard error and
    // in its exit code.
    // The run's standard error goes to `errorsOut` when one is given.
    void stop(QProcess& program, bool settingsStored = true, QString* errorsOut = nullptr)
    {
        program.terminate();
        QVERIFY(program.waitForFinished(kRunMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        if (errorsOut)
            *errorsOut = errors;
        QCOMPARE(program.exitCode(), settingsStored ? 0 : 1);
        QCOMPARE(errors.contains("The settings of this session could not be stored"), !settingsStored);
        // The end's last line, which only the end line of the session follows in a log that could
        // be written.
        const QString said = EndOfRunChecks::lastLine(errors);
        if (!settingsStored && logText().contains(said))
            QVERIFY2(EndOfRunChecks::saidLastInLog(logText(), said), qPrintable(logText()));
    }

    // A second program started on the running one's data folder ends by itself with 0, and the
    // first runs on.
    void refusedBeside(QProcess& running, const Run& run)
    {
        QProcess second;
        start(second, run);
        const bool ended = second.waitForFinished(kRunMs);
        if (!ended) {
            second.terminate();
            second.waitForFinished(kRunMs);
        }
        QVERIFY2(ended, "a second program runs beside the first on one data folder");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);
    }

    // The operator's last session: larger than the limits below, far larger than the log.
    QByteArray writeLastSession()
    {
        QDir().mkpath(profiles());
        {
            QSettings stored(profiles() + "/lastsession.ini", QSettings::IniFormat);
            stored.setValue("ver.2.3/StyleTheme", "dark");
            for (int index = 0; index < 1500; ++index)
                stored.setValue(QString("ver.2.3/Operator/Key%1").arg(index), QString(100, 'o'));
        }
        return readAll(profiles() + "/lastsession.ini");
    }

    QStringList profileFiles() const
    {
        return QDir(profiles()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init() { m_dataDir = std::make_unique<QTemporaryDir>(); }

    void noGuiRunEndsCleanlyOnSigterm()
    {
        QProcess program;
        start(program);
        waitUntilRunning();

        // A second instance is refused and ends with 0 while the first keeps running.
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(kRunMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(program.state(), QProcess::Running);
        // A program started from a script hears why it ended.
        const QString secondErrors = QString::fromLocal8Bit(second.readAllStandardError());
        QVERIFY2(secondErrors.contains("ORVANTA application is already running!!!"), qPrintable(secondErrors));

        stop(program);
        QVERIFY(QFileInfo::exists(profiles() + "/lastsession.ini"));
        QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
        const QString log = logText();
        QCOMPARE(log.count("Session started"), 2);
        QCOMPARE(log.count("Session finished"), 1);
        QVERIFY(log.indexOf("Session finished") > log.lastIndexOf("Session started"));
    }

    // A second program on the same data folder is refused whatever the temp folder holds and in
    // whichever IPC namespace it runs: with a temp folder of its own, after a cleaner emptied the
    // first program's temp folder, in an IPC namespace of its own. The first runs on alone.
    void secondStartIsRefusedWhereverItRuns_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("another temp folder") << "another temp folder";
        QTest::newRow("temp folder emptied") << "temp folder emptied";
        QTest::newRow("IPC namespace of its own") << "IPC namespace of its own";
    }
    void secondStartIsRefusedWhereverItRuns()
    {
        QFETCH(QString, meanwhile);
        if (meanwhile == "IPC namespace of its own" && !ipcNamespacesAllowed())
            QSKIP("this computer gives no program an IPC namespace of its own");
        QTemporaryDir firstTemp;
        QTemporaryDir secondTemp;
        Run first;
        first.tempFolder = firstTemp.path();
        Run second = first;
        if (meanwhile == "another temp folder")
            second.tempFolder = secondTemp.path();
        second.ownIpcNamespace = meanwhile == "IPC namespace of its own";

        QProcess program;
        start(program, first);
        waitUntilRunning();
        if (meanwhile == "temp folder emptied")
            emptyFolder(firstTemp.path());

        refusedBeside(program, second);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(logText().contains("application is already running"));
        stop(program);
        QCOMPARE(logText().count("Session finished"), 1);
    }

    // Whatever the data folder holds or allows, one program runs on it at a time, and the first runs
    // on alone: "instance.lock" a symlink (to a file, or to nothing), a read-only mount, an immutable
    // folder. A folder that cannot be written is told at the start, on standard error.
    void oneProgramPerDataFolderWhateverItHolds_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("instance.lock a symlink to a file") << "symlink";
        QTest::newRow("instance.lock a dangling symlink") << "dangling symlink";
        QTest::newRow("a read-only mount") << "read-only";
        QTest::newRow("an immutable folder") << "immutable";
    }
    void oneProgramPerDataFolderWhateverItHolds()
    {
        QFETCH(QString, folder);
        QTemporaryDir elsewhere;
        const QString link = m_dataDir->filePath("instance.lock");
        const QString target = elsewhere.filePath(folder == "symlink" ? "target" : "nothing");
        if (folder == "symlink") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        if (folder.endsWith("symlink"))
            QVERIFY(QFile::link(target, link));
        Run run;
        run.readOnlyDataFolder = folder == "read-only";
        if (run.readOnlyDataFolder && !readOnlyMountsAllowed())
            QSKIP("this computer gives no program a mount namespace with a read-only folder");
        const bool immutable = folder == "immutable";
        if (immutable && QProcess::execute("chattr", {"+i", m_dataDir->path()}) != 0)
            QSKIP("the file system of the temp folder has no immutable folders (or chattr is missing)");
        const auto mutableAgain = qScopeGuard([&] {
            if (immutable)
                QProcess::execute("chattr", {"-i", m_dataDir->path()});
        });
        const bool unwritable = immutable || run.readOnlyDataFolder;

        QProcess program;
        start(program, run);
        if (unwritable) {
            QString errors;
            QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromLocal8Bit(program.readAllStandardError()))
                                         .contains("The program runs, but"),
                                     kRunMs);
            // Two sentences, each with its full stop: the reason, then what becomes of the run.
            const QStringList lines = errors.split('\n');
            const int reason = lines.indexOf(QRegularExpression(
                ".*" + QRegularExpression::escape(QString("The data folder %1 cannot be written: ").arg(m_dataDir->path()))
                + ".*"));
            QVERIFY2(reason >= 0 && reason + 1 < lines.size(), qPrintable(errors));
            QVERIFY2(lines.at(reason).endsWith('.'), qPrintable(errors));
            QVERIFY2(lines.at(reason + 1).startsWith("The program runs, but"), qPrintable(errors));
        } else {
            waitUntilRunning();
        }
        refusedBeside(program, run);
        if (QTest::currentTestFailed())
            return;
        QString errors;
        stop(program, !unwritable, &errors);
        if (unwritable) {
            // Told with its true reason, and no file named that was not written.
            QVERIFY2(errors.contains(QString("The settings of this session could not be stored (Cannot create the "
                                             "folder %1/profiles: %2), nor kept for the next start: they are lost.")
                                         .arg(m_dataDir->path(), immutable ? "access is denied" : "the disk is read-only")),
                     qPrintable(errors));
            QVERIFY2(!errors.contains("current.ini") && !errors.contains("does not exist"), qPrintable(errors));
        }
        if (folder.endsWith("symlink")) {
            QCOMPARE(QFileInfo(link).symLinkTarget(), target);
            QCOMPARE(readAll(target), folder == "symlink" ? QByteArray("kept") : QByteArray("<unreadable>"));
        }
    }

    // A data folder that cannot be written, in German: the start says so in German, and so does the
    // end's last line that the settings of the session could not be stored.
    void settingsNotStoredAreToldInTheOperatorsLanguage()
    {
        Run run;
        run.lang = "de_DE.UTF-8";
        run.readOnlyDataFolder = readOnlyMountsAllowed();
        const bool immutable = !run.readOnlyDataFolder;
        if (immutable && QProcess::execute("chattr", {"+i", m_dataDir->path()}) != 0)
            QSKIP("this computer gives no program a read-only or immutable data folder");
        const auto mutableAgain = qScopeGuard([&] {
            if (immutable)
                QProcess::execute("chattr", {"-i", m_dataDir->path()});
        });
        QProcess program;
        start(program, run);
        QString errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromLocal8Bit(program.readAllStandardError()))
                                     .contains(QString::fromUtf8("Das Programm läuft, aber")),
                                 kRunMs);
        program.terminate();
        QVERIFY(program.waitForFinished(kRunMs));
        errors += QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(EndOfRunChecks::lastLine(errors).contains(
                     QString::fromUtf8("Die Einstellungen dieser Sitzung konnten nicht gespeichert werden (")),
                 qPrintable(errors));
    }

    // A data folder that cannot be made: the program cannot guard it, says so, and does not start.
    void aGuardThatCannotBeHadKeepsTheProgramFromStarting()
    {
        QFile blocker(m_dataDir->filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess program;
        Run run;
        run.dataFolder = m_dataDir->filePath("file/data");
        start(program, run);
        QVERIFY(program.waitForFinished(kRunMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errors.contains("does not start: it cannot make sure that no other ORVANTA uses its data folder"),
                 qPrintable(errors));
        QVERIFY2(errors.contains(QString("Cannot create the data folder %1: %2 is a file, not a folder")
                                     .arg(run.dataFolder, blocker.fileName())),
                 qPrintable(errors));
        // The guard's reason is the box's second sentence, with its full stop.
        QVERIFY2(errors.trimmed().endsWith('.'), qPrintable(errors));
    }

    // A first start with the window, on a new data folder, as an operator's first day begins: the
    // log (with information and warnings) names no error, and standard error stays empty: no
    // debug lines, no complaint of Qt about the window's parts, up to the window laid out.
    void aFirstStartIsQuiet()
    {
        QProcess program;
        Run firstStart;
        firstStart.noGui = false;
        firstStart.options = "-warnings";
        start(program, firstStart);
        waitUntilRunning();
        // Logged once the event loop has laid the window out and painted it, with what that
        // brought: whatever the layout had to complain of has come by then.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("main window shown: "), kRunMs);
        QString errors;
        stop(program, true, &errors);
        QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
        const QString log = logText();
        QVERIFY2(!log.contains("Error "), qPrintable(log));
        QVERIFY2(!log.contains("Critical "), qPrintable(log));
    }

    // The X server under the program's window ends (a desktop session that ends, a remote display
    // that goes) while its threads work: the program ends at once, says so, and leaves its working
    // profile, with this session's settings, for the next start to offer.
    void theEndOfTheDisplayEndsTheProgramAtOnce()
    {
        PrivateDisplay display;
        if (!display.start(kRunMs))
            QSKIP(qPrintable("no X server of the test's own: " + display.why()));
        QProcess program;
        Run onTheDisplay;
        onTheDisplay.noGui = false;
        onTheDisplay.options = "-warnings";
        onTheDisplay.display = &display;
        start(program, onTheDisplay);
        waitUntilRunning();
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("physical dpi"), kRunMs);
        display.end();
        QVERIFY(program.waitForFinished(kRunMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(errors.contains("the display ended, and the program with it"), qPrintable(errors));
        QVERIFY2(logText().contains("the display ended, and the program with it"), qPrintable(logText()));
        QVERIFY(!logText().contains("Session finished"));
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));
    }

    // A start without a display it can reach (none named, or one nobody serves): the program says
    // so in a line of its own, on standard error and in the log, and ends with 1, where Qt would
    // abort with a core. Without a window it needs none.
    void aStartWithoutItsDisplaySaysSo_data()
    {
        QTest::addColumn<bool>("displayNamed");
        QTest::addColumn<bool>("noGui");
        QTest::newRow("no display named") << false << false;
        QTest::newRow("a display nobody serves") << true << false;
        QTest::newRow("-nogui, no display named") << false << true;
    }
    void aStartWithoutItsDisplaySaysSo()
    {
        QFETCH(bool, displayNamed);
        QFETCH(bool, noGui);
        Run run;
        run.noGui = noGui;
        run.lang = "en_GB.UTF-8";
        run.bareDisplay = displayNamed ? PrivateDisplay::unserved() : QString();
        QProcess program;
        start(program, run);
        if (noGui) {
            waitUntilRunning();
            stop(program);
            return;
        }
        QVERIFY(program.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString line = displayNamed
            ? QString("ORVANTA does not start: it cannot reach the display %1.").arg(*run.bareDisplay)
            : QString("ORVANTA does not start: no display is named to show its window on (DISPLAY is not set).");
        QVERIFY2(errors.trimmed().endsWith(line), qPrintable(errors));
        QVERIFY2(logText().contains(line), qPrintable(logText()));
    }

    void killedRunIsNoticedAtTheNextStart()
    {
        QProcess killed;
        start(killed);
        waitUntilRunning();
        killed.kill();
        QVERIFY(killed.waitForFinished(kRunMs));
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));

        // Neither the left-over working profile nor the left-over single-instance segment keeps
        // the next run from starting.
        QProcess next;
        start(next);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("The last session was not properly closed"), kRunMs);
        QCOMPARE(next.state(), QProcess::Running);
        stop(next);
        QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
    }

    void failedStoreKeepsTheWorkingProfile()
    {
        QProcess program;
        start(program);
        waitUntilRunning();
        // A folder where the last session's file belongs: the store at exit cannot write it.
        QFile::remove(profiles() + "/lastsession.ini");
        QVERIFY(QDir().mkpath(profiles() + "/lastsession.ini/x"));
        stop(program, false);
        QVERIFY(QFileInfo::exists(profiles() + "/current.ini"));
        QVERIFY(logText().contains("The last session was not stored; the working profile is kept"));
    }

    // The disk fills while the program runs: at exit the operator's stored profile stays exactly
    // as it was, the working profile is kept complete for the next start, and the log says why.
    void fullDiskAtExitKeepsTheStoredProfile()
    {
        const QByteArray stored = writeLastSession();
        QProcess program;
        start(program);
        waitUntilRunning();
        const rlimit full {64 * 1024, RLIM_INFINITY};
        QVERIFY(prlimit(pid_t(program.processId()), RLIMIT_FSIZE, &full, nullptr) == 0);
        stop(program, false);

        QCOMPARE(readAll(profiles() + "/lastsession.ini"), stored);
        QSettings working(profiles() + "/current.ini", QSettings::IniFormat);
        QCOMPARE(working.value("ver.2.3/StyleTheme").toString(), QString("dark"));
        QCOMPARE(working.value("ver.2.3/Operator/Key1499").toString(), QString(100, 'o'));
        QCOMPARE(profileFiles(), QStringList({"current.ini", "lastsession.ini"}));
        const QString log = logText();
        QVERIFY(log.contains("The last session was not stored; the working profile is kept"));
        QVERIFY(log.contains("Session finished"));
    }

    // The disk is full from the start: the run has the operator's settings all the same, says that
    // its working profile could not be written, and nothing half-written appears anywhere.
    void fullDiskFromTheStart()
    {
        const QByteArray stored = writeLastSession();
        QProcess program;
        Run fullDisk;
        fullDisk.fileSizeLimitKiB = 64;
        start(program, fullDisk);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Cannot create profile file"), kRunMs);
        stop(program, false);

        QCOMPARE(readAll(profiles() + "/lastsession.ini"), stored);
        QCOMPARE(profileFiles(), QStringList({"lastsession.ini"}));
        QVERIFY(logText().contains("Session finished"));
    }

    // Values a profile may not hold: the program runs with them bounded or dropped, says which keys
    // it changed, and what it stores at its end is within bounds, whether it read the key in the
    // run or not.
    void outOfRangeSettingsAreNotKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // What the last session keeps; empty: the key is gone, its default applies.
        QTest::addColumn<QString>("kept");
        QTest::newRow("scaling") << "GuiScalingFactor" << "1000000" << "400";
        QTest::newRow("review time") << "ST_RevDuration" << "2147483647" << "3600";
        QTest::newRow("counter outline") << "Counter/LineWidth" << "1e12" << "20";
        QTest::newRow("magnifier") << "MagnifierScale" << "nan" << "";
        QTest::newRow("still format") << "ST_ImgFormat" << "xyz" << "";
        QTest::newRow("scan start") << "AutomationXY/startX" << "1e12" << "1000000";
        QTest::newRow("video format") << "ST_VideoFormat" << "xyz" << "";
        QTest::newRow("slow-motion ratio") << "SlowMotionVideo/SlowRatio" << "2147483647" << "40";
        QTest::newRow("grid counting") << "Counter/Use_Grid" << "nan" << "";
        QTest::newRow("service mode") << "ServiceMode" << "nan" << "";
    }
    void outOfRangeSettingsAreNotKept()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, kept);
        QDir().mkpath(profiles());
        {
            QFile file(profiles() + "/lastsession.ini");
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QString iniKey = QString(key).replace('/', '\\');
            file.write(QString("[ver.2.3]\n%1=%2\n").arg(iniKey, stored).toUtf8());
        }
        QProcess program;
        start(program);
        waitUntilRunning();
        stop(program);
        const QString log = logText();
        QVERIFY2(log.contains(QString("Setting \"%1\" holds ").arg(key)), qPrintable(log));
        QSettings last(profiles() + "/lastsession.ini", QSettings::IniFormat);
        const QVariant value = last.value("ver.2.3/" + key);
        QCOMPARE(value.isValid(), !kept.isEmpty());
        if (value.isValid()) {
            QCOMPARE(value.toString(), kept);
        }
    }

    // The boxes the start-up shows before a profile (and so its language) is chosen speak the
    // system's language. The box's text is logged as it is shown; the box itself waits until the
    // run is ended.
    void startUpBoxesSpeakTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("untranslated");
        const QString unreadLastSession = "Cannot read settings profile";
        const QString profilesUnwritable = "Cannot create profile file";
        QTest::newRow("German, the last session a folder")
            << "de_DE.UTF-8" << "profiles/lastsession.ini" << "Einstellungsprofil kann nicht gelesen werden"
            << unreadLastSession;
        QTest::newRow("German, the profiles folder a file")
            << "de_DE.UTF-8" << "profiles" << "Profildatei kann nicht erstellt werden" << profilesUnwritable;
        QTest::newRow("Arabic, the last session a folder")
            << "ar_SA.UTF-8" << "profiles/lastsession.ini"
            << QString::fromUtf8("يتعذر قراءة الملف الشخصي للإعدادات") << unreadLastSession;
    }
    void startUpBoxesSpeakTheSystemLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, unreadable);
        QFETCH(QString, told);
        QFETCH(QString, untranslated);
        const QString place = m_dataDir->filePath(unreadable);
        if (unreadable == "profiles") {
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(place + "/x"));
        }
        QProcess program;
        Run withWindow;
        withWindow.noGui = false;
        withWindow.lang = lang;
        start(program, withWindow);
        // The refusal is logged under the name of the operation, in any language.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("TaAppMenuBar::restoreProfileFromFile"), kRunMs);
        const QString log = logText();
        QVERIFY2(log.contains(told) && !log.contains(untranslated), qPrintable(log));
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(kRunMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    }

    // SIGTERM or SIGINT while the start-up shows a box nobody answers (a service manager stopping
    // the program, say): the box closes and the program ends at once. Before a profile is chosen it
    // stores nothing; after (at a start-up error) it ends as a clean run, so that the next start
    // does not ask about an unclean exit.
    void aSignalEndsTheProgramWhileAStartUpBoxWaits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("already running, SIGTERM") << "already running" << int(SIGTERM) << 0;
        QTest::newRow("already running, SIGINT") << "already running" << int(SIGINT) << 0;
        QTest::newRow("start-up error, SIGTERM") << "start-up error" << int(SIGTERM) << 1;
        QTest::newRow("start-up error after a clean session, SIGTERM")
            << "start-up error after a clean session" << int(SIGTERM) << 1;
        QTest::newRow("unclean exit, SIGTERM") << "unclean exit" << int(SIGTERM) << 0;
    }
    void aSignalEndsTheProgramWhileAStartUpBoxWaits()
    {
        QFETCH(QString, box);
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        QProcess first;
        Run withWindow;
        withWindow.noGui = false;
        // No styles beside the program: the start-up error box.
        QTemporaryDir emptyFolder;
        if (box.startsWith("start-up error")) {
            withWindow.programFile = emptyFolder.filePath("Orvanta");
            QFile placeholder(withWindow.programFile);
            QVERIFY(placeholder.open(QIODevice::WriteOnly));
        }
        if (box == "already running") {
            start(first);
            waitUntilRunning();
        }
        if (box == "start-up error after a clean session") {
            start(first);
            waitUntilRunning();
            stop(first);
        }
        if (box == "unclean exit") {
            start(first);
            waitUntilRunning();
            first.kill();
            QVERIFY(first.waitForFinished(kRunMs));
        }
        const QByteArray workingBefore = readAll(profiles() + "/current.ini");
        const int startLines = logText().count("Session started");

        QProcess program;
        start(program, withWindow);
        // The handlers are in place once the start line is written; a signal from then on ends the
        // box, whether it is shown yet or not.
        QTRY_COMPARE_WITH_TIMEOUT(logText().count("Session started"), startLines + 1, kRunMs);
        // The start-up error comes once the profile is chosen; a signal just before it ends a clean
        // start (exit code 0), at it a failed one (1): either way the session ends as a clean one.
        const bool chosen = box == "start-up error after a clean session";
        if (chosen)
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profiles() + "/current.ini"), kRunMs);
        QVERIFY(::kill(pid_t(program.processId()), signalNumber) == 0);
        QVERIFY(program.waitForFinished(kRunMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        if (chosen)
            QVERIFY2(program.exitCode() == 0 || program.exitCode() == exitCode, qPrintable(QString::number(program.exitCode())));
        else
            QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(logText().count("Session finished"), chosen ? 2 : 0);
        if (chosen) {
            QVERIFY(!QFileInfo::exists(profiles() + "/current.ini"));
            QVERIFY(QFileInfo::exists(profiles() + "/lastsession.ini"));
        }

        // An unanswered question chose nothing: the killed run's settings wait for the next start.
        if (box == "unclean exit") {
            QCOMPARE(readAll(profiles() + "/current.ini"), workingBefore);
            QVERIFY(!QFileInfo::exists(profiles() + "/lastsession.ini"));
        }
        if (box == "already running") {
            QCOMPARE(first.state(), QProcess::Running);
            stop(first);
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_ProgramRun.moc"
