#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include "support/BmpFixtures.h"
#include "support/ImageFileFixtures.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

// BMPs as ordinary writers make them are read: RLE8 and RLE4 (a common converter's "-compress RLE
// BMP3:"), and the version 4 and 5 headers (its default, with or without bit fields such as
// RGB565), which FreeImage's reader refused as malformed ("Invalid file format", "Error
// encountered while decoding RLE8 BMP data"). A BMP of a kind the program does not read is named
// as such, never as malformed; an RLE stream whose runs go beyond their row is refused, where
// FreeImage showed it. The files are written byte by byte here, as those writers lay them out.

using namespace BmpFixtures;
using namespace ImageFileFixtures;

namespace {

// 256 colours none of which is grey.
QVector<quint32> colourPalette(int entries)
{
    QVector<quint32> palette;
    for (int i = 0; i < entries; ++i)
        palette << (quint32(i) | quint32(255 - i) << 8 | quint32((i * 7) & 0xFF) << 16);
    return palette;
}

// The picture of palette indices, row 0 at the top: runs of one value beside values that change
// from pixel to pixel, as a drawing with text would be.
QVector<QVector<uchar>> indexPicture(int width, int height, int colours)
{
    QVector<QVector<uchar>> rows(height, QVector<uchar>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rows[y][x] = uchar((x < width / 2 ? x / 16 + y : x * 7 + y * 3) % colours);
    }
    return rows;
}

// The colour picture the indices show through the palette.
ZuImage shownThrough(const QVector<QVector<uchar>>& rows, const QVector<quint32>& palette)
{
    ZuImage image(rows.first().size(), rows.size(), 3, ZuImage::Depth8);
    for (int y = 0; y < rows.size(); ++y) {
        uchar* line = image.getScanLine(y);
        for (int x = 0; x < rows[y].size(); ++x) {
            const quint32 colour = palette.at(rows[y][x]);
            line[3 * x] = uchar(colour >> 16);
            line[3 * x + 1] = uchar(colour >> 8);
            line[3 * x + 2] = uchar(colour);
        }
    }
    return image;
}

// An RLE stream as writers make it, bottom row first: a run of two or more equal values as one
// pair, three or more that differ as they are (padded to a word), an end of line after each row
// and an end of the image. RLE4 packs two pixels a byte, and a run alternates two values.
QByteArray runLengths(const QVector<QVector<uchar>>& rows, bool rle4)
{
    QByteArray stream;
    for (int y = rows.size() - 1; y >= 0; --y) {
        const QVector<uchar>& row = rows[y];
        int x = 0;
        while (x < row.size()) {
            int run = 1;
            while (x + run < row.size() && run < 255 && row[x + run] == row[x])
                ++run;
            if (run >= 2) {
                stream += char(run);
                stream += char(rle4 ? (row[x] << 4 | row[x]) : row[x]);
                x += run;
                continue;
            }
            int literal = 1;
            while (x + literal < row.size() && literal < 254
                   && (x + literal + 1 >= row.size() || row[x + literal] != row[x + literal + 1]))
                ++literal;
            if (literal < 3) {
                stream += char(1);
                stream += char(rle4 ? row[x] << 4 : row[x]);
                ++x;
                continue;
            }
            stream += '\0';
            stream += char(literal);
            QByteArray values;
            for (int i = 0; i < literal; ++i) {
                if (!rle4)
                    values += char(row[x + i]);
                else if (i % 2 == 0)
                    values += char(row[x + i] << 4);
                else
                    values[values.size() - 1] = char(values.at(values.size() - 1) | row[x + i]);
            }
            if (values.size() % 2)
                values += '\0';
            stream += values;
            x += literal;
        }
        stream += QByteArray("\0\0", 2);
    }
    return stream + QByteArray("\0\1", 2);
}

Bmp runLengthBmp(int headerBytes, bool rle4, int width, int height)
{
    const int colours = rle4 ? 16 : 256;
    Bmp bmp;
    bmp.headerBytes = headerBytes;
    bmp.width = width;
    bmp.height = height;
    bmp.bitsPerPixel = rle4 ? 4 : 8;
    bmp.compression = rle4 ? kRle4 : kRle8;
    bmp.palette = colourPalette(colours);
    bmp.pixels = runLengths(indexPicture(width, height, colours), rle4);
    return bmp;
}

ZuImage runLengthPicture(bool rle4, int width, int height)
{
    const int colours = rle4 ? 16 : 256;
    return shownThrough(indexPicture(width, height, colours), colourPalette(colours));
}

// Each row padded to a whole number of words.
QByteArray storedRows(const QVector<QByteArray>& bottomUpRows)
{
    QByteArray pixels;
    for (QByteArray row : bottomUpRows) {
        while (row.size() % 4)
            row += '\0';
        pixels += row;
    }
    return pixels;
}

// A 5 x 3 picture in RGB565 bit fields, and what it shows: each sample scaled from its bits.
Bmp rgb565Bmp(ZuImage& shown)
{
    Bmp bmp;
    bmp.headerBytes = 124;
    bmp.width = 5;
    bmp.height = 3;
    bmp.bitsPerPixel = 16;
    bmp.compression = kBitFields;
    bmp.masks = {0xF800, 0x07E0, 0x001F, 0};
    shown = ZuImage(5, 3, 3, ZuImage::Depth8);
    QVector<QByteArray> rows;
    for (int y = 2; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < 5; ++x) {
            const quint16 red = quint16((x * 7 + y) % 32);
            const quint16 green = quint16((x * 13 + y * 5) % 64);
            const quint16 blue = quint16((31 - x * 3 - y) % 32);
            putLe16(row, quint16(red << 11 | green << 5 | blue));
            uchar* pixel = shown.getScanLine(y) + 3 * x;
            pixel[0] = uchar((red * 255 + 15) / 31);
            pixel[1] = uchar((green * 255 + 31) / 63);
            pixel[2] = uchar((blue * 255 + 15) / 31);
        }
        rows << row;
    }
    bmp.pixels = storedRows(rows);
    return bmp;
}

// A 3 x 2 picture of colour and alpha in a version 4 header's bit fields (alpha first in each
// word, as writers of 32-bit BMPs put it).
Bmp alphaBmp(ZuImage& shown)
{
    Bmp bmp;
    bmp.headerBytes = 108;
    bmp.width = 3;
    bmp.height = 2;
    bmp.bitsPerPixel = 32;
    bmp.compression = kBitFields;
    bmp.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    shown = ZuImage(3, 2, 4, ZuImage::Depth8);
    QVector<QByteArray> rows;
    for (int y = 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < 3; ++x) {
            const uchar rgba[4] = {uchar(40 * x + y), uchar(200 - 30 * x), uchar(17 * y + 3), uchar(x * 100 + y)};
            putLe32(row, quint32(rgba[3]) << 24 | quint32(rgba[0]) << 16 | quint32(rgba[1]) << 8 | rgba[2]);
            std::memcpy(shown.getScanLine(y) + 4 * x, rgba, 4);
        }
        rows << row;
    }
    bmp.pixels = storedRows(rows);
    return bmp;
}

// A 4 x 3 colour picture of 24 bits in a version 5 header, as the common converter writes one.
Bmp colourBmp(ZuImage& shown)
{
    Bmp bmp;
    bmp.headerBytes = 124;
    bmp.width = 4;
    bmp.height = 3;
    bmp.bitsPerPixel = 24;
    shown = ZuImage(4, 3, 3, ZuImage::Depth8);
    QVector<QByteArray> rows;
    for (int y = 2; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < 4; ++x) {
            const uchar rgb[3] = {uchar(60 * x), uchar(90 * y), uchar(255 - 20 * x - y)};
            row += char(rgb[2]);
            row += char(rgb[1]);
            row += char(rgb[0]);
            std::memcpy(shown.getScanLine(y) + 3 * x, rgb, 3);
        }
        rows << row;
    }
    bmp.pixels = storedRows(rows);
    return bmp;
}

// A 10 x 2 grey picture of 8 bits stored top-down (a negative height), its palette the 256 greys.
Bmp topDownGreyBmp(ZuImage& shown)
{
    Bmp bmp;
    bmp.width = 10;
    bmp.height = -2;
    bmp.bitsPerPixel = 8;
    for (int i = 0; i < 256; ++i)
        bmp.palette << quint32(i * 0x010101);
    shown = ZuImage(10, 2, 1, ZuImage::Depth8);
    QVector<QByteArray> rows;
    for (int y = 0; y < 2; ++y) {
        QByteArray row;
        for (int x = 0; x < 10; ++x) {
            row += char(x * 25 + y);
            shown.getScanLine(y)[x] = uchar(x * 25 + y);
        }
        rows << row;
    }
    bmp.pixels = storedRows(rows);
    return bmp;
}

// A 9 x 2 picture of 1 bit in an OS/2 1.x header, its palette of three-byte entries.
Bmp bilevelOs2Bmp(ZuImage& shown)
{
    Bmp bmp;
    bmp.headerBytes = 12;
    bmp.width = 9;
    bmp.height = 2;
    bmp.bitsPerPixel = 1;
    bmp.palette = {0x102030, 0xF0E0D0};
    shown = ZuImage(9, 2, 3, ZuImage::Depth8);
    QVector<QByteArray> rows;
    for (int y = 1; y >= 0; --y) {
        quint16 bits = 0;
        for (int x = 0; x < 9; ++x) {
            const bool set = (x + y) % 3 == 0;
            bits |= quint16(set ? 1 : 0) << (15 - x);
            const quint32 colour = bmp.palette.at(set ? 1 : 0);
            uchar* pixel = shown.getScanLine(y) + 3 * x;
            pixel[0] = uchar(colour >> 16);
            pixel[1] = uchar(colour >> 8);
            pixel[2] = uchar(colour);
        }
        QByteArray row;
        row += char(bits >> 8);
        row += char(bits);
        rows << row;
    }
    bmp.pixels = storedRows(rows);
    return bmp;
}

// A 256 x 10 RLE8 BMP whose every row is two runs of 255 pixels: 510 pixels in rows of 256.
Bmp overrunningBmp()
{
    Bmp bmp = runLengthBmp(40, false, 256, 10);
    bmp.pixels.clear();
    for (int y = 0; y < 10; ++y)
        bmp.pixels += QByteArray("\xFF\x05\xFF\x06\0\0", 6);
    bmp.pixels += QByteArray("\0\1", 2);
    return bmp;
}

bool samePixels(const ZuImage& a, const ZuImage& b)
{
    if (a.getSize() != b.getSize() || a.getChannelNum() != b.getChannelNum() || a.getBitDepth() != b.getBitDepth())
        return false;
    const qint64 rowBytes = qint64(a.getWidth()) * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        if (std::memcmp(a.getScanLine(y), b.getScanLine(y), size_t(rowBytes)) != 0)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(ZuImage)

class TestBmpFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Read where the program reads the kind, named as a kind it does not read otherwise, refused
    // as broken only where the file is; each file made as its writers lay it out.
    void bmpsAreReadOrTrulyNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ZuImage>("shown");
        // "%1" for the file's name; empty where the file is read.
        QTest::addColumn<QString>("refusal");
        const QString notRead = QStringLiteral("%1 is a BMP compressed in a way this program does not read");
        const QString overrun = QStringLiteral("%1 is malformed: its compressed pixels run beyond the rows of its image");
        const auto read = [](const char* name, const Bmp& bmp, const ZuImage& shown) {
            QTest::newRow(name) << bmp.bytes() << shown << QString();
        };
        const auto refused = [](const char* name, const QByteArray& bytes, const QString& refusal) {
            QTest::newRow(name) << bytes << ZuImage() << refusal;
        };
        read("RLE8, 40-byte header", runLengthBmp(40, false, 256, 10), runLengthPicture(false, 256, 10));
        read("RLE8, version 5 header", runLengthBmp(124, false, 301, 7), runLengthPicture(false, 301, 7));
        read("RLE4, 40-byte header", runLengthBmp(40, true, 99, 5), runLengthPicture(true, 99, 5));
        ZuImage shown;
        read("RGB565 bit fields, version 5 header", rgb565Bmp(shown), shown);
        read("24 bits, version 5 header", colourBmp(shown), shown);
        read("colour and alpha bit fields, version 4 header", alphaBmp(shown), shown);
        read("8-bit grey stored top-down", topDownGreyBmp(shown), shown);
        read("1 bit, OS/2 1.x header", bilevelOs2Bmp(shown), shown);

        Bmp inside = colourBmp(shown);
        inside.bitsPerPixel = 0;
        inside.compression = kJpeg;
        inside.pixels = QByteArray("\xFF\xD8\xFF\xD9", 4);
        refused("a JPEG inside", inside.bytes(), notRead);
        inside.compression = kPng;
        inside.pixels = QByteArray("\x89PNG\r\n\x1a\n", 8);
        refused("a PNG inside", inside.bytes(), notRead);
        inside.compression = 11; // CMYK
        refused("CMYK", inside.bytes(), notRead);
        Bmp wide = colourBmp(shown);
        wide.bitsPerPixel = 64;
        refused("64 bits per pixel", wide.bytes(), QStringLiteral("%1 is a BMP of 64 bits per pixel, which this program does "
                                                                  "not read"));

        refused("RLE8 whose runs overrun the row", overrunningBmp().bytes(), overrun);
        Bmp moved = runLengthBmp(40, false, 16, 4);
        moved.pixels = QByteArray("\0\2\4\5\0\1", 6);
        refused("RLE8 moved beyond the rows", moved.bytes(), overrun);
        const QByteArray whole = runLengthBmp(40, false, 256, 10).bytes();
        refused("RLE8 cut short", whole.left(whole.size() - 40), QStringLiteral("%1 is malformed or truncated"));
        Bmp endless = runLengthBmp(40, false, 16, 4);
        endless.pixels = QByteArray("\0\2\0\0", 4).repeated(50000);
        refused("RLE8 that goes on moving nowhere", endless.bytes(),
                QStringLiteral("%1 is refused: its coded pixels take more than the ")
                    + QString::number(4 * 16 * 4 + 8 * 4 + 65536)
                    + QStringLiteral("\u00A0byte(s) that an image of its size can need"));
    }

    void bmpsAreReadOrTrulyNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ZuImage, shown);
        QFETCH(QString, refusal);
        const QString path = writtenFile(m_dir.filePath(QStringLiteral("made.bmp")), bytes);
        QVERIFY(!path.isEmpty());
        ZuImage image;
        ZuImageFileInfo info;
        const ZuAppStatus loaded = ZuImageFile::load(path, image, &info);
        if (!refusal.isEmpty()) {
            QCOMPARE(loaded.getMessage(), refusal.arg(ZuDisplayText::path(path)));
            QVERIFY(image.isNull());
            return;
        }
        QVERIFY2(loaded.isOk(), qPrintable(loaded.getMessage()));
        QCOMPARE(image.getSize(), shown.getSize());
        QCOMPARE(image.getChannelNum(), shown.getChannelNum());
        QVERIFY(samePixels(image, shown));
    }
};

QTEST_GUILESS_MAIN(TestBmpFiles)
#include "tst_BmpFiles.moc"
