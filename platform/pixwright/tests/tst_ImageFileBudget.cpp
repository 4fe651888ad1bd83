#include "ZuDisplayText.h"
#include "ZuImageFile.h"

#include "BenchMemory.h"
#include "support/HostileImageFiles.h"
#include "support/ImageFileFixtures.h"
#include "ZuImage.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <zlib.h>

// Image files come from anywhere. A file is sized from its header before it is decoded and
// refused above ZuImageFile::kMaxPixels, so that a few megabytes of compressed zeros cannot take
// gigabytes; and a file that is read becomes its image without a second copy of its pixels.

using namespace ImageFileFixtures;
using namespace HostileImageFiles;

namespace {

// The process's peak resident memory since the last reset, in bytes; -1 where Linux says nothing.
qint64 peakBytes()
{
    const long kb = benchStatusKb("VmHWM:");
    return kb < 0 ? -1 : qint64(kb) * 1024;
}

qint64 residentBytes()
{
    const long kb = benchStatusKb("VmRSS:");
    return kb < 0 ? -1 : qint64(kb) * 1024;
}

// The address sanitizer keeps freed memory in quarantine, the thread sanitizer a shadow of four
// times every page used: resident memory says nothing then.
bool memoryIsMeasurable()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#else
    return benchResetPeak() && peakBytes() > 0;
#endif
}

// A load with the growth of the process's peak resident memory that it caused.
struct MeasuredLoad
{
    ZuAppStatus status;
    ZuImageFileInfo info;
    qint64 before = 0;
    qint64 growth = 0;
    bool measurable = false;
};

MeasuredLoad measuredLoad(const QString& path, ZuImage& image)
{
    MeasuredLoad load;
    load.measurable = memoryIsMeasurable();
    load.before = residentBytes();
    load.status = ZuImageFile::load(path, image, &load.info);
    load.growth = peakBytes() - load.before;
    return load;
}

// A load of a big file made by the test, which it removes then, with what it cost said.
MeasuredLoad measuredLoadOfMadeFile(const QString& path, ZuImage& image, const QString& what)
{
    const qint64 fileBytes = QFileInfo(path).size();
    const MeasuredLoad load = measuredLoad(path, image);
    qInfo("A TIFF of %.1f MB, %s: peak resident memory %.1f MB above the %.1f MB before", fileBytes / 1e6,
          qPrintable(what), load.growth / 1e6, load.before / 1e6);
    QFile::remove(path);
    return load;
}

// What of a load went beyond its budget of growth of peak memory; empty when nothing. What the
// loads cost in processor time, which a busy computer stretches, bench_image_file_budget measures.
QString beyondBudget(const MeasuredLoad& load, int megabytes)
{
    if (load.measurable && load.growth >= (qint64(megabytes) << 20))
        return QStringLiteral("%1 MB more memory").arg(load.growth >> 20);
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(QVector<TiffEntry>)

class TestImageFileBudget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) { return writtenFile(m_dir.filePath(name), bytes); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void refusedFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("size");
        QTest::newRow("26000 x 26000")
            << pngHeaderOnly(26000, 26000) << QStringLiteral("26000 x 26000\u00A0pixels (676,000,000\u00A0pixels)");
        QTest::newRow("one pixel over the budget on each side")
            << pngHeaderOnly(17321, 17321) << QStringLiteral("17321 x 17321\u00A0pixels (300,017,041\u00A0pixels)");
        QTest::newRow("a long strip")
            << pngHeaderOnly(200000, 1600) << QStringLiteral("200000 x 1600\u00A0pixels (320,000,000\u00A0pixels)");
    }

    void refusedFromTheHeader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, size);
        const QString path = write(QStringLiteral("claims.png"), file);
        ZuImage image(3, 2, 3, ZuImage::Depth8);
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QStringLiteral("ZuImageFile::load"));
        const QString expected = QStringLiteral("%1 is refused: its %2 exceed the 300,000,000\u00A0pixels an image file may have")
                                     .arg(ZuDisplayText::path(path), size);
        QCOMPARE(status.getMessage(), expected);
        QCOMPARE(image.getSize(), QSize(3, 2));
    }

    // 26000 x 26000 zeros in a PNG of 2 MB: 2 GB as pixels, and 4 GB while a second copy was
    // made. The file is refused from its header; the pixels never take memory.
    void decompressionBombTakesNoMemory()
    {
        const QByteArray bomb = zeroPng(26000, 26000, 2);
        const QString path = write(QStringLiteral("bomb.png"), bomb);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        const ZuAppStatus& status = load.status;
        const qint64 growth = load.growth;
        qInfo("A PNG of %.1f MB claiming 26000 x 26000 pixels: peak resident memory %.1f MB above the %.1f MB "
              "before the load (budget %lld MPix, %lld MB as 8-bit colour)",
              bomb.size() / 1e6, growth / 1e6, load.before / 1e6, ZuImageFile::kMaxPixels / 1000000,
              ZuImageFile::kMaxPixels * 3 / 1000000);
        QVERIFY2(status.isError(), qPrintable(status.getMessage()));
        QVERIFY2(status.getMessage().startsWith(ZuDisplayText::path(path) + QStringLiteral(" is refused: its 26000 x 26000\u00A0pixels")),
                 qPrintable(status.getMessage()));
        QVERIFY(image.isNull());
        if (load.measurable)
            QVERIFY2(growth < (qint64(32) << 20), qPrintable(QString::number(growth >> 20)));
    }

    // The decoder inflated a PNG's pixels to the end of their stream, whatever its rows took of it:
    // a 1 x 1 grey PNG whose stream went on with a gigabyte of zeros (1 MB) cost 3 s of CPU and
    // read as its one pixel. Data beyond what the rows need and the slack refuses the file, and is
    // never inflated; data within the slack, and files as encoders write them, are read.
    void pngDataBeyondItsRowsIsRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colourType");
        QTest::addColumn<int>("bitDepth");
        QTest::addColumn<qint64>("beyondRows");
        QTest::addColumn<qint64>("neededBytes");
        const qint64 slack = ZuImageFile::kPngDataSlackBytes;
        QTest::newRow("1 x 1 grey, 256 MiB of zeros beyond its row") << QSize(1, 1) << 0 << 8 << (qint64(256) << 20) << 2LL;
        QTest::newRow("1 x 1 grey, one byte beyond the slack") << QSize(1, 1) << 0 << 8 << slack + 1 << 2LL;
        QTest::newRow("1 x 1 grey, the slack beyond its row") << QSize(1, 1) << 0 << 8 << slack << -1LL;
        QTest::newRow("1 x 1 grey, as encoders write it") << QSize(1, 1) << 0 << 8 << 0LL << -1LL;
        QTest::newRow("1000 x 700 16-bit colour and alpha, one byte beyond the slack")
            << QSize(1000, 700) << 6 << 16 << slack + 1 << 700LL * (1 + 8000);
        QTest::newRow("1000 x 700 16-bit colour and alpha, as encoders write it")
            << QSize(1000, 700) << 6 << 16 << 0LL << -1LL;
    }

    void pngDataBeyondItsRowsIsRefused()
    {
        QFETCH(QSize, size);
        QFETCH(int, colourType);
        QFETCH(int, bitDepth);
        QFETCH(qint64, beyondRows);
        QFETCH(qint64, neededBytes);
        const QByteArray png = zeroPng(quint32(size.width()), quint32(size.height()), quint8(colourType),
                                       quint8(bitDepth), beyondRows);
        const QString path = write(QStringLiteral("beyond-rows.png"), png);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        qInfo("A PNG of %.2f MB whose pixels go on %lld bytes beyond its rows", png.size() / 1e6, beyondRows);
        if (neededBytes < 0) {
            QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
            QCOMPARE(image.getSize(), size);
        } else {
            QCOMPARE(load.status.getMessage(),
                     QStringLiteral("%1 is refused: its compressed pixels inflate to more than the %2\u00A0byte(s) that "
                                    "its rows need")
                         .arg(ZuDisplayText::path(path))
                         .arg(neededBytes));
            QVERIFY(image.isNull());
        }
    }

    // The pixel bound let through images whose pixels take far more than an 8-bit colour image at
    // the bound: a 16000 x 16000 PNG of 16-bit colour and alpha (2 MB of zeros) took 2 GB. The
    // bytes are bounded as well, counted from the header before anything is decoded: the image's
    // own, and at the peak of the read its bitmap with what the decoder holds beside it (a
    // progressive JPEG's coefficients, a TIFF's colour raster) or the image it is converted to (a
    // palette).
    void bytesAreBoundedLikePixels_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("16000 x 16000 PNG of 16-bit colour and alpha")
            << zeroPng(16000, 16000, 6, 16) << "png"
            << "its 16000 x 16000\u00A0pixels take 2,048,000,000\u00A0bytes, more than the 900,000,000\u00A0bytes an "
               "image file may take";
        // The image's 900,000,000 bytes beside its palette bitmap of 225,000,000.
        QByteArray palette = pngStart(15000, 15000, 3);
        appendChunk(palette, "PLTE", QByteArray(6, char(0x80)));
        appendChunk(palette, "tRNS", QByteArray(1, char(0x80)));
        appendChunk(palette, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
        appendChunk(palette, "IEND", QByteArray());
        QTest::newRow("15000 x 15000 PNG of a palette with alpha")
            << palette << "png"
            << "reading its 15000 x 15000\u00A0pixels takes 1,125,000,000\u00A0bytes of memory at once, more than the "
               "1,000,000,000\u00A0bytes a read of an image file may take";
        // 864,000,000 bytes of coefficients beside the bitmap's 432,000,000.
        QTest::newRow("12000 x 12000 progressive colour JPEG")
            << withFrameSize(savedColourJpeg(m_dir.filePath(QStringLiteral("colour.jpg")),
                                             kJpegProgressive | kJpegFullSampling),
                             12000, 12000)
            << "jpg"
            << "reading its 12000 x 12000\u00A0pixels takes 1,296,000,000\u00A0bytes of memory at once, more than the "
               "1,000,000,000\u00A0bytes a read of an image file may take";
        // A raster of 1,024,000,000 bytes beside the bitmap's 768,000,000.
        QTest::newRow("16000 x 16000 YCbCr TIFF")
            << ycbcrTiff(16000, 16000) << "tif"
            << "reading its 16000 x 16000\u00A0pixels takes 1,792,000,000\u00A0bytes of memory at once, more than the "
               "1,000,000,000\u00A0bytes a read of an image file may take";
    }

    void bytesAreBoundedLikePixels()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, suffix);
        QFETCH(QString, refusal);
        QVERIFY(!file.isEmpty());
        const QString path = write(QStringLiteral("deep.") + suffix, file);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        qInfo("%s: peak resident memory %.1f MB above the %.1f MB before (budget 32 MB)", qPrintable(suffix),
              load.growth / 1e6, load.before / 1e6);
        QCOMPARE(load.status.getMessage(), ZuDisplayText::path(path) + QStringLiteral(" is refused: ") + refusal);
        QVERIFY(image.isNull());
        if (load.measurable)
            QVERIFY2(load.growth < (qint64(32) << 20), qPrintable(QString::number(load.growth >> 20)));
    }

    // Counting the text of a PNG inflates each compressed chunk as far as the text left allows,
    // and a chunk that is then cut out of what the decoder reads had not used that up: a file of
    // 2 MB with a thousand chunks of 2 MB each took 2.6 s to count. The inflation of one file is
    // bounded in all; chunks beyond it are cut out uncounted. The packet after them has a budget
    // of its own and comes through. Without the count the decoder inflates every chunk whole.
    void textChunksAreCountedWithinABudget()
    {
        const QByteArray png = pngWithLongComments(1000);
        const QString path = write(QStringLiteral("comments.png"), png);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        qInfo("A PNG of %.2f MB with 1,000 compressed comments of 2 MB each, its packet after them: peak resident "
              "memory %.1f MB above the %.1f MB before (budget 32 MB; %d MB inflated at most)",
              png.size() / 1e6, load.growth / 1e6, load.before / 1e6, ZuImageFile::kMaxTextInflationBytes >> 20);
        QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
        QCOMPARE(image.getSize(), QSize(4, 3));
        QVERIFY(!load.info.xmpPacketUncounted);
        QCOMPARE(load.info.xmpPacket, QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>"));
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 32);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // A TIFF's XMP packet beyond the bound is found in its directory and never read: the decoder
    // read a packet of 64 MB and copied it twice, 200 MB (and 5 to 8 s on a busy machine). Made
    // here: 64 MB do not belong in the sources.
    void bigTiffPacketIsNeverRead()
    {
        const qint64 packetBytes = qint64(64) << 20;
        const QString path = m_dir.filePath(QStringLiteral("packet.tif"));
        QVERIFY(writeTiffWithLongEntry(path, 700, 7, packetBytes));
        ZuImage image;
        const MeasuredLoad load = measuredLoadOfMadeFile(
            path, image, QStringLiteral("its XMP packet of %1 bytes refused (budget 16 MB)").arg(packetBytes));
        QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
        QCOMPARE(image.getSize(), QSize(2, 2));
        QCOMPARE(image.getScanLine(1)[0], uchar(0x80));
        QCOMPARE(load.info.xmpPacketBytes, packetBytes);
        QVERIFY(load.info.xmpPacket.isEmpty());
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 16);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // Every value of a TIFF directory entry is bounded from its directory, as the packet is: a
    // description, software name or copyright of 64 MB in a 2 x 2 image took 3.6 to 4.5 s of CPU
    // and 198 MB per read. The entry is left out of what the decoder reads, and the image comes
    // through.
    void longTiffEntriesAreNeverRead_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("type");
        QTest::newRow("description (270)") << 270 << 2;
        QTest::newRow("software (305)") << 305 << 2;
        QTest::newRow("copyright (33432)") << 33432 << 2;
        QTest::newRow("a tag of no name (65000)") << 65000 << 7;
    }

    void longTiffEntriesAreNeverRead()
    {
        QFETCH(int, tag);
        QFETCH(int, type);
        const qint64 valueBytes = qint64(64) << 20;
        const QString path = m_dir.filePath(QStringLiteral("long-entry.tif"));
        QVERIFY(writeTiffWithLongEntry(path, quint16(tag), quint16(type), valueBytes));
        ZuImage image;
        const MeasuredLoad load = measuredLoadOfMadeFile(
            path, image, QStringLiteral("an entry of %1 bytes left out (budget 16 MB)").arg(valueBytes));
        QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
        QCOMPARE(image.getSize(), QSize(2, 2));
        QCOMPARE(image.getScanLine(1)[0], uchar(0x80));
        QCOMPARE(load.info.xmpPacketBytes, qint64(0));
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 16);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // The JPEG decoder keeps every comment and application segment in a list that it appends to
    // by walking it from its head: 100,000 comments of one byte (500 KB) took 42 s of CPU, a
    // million never ended. The segments beyond the bound are cut out of what it reads, wherever
    // they lie; the XMP packet after them is kept. Comments that lie apart, each another jump for
    // every read, refuse the file. The segments are found as the decoder finds them: a segment of
    // length 0 or 1 ended the walk, and the decoder read on (25,000 comments after it took 2.3 s);
    // a reserved marker within a scan, or a fill byte left before a comment cut out, made the walk
    // jump over comments that the decoder read (4.5 s).
    void jpegMarkerSegmentsAreBounded_data()
    {
        QTest::addColumn<int>("comments");
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("refusal");
        const auto row = [](const char* name, int comments, CommentPlace place, const QByteArray& before = {}) {
            QTest::newRow(name) << comments << int(place) << before << QString();
        };
        row("100,000 comments at the start", 100000, CommentPlace::AtTheStart);
        row("100,000 comments after the scan", 100000, CommentPlace::AfterTheScan);
        row("1,000 comments at the start, all kept", 1000, CommentPlace::AtTheStart);
        QTest::newRow("6,000 comments apart")
            << 6000 << int(CommentPlace::Apart) << QByteArray()
            << QStringLiteral("is refused: the metadata to be passed over lies in more than 4096 places apart");
        row("50,000 comments after a comment of length 0", 50000, CommentPlace::AtTheStart,
            QByteArray("\xFF\xFE\x00\x00", 4));
        row("50,000 comments after a comment of length 1", 50000, CommentPlace::AtTheStart,
            QByteArray("\xFF\xFE\x00\x01", 4));
        row("50,000 comments after an application segment of length 0", 50000, CommentPlace::AtTheStart,
            QByteArray("\xFF\xE1\x00\x00", 4));
        // Without its coded data the picture is refused, once the decoder has read the comments.
        QTest::newRow("60,000 comments behind a reserved marker in scans with restarts")
            << 60000 << int(CommentPlace::InRestartScans) << QByteArray()
            << QStringLiteral("is malformed or truncated (JPEG: Corrupt JPEG data: premature end of data segment)");
        row("40,342 comments behind fill bytes before comments cut out", 40342, CommentPlace::BehindFillBytes);
    }

    void jpegMarkerSegmentsAreBounded()
    {
        QFETCH(int, comments);
        QFETCH(int, place);
        QFETCH(QByteArray, before);
        QFETCH(QString, refusal);
        const QByteArray jpeg =
            jpegWithComments(m_dir.filePath(QStringLiteral("plain.jpg")), comments, CommentPlace(place), before);
        QVERIFY(!jpeg.isEmpty());
        const QString path = write(QStringLiteral("comments.jpg"), jpeg);
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        qInfo("A JPEG of %.2f MB with %d comments: peak resident memory %.1f MB above the %.1f MB before (budget "
              "16 MB; %d segments kept at most)",
              jpeg.size() / 1e6, comments, load.growth / 1e6, load.before / 1e6, ZuImageFile::kMaxJpegSegments);
        if (refusal.isEmpty()) {
            QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
            QCOMPARE(image.getSize(), QSize(16, 8));
            QCOMPARE(load.info.xmpPacket, kSmallPacket);
        } else {
            QCOMPARE(load.status.getMessage(), ZuDisplayText::path(path) + QLatin1Char(' ') + refusal);
            QVERIFY(image.isNull());
        }
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 16);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // The decoder goes over the coefficients of a progressive JPEG's scan's components once for
    // every scan: an 8000 x 8000 grey file that sent its fine detail 101 times took 5.2 s of CPU,
    // 10,001 times 118 s, a 512 x 512 one of 100,001 scans 4.7 s. The scans are counted as the
    // segments are walked, and a file of more than the encoders' scripts with room to spare is
    // refused by that count, before the decoder sees it.
    void jpegScansAreCounted_data()
    {
        QTest::addColumn<int>("scans");
        QTest::addColumn<bool>("read");
        QTest::newRow("6 scans, as saved") << 6 << true;
        QTest::newRow("32 scans") << ZuImageFile::kMaxJpegScans << true;
        QTest::newRow("33 scans") << ZuImageFile::kMaxJpegScans + 1 << false;
        QTest::newRow("100,001 scans") << 100001 << false;
    }

    void jpegScansAreCounted()
    {
        QFETCH(int, scans);
        QFETCH(bool, read);
        const QByteArray jpeg = jpegOfScans(m_dir.filePath(QStringLiteral("progressive.jpg")), scans);
        QVERIFY(!jpeg.isEmpty());
        const QString path = write(QStringLiteral("scans.jpg"), jpeg);
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        if (read) {
            QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
            QCOMPARE(image.getSize(), QSize(16, 8));
        } else {
            QCOMPARE(load.status.getMessage(),
                     QStringLiteral("%1 is refused: its pixels come in %2 scans, more than the 32 that a JPEG file may "
                                    "have")
                         .arg(ZuDisplayText::path(path))
                         .arg(scans));
            QVERIFY(image.isNull());
        }
    }

    // A TIFF's decoder reads its strip or tile tables, one offset and one byte count for every
    // strip or tile its first directory implies, before anything of the image can be refused: a
    // 1 x 10,000,000 TIFF of one row per strip took 4.6 s of CPU and 195 MB, then was refused for
    // its height. The size, and the strips or tiles it lies in (through a third dimension the
    // decoder knows, and in a plane for each sample), are checked from the directory first.
    void tiffStripTablesAreCountedFirst_data()
    {
        QTest::addColumn<QVector<TiffEntry>>("layout");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1 x 2,000,000, a strip per row")
            << QVector<TiffEntry>{{256, 4, 1, 1}, {257, 4, 1, 2000000}, {277, 3, 1, 1}, {278, 4, 1, 1}} << 2000000
            << false << QStringLiteral("Image size 1 x 2000000 is outside 0 to 262144\u00A0pixels per side");
        QTest::newRow("16 x 16 tiles of a 16 x 16 image 1,000,000 deep")
            << QVector<TiffEntry>{{256, 4, 1, 16}, {257, 4, 1, 16}, {277, 3, 1, 1}, {322, 4, 1, 16}, {323, 4, 1, 16},
                                  {32997, 4, 1, 1000000}}
            << 1000000 << true
            << "its pixels lie in 1000000 strips or tiles, more than the 262144 that a TIFF file may have";
        QTest::newRow("1 x 262,144, a strip per row of each of 4 samples in planes")
            << QVector<TiffEntry>{{256, 4, 1, 1}, {257, 4, 1, 262144}, {277, 3, 1, 4}, {278, 4, 1, 1}, {284, 3, 1, 2}}
            << 4 * 262144 << false
            << "its pixels lie in 1048576 strips or tiles, more than the 262144 that a TIFF file may have";
    }

    void tiffStripTablesAreCountedFirst()
    {
        QFETCH(QVector<TiffEntry>, layout);
        QFETCH(int, pieces);
        QFETCH(bool, tiled);
        QFETCH(QString, refusal);
        const QString path = m_dir.filePath(QStringLiteral("strips.tif"));
        QVERIFY(writeTiffWithTables(path, layout, quint32(pieces), tiled));
        ZuImage image;
        const MeasuredLoad load = measuredLoadOfMadeFile(
            path, image, QStringLiteral("tables of %1 strips or tiles (budget 16 MB)").arg(pieces));
        QCOMPARE(load.status.getMessage(), ZuDisplayText::path(path) + QStringLiteral(" is refused: ") + refusal);
        QVERIFY(image.isNull());
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 16);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // A TIFF's first directory that starts within its header shares its count with the header's
    // offset to it: with an entry left out the count changed the offset, and the decoder read a
    // directory that was never checked (a 2 x 2 image 64 KB further on came through). No writer
    // puts a directory there; the file is refused.
    void tiffDirectoryWithinTheHeaderIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("classic, at 4") << classicTiffDirectoryInHeader();
        QTest::newRow("BigTIFF, at 8") << bigTiffDirectoryInHeader();
    }

    void tiffDirectoryWithinTheHeaderIsRefused()
    {
        QFETCH(QByteArray, file);
        const QString path = write(QStringLiteral("directory-in-header.tif"), file);
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QCOMPARE(status.getMessage(), ZuDisplayText::path(path) + QStringLiteral(" is malformed: its first directory starts within its header"));
        QVERIFY(image.isNull());
    }

    // A number of a TIFF's size too wide for its entry lies elsewhere in the file, possibly within
    // the directory, whose entries move when one is left out: the height was checked as 2, and the
    // decoder read 1000 rows. No writer puts a value there; the file is refused.
    void tiffSizeWithinTheDirectoryIsRefused()
    {
        const QString path = write(QStringLiteral("size-in-directory.tif"), tiffHeightWithinTheDirectory());
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QCOMPARE(status.getMessage(), ZuDisplayText::path(path) + QStringLiteral(" is malformed: a size of its image lies within its first "
                                                            "directory"));
        QVERIFY(image.isNull());
    }

    // The parts of a PNG cut out of what the decoder reads were walked from the first on every
    // read and seek: 100,000 empty compressed comments after four long ones cost 5.0 s; a million
    // plain comments of one byte (15 MB) cost 2.1 s, most of it in a seek for every chunk's
    // header. Each read now finds its place among them directly (4,000 parts apart, with 200,000
    // chunks read after them), parts that touch are one, the chunks kept are bounded in number,
    // those of the XMP packet as well (2,000,000 empty packets cost the decoder 1 s), and the
    // headers are read from a buffer. An animation's frames are cut out with the text between
    // them: 5,000 frames, each with a comment, were refused for lying in too many parts.
    void manyPngTextChunksAreCheap_data()
    {
        QTest::addColumn<int>("longComments");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("packetRead");
        const auto row = [](const char* name, int longComments, const char* type, int chunks,
                            ChunkLayout layout = ChunkLayout::Together, bool packetRead = true) {
            QTest::newRow(name) << longComments << QByteArray(type) << chunks << int(layout) << packetRead;
        };
        row("100,000 empty zTXt after four comments of 1 MiB", 4, "zTXt", 100000);
        row("1,000,000 tEXt of one byte", 0, "tEXt", 1000000);
        row("1,000,000 tEXt of one byte after a comment of 1 MiB", 1, "tEXt", 1000000);
        row("4,256 tEXt, each but the first 256 cut out apart", 0, "tEXt", 4000 + ZuImageFile::kMaxOtherTextChunks,
            ChunkLayout::Apart);
        // The decoder keeps the last of the packets it is given.
        row("2,000,000 empty XMP packets", 0, "iTXt", 2000000, ChunkLayout::Together, false);
        row("5,000 frames, each with a comment", 0, "tEXt", 5000, ChunkLayout::InFrames);
    }

    void manyPngTextChunksAreCheap()
    {
        QFETCH(int, longComments);
        QFETCH(QByteArray, type);
        QFETCH(int, chunks);
        QFETCH(int, layout);
        QFETCH(bool, packetRead);
        const QByteArray png =
            pngWithTextChunks(longComments, type.constData(), chunks, kSmallPacket, ChunkLayout(layout));
        const QString path = write(QStringLiteral("chunks.png"), png);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        qInfo("A PNG of %.2f MB with %d %s chunks: peak resident memory %.1f MB above the %.1f MB before (budget "
              "32 MB; %d other text chunks kept at most)",
              png.size() / 1e6, chunks, type.constData(), load.growth / 1e6, load.before / 1e6,
              ZuImageFile::kMaxOtherTextChunks);
        QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
        QCOMPARE(image.getSize(), QSize(4, 3));
        // The decoder keeps a thousand text chunks and dropped the packet after them.
        QCOMPARE(load.info.xmpPacket, packetRead ? kSmallPacket : QByteArray());
        // Its processor time is bench_image_file_budget's; the memory it took is bounded here.
        const QString beyond = beyondBudget(load, 32);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond));
    }

    // The XMP packet has a bound of its own, apart from the other text: a comment of 1 MiB before
    // an editor's packet of 8 KB spent the bound that the packet was then said to exceed, and the
    // still's metadata was dropped; in the other order it was read. The packet comes through in
    // either order; one beyond its own bound is still left out.
    void xmpPacketHasABoundOfItsOwn_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<qint64>("bytes");
        const QByteArray packet = editorSizedPacket();
        const QByteArray comment = QByteArray("Comment\0\0", 9) + compressedZeros(1 << 20);
        const QByteArray packetChunk = kXmpChunkStart + packet;
        QByteArray commentFirst = pngStart(4, 3, 2);
        appendChunk(commentFirst, "zTXt", comment);
        appendChunk(commentFirst, "iTXt", packetChunk);
        QByteArray packetFirst = pngStart(4, 3, 2);
        appendChunk(packetFirst, "iTXt", packetChunk);
        appendChunk(packetFirst, "zTXt", comment);
        QByteArray tooLong = pngStart(4, 3, 2);
        appendChunk(tooLong, "iTXt",
                    QByteArray("XML:com.adobe.xmp\0\1\0\0\0", 22) + compressedZeros(ZuImageFile::kMaxXmpPacketBytes + 1));
        // Counted without the chunk's keyword and flags, as a TIFF's packet of the same length is.
        const QByteArray padding(ZuImageFile::kMaxXmpPacketBytes - packet.size(), ' ');
        const QByteArray longest = packet.left(packet.size() - 25) + padding + packet.right(25);
        QByteArray atTheBound = pngStart(4, 3, 2);
        appendChunk(atTheBound, "iTXt", kXmpChunkStart + longest);
        QByteArray beyondTheBound = pngStart(4, 3, 2);
        appendChunk(beyondTheBound, "iTXt", kXmpChunkStart + longest + ' ');
        for (QByteArray* png : {&commentFirst, &packetFirst, &tooLong, &atTheBound, &beyondTheBound}) {
            appendChunk(*png, "IDAT", qCompress(QByteArray(3 * (1 + 4 * 3), '\0')).mid(4));
            appendChunk(*png, "IEND", QByteArray());
        }
        const qint64 bound = ZuImageFile::kMaxXmpPacketBytes;
        QTest::newRow("a comment of 1 MiB, then the packet") << commentFirst << packet << qint64(packet.size());
        QTest::newRow("the packet, then a comment of 1 MiB") << packetFirst << packet << qint64(packet.size());
        QTest::newRow("a compressed packet one byte beyond its bound") << tooLong << QByteArray() << -1LL;
        QTest::newRow("a packet at its bound") << atTheBound << longest << bound;
        QTest::newRow("a packet one byte beyond its bound") << beyondTheBound << QByteArray() << bound + 1;
    }

    void xmpPacketHasABoundOfItsOwn()
    {
        QFETCH(QByteArray, png);
        QFETCH(QByteArray, packet);
        QFETCH(qint64, bytes);
        const QString path = write(QStringLiteral("packet.png"), png);
        ZuImage image;
        ZuImageFileInfo info;
        const ZuAppStatus status = ZuImageFile::load(path, image, &info);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getSize(), QSize(4, 3));
        QVERIFY(!info.xmpPacketUncounted);
        QCOMPARE(info.xmpPacket, packet);
        // A compressed packet is counted only as far as just beyond the bound.
        if (bytes < 0)
            QVERIFY(info.xmpPacketBytes > ZuImageFile::kMaxXmpPacketBytes);
        else
            QCOMPARE(info.xmpPacketBytes, bytes);
    }

    // A file within the budget is read into one copy of its pixels: the decoder's bitmap becomes
    // the image where it lies. Holding the bitmap and a copy took twice the image.
    void oneCopyOfThePixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QSize>("size");
        // 36 MB each: above the size below which the allocator may reuse memory it already holds.
        QTest::newRow("png colour") << "rgb.png" << 3 << QSize(4000, 3000);
        QTest::newRow("png grey") << "grey.png" << 1 << QSize(6000, 6000);
        QTest::newRow("bmp colour") << "rgb.bmp" << 3 << QSize(4000, 3000);
        QTest::newRow("jpg colour") << "rgb.jpg" << 3 << QSize(4000, 3000);
    }

    void oneCopyOfThePixels()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(QSize, size);
        const int width = size.width();
        const int height = size.height();
        QString path;
        if (name.endsWith(QLatin1String(".png"))) {
            path = write(name, zeroPng(width, height, channels == 3 ? 2 : 0));
        } else {
            path = m_dir.filePath(name);
            QVERIFY(ZuImageFile::save(ZuImage(width, height, channels, ZuImage::Depth8), path).isOk());
        }
        QVERIFY(!path.isEmpty());
        ZuImage image;
        const MeasuredLoad load = measuredLoad(path, image);
        QVERIFY2(load.status.isOk(), qPrintable(load.status.getMessage()));
        QCOMPARE(image.getSize(), QSize(width, height));
        QCOMPARE(image.getChannelNum(), channels);
        const double copies = double(load.growth) / double(image.getByteSize());
        qInfo("%s: peak resident memory %.1f MB above the start for an image of %.1f MB (%.2f copies)",
              qPrintable(name), load.growth / 1e6, image.getByteSize() / 1e6, copies);
        if (load.measurable)
            QVERIFY2(copies < 1.5, qPrintable(QString::number(copies)));
        // The image owns what it took over, like any other: its copy is its own.
        QVERIFY(!image.isWrapper());
        const ZuImage copy = image;
        QVERIFY(copy.getData() != image.getData());
        QCOMPARE(copy.getScanLine(height - 1)[0], uchar(0));
    }

    // Palette pictures are converted to colour (the palette bitmap freed at once), then turned
    // top-down and into red, green, blue in place.
    void palettePicturesComeOutAsColour()
    {
        QImage picture(5, 4, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(200, 10, 20), qRgb(5, 6, 250), qRgb(0, 0, 0)});
        picture.fill(2);
        picture.setPixel(0, 0, 0);
        picture.setPixel(4, 3, 1);
        const QString path = m_dir.filePath(QStringLiteral("palette.png"));
        QVERIFY(picture.save(path));
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getChannelNum(), 3);
        const uchar* top = image.getScanLine(0);
        const uchar* bottom = image.getScanLine(3) + 4 * 3;
        QCOMPARE(QVector<int>({top[0], top[1], top[2]}), QVector<int>({200, 10, 20}));
        QCOMPARE(QVector<int>({bottom[0], bottom[1], bottom[2]}), QVector<int>({5, 6, 250}));
        QCOMPARE(int(image.getScanLine(1)[3]), 0);
    }
};

QTEST_GUILESS_MAIN(TestImageFileBudget)
#include "tst_ImageFileBudget.moc"
