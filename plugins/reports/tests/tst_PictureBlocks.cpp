/*
 * Checks the two picture blocks of a report template, one showing the camera's image and one
 * showing a picture from a file. Settings come from JSON or from an options pane into a
 * configuration; the display widget paints from that configuration and announces changes through
 * its widgetSignals() object and the template context. The painting checks use a single ink colour
 * and compare the bounding box of everything not white with a calculated rectangle. The camera
 * tests put their image into the shared kernel object, and cleanup() takes it out again after each
 * run so that the next one starts without a picture.
 */
#include "TaCameraImageNodeCfg.h"
#include "TaCameraImageNodeFactory.h"
#include "TaCameraImageNodeOptionsWidget.h"
#include "TaCameraImageWidget.h"
#include "TaImageNodeCfg.h"
#include "TaImageNodeFactory.h"
#include "TaImageNodeOptionsWidget.h"
#include "TaImageWidget.h"
#include "TaReportKernelData.h"
#include "TaTemplateContext.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "support/MeasurementFixtures.h"
#include "support/ReportTestSupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each channel lies well below the limit of 250 in inkedRect(), so a painted picture counts as ink
// throughout. PNG is lossless, so the colour can also be compared exactly after saving and
// loading.
const QColor kInk(30, 60, 120);

QPixmap solidPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(kInk);
    return picture;
}

// An empty path signals that saving failed, which lets a caller check the result with isEmpty().
QString writePicture(const QString& path, const QSize& size)
{
    return solidPicture(size).save(path, "PNG") ? path : QString();
}

// The widget painted alone (no background) at the width of the default page's content, as high
// as it asks to be; only the given region is repainted when there is one.
QImage painted(QWidget* widget, const QRegion& region = QRegion())
{
    widget->resize(724, widget->sizeHint().height());
    QImage image(widget->size(), QImage::Format_RGB32);
    // On a white ground, whatever the widget or the given region leaves out reads as no ink in
    // inkedRect().
    image.fill(Qt::white);
    widget->render(&image, QPoint(), region, QWidget::DrawChildren);
    return image;
}

// The bounding box of everything that is not white.
QRect inkedRect(const QImage& image)
{
    // A null rectangle adds nothing to a union, so the box begins at the first inked pixel. An
    // image that is white throughout gives back a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb relies on the 32-bit format that painted() creates. The const
        // version of the call avoids a copy of the image data.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) < 250 || qGreen(line[x]) < 250 || qBlue(line[x]) < 250)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QByteArray pngBytes(const QSize& size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    solidPicture(size).save(&buffer, "PNG");
    return png;
}

// A named pipe whose writer has sent its bytes and stays open while the object lives.
class PipeWriter
{
public:
    PipeWriter() = default;
    ~PipeWriter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The object owns its descriptor. A copy would close the same number a second time, by when it
    // might belong to another file.
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    bool open(const QString& path, const QByteArray& bytes)
    {
        const QByteArray name = QFile::encodeName(path);
        // mkfifo fails when the path exists already, so each use needs a fresh name. The mode
        // gives access to the owner alone.
        if (::mkfifo(name.constData(), 0600) != 0)
            return false;
        // With read and write access the open does not wait for a reader on Linux, and O_NONBLOCK
        // keeps a full pipe from stalling the test in write().
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        // A partial write counts as failure too: the pipe has to hold the complete picture, or a
        // refusal to read it would prove nothing.
        return m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

private:
    int m_fd = -1;
};

QJsonObject saved(const TaBaseEditorNodeCfg& cfg)
{
    QJsonObject json;
    cfg.saveToJson(json);
    return json;
}

} // namespace

class TestPictureBlocks : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;
    // The editor gets the address of this stack in initTestCase(), so it has to live as long as
    // the tests use the editor.
    QUndoStack m_undo;
    QTemporaryDir m_folder;

    static ZuKernelData* kernel() { return ZuKernelData::getInstance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_folder.isValid());
        auto* scene = new QGraphicsScene(this);
        scene->addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        ZuGsEditor::getInstance()->setUndoStack(&m_undo);
    }

    // Qt Test calls this after each test function and after each data row. The placeholder test
    // relies on it, since it expects the kernel to hold no image.
    void cleanup() { kernel()->setImage(nullptr); }

    // ---- Configurations ------------------------------------------------------------------------

    void newBlocksAreCentredThreeQuartersUnturned()
    {
        TaTemplateContext context(nullptr);
        TaCameraImageNodeFactory cameraFactory;
        TaImageNodeFactory imageFactory;
        QCOMPARE(cameraFactory.name(), QStringLiteral("Camera Image View"));
        QCOMPARE(imageFactory.name(), QStringLiteral("Image View"));
        std::unique_ptr<TaBaseEditorNodeCfg> camera(cameraFactory.createConfig(&context));
        std::unique_ptr<TaBaseEditorNodeCfg> image(imageFactory.createConfig(&context));
        QCOMPARE(camera->context(), &context);
        // Numbers are saved as strings and the measurement flag as a JSON boolean. In these tests
        // an alignment of 132 means centred, 1 means left and 2 means right.
        QCOMPARE(saved(*camera), jsonObject(R"({"alignment": "132", "widthPercent": "75", "renderMeasurements": true,
                                                "rotationAngles": "0"})"));
        QCOMPARE(saved(*image), jsonObject(R"({"imgPath": "", "alignment": "132", "widthPercent": "75",
                                               "rotationAngles": "0", "imgData": null})"));
        // Each factory makes widgets of its own configurations only.
        QVERIFY(!cameraFactory.createDisplayWidget(nullptr, image.get()));
        QVERIFY(!imageFactory.createDisplayWidget(nullptr, camera.get()));
    }

    void loadCameraConfig_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("widthPercent");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("render");
        // Loaded over alignment 1, width 40, rotation 180, without measurements.
        QTest::newRow("all keys") << R"({"alignment": "2", "widthPercent": "53", "renderMeasurements": true,
                                         "rotationAngles": "270"})" << true << 2 << 53 << 270 << true;
        QTest::newRow("no rotation") << R"({"alignment": "132", "widthPercent": "75", "renderMeasurements": true})"
                                     << true << 132 << 75 << 0 << true;
        // The rotation is optional. When it is missing or is not a number, it becomes 0 degrees
        // and the load still succeeds; the 180 set before does not survive.
        QTest::newRow("rotation no number") << R"({"alignment": "1", "widthPercent": "75", "renderMeasurements": false,
                                                   "rotationAngles": "quarter"})" << true << 1 << 75 << 0 << false;
        QTest::newRow("rotation a JSON number") << R"({"alignment": "1", "widthPercent": "75",
                                                       "renderMeasurements": false, "rotationAngles": 90})"
                                                << true << 1 << 75 << 90 << false;
        QTest::newRow("JSON numbers are read") << R"({"alignment": 2, "widthPercent": 90, "renderMeasurements": true})"
                                               << true << 2 << 90 << 0 << true;
        // Whole JSON numbers are accepted as well as strings, but a fraction is refused and not
        // rounded. In refused rows the remaining columns are fillers, because the test stops after
        // the return value.
        QTest::newRow("width a fraction") << R"({"alignment": "132", "widthPercent": 75.5, "renderMeasurements": true})"
                                          << false << 0 << 0 << 0 << false;
        QTest::newRow("alignment true") << R"({"alignment": true, "widthPercent": "75", "renderMeasurements": true})"
                                        << false << 0 << 0 << 0 << false;
        // A width out of range is limited and not refused: 250 becomes 100, while 0 and -5 become
        // 1.
        QTest::newRow("width above 100") << R"({"alignment": "1", "widthPercent": "250", "renderMeasurements": true})"
                                         << true << 1 << 100 << 0 << true;
        QTest::newRow("width 0") << R"({"alignment": "1", "widthPercent": "0", "renderMeasurements": true})"
                                 << true << 1 << 1 << 0 << true;
        QTest::newRow("negative width") << R"({"alignment": "1", "widthPercent": "-5", "renderMeasurements": true})"
                                        << true << 1 << 1 << 0 << true;
        // The flag must be a real JSON boolean. The string "true" fails the load, although strings
        // are the usual form for the numbers.
        QTest::newRow("render a string") << R"({"alignment": "2", "widthPercent": "53", "renderMeasurements": "true"})"
                                         << false << 0 << 0 << 0 << false;
        QTest::newRow("alignment no number") << R"({"alignment": "centre", "widthPercent": "75",
                                                    "renderMeasurements": true})" << false << 0 << 0 << 0 << false;
        QTest::newRow("width no number") << R"({"alignment": "132", "widthPercent": "75%", "renderMeasurements": true})"
                                         << false << 0 << 0 << 0 << false;
        // Alignment, width and the measurement flag are each required; leaving out one of them
        // refuses the whole configuration.
        QTest::newRow("no alignment") << R"({"widthPercent": "75", "renderMeasurements": true})" << false << 0 << 0 << 0
                                      << false;
        QTest::newRow("no width") << R"({"alignment": "132", "renderMeasurements": true})" << false << 0 << 0 << 0
                                  << false;
        QTest::newRow("no render") << R"({"alignment": "132", "widthPercent": "75"})" << false << 0 << 0 << 0 << false;
    }

    void loadCameraConfig()
    {
        QFETCH(QString, json);
        QFETCH(bool, accepted);
        TaCameraImageNodeCfg cfg(nullptr);
        // The configuration starts with values of its own, so a field that loading forgot to set
        // shows up. Width 40, for instance, is expected by no row.
        cfg.setAlignment(1);
        cfg.setWidthPercent(40);
        cfg.setRotation(180);
        cfg.setRenderMeasurements(false);
        QCOMPARE(cfg.loadFromJson(jsonObject(json.toUtf8().constData())), accepted);
        if (!accepted)
            return;
        QTEST(cfg.alignment(), "alignment");
        QTEST(cfg.widthPercent(), "widthPercent");
        QTEST(cfg.rotation(), "rotation");
        QTEST(cfg.renderMeasurements(), "render");
    }

    void loadImageConfig_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("widthPercent");
        QTest::addColumn<int>("rotation");
        // Loaded over "earlier.png", alignment 1, width 40, rotation 180.
        QTest::newRow("as a dropped file gives it") << R"({"imgPath": "/none.png", "alignment": "132",
                                                          "widthPercent": "75"})" << true << "/none.png" << 132 << 75
                                                    << 0;
        QTest::newRow("all keys") << R"({"imgPath": "/none.png", "alignment": "2", "widthPercent": "59",
                                         "rotationAngles": "90", "imgData": null})" << true << "/none.png" << 2 << 59
                                  << 90;
        // A path that is present but not a string leaves the earlier one in place, and the load
        // succeeds. A missing path, as in the "no path" row, refuses the configuration.
        QTest::newRow("path of another type is kept") << R"({"imgPath": 7, "alignment": "1", "widthPercent": "75"})"
                                                      << true << "earlier.png" << 1 << 75 << 0;
        QTest::newRow("width above 100") << R"({"imgPath": "", "alignment": "1", "widthPercent": "101"})" << true << ""
                                         << 1 << 100 << 0;
        QTest::newRow("no path") << R"({"alignment": "132", "widthPercent": "75"})" << false << "" << 0 << 0 << 0;
        QTest::newRow("no width") << R"({"imgPath": "", "alignment": "132"})" << false << "" << 0 << 0 << 0;
        QTest::newRow("alignment no number") << R"({"imgPath": "", "alignment": "left", "widthPercent": "75"})"
                                             << false << "" << 0 << 0 << 0;
        // An empty string is not a number and refuses the load; it is not taken as 0 and raised to
        // 1.
        QTest::newRow("width no number") << R"({"imgPath": "", "alignment": "1", "widthPercent": ""})" << false << ""
                                         << 0 << 0 << 0;
    }

    void loadImageConfig()
    {
        QFETCH(QString, json);
        QFETCH(bool, accepted);
        TaImageNodeCfg cfg(nullptr);
        cfg.setImagePath(QStringLiteral("earlier.png"));
        cfg.setAlignment(1);
        cfg.setWidthPercent(40);
        cfg.setRotation(180);
        QCOMPARE(cfg.loadFromJson(jsonObject(json.toUtf8().constData())), accepted);
        if (!accepted)
            return;
        QTEST(cfg.imagePath(), "path");
        QTEST(cfg.alignment(), "alignment");
        QTEST(cfg.widthPercent(), "widthPercent");
        QTEST(cfg.rotation(), "rotation");
        // No row brings picture data, and a path that leads to no picture is not a reason to
        // refuse the configuration.
        QVERIFY(cfg.picture().isNull());
    }

    // The picture travels inside the template; the file is only read when the template has none.
    void imagePictureSources_data()
    {
        // The second column is the picture held by the configuration after loading, the third the
        // one the widget shows. An invalid size stands for no picture.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("cfgPicture");
        QTest::addColumn<QSize>("shownPicture");
        // The embedded picture is 40 x 30 and the file 64 x 16, so the size alone tells which
        // source was used.
        QTest::newRow("embedded, file gone") << "embedded, file gone" << QSize(40, 30) << QSize(40, 30);
        QTest::newRow("embedded and file") << "embedded and file" << QSize(40, 30) << QSize(40, 30);
        QTest::newRow("no embedded picture") << "null data" << QSize(64, 16) << QSize(64, 16);
        // Here the two columns differ: the configuration stays without a picture, and the widget
        // falls back to the file. With null data the configuration already holds the file's
        // picture after loading.
        QTest::newRow("undecodable data") << "undecodable" << QSize() << QSize(64, 16);
        QTest::newRow("undecodable data, file gone") << "undecodable, file gone" << QSize() << QSize();
        // Reading /dev/zero to its end would never finish. This row and the next two expect the
        // placeholder for paths that are not regular files.
        QTest::newRow("a device for a path") << "device" << QSize() << QSize();
        QTest::newRow("a folder for a path") << "folder" << QSize() << QSize();
        QTest::newRow("a named pipe holding a picture") << "pipe" << QSize() << QSize();
    }

    void imagePictureSources()
    {
        QFETCH(QString, source);
        QFETCH(QSize, cfgPicture);
        QFETCH(QSize, shownPicture);
        TaImageNodeCfg original(nullptr);
        // The row's name is part of the file name, so a file that one row deletes or leaves behind
        // does not affect another.
        QString path = writePicture(m_folder.filePath(QStringLiteral("file-%1.png").arg(QTest::currentDataTag())),
                                    QSize(64, 16));
        QVERIFY(!path.isEmpty());
        if (source == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        if (source == QLatin1String("folder"))
            path = m_folder.path();
        // A pipe with a writer that already sent a whole picture: read as a file it would give it.
        PipeWriter pipe;
        if (source == QLatin1String("pipe")) {
            // The pipe object stays open until the end of the function. A reader that went for the
            // end of the file would therefore wait for more, which is how a named pipe can hang a
            // program.
            path = m_folder.filePath(QStringLiteral("picture.pipe"));
            QVERIFY(pipe.open(path, pngBytes(QSize(64, 16))));
        }
        original.setImagePath(path);
        if (source.startsWith(QLatin1String("embedded")))
            original.setPicture(solidPicture(QSize(40, 30)));
        QJsonObject json = saved(original);
        // The text is valid base64 but holds no image, so the failure happens when the picture is
        // decoded and not a step earlier.
        if (source.startsWith(QLatin1String("undecodable")))
            json.insert(QStringLiteral("imgData"), QString::fromLatin1(QByteArray("not a picture").toBase64()));
        // The file is removed after saving and before loading, as when a template is opened on a
        // computer that does not have the picture.
        if (source.endsWith(QLatin1String("file gone")))
            QVERIFY(QFile::remove(path));

        TaImageNodeCfg loaded(nullptr);
        QVERIFY(loaded.loadFromJson(json));
        QCOMPARE(loaded.imagePath(), path);
        // The size of a null pixmap is (0, 0), whereas a default QSize is (-1, -1). The expected
        // value is converted so that the two can be compared.
        QCOMPARE(loaded.picture().size(), cfgPicture.isValid() ? cfgPicture : QSize(0, 0));
        TaImageWidget widget(nullptr, &loaded);
        QCOMPARE(widget.picture().size(), shownPicture.isValid() ? shownPicture : QSize(0, 0));
        if (!shownPicture.isValid()) {
            // The placeholder, at a fifth of the width.
            QCOMPARE(inkedRect(painted(&widget)).width(), 144);
        } else {
            QCOMPARE(widget.picture().toImage().pixelColor(0, 0), kInk);
        }
    }

    void imageSavesItsPictureAsPng()
    {
        TaImageNodeCfg cfg(nullptr);
        // The configuration is given this path and a separate picture. What has to be saved is the
        // picture in memory, together with the path as plain text.
        cfg.setImagePath(QStringLiteral("/pictures/logo.png"));
        cfg.setPicture(solidPicture(QSize(33, 7)));
        const QJsonObject json = saved(cfg);
        QCOMPARE(json.value(QStringLiteral("imgPath")).toString(), QStringLiteral("/pictures/logo.png"));
        const QByteArray png = QByteArray::fromBase64(json.value(QStringLiteral("imgData")).toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG"));
        // Decoding the saved bytes again shows that they form a complete picture. Its last pixel
        // is (32, 6), since 33 x 7 pixels count from 0.
        const QImage decoded = QImage::fromData(png, "PNG");
        QCOMPARE(decoded.size(), QSize(33, 7));
        QCOMPARE(decoded.pixelColor(32, 6), kInk);
    }

    // ---- Painting and size ---------------------------------------------------------------------

    // The default page: content 724 wide and 1346 high.
    void imageGeometry_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("widthPercent");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<int>("hintHeight");
        // The width is 724 * 75 / 100 = 543 and the height 543 * 3000 / 4000 = 407.25, cut to 407.
        // Centring leaves (724 - 543) / 2 = 90 on the left.
        QTest::newRow("4000 x 3000 at 75 %") << QSize(4000, 3000) << 75 << 0 << 132 << QRect(90, 0, 543, 407) << 407;
        // The percentage applies to the width after turning. The picture is then 3000 wide and
        // 4000 high, so 543 wide gives 543 * 4000 / 3000 = 724 high.
        QTest::newRow("turned a quarter") << QSize(4000, 3000) << 75 << 90 << 132 << QRect(90, 0, 543, 724) << 724;
        QTest::newRow("turned three quarters") << QSize(4000, 3000) << 75 << 270 << 132 << QRect(90, 0, 543, 724)
                                               << 724;
        QTest::newRow("turned half") << QSize(4000, 3000) << 75 << 180 << 132 << QRect(90, 0, 543, 407) << 407;
        QTest::newRow("left") << QSize(4000, 3000) << 75 << 0 << 1 << QRect(0, 0, 543, 407) << 407;
        // At 50 % the picture is 362 wide and starts at 724 - 362 = 362, so its right edge meets
        // the edge of the content.
        QTest::newRow("right, flush with the edge") << QSize(400, 300) << 50 << 0 << 2 << QRect(362, 0, 362, 271)
                                                    << 271;
        // 543 wide would make it 5430 high, more than the page holds. The height is limited to
        // 1346, the width follows as 1346 * 300 / 3000 = 134, and the left edge is at (724 - 134)
        // / 2 = 295.
        QTest::newRow("taller than the content") << QSize(300, 3000) << 75 << 0 << 132 << QRect(295, 0, 134, 1346)
                                                 << 1346;
        // 543 * 10 / 4000 gives a height of 1. The picture is drawn that thin, but the block asks
        // for 20.
        QTest::newRow("a thin line is 20 high") << QSize(4000, 10) << 75 << 0 << 132 << QRect(90, 0, 543, 1) << 20;
        // The placeholder ignores the percentage: it is 724 / 5 = 144 wide and 144 * 3 / 4 = 108
        // high. Turned a quarter it keeps the width and becomes 144 * 4 / 3 = 192 high.
        QTest::newRow("placeholder") << QSize() << 75 << 0 << 132 << QRect(290, 0, 144, 108) << 108;
        QTest::newRow("placeholder turned") << QSize() << 75 << 90 << 132 << QRect(290, 0, 144, 192) << 192;
    }

    void imageGeometry()
    {
        QFETCH(QSize, picture);
        QFETCH(int, widthPercent);
        QFETCH(int, rotation);
        QFETCH(int, alignment);
        QFETCH(QRect, drawn);
        QFETCH(int, hintHeight);
        TaTemplateContext context(nullptr);
        TaImageNodeCfg cfg(&context);
        if (picture.isValid())
            cfg.setPicture(solidPicture(picture));
        cfg.setWidthPercent(widthPercent);
        cfg.setRotation(rotation);
        cfg.setAlignment(alignment);
        TaImageWidget widget(nullptr, &cfg);
        QCOMPARE(widget.sizeHint(), QSize(724, hintHeight));
        // The calculated rectangle and the painted ink are both compared with the same
        // expectation, so neither the calculation nor the painting can drift away unnoticed.
        QCOMPARE(widget.pictureRect(724), drawn);
        const QImage image = painted(&widget);
        QCOMPARE(inkedRect(image), drawn);
    }

    // A repaint of part of the block draws the picture where a whole repaint does.
    void partialRepaintsDrawTheSamePicture()
    {
        TaTemplateContext context(nullptr);
        TaImageNodeCfg cfg(&context);
        // A gradient shows it when a clipped repaint scales or shifts the picture differently. In
        // a solid colour such an error would stay hidden.
        QImage gradient(400, 300, QImage::Format_RGB32);
        for (int x = 0; x < 400; ++x) {
            for (int y = 0; y < 300; ++y)
                gradient.setPixel(x, y, qRgb(x * 255 / 400, 255 - y * 255 / 300, 90));
        }
        cfg.setPicture(QPixmap::fromImage(gradient));
        TaImageWidget widget(nullptr, &cfg);
        const QImage whole = painted(&widget);
        const QRect part(0, 0, 240, whole.height());
        const QImage partial = painted(&widget, QRegion(part));
        // The comparison is limited to the repainted strip, because everything to the right of it
        // stays white in the partial image.
        QCOMPARE(partial.copy(part), whole.copy(part));
    }

    // The camera block shows the data source's picture, fetched at twice the content width.
    void cameraGeometry_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<int>("hintHeight");
        QTest::newRow("centred") << 0 << 132 << QRect(90, 0, 543, 407) << 407;
        QTest::newRow("turned a quarter") << 90 << 132 << QRect(90, 0, 543, 724) << 724;
        // Aligned right, the picture starts at 724 - 543 = 181.
        QTest::newRow("right") << 0 << 2 << QRect(181, 0, 543, 407) << 407;
    }

    void cameraGeometry()
    {
        QFETCH(int, rotation);
        QFETCH(int, alignment);
        QFETCH(QRect, drawn);
        QFETCH(int, hintHeight);
        TaReportKernelData source;
        TaTemplateContext context(&source);
        source.setTemplateContext(&context);
        // This image reaches the widget at 1448 x 1086: the width is 2 * 724 and the height 1448 *
        // 3000 / 4000.
        kernel()->setImage(new TestKernelImage(4000, 3000, TestKernelImage::Answer::AtOnce, 60));
        TaCameraImageNodeCfg cfg(&context);
        cfg.setRotation(rotation);
        cfg.setAlignment(alignment);
        TaCameraImageWidget widget(nullptr, &cfg);
        // At once, without waiting for the source's timer.
        QCOMPARE(widget.picture().size(), QSize(1448, 1086));
        QCOMPARE(widget.sizeHint(), QSize(724, hintHeight));
        QCOMPARE(inkedRect(painted(&widget)), drawn);
        // The context was declared after the source and is destroyed first, so the source has to
        // let go of it before the function ends.
        source.setTemplateContext(nullptr);
    }

    void cameraWithoutPictureShowsThePlaceholder()
    {
        TaReportKernelData source;
        TaTemplateContext context(&source);
        TaCameraImageNodeCfg cfg(&context);
        TaCameraImageWidget widget(nullptr, &cfg);
        QVERIFY(widget.picture().isNull());
        // The camera's placeholder is square: 724 / 5 = 144 wide and just as high, with its left
        // edge at (724 - 144) / 2 = 290.
        QCOMPARE(widget.sizeHint(), QSize(724, 144));
        QCOMPARE(inkedRect(painted(&widget)), QRect(290, 0, 144, 144));
    }

    // The block follows the picture it shows: with measurements or plain.
    void cameraFollowsItsChoiceOfPicture()
    {
        TaReportKernelData source;
        TaTemplateContext context(&source);
        kernel()->setImage(new TestKernelImage(800, 600, TestKernelImage::Answer::AtOnce, 60));
        TaCameraImageNodeCfg cfg(&context);
        cfg.setRenderMeasurements(false);
        TaCameraImageWidget widget(nullptr, &cfg);
        // The spy is attached after the widget has taken its first picture, so the count covers
        // just the update that follows.
        QSignalSpy changed(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetChanged);
        kernel()->setImage(new TestKernelImage(400, 100, TestKernelImage::Answer::AtOnce, 60));
        // Calling the slot directly stands in for the source's timer. The picture arrives at its
        // own 400 x 100 and is not enlarged.
        source.slotDelayedPrepareCameraImage();
        QCOMPARE(widget.picture().size(), QSize(400, 100));
        QCOMPARE(changed.count(), 1);

        widget.slotRenderMeasurementsStateChanged(Qt::Checked);
        QVERIFY(cfg.renderMeasurements());
        QPixmap withMeasurements;
        source.getCameraImage(withMeasurements, true);
        // Equal cache keys mean that both are the same shared pixmap. This shows that the block
        // switched to the source's picture with measurements, which a comparison of sizes could
        // not tell.
        QCOMPARE(widget.picture().cacheKey(), withMeasurements.cacheKey());
    }

    // ---- Options panes -------------------------------------------------------------------------

    void cameraPaneShowsAndChangesTheBlock()
    {
        TaTemplateContext context(nullptr);
        TaCameraImageNodeFactory factory;
        std::unique_ptr<TaBaseEditorNodeCfg> base(factory.createConfig(&context));
        auto* cfg = static_cast<TaCameraImageNodeCfg*>(base.get());
        // The widget refers to the configuration it was made for. Declared later, it is also
        // destroyed before it.
        std::unique_ptr<TaBaseDisplayWidget> display(factory.createDisplayWidget(nullptr, cfg));
        auto* widget = static_cast<TaCameraImageWidget*>(display.get());
        QCOMPARE(widget->displayName(), QStringLiteral("Camera image"));
        QWidget side;
        auto* pane = static_cast<TaCameraImageNodeOptionsWidget*>(widget->createOptionsWidget(&side, false));
        QCOMPARE(pane->objectName(), QStringLiteral("TaCameraImageNodeOptionsWidget"));
        QCOMPARE(widget->optionsWidget(), pane);
        QCOMPARE(pane->widthSpinBox()->value(), 75);
        QCOMPARE(pane->widthSpinBox()->minimum(), 1);
        QCOMPARE(pane->widthSpinBox()->maximum(), 100);
        QCOMPARE(pane->widthSpinBox()->suffix(), QStringLiteral("%"));
        QCOMPARE(pane->rotationCombo()->count(), 4);
        QCOMPARE(pane->rotationCombo()->currentData().toInt(), 0);
        // The buttons stand for left, centred and right in that order, so a new block with
        // alignment 132 has button 1 checked.
        QVERIFY(!pane->alignmentButton(0)->isChecked());
        QVERIFY(pane->alignmentButton(1)->isChecked());
        QVERIFY(!pane->alignmentButton(2)->isChecked());
        QVERIFY(pane->renderMeasurementsCheckBox()->isChecked());

        // The spies are attached after the pane has been filled, so they count the changes made
        // below and not the setup.
        QSignalSpy configChanged(widget->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged);
        QSignalSpy widgetChanged(widget->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetChanged);
        QSignalSpy modified(&context, &TaTemplateContext::signalTemplateModified);
        pane->widthSpinBox()->setValue(53);
        QCOMPARE(saved(*cfg).value(QStringLiteral("widthPercent")).toString(), QStringLiteral("53"));
        QCOMPARE(widget->widthFraction(), 0.53f);
        QCOMPARE(configChanged.count(), 1);
        QCOMPARE(modified.count(), 1);
        // Nothing changed: nothing announced but the widget.
        widget->slotWidthChanged(53);
        QCOMPARE(configChanged.count(), 1);
        QCOMPARE(modified.count(), 1);
        // One announcement came with the change to 53 and one with the repeated value. The widget
        // signal is sent in both cases, while the configuration and the template report real
        // changes.
        QCOMPARE(widgetChanged.count(), 2);

        pane->alignmentButton(2)->click();
        QCOMPARE(cfg->alignment(), 2);
        QVERIFY(!pane->alignmentButton(1)->isChecked());
        QVERIFY(pane->alignmentButton(2)->isChecked());
        pane->rotationCombo()->setCurrentIndex(1);
        QCOMPARE(cfg->rotation(), 90);
        pane->renderMeasurementsCheckBox()->setChecked(false);
        QVERIFY(!cfg->renderMeasurements());
        // One announcement each for the width, the alignment, the rotation and the measurements;
        // the repeated width added none.
        QCOMPARE(configChanged.count(), 4);
        QCOMPARE(saved(*cfg), jsonObject(R"({"alignment": "2", "widthPercent": "53", "renderMeasurements": false,
                                             "rotationAngles": "90"})"));

        // The pane can disappear before its widget does. The widget must then report no pane, or
        // it would keep a pointer to a deleted object.
        delete pane;
        QCOMPARE(widget->optionsWidget(), nullptr);
    }

    // Showing a configuration changes nothing; a rotation without an entry shows 0 degrees.
    void panesShowWithoutEmitting()
    {
        TaImageNodeCfg cfg(nullptr);
        cfg.setRotation(45);
        cfg.setWidthPercent(30);
        cfg.setAlignment(1);
        TaImageNodeOptionsWidget pane(nullptr);
        QSignalSpy width(&pane, &TaImageNodeOptionsWidget::signalWidthChanged);
        QSignalSpy rotation(&pane, &TaImageNodeOptionsWidget::signalRotateAngleChanged);
        QSignalSpy alignment(&pane, &TaImageNodeOptionsWidget::signalAlignmentChanged);
        // The combo box is first moved away from entry 0. Otherwise the check after setConfig()
        // could pass without the pane having done anything about the unlisted 45 degrees.
        pane.rotationCombo()->setCurrentIndex(2);
        rotation.clear();
        pane.setConfig(&cfg);
        QCOMPARE(pane.widthSpinBox()->value(), 30);
        QCOMPARE(pane.rotationCombo()->currentIndex(), 0);
        QVERIFY(pane.alignmentButton(0)->isChecked());
        // Filling the controls changes their values, so the pane has to keep its signals back
        // meanwhile. If they got out, merely opening it could mark the template as modified.
        QCOMPARE(width.count() + rotation.count() + alignment.count(), 0);
        QCOMPARE(pane.objectName(), QStringLiteral("TaImageNodeOptionsWidget"));
        QCOMPARE(pane.browseButton()->objectName(), QStringLiteral("accentButton"));
    }

    // The image block stores every option and announces it, changed or not.
    void imagePaneStoresEveryChoice()
    {
        TaTemplateContext context(nullptr);
        TaImageNodeCfg cfg(&context);
        TaImageWidget widget(nullptr, &cfg);
        QCOMPARE(widget.displayName(), QStringLiteral("Image"));
        QWidget side;
        auto* pane = static_cast<TaImageNodeOptionsWidget*>(widget.createOptionsWidget(&side, true));
        QSignalSpy configChanged(widget.widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged);
        QSignalSpy modified(&context, &TaTemplateContext::signalTemplateModified);
        pane->widthSpinBox()->setValue(59);
        QCOMPARE(saved(cfg).value(QStringLiteral("widthPercent")).toString(), QStringLiteral("59"));
        pane->alignmentButton(1)->click();
        QCOMPARE(cfg.alignment(), 132);
        // The width and the alignment count one each, and the template is reported as modified
        // just as often.
        QCOMPARE(configChanged.count(), 2);
        QCOMPARE(modified.count(), 2);
        pane->rotationCombo()->setCurrentIndex(3);
        QCOMPARE(cfg.rotation(), 270);
    }

    // Choosing a file takes its picture and remembers its folder; a cancelled dialog changes
    // nothing, not even the folder.
    void browsingForAPicture()
    {
        const QString folder = m_folder.filePath(QStringLiteral("browse"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = writePicture(folder + QStringLiteral("/sample.png"), QSize(80, 60));
        // The start folder is compared as text, and a temporary folder may be reached through a
        // symbolic link. The canonical path avoids two spellings of one folder.
        const QString remembered = QDir(m_folder.path()).canonicalPath();
        ZuAppSettings::setValue(TaImageNodeOptionsWidget::directorySettingKey(), remembered);
        TaTemplateContext context(nullptr);
        TaImageNodeCfg cfg(&context);
        TaImageWidget widget(nullptr, &cfg);
        QWidget side;
        auto* pane = static_cast<TaImageNodeOptionsWidget*>(widget.createOptionsWidget(&side, true));
        QSignalSpy chosen(pane, &TaImageNodeOptionsWidget::signalImagePathChanged);

        QString startFolder;
        // The first round cancels. The handler records where the dialog opened, which has to be
        // the remembered folder, and the checks after the click find the setting and the
        // configuration as they were.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            startFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        pane->browseButton()->click();
        QCOMPARE(startFolder, remembered);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(ZuAppSettings::value(TaImageNodeOptionsWidget::directorySettingKey()).toString(), remembered);
        QVERIFY(cfg.imagePath().isEmpty());

        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // The folder is entered before the file is selected, because a bare file name is
            // looked up in the dialog's current folder.
            dialog->setDirectory(folder);
            // While the name field has the focus, selectFile() leaves its text alone, so the focus
            // is taken away first.
            if (QWidget* focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(QStringLiteral("sample.png"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        pane->browseButton()->click();
        QCOMPARE(chosen.count(), 1);
        // Accepting the dialog stores the folder of the chosen file, so the next dialog would
        // start there.
        QCOMPARE(ZuAppSettings::value(TaImageNodeOptionsWidget::directorySettingKey()).toString(), folder);
        QCOMPARE(pane->imagePath(), file);
        // A single choice passes from the pane to the configuration, which takes the path and the
        // picture, and on to the widget, which shows that picture.
        QCOMPARE(cfg.imagePath(), file);
        QCOMPARE(cfg.picture().size(), QSize(80, 60));
        QCOMPARE(widget.picture().size(), QSize(80, 60));
    }
};

QTEST_MAIN(TestPictureBlocks)
#include "tst_PictureBlocks.moc"
