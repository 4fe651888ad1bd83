// Still image files through the kernel's answers on the signal bus: opened as the current medium
// on a load request, written with the annotations burned in and the record as XMP on an export
// request, and both only after every other handler of the program had the request.
#include "BenchMemory.h"
#include "LogCapture.h"
#include "ZUKernelImage.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMetadata.h"
#include "ZuSignalCenter.h"
#include "support/EditorFixtures.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kRectType = ZuGsObject::kObjectTypeBase + 51;
constexpr int kFrameType = ZuGsObject::kObjectTypeBase + 52;

ZuSignalCenter* bus()
{
    return ZuSignalCenter::getInstance();
}

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

bool loadRequest(const QString& path, ZuAppStatus& status)
{
    bool handled = false;
    emit bus()->signalMediaLoadRequest(path, true, handled, status);
    return handled;
}

bool exportRequest(const QString& path, ZuAppStatus& status)
{
    bool handled = false;
    emit bus()->signalMediaExportRequest(path, handled, status, ZuMediaInfo::QualityHigh);
    return handled;
}

// A file that the script beside the test data wrote.
QString testData(const QString& name)
{
    return QFile::decodeName(qgetenv("ORVANTA_TEST_DATA")) + QLatin1Char('/') + name;
}

// The record a file carries as XMP; an empty record when it carries none.
ZuMediaInfo recordIn(const QString& path, ZuImage& image)
{
    ZuImageFileInfo info;
    ZuMediaInfo record;
    if (ZuImageFile::load(path, image, &info).isError() || info.xmpPacket.isEmpty())
        return record;
    QDomDocument document;
    if (ZuMetadata::getXMPDocumentFromString(QString::fromUtf8(info.xmpPacket), document).isOk())
        record.importFromXMP(document);
    return record;
}

QVector<int> rgbAt(const ZuImage& image, int x, int y)
{
    const uchar* pixel = image.getScanLine(y) + x * image.getChannelNum();
    if (image.getChannelNum() == 1)
        return {pixel[0]};
    return {pixel[0], pixel[1], pixel[2]};
}

// A plug-in's handlers, connected while its tool is created: it claims what it is asked.
struct ClaimingPlugin : QObject
{
    QStringList seenUnhandled;

    void connectHandlers()
    {
        connect(bus(), &ZuSignalCenter::signalMediaLoadRequest, this,
                [this](const QString& path, bool, bool& handled, ZuAppStatus&) { claim(path, handled); });
        connect(bus(), &ZuSignalCenter::signalMediaExportRequest, this,
                [this](const QString& path, bool& handled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality) {
                    claim(path, handled);
                });
    }
    void claim(const QString& path, bool& handled)
    {
        if (!handled)
            seenUnhandled << QFileInfo(path).fileName();
        handled = true;
    }
};

} // namespace

class TestStillImageFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QGraphicsScene* m_scene = nullptr;
    QStringList m_log;
    RecordingManipulator* m_manipulator = nullptr;

    // A grey still of 40 x 30, calibrated at 0.5 um per pixel, as the current medium.
    void showGreyStill()
    {
        auto* image = new ZuImage(40, 30, 1, ZuImage::Depth8);
        image->fillColor(0.5f, 0.5f, 0.5f);
        QVERIFY(ZuImageTools::setImageAsNewMedia(image, QPointF(0.5, 0.5), 1.0, QStringLiteral("Grey")));
    }

    // Opens a file of the test data over the grey still as the main medium, which succeeds; the
    // statuses logged meanwhile go to logged.
    void openOverGreyStill(const QString& path, QList<ZuAppStatus>& logged)
    {
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        showGreyStill();
        LogCapture log;
        ZuAppStatus status;
        QVERIFY(loadRequest(path, status));
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        logged = log.statuses();
    }

    QString writeStill(const QString& name, const QSize& size)
    {
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(size, 1.0, QString());
        record.setUmPerPixel(0.25, 0.25);
        ZuImage image(size.width(), size.height(), 3, ZuImage::Depth8);
        image.fillColor(0.1f, 0.6f, 0.3f);
        ZuImageSaveOptions options;
        options.xmpPacket = record.exportToXMP().toString(1).toUtf8();
        const QString path = m_dir.filePath(name);
        return ZuImageFile::save(image, path, options).isOk() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The program has started: the kernel answers for still files.
        emit bus()->signalAppAboutToStart();
        m_scene = new QGraphicsScene(this);
        m_scene->addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        m_manipulator = new RecordingManipulator(QStringLiteral("tool"), m_log);
    }

    void cleanupTestCase() { delete m_manipulator; }

    void cleanup() { qDeleteAll(ZuGsEditor::getInstance()->getAllChildGsObjects()); }

    void openedStillBecomesTheMedium_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keepsItsCalibration");
        QTest::newRow("png") << "opened.png" << true;
        QTest::newRow("jpg in capitals") << "opened.JPG" << true;
        QTest::newRow("tif") << "opened.tif" << true;
        // The longer endings that cameras and other programs write.
        QTest::newRow("jpeg") << "opened.jpeg" << true;
        QTest::newRow("tiff in capitals") << "opened.TIFF" << true;
        QTest::newRow("bmp holds no record") << "opened.bmp" << false;
    }

    void openedStillBecomesTheMedium()
    {
        QFETCH(QString, name);
        QFETCH(bool, keepsItsCalibration);
        const QString path = writeStill(name, QSize(24, 18));
        QVERIFY(!path.isEmpty());
        showGreyStill();
        QSignalSpy loaded(bus(), &ZuSignalCenter::signalMediaLoaded);

        ZuAppStatus status;
        QVERIFY(loadRequest(path, status));
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamFilePath).toString(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(24, 18));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt(), 24);
        QCOMPARE(media.isCalibrated(), keepsItsCalibration);
        QCOMPARE(kernel()->getImage()->getImageSize(), QSize(24, 18));
        QVERIFY(kernel()->isSavedState());
        QCOMPARE(loaded.count(), 1);
    }

    // A file the kernel cannot read is its own failure and changes nothing; a file of a kind it
    // does not open is left to others.
    void unreadableAndForeignFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("handled");
        QTest::newRow("not an image") << "broken.png" << QByteArray("no picture here") << true;
        QTest::newRow("truncated") << "cut.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << true;
        QTest::newRow("missing") << "missing.tif" << QByteArray() << true;
        QTest::newRow("other kind") << "picture.gif" << QByteArray("GIF89a") << false;
    }

    void unreadableAndForeignFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, handled);
        const QString path = m_dir.filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        showGreyStill();
        const iZUKernelImage* before = kernel()->getImage();

        ZuAppStatus status;
        QCOMPARE(loadRequest(path, status), handled);
        QCOMPARE(status.isError(), handled);
        QCOMPARE(kernel()->getImage(), before);
        QCOMPARE(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamMediaName).toString(), QString("Grey"));
    }

    // The annotations are burned in (in colour, though the still is grey), overlays are not; the
    // record travels as XMP where the format holds it.
    // A still whose XMP packet nests 30,000 elements inside a calibrated record (a PNG of 1 KB,
    // its packet compressed; Qt's DOM overflowed the stack on it, killing the program): the
    // packet is refused before a document is built, with a message that names the file, and the
    // still opens without its record.
    void metadataNestedTooDeeplyIsRefused()
    {
        const QString path = testData(QStringLiteral("deep-xmp.png"));
        QList<ZuAppStatus> logged;
        openOverGreyStill(path, logged);
        if (QTest::currentTestFailed())
            return;
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamFilePath).toString(), path);
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(8, 6));
        QVERIFY(!media.isCalibrated());
        QCOMPARE(logged.size(), 1);
        const ZuAppStatus refusal = logged.first();
        QVERIFY(refusal.isError());
        QCOMPARE(refusal.getMessage(),
                 QStringLiteral("The metadata of %1 is refused; the image is read without it").arg(path));
        QVERIFY2(refusal.getCause().getMessage().startsWith(
                     QStringLiteral("The XMP packet of %1 is refused: too deeply nested document").arg(ZuDisplayText::path(path))),
                 qPrintable(refusal.fullStatusMsg()));
    }

    // Wide packets: nesting was bounded, width was not, and the DOM took a few hundred bytes a
    // node: the PNG of 8 KB below added 482 MB to the program, a TIFF of 32 MB 1.87 GB. A packet
    // too long to take, or too wide to build, is refused before any DOM, naming the file, and
    // the still opens without its record, within the budget of memory (and quickly: the PNG
    // decoder alone took 0.7 s to inflate and copy the long packet).
    void wideMetadataIsRefusedWithinBudget_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("budgetMb");
        // 1,990,000 elements compressed into 8 KB, 7.96 MB inflated: never inflated whole.
        QTest::newRow("a PNG of 8 KB, long") << "long-xmp.png" << QSize(8, 6) << "exceeds the limit of 1048576 bytes"
                                             << 32;
        // 32 MB: found too long in the TIFF's directory and never read (the decoder's copies took
        // 101 MB).
        QTest::newRow("a TIFF of 32 MB, long") << "long-xmp.tif.qz" << QSize(2, 2)
                                               << "exceeds the limit of 1048576 bytes" << 32;
        // 250,000 elements in 1 MB, which a packet may hold: never built into a DOM.
        QTest::newRow("a PNG of 2 KB, wide") << "wide-xmp.png" << QSize(8, 6) << "is refused: too wide document" << 32;
        QTest::newRow("a TIFF of 1 MB, wide") << "wide-xmp.tif.qz" << QSize(2, 2) << "is refused: too wide document"
                                              << 32;
    }

    void wideMetadataIsRefusedWithinBudget()
    {
        QFETCH(QString, fixture);
        QFETCH(QSize, size);
        QFETCH(QString, reason);
        QFETCH(int, budgetMb);
        QString path = testData(fixture);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        if (fixture.endsWith(QLatin1String(".qz"))) {
            QFile compressed(path);
            QVERIFY(compressed.open(QIODevice::ReadOnly));
            QFile inflated(m_dir.filePath(fixture.chopped(3)));
            QVERIFY(inflated.open(QIODevice::WriteOnly));
            QVERIFY(inflated.write(qUncompress(compressed.readAll())) > 0);
            path = inflated.fileName();
        }
        showGreyStill();
        LogCapture log;
#if defined(__SANITIZE_ADDRESS__)
        const bool measurable = false;
#else
        const bool measurable = benchResetPeak();
#endif
        const qint64 before = benchStatusKb("VmRSS:") * 1024;
        ZuAppStatus status;
        QVERIFY(loadRequest(path, status));
        const qint64 growth = benchStatusKb("VmHWM:") * 1024 - before;
        qInfo("%s (a file of %lld bytes): peak resident memory %.1f MB above the %.1f MB before the load (budget "
              "%d MB)",
              QTest::currentDataTag(), QFileInfo(path).size(), growth / 1e6, before / 1e6, budgetMb);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamFilePath).toString(), path);
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), size);
        QVERIFY(!media.isCalibrated());
        QCOMPARE(log.statuses().size(), 1);
        const ZuAppStatus refusal = log.statuses().first();
        QCOMPARE(refusal.getMessage(),
                 QStringLiteral("The metadata of %1 is refused; the image is read without it").arg(path));
        QVERIFY(refusal.getPreferredDestination() & ZuAppStatus::DestStatusBar);
        const QString cause = refusal.getCause().getMessage();
        QVERIFY2(cause.contains(path) && cause.contains(reason), qPrintable(refusal.fullStatusMsg()));
        if (measurable)
            QVERIFY2(growth < qint64(budgetMb) << 20, qPrintable(QString::number(growth >> 20)));
    }

    // Photo editors write their metadata in compact form, every property an attribute of one
    // rdf:Description: 300 of them in 9 namespaces were refused as a too wide document. The
    // packet is read, in a PNG and in a JPEG alike, and after a comment of 1 MB, which took the
    // packet's bound and had it refused as too long.
    void editorPacketsAreRead_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG") << "editor-xmp.png" << QSize(8, 6);
        QTest::newRow("JPEG") << "editor-xmp.jpg" << QSize(4, 3);
        QTest::newRow("PNG, after a comment of 1 MB") << "editor-xmp-after-long-comment.png" << QSize(8, 6);
    }

    void editorPacketsAreRead()
    {
        QFETCH(QString, fixture);
        QFETCH(QSize, size);
        const QString path = testData(fixture);
        QList<ZuAppStatus> logged;
        openOverGreyStill(path, logged);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(logged.isEmpty(), qPrintable(logged.value(0).fullStatusMsg()));
        QCOMPARE(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamImageSize).toSize(), size);
        ZuImage image;
        ZuImageFileInfo info;
        QVERIFY(ZuImageFile::load(path, image, &info).isOk());
        QDomDocument document;
        const ZuAppStatus parsed =
            ZuMetadata::getXMPDocumentFromString(QString::fromUtf8(info.xmpPacket), document, path);
        QVERIFY2(parsed.isOk(), qPrintable(parsed.fullStatusMsg()));
        QCOMPARE(ZuMetadata::getDescriptionElement(document).attributes().count(), 300);
    }

    // Text chunks beyond the bound are cut out of what the PNG decoder reads: the rest of the
    // file, the record after such a chunk among it, reads as before.
    void compressedRecordIsRead_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("alone") << "compressed-record.png";
        QTest::newRow("after a comment of 2 MB") << "record-after-long-comment.png";
        // Ten comments of 2 MB before the record spend the inflation a PNG's other text may take;
        // the record has its own.
        QTest::newRow("after ten comments of 2 MB") << "record-after-many-comments.png";
    }

    void compressedRecordIsRead()
    {
        QFETCH(QString, fixture);
        QList<ZuAppStatus> logged;
        openOverGreyStill(testData(fixture), logged);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(logged.isEmpty(), qPrintable(logged.value(0).fullStatusMsg()));
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(8, 6));
        QVERIFY(media.isCalibrated());
        const auto* shown = dynamic_cast<const ZUKernelImage*>(kernel()->getImage());
        QVERIFY(shown && shown->getImage());
        QCOMPARE(rgbAt(*shown->getImage(), 7, 5), (QVector<int>{7 * 30 % 256, 5 * 40 % 256, 128}));
    }

    void exportBurnsInTheAnnotations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("annotated");
        QTest::addColumn<bool>("holdsRecord");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("png") << "annotated.png" << true << true << 1;
        QTest::newRow("tif") << "annotated.tif" << true << true << 1;
        QTest::newRow("bmp") << "annotated.bmp" << true << false << 1;
        QTest::newRow("jpg") << "annotated.jpg" << true << true << 40;
        QTest::newRow("png without annotations stays grey") << "plain.png" << false << true << 1;
    }

    void exportBurnsInTheAnnotations()
    {
        QFETCH(QString, name);
        QFETCH(bool, annotated);
        QFETCH(bool, holdsRecord);
        QFETCH(int, tolerance);
        showGreyStill();
        auto* frame = new RectObject(m_manipulator, ZuGsEditor::getInstance(), kFrameType, QSizeF(6, 6), Qt::blue);
        frame->setPos(25, 5);
        frame->setZValue(ZuGsEditor::kOverlayZ);
        if (annotated) {
            auto* mark = new RectObject(m_manipulator, ZuGsEditor::getInstance(), kRectType, QSizeF(8, 8), Qt::red);
            mark->setPos(5, 10);
        }

        const QString path = m_dir.filePath(name);
        ZuAppStatus status;
        QVERIFY(exportRequest(path, status));
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));

        ZuImage written;
        const ZuMediaInfo record = recordIn(path, written);
        QCOMPARE(written.getSize(), QSize(40, 30));
        const auto near = [tolerance](const QVector<int>& seen, const QVector<int>& wanted) {
            for (int i = 0; i < wanted.size(); ++i) {
                if (qAbs(seen.value(i) - wanted.at(i)) > tolerance)
                    return false;
            }
            return seen.size() == wanted.size();
        };
        const QVector<int> grey = annotated ? QVector<int>{128, 128, 128} : QVector<int>{128};
        QVERIFY2(near(rgbAt(written, 27, 7), grey), "the overlay is not burned in");
        QVERIFY(near(rgbAt(written, 1, 1), grey));
        if (annotated)
            QVERIFY(near(rgbAt(written, 8, 13), {255, 0, 0}));
        QCOMPARE(record.isMediaValid(), holdsRecord);
        if (holdsRecord) {
            QCOMPARE(record.getUmPerPixel(), QSizeF(0.5, 0.5));
            QCOMPARE(record.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt(), annotated ? 24 : 8);
        }
    }

    void failedOrForeignExport_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("handled");
        QTest::newRow("folder missing") << "missing/still.png" << true;
        QTest::newRow("video left to others") << "clip.mp4" << false;
        QTest::newRow("no suffix") << "still" << false;
    }

    void failedOrForeignExport()
    {
        QFETCH(QString, path);
        QFETCH(bool, handled);
        showGreyStill();
        ZuAppStatus status;
        QCOMPARE(exportRequest(m_dir.filePath(path), status), handled);
        QCOMPARE(status.isError(), handled);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(path)));
    }

    // Plug-ins connect before the program starts; from then on they see every request first.
    void answersComeAfterEveryOtherHandler()
    {
        const QString still = writeStill(QStringLiteral("theirs.png"), QSize(8, 8));
        showGreyStill();
        ClaimingPlugin plugin;
        plugin.connectHandlers();
        emit bus()->signalAppAboutToStart();

        ZuAppStatus status;
        QVERIFY(loadRequest(still, status));
        QVERIFY(exportRequest(m_dir.filePath(QStringLiteral("theirs.tif")), status));
        QCOMPARE(plugin.seenUnhandled, QStringList({"theirs.png", "theirs.tif"}));
        QCOMPARE(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamMediaName).toString(), QString("Grey"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("theirs.tif"))));

        // The suffixes of the still formats, once, in the group "Images"; read also under their
        // longer endings.
        QMap<QString, QStringList> loadable;
        emit bus()->signalGetLoadExtensions(loadable);
        emit bus()->signalAppAboutToStart();
        QMap<QString, QStringList> exportable;
        emit bus()->signalGetExportExtensions(exportable);
        const QStringList stills{"jpg", "tif", "png", "bmp"};
        QCOMPARE(loadable.value("Images"), stills + QStringList({"jpeg", "tiff"}));
        QCOMPARE(exportable.value("Images"), stills);
    }
};

QTEST_MAIN(TestStillImageFiles)
#include "tst_StillImageFiles.moc"
