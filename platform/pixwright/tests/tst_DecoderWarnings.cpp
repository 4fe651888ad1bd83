#include "ZuImageFile.h"

#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "support/ImageFileFixtures.h"
#include "support/ImagePattern.h"

#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The JPEG decoder fills in what it cannot decode and says so only in a warning: a file whose coded
// data was cut short and closed with an end of image read as a whole grey picture. Such a warning
// refuses the file, in the decoder's words, whatever warned before it; the warnings that ordinary
// files give leave them readable, and files of several writers read. The decoders' messages go to
// the logging category "orvanta.decoder", never to the terminal: every TIFF wrote some 58 lines to
// standard error per read.

using namespace ImageFileFixtures;

namespace {

constexpr int kJpegProgressive = 0x2000;
constexpr int kJpegFullSampling = 0x10000;
constexpr int kPngInterlaced = 0x0200;
constexpr int kTiffPackBits = 0x0100;
constexpr int kTiffDeflate = 0x0200;
constexpr int kTiffAdobeDeflate = 0x0400;
constexpr int kTiffNone = 0x0800;
constexpr int kTiffLzw = 0x4000;
constexpr int kTiffJpeg = 0x8000;

// TIFF compressions, as the directory names them.
constexpr quint32 kOldStyleJpeg = 6;
constexpr quint32 kGroup4Fax = 4;

const QByteArray kStartOfScan("\xFF\xDA", 2);
const QByteArray kEndOfImage("\xFF\xD9", 2);

// Where the coded data of the scan that starts at `scan` begins.
int codedDataStart(const QByteArray& jpeg, int scan)
{
    return scan + 2 + ((uchar(jpeg.at(scan + 2)) << 8) | uchar(jpeg.at(scan + 3)));
}

// The JPEG cut `bytes` into the coded data of its first or last scan, closed with an end of image
// or not.
QByteArray cutInScan(const QByteArray& jpeg, bool lastScan, int bytes, bool closed)
{
    const int scan = lastScan ? jpeg.lastIndexOf(kStartOfScan) : jpeg.indexOf(kStartOfScan);
    return jpeg.left(codedDataStart(jpeg, scan) + bytes) + (closed ? kEndOfImage : QByteArray());
}

// Where the coded data of the scan that starts at `scan` ends: at the first marker that is no
// stuffed byte and no restart.
int codedDataEnd(const QByteArray& jpeg, int scan)
{
    for (int at = codedDataStart(jpeg, scan); at + 1 < jpeg.size(); ++at) {
        const uchar next = uchar(jpeg.at(at + 1));
        if (uchar(jpeg.at(at)) == 0xFF && next != 0x00 && (next < 0xD0 || next > 0xD7))
            return at;
    }
    return jpeg.size();
}

// The JPEG with the coded data of each of its first `scans` scans cut to `bytes`, what follows each
// kept: its decoder warns of each such scan as it meets it.
QByteArray withScansCut(const QByteArray& jpeg, int scans, int bytes)
{
    QByteArray cut;
    int from = 0;
    for (int i = 0; i < scans; ++i) {
        const int scan = jpeg.indexOf(kStartOfScan, from);
        cut += jpeg.mid(from, codedDataStart(jpeg, scan) + bytes - from);
        from = codedDataEnd(jpeg, scan);
    }
    return cut + jpeg.mid(from);
}

// Bytes that are no marker before the JPEG's first segment of that marker, as some cameras write
// them: the decoder warns of extraneous bytes and reads on.
QByteArray withBytesBefore(const QByteArray& jpeg, const char* marker)
{
    const int at = jpeg.indexOf(QByteArray(marker, 2));
    return jpeg.left(at) + QByteArray("xyz") + jpeg.mid(at);
}

// An old-style JPEG-in-TIFF (compression 6) of a JPEG of width x height, grey or colour: the JPEG
// whole in its one strip, which its interchange format entries name as well, as scanners wrote them.
QByteArray oldStyleJpegTiff(const QByteArray& jpeg, quint32 width, quint32 height, bool colour)
{
    QVector<TiffEntry> entries{{256, 4, 1, width}, {257, 4, 1, height}, {259, 3, 1, kOldStyleJpeg},
                               {278, 4, 1, height}, {513, 4, 1, kTiffStripAt}, {514, 4, 1, quint32(jpeg.size())}};
    if (!colour) {
        entries += {{258, 3, 1, 8}, {262, 3, 1, 1}, {277, 3, 1, 1}};
        return tiffOfOneStrip(entries, jpeg);
    }
    // Three samples of 8 bits, YCbCr subsampled 2 x 2 as the JPEG is.
    entries += {{258, 3, 3, kTiffValuesAt}, {262, 3, 1, 6}, {277, 3, 1, 3}, {530, 3, 2, 2 | (2 << 16)}};
    return tiffOfOneStrip(entries, jpeg, QByteArray("\x08\0\x08\0\x08\0", 6));
}

// A 100 x 100 TIFF of that compression whose one strip holds what no decoder takes for its data,
// with samples that the compression is made for (bilevel for the fax codings, LogLuv's own).
QByteArray undecodableTiff(quint32 compression)
{
    QVector<TiffEntry> entries{{256, 4, 1, 100}, {257, 4, 1, 100}, {259, 3, 1, compression}, {278, 4, 1, 100}};
    QByteArray values;
    switch (compression) {
    case 2: case 3: case 4: case 32771: case 34661:
        entries += {{258, 3, 1, 1}, {262, 3, 1, 0}, {277, 3, 1, 1}};
        break;
    case 34676:
        entries += {{258, 3, 1, 16}, {262, 3, 1, 32844}, {277, 3, 1, 1}};
        break;
    case 34677: case 50001:
        entries += {{258, 3, 3, kTiffValuesAt}, {262, 3, 1, compression == 34677 ? 32845u : 2u}, {277, 3, 1, 3}};
        values = QByteArray("\x08\0\x08\0\x08\0", 6);
        break;
    default:
        entries += {{258, 3, 1, 8}, {262, 3, 1, 1}, {277, 3, 1, 1}};
    }
    return tiffOfOneStrip(entries, withGarbage(QByteArray(3000, '\0'), 0, 3000), values);
}

// Runs a program that writes a file; false when it is missing or fails.
bool run(const QString& program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    QProcess process;
    process.start(found, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The messages of the decoders' logging category, caught while one lives.
QStringList g_decoderLines;

void catchDecoderLines(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (qstrcmp(context.category, "orvanta.decoder") == 0)
        g_decoderLines << text;
}

} // namespace

class TestDecoderWarnings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) { return writtenFile(m_dir.filePath(name), bytes); }

    // The file the image was saved to with the flags given.
    QString saved(const QString& name, const ZuImage& image, int flags = 0)
    {
        ZuImageSaveOptions options;
        options.saveFlags = flags;
        const QString path = m_dir.filePath(name);
        return ZuImageFile::save(image, path, options).isOk() ? path : QString();
    }

    // The bytes written as a file of that name (path) and loaded into an image that a refusal
    // leaves as it was: the load's status, or Ok when the image was touched.
    ZuAppStatus loadedAsFile(const QString& name, const QByteArray& bytes, QString& path)
    {
        path = write(name, bytes);
        ZuImage image(3, 2, 3, ZuImage::Depth8);
        const ZuAppStatus status = ZuImageFile::load(path, image);
        return image.getSize() == QSize(3, 2) && !path.isEmpty() ? status : ZuAppStatus();
    }

    QByteArray savedBytes(const QString& name, const ZuImage& image, int flags = 0)
    {
        const QString path = saved(name, image, flags);
        return path.isEmpty() ? QByteArray() : fileBytes(path);
    }

    // A 320 x 240 colour picture as Qt writes it.
    QString writtenByQt(const QString& name)
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(qRgb(40, 120, 200));
        const QString path = m_dir.filePath(name);
        return picture.save(path) ? path : QString();
    }

    // The same in grey, half of it black and half white.
    QString writtenByQtInGrey(const QString& name)
    {
        QImage picture(320, 240, QImage::Format_Grayscale8);
        picture.fill(0);
        for (int y = 0; y < picture.height(); ++y)
            std::fill_n(picture.scanLine(y), picture.width() / 2, uchar(255));
        const QString path = m_dir.filePath(name);
        return picture.save(path) ? path : QString();
    }

    // ffmpeg's test picture, 320 x 240, in the format of the name's suffix, with the options given.
    QString writtenByFfmpeg(const QString& name, const QStringList& options = QStringList())
    {
        const QString path = m_dir.filePath(name);
        return run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                         QStringLiteral("-y"), QStringLiteral("-f"),
                                                         QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                         QStringLiteral("testsrc=size=320x240"),
                                                         QStringLiteral("-frames:v"), QStringLiteral("1")}
                                                 + options + QStringList{path})
                   ? path
                   : QString();
    }

    // Qt's picture (colour, or grey) as vips writes it, with the options given.
    QString writtenByVips(const QString& name, const QString& saver, const QStringList& options, bool grey = false)
    {
        const QString source = grey ? writtenByQtInGrey(QStringLiteral("vips-grey-source.png"))
                                    : writtenByQt(QStringLiteral("vips-source.png"));
        const QString path = m_dir.filePath(name);
        return !source.isEmpty() && run(QStringLiteral("vips"), QStringList{saver, source, path} + options) ? path
                                                                                                            : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cutJpegIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");
        const QString premature = QStringLiteral("is malformed or truncated (JPEG: Corrupt JPEG data: premature end of "
                                                 "data segment)");
        const QByteArray grey = savedBytes(QStringLiteral("grey.jpg"), ZuImage(8000, 8000, 1, ZuImage::Depth8));
        const ZuImage colour = ImagePattern::make(800, 600, 3, ZuImage::Depth8);
        const QByteArray baseline = savedBytes(QStringLiteral("baseline.jpg"), colour, kJpegFullSampling + 90);
        const QByteArray progressive = savedBytes(QStringLiteral("progressive.jpg"), colour, kJpegProgressive + 90);
        QVERIFY(!grey.isEmpty() && !baseline.isEmpty() && !progressive.isEmpty());
        QTest::newRow("8000 x 8000 grey, cut 10 bytes into its scan, closed") << cutInScan(grey, false, 10, true)
                                                                               << premature;
        QTest::newRow("colour, cut 10 bytes into its scan, closed") << cutInScan(baseline, false, 10, true) << premature;
        QTest::newRow("progressive, cut 10 bytes into its last scan, closed")
            << cutInScan(progressive, true, 10, true) << premature;
        // The decoder tells only the first warning of a file: the bytes before the frame hid the cut.
        QTest::newRow("colour with bytes before its frame, cut into its scan, closed")
            << cutInScan(withBytesBefore(baseline, "\xFF\xC0"), false, 10, true) << premature;
        QTest::newRow("progressive with bytes before its second scan, cut into its last, closed")
            << cutInScan(withBytesBefore(progressive.left(progressive.indexOf(kStartOfScan) + 2)
                                             + progressive.mid(progressive.indexOf(kStartOfScan) + 2),
                                         "\xFF\xDA"),
                         true, 10, true)
            << premature;
        QTest::newRow("colour, cut 10 bytes into its scan, not closed")
            << cutInScan(baseline, false, 10, false)
            << QStringLiteral("is malformed or truncated (JPEG: Premature end of JPEG file)");
    }

    void cutJpegIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        QString path;
        const ZuAppStatus status = loadedAsFile(QStringLiteral("cut.jpg"), file, path);
        QCOMPARE(status.getMessage(), ZuDisplayText::path(path) + QLatin1Char(' ') + refusal);
        ZuImage reduced;
        QCOMPARE(ZuImageFile::loadReduced(path, reduced, 100).getMessage(), ZuDisplayText::path(path) + QLatin1Char(' ') + refusal);
    }

    // The first warning that coded data is missing ends the decode: the rest of the file, filled
    // in to be thrown away, costs nothing. Here the decode would go on through the later scans to
    // the file's end, cut short too, and warn of that as well.
    void decodeStopsAtTheFirstCorruptData()
    {
        const QByteArray progressive = savedBytes(QStringLiteral("stopped.jpg"),
                                                  ImagePattern::make(800, 600, 3, ZuImage::Depth8),
                                                  kJpegProgressive + 90);
        QVERIFY(progressive.count(kStartOfScan) >= 3);
        const QByteArray firstScanCut = withScansCut(progressive, 1, 10);
        const QString path = write(QStringLiteral("scans-cut.jpg"), firstScanCut.left(firstScanCut.size() - 100));
        QVERIFY(!path.isEmpty());
        QLoggingCategory::setFilterRules(QStringLiteral("orvanta.decoder.debug=true"));
        g_decoderLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(catchDecoderLines);
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(status.getMessage().endsWith(QLatin1String("(JPEG: Corrupt JPEG data: premature end of data segment)")),
                 qPrintable(status.getMessage()));
        QVERIFY2(g_decoderLines.filter(QStringLiteral("Premature end of JPEG file")).isEmpty(),
                 qPrintable(g_decoderLines.join('\n')));
    }

    void writersFilesRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const ZuImage colour = ImagePattern::make(300, 200, 3, ZuImage::Depth8);
        const ZuImage deep = ImagePattern::make(301, 203, 3, ZuImage::Depth16);
        const QSize made(300, 200);
        const QSize picture(320, 240);
        QTest::newRow("JPEG, FreeImage") << saved(QStringLiteral("fi.jpg"), colour, kJpegFullSampling + 90) << made;
        QTest::newRow("JPEG, FreeImage, progressive") << saved(QStringLiteral("fi-p.jpg"), colour, kJpegProgressive)
                                                      << made;
        const QString extraneous = write(
            QStringLiteral("camera.jpg"),
            withBytesBefore(savedBytes(QStringLiteral("plain.jpg"), colour, kJpegFullSampling + 90), "\xFF\xC4"));
        QTest::newRow("JPEG with bytes before a marker, as cameras write them") << extraneous << made;
        QTest::newRow("JPEG, Qt") << writtenByQt(QStringLiteral("qt.jpg")) << picture;
        QTest::newRow("JPEG, ffmpeg") << writtenByFfmpeg(QStringLiteral("ffmpeg.jpg")) << picture;
        QTest::newRow("JPEG, vips, progressive and optimised")
            << writtenByVips(QStringLiteral("vips.jpg"), QStringLiteral("jpegsave"),
                             {QStringLiteral("--interlace"), QStringLiteral("--optimize-coding")})
            << picture;
        QTest::newRow("PNG, FreeImage, 16-bit and interlaced")
            << saved(QStringLiteral("fi.png"), deep, kPngInterlaced) << QSize(301, 203);
        QTest::newRow("PNG, Qt") << writtenByQt(QStringLiteral("qt.png")) << picture;
        QTest::newRow("PNG, ffmpeg") << writtenByFfmpeg(QStringLiteral("ffmpeg.png")) << picture;
        QTest::newRow("PNG, vips, interlaced")
            << writtenByVips(QStringLiteral("vips.png"), QStringLiteral("pngsave"), {QStringLiteral("--interlace")})
            << picture;
        QTest::newRow("TIFF, FreeImage, LZW") << saved(QStringLiteral("fi.tif"), colour, kTiffLzw) << made;
        const QList<QPair<const char*, int>> compressions{{"none", kTiffNone},
                                                          {"Deflate", kTiffDeflate},
                                                          {"Adobe Deflate", kTiffAdobeDeflate},
                                                          {"PackBits", kTiffPackBits},
                                                          {"JPEG", kTiffJpeg}};
        for (const auto& compression : compressions)
            QTest::addRow("TIFF, FreeImage, %s", compression.first)
                << saved(QStringLiteral("fi-%1.tif").arg(compression.second), colour, compression.second) << made;
        QTest::newRow("TIFF, FreeImage, 16-bit, Adobe Deflate")
            << saved(QStringLiteral("fi-16.tif"), deep, kTiffAdobeDeflate) << QSize(301, 203);
        QTest::newRow("TIFF, ffmpeg") << writtenByFfmpeg(QStringLiteral("ffmpeg.tif")) << picture;
        for (const char* algorithm : {"raw", "lzw", "deflate"})
            QTest::addRow("TIFF, ffmpeg, %s", algorithm)
                << writtenByFfmpeg(QStringLiteral("ffmpeg-%1.tif").arg(QLatin1String(algorithm)),
                                   {QStringLiteral("-compression_algo"), QLatin1String(algorithm)})
                << picture;
        QTest::newRow("TIFF, vips, tiled and deflated")
            << writtenByVips(QStringLiteral("vips.tif"), QStringLiteral("tiffsave"),
                             {QStringLiteral("--tile"), QStringLiteral("--compression"), QStringLiteral("deflate")})
            << picture;
        const QList<QPair<const char*, QStringList>> vipsOptions{
            {"JPEG, tiled pyramid", {"--tile", "--pyramid", "--compression", "jpeg"}},
            {"LZW with the horizontal predictor", {"--compression", "lzw", "--predictor", "horizontal"}},
            {"Zstandard", {"--compression", "zstd"}},
            {"WebP", {"--compression", "webp"}},
            {"PackBits, BigTIFF", {"--compression", "packbits", "--bigtiff"}}};
        for (int i = 0; i < vipsOptions.size(); ++i)
            QTest::addRow("TIFF, vips, %s", vipsOptions[i].first)
                << writtenByVips(QStringLiteral("vips-%1.tif").arg(i), QStringLiteral("tiffsave"), vipsOptions[i].second)
                << picture;
        QTest::newRow("TIFF, vips, bilevel, CCITT Group 4")
            << writtenByVips(QStringLiteral("vips-fax.tif"), QStringLiteral("tiffsave"),
                             {QStringLiteral("--bitdepth"), QStringLiteral("1"), QStringLiteral("--compression"),
                              QStringLiteral("ccittfax4")},
                             true)
            << picture;
        // Scanners of old wrote the JPEG whole into the TIFF.
        const ZuImage picture320 = ImagePattern::make(320, 240, 3, ZuImage::Depth8);
        QTest::newRow("TIFF, old-style JPEG, colour")
            << write(QStringLiteral("old-jpeg.tif"),
                     oldStyleJpegTiff(savedBytes(QStringLiteral("old.jpg"), picture320), 320, 240, true))
            << picture;
        QTest::newRow("TIFF, old-style JPEG, grey")
            << write(QStringLiteral("old-jpeg-grey.tif"),
                     oldStyleJpegTiff(savedBytes(QStringLiteral("old-grey.jpg"),
                                                 ImagePattern::make(320, 240, 1, ZuImage::Depth8)),
                                      320, 240, false))
            << picture;
    }

    // A TIFF whose compressed pixels cannot be decoded, in any compression, was read as a picture
    // of whatever the decoder filled in (black), its decoder's errors told only to its handlers:
    // they refuse the file, in the decoder's words, as a JPEG's do.
    void undecodableTiffIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("words");
        const ZuImage colour = ImagePattern::make(2000, 2000, 3, ZuImage::Depth8);
        const QByteArray deflated = savedBytes(QStringLiteral("big-deflate.tif"), colour, kTiffAdobeDeflate);
        const QByteArray lzw = savedBytes(QStringLiteral("big-lzw.tif"), colour, kTiffLzw);
        const QByteArray packed = savedBytes(QStringLiteral("big-packbits.tif"), colour, kTiffPackBits);
        const QByteArray jpegInTiff = savedBytes(QStringLiteral("big-jpeg.tif"), colour, kTiffJpeg);
        QVERIFY(!deflated.isEmpty() && !lzw.isEmpty() && !packed.isEmpty() && !jpegInTiff.isEmpty());
        const auto firstStrip = [](const QByteArray& tiff) { return tiffFirstStrip(tiff); };
        QTest::newRow("2000 x 2000, its Deflate strip cut")
            << withFirstStripLength(deflated, quint32(firstStrip(deflated).second / 2)) << "TIFF: ZIPDecode: ";
        QTest::newRow("2000 x 2000, its LZW strip garbage")
            << withGarbage(lzw, firstStrip(lzw).first, firstStrip(lzw).second) << "TIFF: ";
        QTest::newRow("2000 x 2000, its PackBits run cut")
            << withFirstStripLength(packed, quint32(firstStrip(packed).second - 1)) << "TIFF: PackBitsDecode: ";
        QTest::newRow("2000 x 2000, its PackBits strip garbage")
            << withGarbage(packed, firstStrip(packed).first, firstStrip(packed).second)
            << "TIFF: PackBitsDecode: ";
        QTest::newRow("2000 x 2000, the JPEG of its strip garbage")
            << withGarbage(jpegInTiff, firstStrip(jpegInTiff).first + 600, firstStrip(jpegInTiff).second - 600)
            << "JPEG: ";
        const QByteArray progressive = savedBytes(QStringLiteral("old-p.jpg"),
                                                  ImagePattern::make(320, 240, 1, ZuImage::Depth8), kJpegProgressive);
        QTest::newRow("old-style JPEG, grey, its JPEG one that it cannot read")
            << oldStyleJpegTiff(progressive, 320, 240, false)
            << "TIFF: OJPEGReadHeaderInfoSec: Unknown marker type 194 in JPEG data";
        const QByteArray baseline = savedBytes(QStringLiteral("old-b.jpg"), ImagePattern::make(320, 240, 3, ZuImage::Depth8));
        QTest::newRow("old-style JPEG, colour, its JPEG cut in its scan")
            << oldStyleJpegTiff(cutInScan(baseline, false, 10, true), 320, 240, true)
            << "JPEG: Corrupt JPEG data: premature end of data segment";
        // The fax codings only warn of lines that do not fit.
        QTest::newRow("CCITT Group 4, its lines damaged")
            << tiffOfOneStrip({{256, 4, 1, 100}, {257, 4, 1, 100}, {258, 3, 1, 1}, {259, 3, 1, kGroup4Fax},
                               {262, 3, 1, 0}, {277, 3, 1, 1}, {278, 4, 1, 100}},
                              QByteArray(4, '\0'))
            << "TIFF: Fax4Decode: Premature EOL at line 0";
    }

    void undecodableTiffIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, words);
        QString path;
        const ZuAppStatus status = loadedAsFile(QStringLiteral("undecodable.tif"), file, path);
        const QString refusal = ZuDisplayText::path(path) + QStringLiteral(" is malformed or truncated (") + words;
        QVERIFY2(status.getMessage().startsWith(refusal), qPrintable(status.getMessage()));
    }

    // Every compression the TIFF library decodes, given a strip it cannot decode, refuses the file.
    void everyTiffCompressionRefusesWhatItCannotDecode_data()
    {
        QTest::addColumn<quint32>("compression");
        const QList<QPair<const char*, quint32>> compressions{
            {"CCITT modified Huffman", 2}, {"CCITT Group 3", 3}, {"CCITT Group 4", 4}, {"LZW", 5},
            {"old-style JPEG", kOldStyleJpeg}, {"JPEG", 7}, {"Adobe Deflate", 8}, {"NeXT", 32766},
            {"CCITT RLEW", 32771}, {"PackBits", 32773}, {"ThunderScan", 32809}, {"PixarLog", 32909},
            {"Deflate", 32946}, {"JBIG", 34661}, {"SGI LogL", 34676}, {"SGI LogLuv", 34677},
            {"JPEG 2000", 34712}, {"LERC", 34887}, {"LZMA", 34925}, {"Zstandard", 50000}, {"WebP", 50001},
            {"JPEG XL", 50002}};
        for (const auto& compression : compressions)
            QTest::addRow("%s", compression.first) << compression.second;
    }

    void everyTiffCompressionRefusesWhatItCannotDecode()
    {
        QFETCH(quint32, compression);
        QString path;
        const ZuAppStatus status =
            loadedAsFile(QStringLiteral("compression-%1.tif").arg(compression), undecodableTiff(compression), path);
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().startsWith(ZuDisplayText::path(path) + QLatin1Char(' ')),
                 qPrintable(status.getMessage()));
    }

    void writersFilesRead()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY2(!path.isEmpty(), "the writer is missing or failed (Qt, ffmpeg, vips of libvips-tools)");
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getSize(), size);
    }

    // FreeImage asks its TIFF library for every EXIF tag it knows, and the library wrote an
    // "Internal error, unknown tag" to standard error for each one the file lacks: 58 lines per
    // read, of every TIFF. They are the decoders' debug lines now.
    void decoderMessagesStayOffTheTerminal()
    {
        const QString path = saved(QStringLiteral("ordinary.tif"), ImagePattern::make(30, 20, 3, ZuImage::Depth8));
        QVERIFY(!path.isEmpty());
        const QString caught = m_dir.filePath(QStringLiteral("stderr.txt"));
        std::fflush(stderr);
        const int terminal = dup(STDERR_FILENO);
        const int file = open(caught.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(terminal >= 0 && file >= 0);
        dup2(file, STDERR_FILENO);
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        std::fflush(stderr);
        dup2(terminal, STDERR_FILENO);
        close(file);
        close(terminal);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(QString::fromLocal8Bit(fileBytes(caught)), QString());

        QLoggingCategory::setFilterRules(QStringLiteral("orvanta.decoder.debug=true"));
        g_decoderLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(catchDecoderLines);
        ZuImageFile::load(path, image);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(!g_decoderLines.filter(QStringLiteral("unknown tag")).isEmpty(), qPrintable(g_decoderLines.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestDecoderWarnings)
#include "tst_DecoderWarnings.moc"
