// orvanta-simscope-demo: activates the simulated camera through the device library, saves a
// still, moves the stage and saves another, and tells where the picture content should have gone.
//
//   orvanta-simscope-demo [--output DIR] [--objective 10x] [--move DX,DY] [--focus Z] [--bits 8|16]
//
// Stills are PNG files "still_1.png" and "still_2.png" in the output folder (default: the current
// folder). Nothing is written to the operator's settings: the run uses a profile of its own that
// it deletes at the end.

#include "TaDeviceSetManager.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuPhotoDevice.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// Every wait of the demo gives up after this long.
constexpr int kWaitMs = 30000;
constexpr int kMaxMoveUm = 100000;
constexpr int kMaxFocusUm = 5000;
const QString kCameraName = QStringLiteral("Simulated Camera");

struct Options
{
    QString outputDir;
    QString objective;
    int dxUm = 0;
    int dyUm = 0;
    int focusUm = 0;
    int bits = 8;
};

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
}

// Runs the event loop until done() holds or the wait runs out; false on time-out.
template <typename Done>
bool waitFor(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(10);
    deadline.start(kWaitMs);
    if (!done())
        loop.exec();
    return done();
}

bool parseOptions(const QCoreApplication& app, Options& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Takes two stills with the simulated microscope, moving the stage "
                                                    "between them."));
    parser.addHelpOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Folder of the two PNG files."), QStringLiteral("dir"),
                                    QStringLiteral("."));
    const QCommandLineOption objective(QStringLiteral("objective"), QStringLiteral("Objective: 4x, 10x, 20x or 40x."),
                                       QStringLiteral("name"), QStringLiteral("10x"));
    const QCommandLineOption move(QStringLiteral("move"), QStringLiteral("Stage move between the stills, micrometres."),
                                  QStringLiteral("dx,dy"), QStringLiteral("100,50"));
    const QCommandLineOption focus(QStringLiteral("focus"),
                                   QStringLiteral("Focus height for the second still, micrometres (0 is sharp)."),
                                   QStringLiteral("z"), QStringLiteral("0"));
    const QCommandLineOption bits(QStringLiteral("bits"), QStringLiteral("Bits per channel of the stills: 8 or 16."),
                                  QStringLiteral("n"), QStringLiteral("8"));
    parser.addOptions({output, objective, move, focus, bits});
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }

    options.outputDir = parser.value(output);
    options.objective = parser.value(objective);
    const QStringList step = parser.value(move).split(QLatin1Char(','));
    bool dxOk = false;
    bool dyOk = false;
    if (step.size() == 2) {
        options.dxUm = step.at(0).trimmed().toInt(&dxOk);
        options.dyUm = step.at(1).trimmed().toInt(&dyOk);
    }
    if (!dxOk || !dyOk || qAbs(options.dxUm) > kMaxMoveUm || qAbs(options.dyUm) > kMaxMoveUm) {
        error = QStringLiteral("--move takes two whole numbers of micrometres, dx,dy, each within +-%1").arg(kMaxMoveUm);
        return false;
    }
    bool focusOk = false;
    options.focusUm = parser.value(focus).toInt(&focusOk);
    if (!focusOk || qAbs(options.focusUm) > kMaxFocusUm) {
        error = QStringLiteral("--focus takes whole micrometres within +-%1").arg(kMaxFocusUm);
        return false;
    }
    options.bits = parser.value(bits).toInt();
    if (options.bits != 8 && options.bits != 16) {
        error = QStringLiteral("--bits takes 8 or 16");
        return false;
    }
    if (!QDir().mkpath(options.outputDir)) {
        error = QStringLiteral("Cannot create the output folder %1").arg(options.outputDir);
        return false;
    }
    return true;
}

// The simulated microscope with the device library around it, for one run.
class Demo
{
public:
    explicit Demo(const Options& options) : m_options(options) {}
    ~Demo()
    {
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        ZuAppSettings::setProfile(nullptr);
    }
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;

    ZuAppStatus run()
    {
        ZuAppStatus status = setUp();
        if (!status.isOk())
            return status;
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        const double umPerPixel = manager->getMeasurementCalibration(m_options.objective, 0);
        printLine(stdout, QStringLiteral("Camera \"%1\", objective %2: %3 um per pixel in the stills")
                              .arg(kCameraName, m_options.objective)
                              .arg(umPerPixel));
        status = takeStill(QStringLiteral("still_1.png"));
        if (!status.isOk())
            return status;
        status = moveStage();
        if (!status.isOk())
            return status;
        status = takeStill(QStringLiteral("still_2.png"));
        if (!status.isOk())
            return status;
        printLine(stdout, QStringLiteral("The stage moved by (%1, %2) um: what was at pixel p is at p - (%3, %4) now.")
                              .arg(m_options.dxUm)
                              .arg(m_options.dyUm)
                              .arg(m_options.dxUm / umPerPixel, 0, 'f', 1)
                              .arg(m_options.dyUm / umPerPixel, 0, 'f', 1));
        return ZuAppStatus();
    }

private:
    ZuAppStatus setUp()
    {
        const QString source = QStringLiteral("Demo::setUp");
        if (!m_profileDir.isValid())
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("No temporary folder for the run's profile"), source);
        auto* profile = new QSettings(m_profileDir.filePath(QStringLiteral("demo.ini")), QSettings::IniFormat);
        ZuAppSettings::setProfile(profile);
        ZuAppSettings::beginGroupAbsolute(QStringLiteral("SimulatedMicroscope/Camera"));
        ZuAppSettings::setValue(QStringLiteral("StillBitsPerChannel"), m_options.bits);
        ZuAppSettings::endGroup();

        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        director->createPhotoDevices();
        if (!director->getPhotoDevice(kCameraName))
            return ZuAppStatus(ZuAppStatus::Error, 0,
                               QStringLiteral("The simulated camera was not found in the plug-in folders: %1")
                                   .arg(ZuDeviceDirector::getPluginFolders().join(QStringLiteral(", "))),
                               source);
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        ZuAppStatus status = manager->activateDeviceSet(kCameraName);
        if (status.isOk())
            status = manager->setCurrentObjective(m_options.objective);
        if (!status.isOk())
            return status;
        const auto& drivers = director->getLocalAccessoryDrivers();
        m_xy = qobject_cast<ZuXYDriver*>(drivers.value(ZuAccessoryDriver::AccTypeXY));
        m_z = qobject_cast<ZuZDriver*>(drivers.value(ZuAccessoryDriver::AccTypeZ));
        if (!m_xy || !m_z || m_xy->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationDone
            || m_z->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationDone)
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The simulated stage did not start"), source);
        return ZuAppStatus();
    }

    ZuAppStatus takeStill(const QString& fileName)
    {
        const QString source = QStringLiteral("Demo::takeStill");
        std::unique_ptr<ZuImage> image;
        int result = -1;
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        const auto connection = QObject::connect(
            manager, &TaDeviceSetManager::signalSnapshotTransferCompleted,
            [&](ZuImage* still, const QVector<QVariant>&, bool, int code) {
                image.reset(still);
                result = code;
            });
        ZuAppStatus status = manager->snapshotPicture();
        if (status.isOk() && !waitFor([&] { return result >= 0; }))
            status = ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The still did not arrive in time"), source);
        QObject::disconnect(connection);
        if (!status.isOk())
            return status;
        if (result != 0 || !image)
            return ZuAppStatus(ZuAppStatus::Error, result, QStringLiteral("The still was not delivered"), source);
        const QString path = QDir(m_options.outputDir).absoluteFilePath(fileName);
        status = ZuImageFile::save(*image, path);
        if (status.isOk())
            printLine(stdout, QStringLiteral("Saved %1 (%2 x %3, %4 bits per channel) at stage (%5, %6, %7) um")
                                  .arg(path)
                                  .arg(image->getWidth())
                                  .arg(image->getHeight())
                                  .arg(int(image->getBitDepth()))
                                  .arg(m_xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(0).toInt())
                                  .arg(m_xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(1).toInt())
                                  .arg(m_z->getParamValue(ZuAccessoryDriver::AccParamZPos).toInt()));
        return status;
    }

    ZuAppStatus moveStage()
    {
        const QString source = QStringLiteral("Demo::moveStage");
        bool xyDone = false;
        bool zDone = false;
        QObject::connect(m_xy, &ZuXYDriver::signalXYMoveFinished, [&xyDone] { xyDone = true; });
        QObject::connect(m_z, &ZuZDriver::signalZMoveFinished, [&zDone] { zDone = true; });
        ZuAppStatus status =
            m_xy->setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{m_options.dxUm, m_options.dyUm});
        if (status.isError())
            return status;
        status = m_z->setParamValue(ZuAccessoryDriver::AccParamZPos, m_options.focusUm);
        if (status.isError())
            return status;
        if (!waitFor([&] { return xyDone && zDone; }))
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The stage did not arrive in time"), source);
        return ZuAppStatus();
    }

    Options m_options;
    QTemporaryDir m_profileDir;
    ZuXYDriver* m_xy = nullptr;
    ZuZDriver* m_z = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta-simscope-demo"));
    ZuAppStatus::setLogCB([](ZuAppStatus status) { printLine(stderr, status.fullStatusMsg()); });

    Options options;
    QString error;
    if (!parseOptions(app, options, error)) {
        printLine(stderr, error);
        return 2;
    }
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("SimscopeDemo"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA SIMSCOPE DEMO"), false);
    ZuAppStatus status;
    {
        Demo demo(options);
        status = demo.run();
    }
    if (!status.isOk()) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    return 0;
}
