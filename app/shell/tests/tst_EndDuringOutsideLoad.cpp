// The program is asked to end (SIGTERM) while it reads a file from outside: dropped on the split
// view, or made the current medium. The file's decoder runs in a process of its own, which ends
// with the program at once: the program ends within moments, however long the decoder would have
// worked, and no decoder outlives it.
//
// The test executable is also the program: "--run drop|current" starts it on the simulated
// microscope with a stand-in decoder ("decoder.sh" of its data folder) that writes its process id
// to "<file>.pid" and then waits without end, and gives it the file ("outside.png" there) once it
// has started. The test waits for that id (the
// read under way), sends SIGTERM, and checks that the program ended and the decoder with it.
#include "ProgramScenario.h"
#include "TaAppGlobals.h"
#include "TaGuiMainWindow.h"
#include "TaProgramMain.h"
#include "TaSplitViewHandler.h"
#include "ZuOutsideImageFile.h"
#include "ZuSignalCenter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kStartMs = 60000;
// A program that ends the decoder ends in well under a second; one that waits for the decoder
// never ends by itself. The bound only tells them apart, as long as a busy computer may take.
constexpr int kEndMs = 60000;

const QString kFile = QStringLiteral("outside.png");
const QString kDecoder = QStringLiteral("decoder.sh");

int runProgram(const QString& scenario)
{
    const QDir data(QFile::decodeName(qgetenv("ORVANTA_DATA_DIR")));
    const QString file = data.filePath(kFile);
    ZuOutsideImageFile::setDecoderProgram(data.filePath(kDecoder));
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [scenario, file] {
        QTimer::singleShot(0, qApp, [scenario, file] {
            if (scenario == QLatin1String("drop")) {
                emit dynamic_cast<TaGuiMainWindow*>(mainWindowInstance)->signalDisplayOnSecondaryView(file);
                return;
            }
            bool handled = false;
            ZuAppStatus status;
            emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(file, true, handled, status);
            std::fputs(qPrintable(QStringLiteral("LOADED %1\n").arg(status.fullStatusMsg())), stdout);
            std::fflush(stdout);
        });
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    return orvantaMain(1, arguments);
}

bool processExists(qint64 pid)
{
    // A process ended but not yet collected by its parent counts as ended.
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = status.readAll();
    const int afterName = stat.lastIndexOf(')');
    return afterName < 0 || stat.mid(afterName + 2, 1) != "Z";
}

} // namespace

class TestEndDuringOutsideLoad : public QObject
{
    Q_OBJECT

private slots:
    void theDecoderEndsWithTheProgram_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("dropped on the split view") << "drop";
        QTest::newRow("made the current medium") << "current";
    }

    void theDecoderEndsWithTheProgram()
    {
        QFETCH(QString, scenario);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString file = data.filePath(kFile);
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        const QString pidFile = file + QStringLiteral(".pid");
        const QString decoder = data.filePath(kDecoder);
        {
            QFile script(decoder);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The file's name comes on standard input: the pid goes where the test looks for it.
            script.write("#!/bin/sh\nprintf ORVIMGD1\necho $$ > '" + QFile::encodeName(pidFile) + ".tmp' && mv '"
                         + QFile::encodeName(pidFile) + ".tmp' '" + QFile::encodeName(pidFile) + "'\n"
                         "exec sleep 100000\n");
        }
        QVERIFY(QFile::setPermissions(decoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("profiles"))));

        QProcess program;
        ProgramScenario::startInDataFolder(program, data.path(), scenario, QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR));
        QVERIFY(program.waitForStarted(kStartMs));
        // The read under way: its decoder has started.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile) || program.state() == QProcess::NotRunning, kStartMs);
        QVERIFY2(program.state() == QProcess::Running, program.readAll().constData());
        QFile pidText(pidFile);
        QVERIFY(pidText.open(QIODevice::ReadOnly));
        const qint64 decoderPid = pidText.readAll().trimmed().toLongLong();
        QVERIFY(decoderPid > 0 && processExists(decoderPid));

        program.terminate();
        QVERIFY2(program.waitForFinished(kEndMs), "the program did not end while a file was read");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Ended by the program, not left to the system's process adopting orphans.
        QVERIFY2(!processExists(decoderPid), "the decoder outlived the program");
        const QString said = QString::fromLocal8Bit(program.readAll());
        if (scenario == QLatin1String("current"))
            QVERIFY2(said.contains(QLatin1String("LOADED")) && said.contains(QLatin1String("cancelled")), qPrintable(said));
    }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestEndDuringOutsideLoad>(argc, argv, runProgram);
}

#include "tst_EndDuringOutsideLoad.moc"
