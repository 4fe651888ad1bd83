// A big image made on the simulated microscope as the scan makes one: created through the signal
// bus, 6 x 5 overlapping camera pictures stitched at their stage positions, finished, and opened
// again through the bus; every level must show the same pictures pasted into one image.
#include "SimCameraRenderer.h"
#include "TaAvailableScreen.h"
#include "TaMosvaneKernelImage.h"
#include "TaMosvanePlugin.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"
#include "support/SpecimenPicture.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr double kUmPerPixel = 0.25;
const QSize kPicture(512, 384);
const QPoint kStep(448, 320);   // 64 pixels of overlap each way
constexpr int kColumns = 6;
constexpr int kRows = 5;
const QSize kMosaic(kStep.x() * (kColumns - 1) + kPicture.width(), kStep.y() * (kRows - 1) + kPicture.height());
const QPointF kOriginUm(1500.0, -700.0); // the specimen point at the mosaic's top left corner

// The camera's picture with the stage at the centre of the mosaic's pixels pos .. pos + size.
ZuImage cameraPicture(SimCameraRenderer& camera, const QPoint& pos)
{
    const QPointF stageUm(kOriginUm.x() + (pos.x() + kPicture.width() / 2.0) * kUmPerPixel,
                          kOriginUm.y() + (pos.y() + kPicture.height() / 2.0) * kUmPerPixel);
    return SpecimenPicture::cameraPicture(camera, kPicture, stageUm, kUmPerPixel, 0.004, quint64(pos.x() * 7 + pos.y()));
}

double psnr(const ZuImage& a, const ZuImage& b)
{
    double sum = 0.0;
    const int rowBytes = a.getWidth() * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        const uchar* p = a.getScanLine(y);
        const uchar* q = b.getScanLine(y);
        for (int i = 0; i < rowBytes; ++i) {
            const double d = double(p[i]) - double(q[i]);
            sum += d * d;
        }
    }
    const double mse = sum / (double(rowBytes) * a.getHeight());
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

class TestBigImageOnMicroscope : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaAvailableScreen::setOverride(QSize(800, 600)); }
    void cleanupTestCase()
    {
        ZuKernelData::getInstance()->setImage(nullptr);
        TaAvailableScreen::setOverride(QSize());
    }

    void aScanMadeIntoTilesOpensAsThePicturesPasted()
    {
        QTemporaryDir root;
        TaMosvanePlugin plugin;
        QVERIFY(plugin.createTool(QStringLiteral("Mosvane"), nullptr, nullptr));
        std::unique_ptr<TaMosvane> mosvane(plugin.mosvane());
        const QString folder = root.filePath(QStringLiteral("scan7"));
        mosvane->setFolderDialog([&](QWidget*, const QString&, const QString&) { return folder; });

        // The scan asks for a big image of the mosaic's size.
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(kMosaic, 1.0, QString());
        record.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
        record.setParameter(ZuMediaInfo::ParamBitsPerPixel, 24);
        record.setParameter(ZuMediaInfo::ParamPixelFormat, QVariant::fromValue(FourCC("RGB2")));
        iZUKernelImage* created = nullptr;
        bool handled = false;
        emit ZuSignalCenter::getInstance()->signalMediaCreateRequest(&created, record, handled);
        QVERIFY(handled);
        auto* image = qobject_cast<TaMosvaneKernelImage*>(created);
        QVERIFY(image);
        QCOMPARE(image->getImageSize(), kMosaic); // a whole number of tiles already
        const int levels = image->pyramid().levels;
        QCOMPARE(levels, 4);

        // ... initialises it, makes it the medium, and stitches its pictures in serpentine order.
        ZuKernelData* kernel = ZuKernelData::getInstance();
        image->initialize(QColor(Qt::white), false);
        kernel->setImage(image);
        kernel->setMediaInfo(record);
        image->enableConnections(true, 0);
        SimCameraRenderer camera(SimVirtualSpecimen::shared());
        ZuImage pasted(kMosaic.width(), kMosaic.height(), 3, ZuImage::Depth8);
        pasted.fillColor(1.0f, 1.0f, 1.0f);
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kColumns; ++i) {
                const int column = row % 2 == 0 ? i : kColumns - 1 - i;
                const QPoint pos(column * kStep.x(), row * kStep.y());
                ZuImage picture = cameraPicture(camera, pos);
                image->update(&picture, pos, true);
                QVERIFY(ZuPixwright::getInstance()->paste(picture, pasted, pos).isOk());
            }
        }
        QSignalSpy saved(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaved);
        image->finalize(true);
        const QString description = folder + QStringLiteral("/scan7.msvi");
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), description);
        QVERIFY(kernel->isSavedState());
        QVERIFY(image->missingTiles().isEmpty());

        // Another medium, then the description opened again as the program opens files.
        ZuImageTools::setImageAsNewMedia(new ZuImage(64, 48, 3, ZuImage::Depth8), QPointF(), 1.0, QStringLiteral("x"));
        ZuAppStatus status;
        handled = false;
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(description, true, handled, status);
        QVERIFY(handled);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        auto* opened = qobject_cast<TaMosvaneKernelImage*>(kernel->getImage());
        QVERIFY(opened);
        QCOMPARE(opened->getImageSize(), kMosaic);
        QCOMPARE(kernel->getMediaInfo().getParameter(ZuMediaInfo::ParamImageSize).toSize(), kMosaic);

        for (int level = 1; level <= levels; ++level) {
            const int factor = 1 << (level - 1);
            std::unique_ptr<ZuImage> shown = opened->composeAndWait(
                nullptr, QRect(QPoint(0, 0), kMosaic), QRect(), level, TaComposeRequest::Auxiliary, 120000);
            QVERIFY(shown);
            QCOMPARE(shown->getSize(), kMosaic / factor);
            ZuImage expected(kMosaic.width() / factor, kMosaic.height() / factor, 3, ZuImage::Depth8);
            QVERIFY(ZuPixwright::getInstance()->resize(pasted, expected).isOk());
            const double decibels = psnr(*shown, expected);
            qInfo("level %d: %.1f dB", level, decibels);
            QVERIFY2(decibels >= 30.0, qPrintable(QStringLiteral("level %1: %2 dB").arg(level).arg(decibels)));
        }
    }
};

QTEST_MAIN(TestBigImageOnMicroscope)
#include "tst_BigImageOnMicroscope.moc"
