/*
 * Checks how an image becomes the current media, how the program returns to a clean state, and how
 * the editor's objects are drawn into an image. The drawing tests place simple rectangle and line
 * items in the shared editor, let drawEditorObjectsOnImage() paint them, and compare single pixels
 * with values worked out here from the colour and the image format. The editor lives for the whole
 * run, so cleanup() deletes its objects after every row, and tests that change other shared state
 * put it back themselves.
 */
#include "ZuImageTools.h"

#include "ZUKernelImage.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuSignalCenter.h"
#include "support/EditorFixtures.h"

#include <QGraphicsScene>
#include <QUndoStack>
#include <QtTest>

// Lets the enum travel through addColumn() and QFETCH. It has to stand outside any namespace and
// before the first use of the type in a test table.
Q_DECLARE_METATYPE(ZuImage::BitDepth)

namespace {

// Two different types, so that the lists of excluded and chosen types can pick one item and leave
// the other.
constexpr int kRectType = ZuGsObject::kObjectTypeBase + 41;
constexpr int kLineType = ZuGsObject::kObjectTypeBase + 42;

// Samples of a pixel lie side by side: channel 1 of pixel 2 in a three channel row is sample 7.
// Position and channel are not checked, so they must lie inside the image.
int sample(const ZuImage& image, int x, int y, int channel)
{
    const uchar* row = image.getScanLine(y);
    const int index = x * image.getChannelNum() + channel;
    // The row is cast before it is indexed, so the index counts 16 bit samples and not bytes.
    if (image.getBitDepth() == ZuImage::Depth16)
        return reinterpret_cast<const quint16*>(row)[index];
    return row[index];
}

// The samples a fully covered pixel of the colour has in the image's format.
QVector<int> expectedSamples(const ZuImage& image, const QColor& color)
{
    const int full = image.getBitDepth() == ZuImage::Depth16 ? 65535 : 255;
    // One channel holds the weighted brightness of the colour: pure red gives 0.299 * 255 = 76.2,
    // so 76, and pure blue 29.
    if (image.getChannelNum() == 1)
        return {int(std::lround((0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF()) * full))};
    QVector<int> samples{int(std::lround(color.redF() * full)), int(std::lround(color.greenF() * full)),
                         int(std::lround(color.blueF() * full))};
    // A fourth channel is expected to be fully opaque where an object covers the pixel.
    if (image.getChannelNum() == 4)
        samples << full;
    return samples;
}

// Gathers all channels, so that one comparison covers the whole pixel in every format.
QVector<int> samplesAt(const ZuImage& image, const QPoint& at)
{
    QVector<int> samples;
    for (int c = 0; c < image.getChannelNum(); ++c)
        samples << sample(image, at.x(), at.y(), c);
    return samples;
}

} // namespace

class TestZuImageTools : public QObject
{
    Q_OBJECT

private:
    QGraphicsScene* m_scene = nullptr;
    QStringList m_log;
    // Created once and handed to the items of all tests. It is deleted in cleanupTestCase(), after
    // cleanup() has removed the items made with it.
    RecordingManipulator* m_manipulator = nullptr;

    ZuGsEditor* editor() const { return ZuGsEditor::getInstance(); }

private slots:
    void initTestCase()
    {
        m_scene = new QGraphicsScene(this);
        m_scene->addItem(editor());
        editor()->addEditorWindow();
        m_manipulator = new RecordingManipulator(QStringLiteral("tool"), m_log);
    }

    void cleanupTestCase() { delete m_manipulator; }

    void cleanup()
    {
        // Also covers items that a test leaves behind on purpose, such as an annotation that
        // survives claimed media.
        qDeleteAll(editor()->getAllChildGsObjects());
        m_log.clear();
    }

    void newMediaBecomesCurrentInOrder_data()
    {
        QTest::addColumn<QPointF>("umPerPixel");
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("annotationKept");
        QTest::newRow("uncalibrated, nobody claims: clean editor") << QPointF(0, 0) << false << false << false;
        QTest::newRow("calibrated, nobody claims") << QPointF(0.5, 0.5) << false << true << false;
        // Both axes need a size: with 0 on one of them the media counts as uncalibrated.
        QTest::newRow("one axis without size stays uncalibrated") << QPointF(0.5, 0) << false << false << false;
        // Claiming means that a handler sets the flag passed with signalNewMediaReady; the
        // annotation is then kept.
        QTest::newRow("a handler claims it: annotations stay") << QPointF(2, 2) << true << true << true;
    }

    void newMediaBecomesCurrentInOrder()
    {
        QFETCH(QPointF, umPerPixel);
        QFETCH(bool, claimed);
        QFETCH(bool, calibrated);
        QFETCH(bool, annotationKept);

        ZuKernelData* kernel = ZuKernelData::getInstance();
        // A known old image, so that the first handler can tell that the kernel has not switched
        // yet when the new media is announced.
        kernel->setImage(new ZUKernelImage(4, 4, 3, ZuImage::Depth8));
        const iZUKernelImage* oldImage = kernel->getImage();
        // A QPointer turns null when its object is deleted, so the test can ask afterwards whether
        // the annotation survived.
        QPointer<ZuGsObject> annotation =
            new RectObject(m_manipulator, editor(), kRectType, QSizeF(5, 5), Qt::red);

        auto* image = new ZuImage(40, 30, 3, ZuImage::Depth8);
        image->fillColor(0.0f, 1.0f, 0.0f);

        QStringList order;
        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        // The flag comes by reference and the handler runs inside the emit, so what it writes is
        // there when setImageAsNewMedia() goes on. At this point the new media is only described
        // and the old image is still current.
        QMetaObject::Connection ready = connect(bus, &ZuSignalCenter::signalNewMediaReady, this,
                                                [&](const ZuMediaInfo& info, bool& handled) {
            order << QStringLiteral("ready");
            QVERIFY(!handled);
            QCOMPARE(kernel->getImage(), oldImage);
            QCOMPARE(info.getParameter(ZuMediaInfo::ParamMediaName).toString(), QStringLiteral("Scan"));
            QCOMPARE(info.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(40, 30));
            handled = claimed;
        });
        // By now the kernel must hold both the new image and its info, so listeners can read
        // either.
        QMetaObject::Connection loaded = connect(bus, &ZuSignalCenter::signalMediaLoaded, this, [&] {
            order << QStringLiteral("loaded");
            auto* current = dynamic_cast<ZUKernelImage*>(kernel->getImage());
            QVERIFY(current);
            QCOMPARE(current->getImage(), image); // adopted, not copied
            QCOMPARE(kernel->getMediaInfo().getParameter(ZuMediaInfo::ParamMediaName).toString(),
                     QStringLiteral("Scan"));
        });

        QVERIFY(ZuImageTools::setImageAsNewMedia(image, umPerPixel, 1.0, QStringLiteral("Scan")));
        // The handlers capture local variables by reference while the signal center lives on, so
        // they must be gone before this function returns.
        disconnect(ready);
        disconnect(loaded);

        QCOMPARE(order, QStringList({QStringLiteral("ready"), QStringLiteral("loaded")}));
        const ZuMediaInfo& info = kernel->getMediaInfo();
        QVERIFY(info.isMediaValid());
        QCOMPARE(info.getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        // Three channels of 8 bits.
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt(), 24);
        QCOMPARE(info.isCalibrated(), calibrated);
        if (calibrated)
            QCOMPARE(info.getUmPerPixel(), QSizeF(umPerPixel.x(), umPerPixel.y()));
        // Freshly set media counts as not yet saved, in contrast to the state after
        // makeCleanState().
        QVERIFY(!kernel->isSavedState());
        QCOMPARE(editor()->boundingRect(), QRectF(0, 0, 40, 30));
        QCOMPARE(!annotation.isNull(), annotationKept);
    }

    void nullImageChangesNothing()
    {
        int announced = 0;
        // Counts announcements, to show that a null image is refused before anybody hears of it.
        const QMetaObject::Connection ready = connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady,
                                                      this, [&](const ZuMediaInfo&, bool&) { ++announced; });
        const iZUKernelImage* before = ZuKernelData::getInstance()->getImage();
        QVERIFY(!ZuImageTools::setImageAsNewMedia(nullptr, QPointF(1, 1), 1.0, QStringLiteral("x")));
        disconnect(ready);
        QCOMPARE(announced, 0);
        QCOMPARE(ZuKernelData::getInstance()->getImage(), before);
    }

    void makeCleanStateClearsEditorUndoAndObjects()
    {
        QUndoStack undo;
        undo.push(new QUndoCommand(QStringLiteral("edit")));
        // Handed over by address to ZuImageTools, which keeps using it until another one is set;
        // see the reset at the end.
        ZuImageTools::setUndoStack(&undo);
        ZuKernelData* kernel = ZuKernelData::getInstance();
        QVERIFY(kernel->insertObject(1107, 1, new ZuKernelObjectData(1107, 8)));
        QPointer<ZuGsObject> annotation = new RectObject(m_manipulator, editor(), kRectType, QSizeF(5, 5), Qt::red);

        ZuImageTools::makeCleanState();

        QVERIFY(annotation.isNull());
        QCOMPARE(undo.count(), 0);
        QVERIFY(!kernel->getObject(1107, 1));
        QVERIFY(kernel->isSavedState());
        // The stack is a local variable, so the pointer must be taken back before it goes out of
        // scope.
        ZuImageTools::setUndoStack(nullptr);
    }

    void objectsBurnInAtMappedPixels_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<ZuImage::BitDepth>("depth");
        QTest::addColumn<QTransform>("mapping");

        // The cropped origin moves everything 5 pixels up and left, so the rectangle at (10, 10)
        // appears at (5, 5).
        const QList<QPair<QByteArray, QTransform>> mappings{
            {"identity", QTransform()},
            {"live to still x2", QTransform::fromScale(2, 2)},
            {"cropped origin", QTransform::fromTranslate(-5, -5)}};
        const QList<std::tuple<QByteArray, int, ZuImage::BitDepth>> formats{
            {"rgb8", 3, ZuImage::Depth8}, {"rgba8", 4, ZuImage::Depth8}, {"grey8", 1, ZuImage::Depth8},
            {"rgb16", 3, ZuImage::Depth16}};
        // Crosses four formats with three mappings into twelve rows, named for example "rgb8,
        // identity".
        for (const auto& format : formats) {
            for (const auto& mapping : mappings) {
                const QByteArray name = std::get<0>(format) + ", " + mapping.first;
                QTest::newRow(name.constData()) << std::get<1>(format) << std::get<2>(format) << mapping.second;
            }
        }
    }

    void objectsBurnInAtMappedPixels()
    {
        QFETCH(int, channels);
        QFETCH(ZuImage::BitDepth, depth);
        QFETCH(QTransform, mapping);

        auto* rect = new RectObject(m_manipulator, editor(), kRectType, QSizeF(20, 10), Qt::red);
        rect->setPos(10, 10);
        auto* line = new LineObject(m_manipulator, editor(), kLineType, 30, Qt::blue, 2);
        line->setPos(5, 40);

        ZuImage image(128, 96, channels, depth);
        // A background that differs from red and blue in every format, so touched and untouched
        // pixels can be told apart.
        image.fillColor(0.2f, 0.4f, 0.6f);
        const ZuImage before = image;
        QVERIFY(ZuImageTools::drawEditorObjectsOnImage(&image, mapping, {}, {}));

        // QRect::bottomRight() is the last covered pixel: without mapping the rectangle fills (10,
        // 10) to (29, 19), and (30, 20) is the first pixel diagonally outside. Doubled, it fills
        // (20, 20) to (59, 39).
        const QRect rectPixels = mapping.mapRect(QRectF(10, 10, 20, 10)).toRect();
        const QVector<int> red = expectedSamples(image, Qt::red);
        QCOMPARE(samplesAt(image, rectPixels.topLeft()), red);
        QCOMPARE(samplesAt(image, rectPixels.bottomRight()), red);
        QCOMPARE(samplesAt(image, rectPixels.center()), red);
        const QPoint outsideRect = rectPixels.bottomRight() + QPoint(1, 1);
        QCOMPARE(samplesAt(image, outsideRect), samplesAt(before, outsideRect));
        const QPoint leftOfRect = rectPixels.topLeft() - QPoint(1, 0);
        QCOMPARE(samplesAt(image, leftOfRect), samplesAt(before, leftOfRect));

        // The pen is two image pixels wide around the line, whatever the editor's zoom.
        const QPointF lineMiddle = mapping.map(QPointF(20, 40));
        // The pen is 2 wide, so half of it is 1 times the vertical scale. Without mapping the line
        // lies at y = 40, row 39 is tested for blue and row 42 for background; doubled, it lies at
        // 80 and the rows are 79 and 83.
        const double halfPen = mapping.m22();
        const QPoint onLine(int(lineMiddle.x()), int(lineMiddle.y() - halfPen / 2));
        QCOMPARE(samplesAt(image, onLine), expectedSamples(image, Qt::blue));
        const QPoint belowLine(onLine.x(), int(lineMiddle.y() + halfPen + 1));
        QCOMPARE(samplesAt(image, belowLine), samplesAt(before, belowLine));
    }

    void typeListsChooseWhatIsDrawn_data()
    {
        QTest::addColumn<QList<int>>("excluded");
        // An empty list here means no restriction, not that nothing is drawn.
        QTest::addColumn<QList<int>>("only");
        QTest::addColumn<bool>("rectHidden");
        QTest::addColumn<bool>("rectDrawn");
        QTest::addColumn<bool>("lineDrawn");
        QTest::newRow("all") << QList<int>{} << QList<int>{} << false << true << true;
        QTest::newRow("overlay type excluded") << QList<int>{kRectType} << QList<int>{} << false << false << true;
        QTest::newRow("only the rectangles") << QList<int>{} << QList<int>{kRectType} << false << true << false;
        // A type in both lists is left out, so the line is missing because it was not chosen and
        // the rectangle because it was excluded.
        QTest::newRow("excluded wins over only") << QList<int>{kRectType} << QList<int>{kRectType} << false << false
                                                 << false;
        QTest::newRow("hidden objects stay out") << QList<int>{} << QList<int>{} << true << false << true;
    }

    void typeListsChooseWhatIsDrawn()
    {
        QFETCH(QList<int>, excluded);
        QFETCH(QList<int>, only);
        QFETCH(bool, rectHidden);
        QFETCH(bool, rectDrawn);
        QFETCH(bool, lineDrawn);

        // Left at the origin, it covers (0, 0) to (9, 9) and so the point (5, 5) tested below.
        auto* rect = new RectObject(m_manipulator, editor(), kRectType, QSizeF(10, 10), Qt::white);
        rect->setVisible(!rectHidden);
        auto* line = new LineObject(m_manipulator, editor(), kLineType, 10, Qt::white, 2);
        line->setPos(0, 20);

        ZuImage image(32, 32, 1, ZuImage::Depth8);
        QVERIFY(ZuImageTools::drawEditorObjectsOnImage(&image, QTransform(), excluded, only));
        // White has full brightness, so 255 in the one channel means drawn. The pen of 2 around y
        // = 20 covers row 19, where the line is tested.
        QCOMPARE(sample(image, 5, 5, 0) == 255, rectDrawn);
        QCOMPARE(sample(image, 5, 19, 0) == 255, lineDrawn);
    }

    void editorScaleDoesNotChangeBurnedPens()
    {
        auto* line = new LineObject(m_manipulator, editor(), kLineType, 10, Qt::white, 4);
        line->setPos(0, 10);
        editor()->setEditorWindowVariableSize(true);
        // A pen that kept its width on screen at this zoom would be 4 / 0.25 = 16 image pixels
        // wide and reach row 13. At its own width of 4 around y = 10 it covers row 8 but not row
        // 13.
        editor()->setScale(0.25);
        ZuImage image(16, 20, 1, ZuImage::Depth8);
        QVERIFY(ZuImageTools::drawEditorObjectsOnImage(&image, QTransform(), {}, {}));
        QCOMPARE(sample(image, 5, 8, 0), 255);
        QCOMPARE(sample(image, 5, 13, 0), 0);
        QCOMPARE(line->getViewScale(), 0.25); // the screen look comes back
        // The editor is shared and cleanup() does not reset its zoom.
        editor()->setScale(1.0);
    }
};

QTEST_MAIN(TestZuImageTools)
#include "tst_ZuImageTools.moc"
