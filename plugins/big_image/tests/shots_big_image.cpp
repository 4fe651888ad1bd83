// shots_big_image OUT [LANGUAGE]: the main window on the simulated microscope showing a tiled big
// image of the simulated specimen (6400 x 4800 pixels in JPEG tiles of 800 x 600, 4 levels),
// opened as the program opens files: fitted to the window, and at one image pixel per screen pixel;
// then the dialog that asks a new image's folder and the warning for a folder that is not empty.
#include "SimProgramEnvironment.h"
#include "support/SpecimenPicture.h"
#include "TaAvailableScreen.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaMosvaneKernelImage.h"
#include "TaMosvanePlugin.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "TaZuGsManipZoom.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "iZUKernelImage.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

bool liveRuns()
{
    return TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() & 1;
}

// The worker has answered the view the window asked for with a whole picture of its tiles: a
// loaded computer composes late, and a picture shot before shows the coarse overview.
bool viewComposed()
{
    const auto* image = dynamic_cast<const TaMosvaneKernelImage*>(ZuKernelData::getInstance()->getImage());
    return image && !image->isViewComposePending() && image->queuedRequests() == 0 && image->isPictureWhole();
}

// The zoom asks for its view when the window is drawn next; the view is shot once it is composed.
void shootComposedView(TaScreenshotSession& session, QWidget* window, const QString& name)
{
    TaScreenshotSession::settle(300);
    if (session.waitFor(QStringLiteral("the tiles of the view \"%1\" composed").arg(name), viewComposed))
        session.shoot(window, name, 500);
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("big_image"), app.arguments());
    if (!session.isValid())
        return 1;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    session.applyProgramLook(QStringLiteral("dark"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    // The image on disk, as a finished scan leaves it.
    TaTilePyramid pyramid;
    TaTilePyramid::forRequestedSize(QSize(6400, 4800), TaAvailableScreen::size(), pyramid);
    pyramid.tileFolder = session.dataFolder() + QStringLiteral("/slide7");
    pyramid.tileName = QStringLiteral("bi");
    pyramid.imageName = QStringLiteral("slide7");
    pyramid.tileExtension = QStringLiteral("jpg");
    const QString description = pyramid.tileFolder + QStringLiteral("/slide7.msvi");
    if (!SpecimenPicture::writeTiles(SpecimenPicture::render(pyramid.imageSize), pyramid)
        || !SpecimenPicture::writeDescription(pyramid, QString(), description)) {
        session.fail(QStringLiteral("The big image %1 could not be written").arg(description));
        return session.exitCode();
    }

    auto* plugin = new TaMosvanePlugin;
    TaToolPluginLoader::registerInstance(plugin);
    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    window->setGeometry(80, 60, 1400, 860);
    window->show();
    // The camera's live image is the medium at first; it stops before the file is opened.
    const bool liveStopped = session.waitFor(QStringLiteral("live video at the start"), liveRuns) && [&session] {
        TaDeviceSetManager::getInstance()->startLiveVideo(false);
        return session.waitFor(QStringLiteral("live video stopped"), [] { return !liveRuns(); });
    }();

    bool handled = false;
    ZuAppStatus status;
    if (liveStopped)
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(description, true, handled, status);
    if (liveStopped && (!handled || !status.isOk()))
        session.fail(QStringLiteral("%1 not opened: %2").arg(description, status.fullStatusMsg()));
    if (handled && status.isOk()) {
        TaZuGsManipZoom* zoom = window->findChild<TaGuiHeaderWindow*>()->zoomManipulator();
        zoom->zoomToFit();
        shootComposedView(session, window, QStringLiteral("fitted"));
        zoom->zoomOneToOne(QPoint(), false);
        shootComposedView(session, window, QStringLiteral("one-to-one"));
    }

    // A scan whose mosaic is too large for one image asks for a new folder of tiles; a folder that
    // holds files already is refused with a warning.
    ZuAppSettings::setValue(QStringLiteral("MediaPath"), session.dataFolder());
    ZuMediaInfo mosaic = ZuMediaInfo::createImageInfo(QSize(20000, 15000), 1.0, QString());
    mosaic.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    mosaic.setParameter(ZuMediaInfo::ParamBitsPerPixel, 24);
    mosaic.setParameter(ZuMediaInfo::ParamPixelFormat, QVariant::fromValue(FourCC("RGB2")));
    const auto requestMosaic = [&mosaic] {
        ZuMediaInfo record = mosaic;
        iZUKernelImage* created = nullptr;
        bool createHandled = false;
        emit ZuSignalCenter::getInstance()->signalMediaCreateRequest(&created, record, createHandled);
        delete created;
    };
    session.shootModal(QStringLiteral("new-image-folder-dialog"), requestMosaic);
    bool folderGiven = false;
    plugin->mosvane()->setFolderDialog([&folderGiven, &pyramid](QWidget*, const QString&, const QString&) {
        // The folder of the image shown above, once; then the operator cancels.
        const bool first = !folderGiven;
        folderGiven = true;
        return first ? pyramid.tileFolder : QString();
    });
    session.shootModal(QStringLiteral("folder-not-empty-warning"), requestMosaic);

    window->close();
    delete window;
    return session.exitCode();
}
