// Closing the program (SIGTERM, SIGINT or the window closed by the window system) while a still's
// modal box is open, or while a wait that handles events itself runs: the box ends, the work under it finishes, the program shuts down without a
// crash, the still is written and the last session stored. Each case runs in a child process of
// this test, wired as the program is, since a close ends that process's event loops for good.
#include "SimProgramEnvironment.h"
#include "TaCloseCoordinator.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaProfileStore.h"
#include "TaTerminationSignals.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuNestedWait.h"

#include <FreeImage.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <cstdlib>

namespace {

const char kScenarioOption[] = "--scenario";
// As long as a busy computer may take for a case (the window, live video, a still, the close): only
// a program that never closes waits it out.
constexpr int kCaseMs = 480000;
// The child's exit codes besides 0 and the close's own.
constexpr int kNeverTriggered = 4;
constexpr int kLostUnderTheWait = 5;
constexpr int kNeverLive = 6;

bool boxIsOpen(const QString& box)
{
    QWidget* modal = QApplication::activeModalWidget();
    return box == QLatin1String("save") ? qobject_cast<QFileDialog*>(modal) != nullptr
                                        : qobject_cast<QMessageBox*>(modal) != nullptr;
}

// The child: the program's main window on the simulated microscope, a still whose box opens, and
// the close asked for while it is open. Exit code 0 when the program shut down as it should.
int runScenario(int argc, char** argv, const QString& trigger, const QString& box, const QString& dataDir)
{
    QApplication application(argc, argv);
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(dataDir, noTools.path());
    QDir().mkpath(TaProfileStore::profilesFolder());
    TaProfileStore::replaceWorkingProfile(QString(), false);
    QDir().mkpath(dataDir + "/media");
    ZuAppSettings::setValue("MediaPath", dataDir + "/media");
    ZuAppSettings::setValue("ST_AutoSave", box == QLatin1String("save") ? 0 : 1);
    ZuAppSettings::setValue("ST_RevDuration", 0);
    ZuAppSettings::setValue("SimulatedMicroscope/Camera/FailTransfer", box == QLatin1String("failed"));

    TaTerminationSignals termination;
    QObject::connect(&termination, &TaTerminationSignals::terminationRequested, &application,
                     [] { TaCloseCoordinator::requestClose(); });
    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    window->show();
    // The case needs live video: a still from the live button, a box over it.
    if (!QTest::qWaitFor([] { return (TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1) != 0; },
                         kCaseMs))
        return kNeverLive;

    bool triggered = false;
    // A wait that handles events itself (as a still being written or a recording being finished
    // does), with the close asked for inside it: nothing it holds goes before it returns.
    bool lostUnderTheWait = false;
    if (box == QLatin1String("wait")) {
        QTimer::singleShot(0, window, [&] {
            ZuNestedWait nested;
            triggered = true;
            if (trigger == QLatin1String("sigterm"))
                std::raise(SIGTERM);
            else
                window->close();
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 500) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
                if (!TaDeviceSetManager::hasInstance() || !TaDeviceSetManager::getInstance()->getActiveCamera())
                    lostUnderTheWait = true;
            }
        });
    }
    // The close itself raises a box (a recording that lost frames is reported as live video stops)
    // after the main loop has returned, when nobody may be there to answer it.
    const bool boxOfTheClose = box == QLatin1String("of the close");
    if (boxOfTheClose) {
        QTimer::singleShot(0, window, [&] {
            triggered = true;
            std::raise(SIGTERM);
        });
    }
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (triggered || !boxIsOpen(box))
            return;
        triggered = true;
        if (trigger == QLatin1String("sigterm"))
            std::raise(SIGTERM);
        else if (trigger == QLatin1String("sigint"))
            std::raise(SIGINT);
        else
            window->close();
    });
    watcher.start(20);
    if (box != QLatin1String("wait") && !boxOfTheClose)
        QTimer::singleShot(0, window, [window] { window->getLiveButton()->click(); });
    const int result = ZuCloseRequest::isRequested() ? 0 : application.exec();
    watcher.stop();
    // Answered at once, or the watch above fails the case.
    if (boxOfTheClose)
        QMessageBox::critical(window, QStringLiteral("Error!"), QStringLiteral("Frames were lost"));
    TaCloseCoordinator::finishRequestedClose(window);
    delete window;
    TaProfileStore::storeSessionAtExit();
    if (lostUnderTheWait)
        return kLostUnderTheWait;
    return triggered ? result : kNeverTriggered;
}

} // namespace

class TestCloseUnderModalBox : public QObject
{
    Q_OBJECT

private slots:
    void closeWhileTheBoxIsOpen_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("box");
        QTest::newRow("SIGTERM under the Save dialog") << "sigterm" << "save";
        QTest::newRow("SIGINT under the Save dialog") << "sigint" << "save";
        QTest::newRow("window closed under the Save dialog") << "close" << "save";
        QTest::newRow("SIGTERM under the failed-still box") << "sigterm" << "failed";
        QTest::newRow("window closed under the failed-still box") << "close" << "failed";
        QTest::newRow("window closed under a wait that handles events") << "close" << "wait";
        QTest::newRow("SIGTERM under a wait that handles events") << "sigterm" << "wait";
        QTest::newRow("SIGTERM, then a box of the close") << "sigterm" << "of the close";
    }
    void closeWhileTheBoxIsOpen()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, box);
        QTemporaryDir data;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kScenarioOption, trigger, box, data.path()});
        // A program that never closes fails the case instead of holding the test.
        if (!child.waitForFinished(kCaseMs)) {
            child.kill();
            child.waitForFinished();
            QFAIL("the program did not close");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        // The still under the Save dialog is written under its automatic name, whole.
        const QStringList stills = QDir(data.filePath("media")).entryList({"Image_*.jpg"}, QDir::Files);
        QCOMPARE(stills.size(), box == "save" ? 1 : 0);
        if (!stills.isEmpty()) {
            const QByteArray path = QFile::encodeName(data.filePath("media/" + stills.first()));
            FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.constData(), 0);
            QVERIFY(bitmap);
            QVERIFY(FreeImage_GetWidth(bitmap) > 0);
            FreeImage_Unload(bitmap);
        }
        // The last session is stored whole and the working profile is gone: a clean exit.
        const QString profiles = data.filePath("profiles");
        QSettings lastSession(profiles + "/lastsession.ini", QSettings::IniFormat);
        QCOMPARE(lastSession.status(), QSettings::NoError);
        QCOMPARE(lastSession.value("ver.2.3/MediaPath").toString(), data.filePath("media"));
        QVERIFY(!QFileInfo::exists(profiles + "/current.ini"));
    }
};

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], kScenarioOption) == 0)
        return runScenario(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    QCoreApplication application(argc, argv);
    TestCloseUnderModalBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CloseUnderModalBox.moc"
