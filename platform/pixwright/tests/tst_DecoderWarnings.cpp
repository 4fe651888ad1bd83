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
constexpr int kTiffLzw = 0x4000;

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

// Bytes that are no marker before the JPEG's first segment of that marker, as some cameras write
// them: the decoder warns of extraneous bytes and reads on.
QByteArray withBytesBefore(const QByteArray& jpeg, const char* marker)
{
    const int at = jpeg.indexOf(QByteArray(marker, 2));
    return jpeg.left(at) + QByteArray("xyz") + jpeg.mid(at);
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

    // ffmpeg's test picture, 320 x 240, in the format of the name's suffix.
    QString writtenByFfmpeg(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        return run(QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                              QStringLiteral("testsrc=size=320x240"), QStringLiteral("-frames:v"),
                                              QStringLiteral("1"), path})
                   ? path
                   : QString();
    }

    // Qt's picture as vips writes it, with the options given.
    QString writtenByVips(const QString& name, const QString& saver, const QStringList& options)
    {
        const QString source = writtenByQt(QStringLiteral("vips-source.png"));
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
        const QString path = write(QStringLiteral("cut.jpg"), file);
        QVERIFY(!path.isEmpty());
        ZuImage image(3, 2, 3, ZuImage::Depth8);
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QCOMPARE(status.getMessage(), ZuDisplayText::path(path) + QLatin1Char(' ') + refusal);
        QCOMPARE(image.getSize(), QSize(3, 2));
        ZuImage reduced;
        QCOMPARE(ZuImageFile::loadReduced(path, reduced, 100).getMessage(), ZuDisplayText::path(path) + QLatin1Char(' ') + refusal);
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
        QTest::newRow("TIFF, ffmpeg") << writtenByFfmpeg(QStringLiteral("ffmpeg.tif")) << picture;
        QTest::newRow("TIFF, vips, tiled and deflated")
            << writtenByVips(QStringLiteral("vips.tif"), QStringLiteral("tiffsave"),
                             {QStringLiteral("--tile"), QStringLiteral("--compression"), QStringLiteral("deflate")})
            << picture;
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
