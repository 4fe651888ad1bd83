/*
 * Writes and reads real files through ZuImageFile in one temporary folder and checks that pixels,
 * format, resolution and XMP packet come back. Rows and channels are also checked against Qt's
 * codecs, and damaged files are either put together by hand or cut from good ones. The failure
 * tests compare folder listings, and for a full disk the old file's bytes, from before and after
 * the save, since a failed save must change nothing. All tests share the temporary folder, so
 * tests that list a folder use a subfolder for each row.
 */
#include "ZuImageFile.h"

#include "ZuImage.h"
#include "ZuPixwright.h"
#include "support/ImagePattern.h"
#include "FileSizeLimit.h"

#include <QImageReader>
#include <QtTest>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

// JPEG_SUBSAMPLING_444 with quality 100, as the still saver passes them.
constexpr int kJpegBestFlags = 0x10000 + 100;

// Contains bytes outside ASCII, a byte order mark and a micro sign in UTF-8, so a codec that
// re-encodes or trims the packet changes it. A hex escape takes in all hex digits that follow,
// which is harmless here because an m and a quote come next.
const QByteArray kXmpPacket =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:ta=\"http://ns.orvanta.example/1.0/\">"
    "<ta:PixelSize>0.5 \xC2\xB5m</ta:PixelSize><ta:Objective>10x</ta:Objective>"
    "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";

// Lists everything below a folder, hidden and system entries included, so that a leftover
// temporary file with a leading dot is seen too.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // QDirIterator promises no order, and two listings are compared as lists.
    entries.sort();
    return entries;
}

// 24-bit BMP header claiming the given size, followed by a few pixels only.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while BMP fields are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 pixelBytes = 0xFFFFFF00u;
    // Raw bytes, because streaming the text with << would put a length in front of it.
    out.writeRawData("BM", 2);
    // The pixels start at byte 54, behind a 14-byte file header and a 40-byte information header.
    // The file size given is the true one, 70 bytes, whatever the dimensions claim.
    out << quint32(54 + 16) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << pixelBytes << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    // The stream writes straight into the array, so more bytes can be appended once it is done.
    bytes.append(16, '\x7f');
    return bytes;
}

// A black image with a red block at the top left and a blue block at the bottom right.
ZuImage markedImage()
{
    ZuImage image(37, 23, 3, ZuImage::Depth8);
    image.setQRoi(QRect(0, 0, 8, 8));
    image.fillColor(1.0f, 0.0f, 0.0f, true);
    // Columns 29 to 36 and rows 15 to 22 end exactly at the bottom right corner. With different
    // colours in opposite corners, a flip in either direction or swapped channels changes what is
    // seen at a block.
    image.setQRoi(QRect(29, 15, 8, 8));
    image.fillColor(0.0f, 0.0f, 1.0f, true);
    image.resetRoi();
    return image;
}

// Noise, which no encoder can shrink much: files of a predictable, large size.
ZuImage noiseImage(int width, int height)
{
    ZuImage image(width, height, 3, ZuImage::Depth8);
    // The fixed seed gives the same picture on each call. The full disk test needs that to keep
    // the file size steady from run to run.
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y) {
        // Only width * 3 bytes of a row are written; padding at the end of the row is left alone.
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < width * 3; ++x)
            row[x] = uchar(random.bounded(256));
    }
    return image;
}

} // namespace

class TestZuImageFile : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    // Creates missing parents as well, since the names contain a slash. A folder that exists is
    // accepted but not emptied, so each row has to pass a name of its own.
    QString freshFolder(const QString& name)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        return folder;
    }

    // An empty string reports failure. The file is closed, and so flushed, when the function
    // returns, before the caller opens it by name.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

    // An empty array stands for a failed save or open, and the caller has to check for it before
    // cutting the bytes.
    QByteArray savedFileBytes(const QString& suffix)
    {
        const QString path = m_dir.filePath(QStringLiteral("whole.") + suffix);
        if (ZuImageFile::save(ImagePattern::make(37, 23, 3, ZuImage::Depth8), path).isError())
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // When this fails, QtTest skips all tests, so none of them writes to a path built from a
    // missing folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        // What the file can hold differs from what was saved: BMP and JPEG reduce 16 bits to 8,
        // and JPEG drops alpha. The last column is the largest difference allowed for a sample, 0
        // where nothing may be lost.
        QTest::addColumn<int>("backChannels");
        QTest::addColumn<int>("backDepth");
        QTest::addColumn<int>("tolerance");
        for (const char* suffix : {"png", "tif"}) {
            for (int channels : {1, 3, 4}) {
                for (int depth : {8, 16})
                    QTest::addRow("%s %d channels %d bits", suffix, channels, depth)
                        << suffix << channels << depth << channels << depth << 0;
            }
        }
        QTest::newRow("bmp grey") << "bmp" << 1 << 8 << 1 << 8 << 0;
        QTest::newRow("bmp rgb") << "bmp" << 3 << 8 << 3 << 8 << 0;
        QTest::newRow("bmp rgba") << "bmp" << 4 << 8 << 4 << 8 << 0;
        QTest::newRow("bmp rgb 16 bits reduced") << "bmp" << 3 << 16 << 3 << 8 << 0;
        // JPEG at quality 100 without subsampling: a smooth image comes back within 2.
        QTest::newRow("jpg grey") << "jpg" << 1 << 8 << 1 << 8 << 2;
        QTest::newRow("jpg rgb") << "jpg" << 3 << 8 << 3 << 8 << 2;
        QTest::newRow("jpg rgba loses alpha") << "jpeg" << 4 << 8 << 3 << 8 << 2;
        QTest::newRow("jpg rgb 16 bits reduced") << "jpg" << 3 << 16 << 3 << 8 << 2;
    }

    void roundTrip()
    {
        QFETCH(QString, suffix);
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(int, backChannels);
        QFETCH(int, backDepth);
        QFETCH(int, tolerance);

        const ZuImage original = ImagePattern::make(37, 23, channels, ZuImage::BitDepth(depth));
        // One folder for each row, named after it, so the listing below can demand that the saved
        // file is the only entry.
        const QString folder = freshFolder(QStringLiteral("roundtrip/%1").arg(QTest::currentDataTag()));
        const QString path = folder + QStringLiteral("/image.") + suffix;
        ZuImageFile::SaveOptions options;
        // The prefix covers both jpg and jpeg. The flags mean something for JPEG only, so other
        // formats get 0.
        options.saveFlags = suffix.startsWith(QLatin1String("jp")) ? kJpegBestFlags : 0;
        const ZuAppStatus saved = ZuImageFile::save(original, path, options);
        QVERIFY2(saved.isOk(), qPrintable(saved.fullStatusMsg()));
        // Written in place under its own name, nothing else left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("image.") + suffix});

        ZuImage loaded;
        ZuImageFileInfo info;
        const ZuAppStatus status = ZuImageFile::load(path, loaded, &info);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(info.format, ZuImage::findImageFormat(path));

        // Built from the original with the library's own conversions, so the check covers the
        // codec and does not depend on how a conversion rounds.
        ZuImage expected = original;
        QVERIFY(ZuPixwright::getInstance()->convertBitDepth(expected, ZuImage::BitDepth(backDepth)).isOk());
        QVERIFY(ZuPixwright::getInstance()->convertChannels(expected, backChannels).isOk());
        QCOMPARE(loaded.getSize(), QSize(37, 23));
        QCOMPARE(loaded.getChannelNum(), backChannels);
        QCOMPARE(int(loaded.getBitDepth()), backDepth);
        const int difference = ImagePattern::maxDifference(loaded, expected);
        // The lower bound matters: a negative result would otherwise pass as being within the
        // tolerance.
        QVERIFY2(difference >= 0 && difference <= tolerance, qPrintable(QString::number(difference)));
    }

    // Checked against Qt's own codecs, so that a mistake made alike by our writer and our
    // reader (rows or channels the wrong way round) cannot hide in a round trip.
    void orientationAndChannelOrder_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("writtenHere");
        const QList<QByteArray> qtFormats = QImageReader::supportedImageFormats();
        for (const char* suffix : {"png", "bmp", "jpg", "tif"}) {
            // Qt reads some formats through plugins that may not be installed; without one there
            // is nothing to compare with, and the format gets no rows.
            if (!qtFormats.contains(suffix))
                continue;
            QTest::addRow("%s written here", suffix) << suffix << true;
            QTest::addRow("%s read here", suffix) << suffix << false;
        }
    }

    void orientationAndChannelOrder()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, writtenHere);
        const QString path = m_dir.filePath(QStringLiteral("marked_%1.%2").arg(writtenHere).arg(suffix));
        const ZuImage marked = markedImage();
        ZuImageFile::SaveOptions options;
        options.saveFlags = suffix == QLatin1String("jpg") ? kJpegBestFlags : 0;

        QImage seen;
        // One direction is tested at a time: our writer with Qt as the reader, or Qt as the writer
        // with our reader. Either way seen holds what came out.
        if (writtenHere) {
            QVERIFY(ZuImageFile::save(marked, path, options).isOk());
            QVERIFY(seen.load(path));
        } else {
            QVERIFY(marked.getQImage().save(path, nullptr, 100));
            ZuImage loaded;
            const ZuAppStatus status = ZuImageFile::load(path, loaded);
            QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
            seen = loaded.getQImage();
        }
        QCOMPARE(seen.size(), QSize(37, 23));
        // The points lie well inside the blocks and the black middle, away from edges where JPEG
        // smears colours. The wide limits below leave room for that loss.
        const QColor topLeft = seen.pixelColor(3, 3);
        const QColor bottomRight = seen.pixelColor(33, 19);
        const QColor middle = seen.pixelColor(18, 11);
        // A vertical or horizontal flip would put black here and a half turn would put blue, as
        // would exchanged red and blue channels.
        QVERIFY2(topLeft.red() > 200 && topLeft.green() < 50 && topLeft.blue() < 50, qPrintable(topLeft.name()));
        QVERIFY2(bottomRight.blue() > 200 && bottomRight.red() < 50 && bottomRight.green() < 50,
                 qPrintable(bottomRight.name()));
        QVERIFY2(middle.red() < 20 && middle.green() < 20 && middle.blue() < 20, qPrintable(middle.name()));
    }

    void xmpPacketSurvives_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("held");
        QTest::newRow("jpg") << "jpg" << true;
        QTest::newRow("png") << "png" << true;
        QTest::newRow("tif") << "tif" << true;
        // A packet given for a format without room for it is no error: the save succeeds and
        // loading gives an empty packet.
        QTest::newRow("bmp holds none") << "bmp" << false;
    }

    void xmpPacketSurvives()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, held);
        const QString path = m_dir.filePath(QStringLiteral("xmp.") + suffix);
        ZuImageFile::SaveOptions options;
        options.xmpPacket = kXmpPacket;
        QVERIFY(ZuImageFile::save(ImagePattern::make(37, 23, 3, ZuImage::Depth8), path, options).isOk());

        ZuImage loaded;
        ZuImageFileInfo info;
        QVERIFY(ZuImageFile::load(path, loaded, &info).isOk());
        // Compared byte for byte, wrapper included, so neither padding nor a changed end marker is
        // accepted.
        QCOMPARE(info.xmpPacket, held ? kXmpPacket : QByteArray());
        QVERIFY(!loaded.isNull());
    }

    void dotsPerMetreSurvive_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("dotsPerMeterX");
        QTest::addColumn<int>("dotsPerMeterY");
        QTest::addColumn<int>("tolerance");
        // JPEG keeps whole dots per inch, TIFF a rational per inch: a rounding of up to half
        // an inch's worth on the way back.
        for (const char* suffix : {"png", "bmp", "tif", "jpg"}) {
            // One dot per inch is 39.37 dots per metre, so rounding to whole dots per inch is off
            // by at most 19.7, which 20 covers. For example, 3779 is 95.99 per inch, is stored as
            // 96 and comes back near 3779.5.
            const int tolerance = (qstrcmp(suffix, "jpg") == 0 || qstrcmp(suffix, "tif") == 0) ? 20 : 0;
            QTest::addRow("%s uncalibrated 96 dpi", suffix) << suffix << 3779 << 3779 << tolerance;
            // 2000000 dots per metre are 50800 per inch, which still fits the 16-bit density field
            // of a JPEG file.
            QTest::addRow("%s 0.5 um per pixel", suffix) << suffix << 2000000 << 2000000 << tolerance;
            // Different values per axis reveal a writer or reader that exchanges X and Y or uses
            // one for both.
            QTest::addRow("%s unequal axes", suffix) << suffix << 1000000 << 500000 << tolerance;
        }
    }

    void dotsPerMetreSurvive()
    {
        QFETCH(QString, suffix);
        QFETCH(int, dotsPerMeterX);
        QFETCH(int, dotsPerMeterY);
        QFETCH(int, tolerance);
        const QString path = m_dir.filePath(QStringLiteral("dpm_%1.%2").arg(dotsPerMeterY).arg(suffix));
        ZuImageFile::SaveOptions options;
        options.dotsPerMeterX = dotsPerMeterX;
        options.dotsPerMeterY = dotsPerMeterY;
        QVERIFY(ZuImageFile::save(ImagePattern::make(37, 23, 1, ZuImage::Depth8), path, options).isOk());

        ZuImage loaded;
        ZuImageFileInfo info;
        QVERIFY(ZuImageFile::load(path, loaded, &info).isOk());
        QVERIFY2(qAbs(info.dotsPerMeterX - dotsPerMeterX) <= tolerance, qPrintable(QString::number(info.dotsPerMeterX)));
        QVERIFY2(qAbs(info.dotsPerMeterY - dotsPerMeterY) <= tolerance, qPrintable(QString::number(info.dotsPerMeterY)));
    }

    void badFilesGiveErrors_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        // Tells the kinds of failure apart: no image at all, an image of a format that is not
        // read, a damaged file, or a size that is refused. Any error status alone would not show
        // that the right check fired.
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("empty file") << "png" << QByteArray() << "not an image";
        QTest::newRow("text file") << "png" << QByteArray("This is a list of objectives, not a picture.\n")
                                   << "not an image";
        QTest::newRow("image in a format not read here")
            << "ppm" << QByteArray("P6\n2 2\n255\n") + QByteArray(12, '\x40') << "cannot be read";
        QTest::newRow("png signature then noise")
            << "png" << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, '\x5a') << "malformed or truncated";
        for (const char* suffix : {"png", "jpg", "tif", "bmp"}) {
            const QByteArray whole = savedFileBytes(QLatin1String(suffix));
            QVERIFY(!whole.isEmpty());
            QTest::addRow("%s cut in half", suffix) << suffix << whole.left(whole.size() / 2)
                                                    << "malformed or truncated";
            // Decoders often return a picture when just the end is missing. Here even one lost
            // byte has to count as damage.
            QTest::addRow("%s missing its last byte", suffix)
                << suffix << whole.left(whole.size() - 1) << "malformed or truncated";
        }
        // At three bytes a pixel this claims 120 GB, and the next row 9 GB, more than 32 bits can
        // count. Only 16 bytes of pixels follow, so the message must be the refusal of the size
        // and not the truncation that reading on would find.
        QTest::newRow("bmp claiming 200000 x 200000") << "bmp" << bmpHeader(200000, 200000) << "refused";
        QTest::newRow("bmp claiming 100000 x 30000") << "bmp" << bmpHeader(100000, 30000) << "refused";
    }

    void badFilesGiveErrors()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, messagePart);
        const QString path = writeBytes(QStringLiteral("bad.") + suffix, bytes);
        QVERIFY(!path.isEmpty());

        const ZuImage before = ImagePattern::make(5, 4, 3, ZuImage::Depth8);
        // Starts with known pixels rather than empty, so a load that clears or partly fills the
        // image before failing is noticed.
        ZuImage image = before;
        const ZuAppStatus status = ZuImageFile::load(path, image);
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QString("ZuImageFile::load"));
        QVERIFY2(status.getMessage().contains(messagePart), qPrintable(status.getMessage()));
        // The image is left as it was.
        QCOMPARE(ImagePattern::maxDifference(image, before), 0);
        QVERIFY(image.loadImage(path).isError());
    }

    void failedSaveLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("missing folder") << "missing/image.png" << false;
        QTest::newRow("target is a folder") << "image.tif" << false;
        QTest::newRow("unknown format") << "image.unknownformat" << false;
        QTest::newRow("read-only folder") << "image.jpg" << true;
    }

    void failedSaveLeavesNothingBehind()
    {
        QFETCH(QString, target);
        QFETCH(bool, readOnlyFolder);
        // The super-user may write to a read-only folder, so the save would succeed and the test
        // would fail for no fault of the code.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("Folder permissions do not bind the super-user");
        const QString folder = freshFolder(QStringLiteral("failed/%1").arg(QTest::currentDataTag()));
        const QString path = folder + QLatin1Char('/') + target;
        // A folder takes the place of the image file. It has to be made before the listing below,
        // which would otherwise report it as left behind.
        if (QTest::currentDataTag() == QByteArray("target is a folder"))
            QVERIFY(QDir().mkpath(path));
        // Read and execute still allow the folder to be listed and entered, while no file can be
        // created in it.
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const QStringList before = entriesBelow(folder);

        const ZuAppStatus status = ZuImageFile::save(ImagePattern::make(37, 23, 3, ZuImage::Depth8), path);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(status.isError());
        QVERIFY(status.getSource().startsWith(QLatin1String("ZuImageFile::")));
        // Equal listings rule out both a partial image and a temporary file, and show that no
        // missing folder was created on the way.
        QCOMPARE(entriesBelow(folder), before);
        QVERIFY(!ZuImage(4, 4, 1, ZuImage::Depth8).saveImage(path));
        QCOMPARE(entriesBelow(folder), before);
    }

    // The disk fills while a still is written, also in its last 16 KiB: the error is reported and
    // the file it replaces stays as it was, with nothing else beside it.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("suffix");
        // How many bytes of the complete file do not fit; -1 stands for a disk with no room at
        // all.
        QTest::addColumn<int>("bytesShort");
        QTest::newRow("tif, full at once") << "tif" << -1;
        // The last bytes may wait in a buffer until the file is flushed or closed, so the error
        // can appear there and not in a write. A saver that ignores it would report success for a
        // cut file.
        QTest::newRow("tif, last 16 KiB") << "tif" << 16 * 1024;
        QTest::newRow("tif, last bytes") << "tif" << 100;
        QTest::newRow("png, last bytes") << "png" << 100;
        QTest::newRow("jpg, last 16 KiB") << "jpg" << 16 * 1024;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, suffix);
        QFETCH(int, bytesShort);
        const ZuImage image = noiseImage(320, 240);
        const QString folder = freshFolder(QStringLiteral("full/%1").arg(QTest::currentDataTag()));
        const QString path = folder + QStringLiteral("/still.") + suffix;
        // Saved once without a limit to learn the full size, from which the limit is worked out.
        // That relies on the same image giving a file of the same size the second time.
        QVERIFY(ZuImageFile::save(image, path).isOk());
        QFile whole(path);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray complete = whole.readAll();
        whole.close();
        // Makes sure that the limit stays above zero with up to 16 KiB missing, and that a good
        // part of the file is written before the disk is full.
        QVERIFY(complete.size() > 2 * 16 * 1024);
        // The file it replaces: a smaller image of the same format.
        QVERIFY(ZuImageFile::save(ImagePattern::make(8, 8, 3, ZuImage::Depth8), path).isOk());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // These bytes must be found unchanged after the failed save. They come from another
        // picture, so a partly written new file cannot be mistaken for them.
        const QByteArray old = whole.readAll();
        whole.close();

        ZuAppStatus status;
        {
            // The limit holds for this block only, so reading the file back and reporting a result
            // happen without it. A complete file of 200000 bytes that is to be 100 short would get
            // a limit of 199900.
            const FileSizeLimit limit {rlim_t(bytesShort < 0 ? 0 : complete.size() - bytesShort)};
            status = ZuImageFile::save(image, path);
        }
        QVERIFY(status.isError());
        // The message has to name the file asked for, even if another name was in use while
        // writing.
        QVERIFY2(status.getMessage().contains(path), qPrintable(status.getMessage()));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QCOMPARE(whole.readAll(), old);
        // Hidden files are listed too, since a temporary file beside the target could have a
        // leading dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("still.") + suffix});
    }

    void reducedWhileDecoded_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("minSide");
        QTest::addColumn<QSize>("size");
        // minSide is measured on the longer side: halving 64 by 48 gives 32 by 24, which is
        // accepted although 24 is below 32.
        QTest::newRow("JPEG halved") << "jpg" << 32 << QSize(32, 24);
        QTest::newRow("JPEG to an eighth") << "jpg" << 8 << QSize(8, 6);
        // Halving would leave 32, one less than asked for, so the picture is loaded whole and the
        // result may be larger than minSide.
        QTest::newRow("JPEG not reduced below the side asked for") << "jpg" << 33 << QSize(64, 48);
        // Loading with a minimum side is a permission to reduce, not a promise: the PNG comes back
        // at full size.
        QTest::newRow("PNG whole") << "png" << 32 << QSize(64, 48);
    }

    void reducedWhileDecoded()
    {
        QFETCH(QString, suffix);
        QFETCH(int, minSide);
        QFETCH(QSize, size);
        const QString path = m_dir.filePath(QStringLiteral("reduced.") + suffix);
        ZuImage grey(64, 48, 3, ZuImage::Depth8);
        grey.fillColor(0.5f, 0.5f, 0.5f);
        QVERIFY(ZuImageFile::save(grey, path).isOk());
        ZuImage loaded;
        QVERIFY(ZuImageFile::loadReduced(path, loaded, minSide).isOk());
        QCOMPARE(loaded.getSize(), size);
        float red = 0, green = 0, blue = 0;
        QVERIFY(loaded.getDataAt(size.width() / 2, size.height() / 2, red, green, blue));
        // About five levels of 255, which leaves room for JPEG loss on a uniform grey.
        QVERIFY(qAbs(red - 0.5f) < 0.02f);
    }

    // Tiles are written side by side: the format of each is looked up on its own thread.
    void findImageFormatFromManyThreads()
    {
        const QStringList names{"a.jpg", "b.png", "c.tif", "d.bmp", "e.jpeg", "f.tiff"};
        // Worked out on this thread before any other starts, as the reference for what the threads
        // find.
        QVector<int> expected;
        for (const QString& name : names)
            expected << ZuImageFile::findImageFormat(name);
        // The threads only count mismatches, and the comparison that can end the test is made here
        // after the last of them has finished.
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop goes on changing it while the thread runs.
            // The rest is captured by reference, which holds because all threads are joined before
            // the function returns.
            threads.emplace_back([&, t] {
                for (int i = 0; i < 20000; ++i) {
                    // The offset t makes threads at the same step ask for different names, so a
                    // result kept in shared memory by one would show up as wrong in another.
                    const int n = (i + t) % names.size();
                    if (ZuImageFile::findImageFormat(names[n]) != expected[n])
                        ++wrong;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
    }

    void findImageFormat_data()
    {
        QTest::addColumn<QString>("path");
        // The numbers are spelled out rather than taken from constants, so a change to them is
        // noticed. -1 means that no format was found.
        QTest::addColumn<int>("format");
        QTest::newRow("bmp") << "/data/a.bmp" << 0;
        QTest::newRow("jpg") << "a.jpg" << 2;
        QTest::newRow("JPEG upper case") << "a.JPEG" << 2;
        QTest::newRow("png") << "shots/a.png" << 13;
        QTest::newRow("tif") << "a.tif" << 18;
        QTest::newRow("tiff") << "a.tiff" << 18;
        QTest::newRow("no suffix") << "image" << -1;
        // The suffix belongs to the file name alone; the dot in v1.2 must not make 2/image a
        // suffix.
        QTest::newRow("dots in the folder only") << "/data/v1.2/image" << -1;
        QTest::newRow("unknown suffix") << "a.unknownformat" << -1;
    }

    void findImageFormat()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        QCOMPARE(ZuImage::findImageFormat(path), format);
    }
};

QTEST_GUILESS_MAIN(TestZuImageFile)
#include "tst_ZuImageFile.moc"
