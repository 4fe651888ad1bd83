#include "ZuImageFile.h"

#include "ZuImage.h"
#include "support/ImageFileFixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A file may hold pictures besides its own: a JPEG's EXIF thumbnail, a TIFF's SubIFDs and the
// thumbnail among Photoshop's resources. The decoder decoded them with nested loads that none of
// the checks of the file's own picture saw (30 s for a thumbnail of 2,988 scans that, as a file of
// its own, is refused in a millisecond). The program shows no thumbnail: they are left out of what
// the decoder reads, and the file's own picture and XMP packet come through.

using namespace ImageFileFixtures;

namespace {

// FreeImage's flag for a progressive JPEG.
constexpr int kJpegProgressive = 0x2000;
const QByteArray kPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");

// A 2000 x 2000 grey progressive JPEG of that many scans: a few tens of KB that keep the decoder
// busy for seconds (600 scans: 3 s).
QByteArray costlyJpeg(const QString& scratch, int scans)
{
    ZuImageSaveOptions options;
    options.saveFlags = kJpegProgressive;
    if (ZuImageFile::save(ZuImage(2000, 2000, 1, ZuImage::Depth8), scratch, options).isError())
        return QByteArray();
    return withLastScanRepeated(fileBytes(scratch), scans);
}

// A JPEG marker segment.
QByteArray segment(int marker, const QByteArray& payload)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(0xFF);
    bytes[1] = char(marker);
    qToBigEndian(quint16(payload.size() + 2), bytes.data() + 2);
    return bytes + payload;
}

// An EXIF block whose second directory (IFD1) gives the thumbnail as JPEG data (tags 0x201, 0x202).
QByteArray exifWithThumbnail(const QByteArray& thumbnail)
{
    const quint32 thumbnailDirectory = 8 + 2 + 12 + 4;
    const quint32 thumbnailAt = thumbnailDirectory + 2 + 3 * 12 + 4;
    return QByteArray("Exif\0\0II*\0\x08\0\0\0", 14) + tiffDirectory({{0x112, 3, 1, 1}}, thumbnailDirectory)
           + tiffDirectory({{0x103, 3, 1, 6}, {0x201, 4, 1, thumbnailAt}, {0x202, 4, 1, quint32(thumbnail.size())}})
           + thumbnail;
}

// Photoshop's image resources with the thumbnail resource (1036): a header, then JPEG data.
QByteArray photoshopThumbnail(const QByteArray& jpeg, quint32 side)
{
    QByteArray header(28, '\0');
    const quint32 rowBytes = (side * 24 + 31) / 32 * 4;
    const quint32 fields[] = {1, side, side, rowBytes, rowBytes * side, quint32(jpeg.size())};
    for (int field = 0; field < 6; ++field)
        qToBigEndian(fields[field], header.data() + 4 * field);
    qToBigEndian(quint16(24), header.data() + 24);
    qToBigEndian(quint16(1), header.data() + 26);
    QByteArray resource("8BIM\x04\x0C\0\0", 8);
    QByteArray length(4, '\0');
    qToBigEndian(quint32(header.size() + jpeg.size()), length.data());
    resource += length + header + jpeg;
    if (resource.size() % 2)
        resource += '\0';
    return resource;
}

// A 2 x 2 grey uncompressed TIFF with further entries, whose values (the offset 0 standing for it)
// lie in the data given after the pixels, and the offset of a next directory.
QByteArray tiffWith(QVector<TiffEntry> entries, const QByteArray& data)
{
    const int count = 8 + entries.size();
    const quint32 pixelsAt = tiffDataStart(count);
    const quint32 dataAt = pixelsAt + 4;
    for (TiffEntry& entry : entries)
        entry[3] = entry[3] == 0 ? dataAt : entry[3];
    entries += {{256, 3, 1, 2}, {257, 3, 1, 2}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                {273, 4, 1, pixelsAt}, {277, 3, 1, 1}, {279, 4, 1, 4}};
    return tiffHead(entries) + QByteArray(4, char(0x80)) + data;
}

// The directory of a 1-pixel-wide grey image of that many rows, a strip per row, with its tables,
// to lie at `at` in the file.
QByteArray tallDirectory(quint32 at, quint32 rows)
{
    const quint32 offsetsAt = at + 2 + 8 * 12 + 4;
    const quint32 countsAt = offsetsAt + 4 * rows;
    const quint32 pixelAt = countsAt + 4 * rows;
    QByteArray offset(4, '\0');
    qToLittleEndian(pixelAt, offset.data());
    return tiffDirectory({{256, 4, 1, 1}, {257, 4, 1, rows}, {258, 3, 1, 8}, {259, 3, 1, 1}, {262, 3, 1, 1},
                          {273, 4, rows, offsetsAt}, {278, 4, 1, 1}, {279, 4, rows, countsAt}})
           + offset.repeated(int(rows)) + QByteArray("\x01\0\0\0", 4).repeated(int(rows)) + QByteArray(1, char(0x80));
}

} // namespace

class TestEmbeddedPictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) { return writtenFile(m_dir.filePath(name), bytes); }

    // A 16 x 8 grey JPEG with the XMP packet and, after its first two bytes, the segments given.
    QByteArray jpegWith(const QByteArray& segments)
    {
        ZuImageSaveOptions options;
        options.xmpPacket = kPacket;
        const QString path = m_dir.filePath(QStringLiteral("plain.jpg"));
        if (ZuImageFile::save(ZuImage(16, 8, 1, ZuImage::Depth8), path, options).isError())
            return QByteArray();
        const QByteArray jpeg = fileBytes(path);
        return jpeg.left(2) + segments + jpeg.mid(2);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void embeddedPicturesAreNotDecoded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withPacket");
        const QByteArray thumbnail = costlyJpeg(m_dir.filePath(QStringLiteral("thumbnail.jpg")), 600);
        QVERIFY2(thumbnail.size() < 0xFFFF - 100, qPrintable(QString::number(thumbnail.size())));
        const QByteArray exif = segment(0xE1, exifWithThumbnail(thumbnail));
        QTest::newRow("a JPEG whose EXIF thumbnail has 600 scans") << jpegWith(exif) << "jpg" << QSize(16, 8) << true;
        QTest::newRow("a JPEG of 8 EXIF segments, each with that thumbnail")
            << jpegWith(exif.repeated(8)) << "jpg" << QSize(16, 8) << true;
        const QByteArray resources = photoshopThumbnail(thumbnail, 2000);
        QTest::newRow("a TIFF whose Photoshop resources hold that thumbnail")
            << tiffWith({{34377, 7, quint32(resources.size()), 0}}, resources) << "tif" << QSize(2, 2) << false;
        const quint32 subAt = tiffDataStart(9) + 4;
        QTest::newRow("a TIFF whose SubIFD is 1 x 200,000 in a strip per row")
            << tiffWith({{330, 13, 1, 0}}, tallDirectory(subAt, 200000)) << "tif" << QSize(2, 2) << false;
    }

    void embeddedPicturesAreNotDecoded()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, suffix);
        QFETCH(QSize, size);
        QFETCH(bool, withPacket);
        QVERIFY(!file.isEmpty());
        const QString path = write(QStringLiteral("embedded.") + suffix, file);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        ZuImageFileInfo info;
        const double startMs = threadCpuMs();
        const ZuAppStatus status = ZuImageFile::load(path, image, &info);
        const double cpuMs = threadCpuMs() - startMs;
        qInfo("A file of %.1f KB holding another picture: %.1f ms of CPU (budget 100 ms)", file.size() / 1e3, cpuMs);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getSize(), size);
        if (withPacket)
            QCOMPARE(info.xmpPacket, kPacket);
        // A generous bound for a loaded machine: 1.1 to 24 s while the pictures were decoded.
        QVERIFY2(cpuMs < 100, qPrintable(QString::number(cpuMs)));
    }

    // A pyramid whose smaller levels lie in SubIFDs, as vips writes one, reads as its full picture.
    void pyramidReadsAsItsFullPicture()
    {
        const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
        QVERIFY2(!vips.isEmpty(), "vips (libvips-tools) is missing");
        const QString path = m_dir.filePath(QStringLiteral("pyramid.tif"));
        QProcess process;
        process.start(vips, {QStringLiteral("black"), m_dir.filePath(QStringLiteral("black.v")), QStringLiteral("600"),
                             QStringLiteral("400"), QStringLiteral("--bands"), QStringLiteral("3")});
        QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
        process.start(vips, {QStringLiteral("tiffsave"), m_dir.filePath(QStringLiteral("black.v")), path,
                             QStringLiteral("--tile"), QStringLiteral("--pyramid"), QStringLiteral("--subifd"),
                             QStringLiteral("--compression"), QStringLiteral("deflate")});
        QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
        QVERIFY(fileBytes(path).contains(QByteArray("\x4A\x01", 2)));
        ZuImage image;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getSize(), QSize(600, 400));
    }
};

QTEST_GUILESS_MAIN(TestEmbeddedPictures)
#include "tst_EmbeddedPictures.moc"
