// The balance pipette over a kernel image: the square it reports, its magnifier and values.
#include "DvPageTestCamera.h"
#include "TaGsManipWBalance.h"
#include "TestProfile.h"
#include "ZUKernelImage.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuKernelData.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

using Cam = ZuPhotoDeviceDriver;
constexpr int kImageWidth = 200;
constexpr int kImageHeight = 100;
const QColor kImageColour(255, 128, 0);

void release(TaGsManipWBalance& pipette, const QPointF& at)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setPos(at);
    pipette.mouseReleaseEvent(&event);
}

void hover(TaGsManipWBalance& pipette, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneHoverEvent event(type);
    event.setPos(at);
    if (type == QEvent::GraphicsSceneHoverEnter)
        pipette.hoverEnterEvent(&event);
    else
        pipette.hoverMoveEvent(&event);
}

} // namespace

class TestTaGsManipWBalance : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvRemotePipelineHolder m_holder;
    std::unique_ptr<DvPageTestCamera> m_camera;

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        ZuAppStatus::setLogLimit(ZuAppStatus::Error);
        auto* image = new ZUKernelImage(kImageWidth, kImageHeight, 3, ZuImage::Depth8);
        image->initialize(kImageColour, false);
        ZuKernelData::getInstance()->setImage(image);
        ZuGsEditor::getInstance()->refreshImage(0, false);
    }
    void init()
    {
        m_camera = std::make_unique<DvPageTestCamera>(&m_holder);
        m_camera->registerFullCamera();
    }
    void cleanup() { ZuKernelData::getInstance()->getImage()->initialize(kImageColour, false); }

    void aReleaseReportsASquareInTheImage_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("inside");
        QTest::newRow("middle") << QPointF(50.4, 60.6) << true;
        QTest::newRow("near the corner") << QPointF(2.0, 3.0) << true;
        QTest::newRow("outside") << QPointF(250.0, 50.0) << false;
    }
    // The square reaches a quarter of the magnifier around the point, clipped to the image; a
    // release outside the image reports nothing. The magnifier goes with the release.
    void aReleaseReportsASquareInTheImage()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, inside);
        TaGsManipWBalance pipette(m_camera.get(), nullptr, nullptr, nullptr);
        QSignalSpy finished(&pipette, &TaGsManipWBalance::signalWBFinished);
        release(pipette, at);
        QCOMPARE(finished.count(), 0);

        pipette.activate();
        const int size = pipette.getMagnifierSize();
        QVERIFY(size > 20);
        const int q = size / 4;
        release(pipette, at);
        QVERIFY(!pipette.getMagnifier());
        QCOMPARE(finished.count(), inside ? 1 : 0);
        if (inside) {
            const QPoint p = at.toPoint();
            const QRect expected = QRect(QPoint(p.x() - q, p.y() - q), QPoint(p.x() + q, p.y() + q))
                & QRect(0, 0, kImageWidth, kImageHeight);
            QCOMPARE(finished.at(0).at(0).toRect(), expected);
        }
        release(pipette, QPointF(50, 50));
        QCOMPARE(finished.count(), inside ? 1 : 0);
    }

    void theMagnifierShowsTheValues_data()
    {
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("colour") << false << QStringList{"255", "128", "0"};
        QTest::newRow("grey mode") << true << QStringList{"255", "", ""};
    }
    // Red, green and blue of the pixel under the pointer; in grey mode one line "L".
    void theMagnifierShowsTheValues()
    {
        QFETCH(bool, grey);
        m_camera->store(Cam::CamParamMonochrome, grey);
        TaGsManipWBalance pipette(m_camera.get(), nullptr, nullptr, nullptr);
        pipette.activate();
        QVERIFY(!pipette.getMagnifier()->isVisible());
        hover(pipette, QEvent::GraphicsSceneHoverEnter, QPointF(100, 50));
        QVERIFY(pipette.getMagnifier()->isVisible());
        QVERIFY(!pipette.getMagnifier()->pixmap().isNull());
        QTEST(pipette.valueTexts(), "values");
        pipette.deactivate();
        QVERIFY(!pipette.getMagnifier());
    }

    void theValuesAreTheMeanAroundThePointer_data()
    {
        // Where a lone black pixel (the sensor's noise) lies in the next frame, from the pointer.
        QTest::addColumn<QPoint>("speck");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("under the pointer") << QPoint(0, 0) << QStringList{"226", "113", "0"};
        QTest::newRow("beside it") << QPoint(1, -1) << QStringList{"226", "113", "0"};
        QTest::newRow("two pixels away") << QPoint(-2, 0) << QStringList{"255", "128", "0"};
    }
    // The values are the mean of the 3 by 3 pixels around the pointer, read again for every frame
    // played out: one noisy pixel moves them by a ninth of its difference, not all the way.
    void theValuesAreTheMeanAroundThePointer()
    {
        QFETCH(QPoint, speck);
        TaGsManipWBalance pipette(m_camera.get(), nullptr, nullptr, nullptr);
        pipette.activate();
        const QPoint at(100, 50);
        hover(pipette, QEvent::GraphicsSceneHoverEnter, at);
        QCOMPARE(pipette.valueTexts(), (QStringList{"255", "128", "0"}));

        ZuImage frame(kImageWidth, kImageHeight, 3, ZuImage::Depth8);
        frame.fillColor(kImageColour.redF(), kImageColour.greenF(), kImageColour.blueF());
        uchar* pixel = frame.getScanLine(at.y() + speck.y()) + frame.getBytesPerPixel() * (at.x() + speck.x());
        pixel[0] = pixel[1] = pixel[2] = 0;
        ZuKernelData::getInstance()->getImage()->updateWithFrame(&frame, 1, false, false);
        QTEST(pipette.valueTexts(), "values");
        pipette.deactivate();
    }

    // Near the top-left corner the magnifier sits right of and below the pointer and keeps that
    // side until its far corner passes the image's right and bottom border.
    void theMagnifierFlipsWithHysteresis()
    {
        TaGsManipWBalance pipette(m_camera.get(), nullptr, nullptr, nullptr);
        pipette.activate();
        hover(pipette, QEvent::GraphicsSceneHoverEnter, QPointF(5, 5));
        QVERIFY(pipette.isFlippedX());
        QVERIFY(pipette.isFlippedY());
        hover(pipette, QEvent::GraphicsSceneHoverMove, QPointF(100, 40));
        QVERIFY(pipette.isFlippedX());
        QVERIFY(pipette.isFlippedY());
        hover(pipette, QEvent::GraphicsSceneHoverMove, QPointF(kImageWidth - 2, kImageHeight - 2));
        QVERIFY(!pipette.isFlippedX());
        QVERIFY(!pipette.isFlippedY());
    }
};

QTEST_MAIN(TestTaGsManipWBalance)
#include "tst_TaGsManipWBalance.moc"
