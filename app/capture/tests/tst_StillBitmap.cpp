/*
 * Checks that a still survives the trip from camera image to image file and back. Synthetic images
 * with a known colour in each region go through TaStillBitmap, which prepares them, builds a
 * FreeImage bitmap and sets its resolution, and then through ZuImageTools, which writes the file.
 * FreeImage itself loads the result, so the check doesn't lean on the program's own reader.
 * Expected samples come from the same quadrant function that painted the source. Every test writes
 * into one temporary folder shared by the whole run.
 */
#include "TaStillBitmap.h"

#include "ZuImage.h"
#include "ZuImageTools.h"

#include <FreeImage.h>

#include <QtTest>
#include <QTemporaryDir>

namespace {

// Quadrants that tell top from bottom, left from right and red from blue: top left red, top
// right green, bottom blue (grey images: light, middle, dark).
struct Rgb
{
    int r, g, b;
};
// The bottom half wins whatever x is. Halves are integer divisions, so at 37 x 23 the bottom
// starts at row 11 and the right side at column 18.
Rgb quadrant(int x, int y, int width, int height)
{
    if (y >= height / 2)
        return {0, 0, 200};
    return x < width / 2 ? Rgb{220, 0, 0} : Rgb{0, 180, 0};
}

ZuImage makeStill(int width, int height, int channels, int bits)
{
    ZuImage image(width, height, channels, bits == 16 ? ZuImage::Depth16 : ZuImage::Depth8);
    const int scale = bits == 16 ? 257 : 1;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < width; ++x) {
            const Rgb c = quadrant(x, y, width, height);
            const int values[3] = {channels == 1 ? (c.r + c.g + c.b) : c.r, c.g, c.b};
            for (int ch = 0; ch < channels; ++ch) {
                if (bits == 16)
                    reinterpret_cast<quint16*>(row)[x * channels + ch] = quint16(values[ch] * scale);
                else
                    row[x * channels + ch] = uchar(values[ch]);
            }
        }
    }
    return image;
}

// The sample at (x, y) from the top of a loaded bitmap, channel 0 red, 1 green, 2 blue, scaled
// to 8 bits.
int sampleAt(FIBITMAP* bitmap, int x, int y, int channel)
{
    const int height = int(FreeImage_GetHeight(bitmap));
    BYTE* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
    switch (FreeImage_GetImageType(bitmap)) {
    // 65535 / 257 is 255, so 16-bit samples land on the 8-bit range: 56540 gives 220. The division
    // truncates, so 56539 already gives 219.
    case FIT_UINT16: return reinterpret_cast<unsigned short*>(row)[x] / 257;
    case FIT_RGB16: {
        const FIRGB16& p = reinterpret_cast<FIRGB16*>(row)[x];
        return (channel == 0 ? p.red : channel == 1 ? p.green : p.blue) / 257;
    }
    default: break;
    }
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    if (bpp == 8) {
        // An 8-bit pixel is an index when there is a palette. The red entry is enough for grey,
        // where all three entries are equal.
        const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        return palette ? palette[row[x]].rgbRed : row[x];
    }
    const int step = int(bpp / 8);
    // The byte order of colour pixels depends on the platform, so FreeImage's own indices are
    // used. The step of 3 or 4 bytes covers 24 and 32 bits.
    const int index = channel == 0 ? FI_RGBA_RED : channel == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
    return row[x * step + index];
}

} // namespace

class TestStillBitmap : public QObject
{
    Q_OBJECT

private:
    // The leftover check in writesAndReadsBack looks at every file in here, so a test that writes
    // to this folder must keep to names like "still_x.png".
    QTemporaryDir m_dir;
    // Qt Test runs all rows on one object, so the count goes on from row to row and gives each its
    // own file.
    int m_count = 0;

private slots:
    void writesAndReadsBack_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("width");
        for (const char* suffix : {"jpg", "bmp", "png", "tif"}) {
            for (int bits : {8, 16}) {
                // JPEG and BMP are tested at 8 bits only, which leaves 4 rows for each of them and
                // 8 each for PNG and TIFF.
                if (bits == 16 && (QByteArray(suffix) == "jpg" || QByteArray(suffix) == "bmp"))
                    continue;
                for (int channels : {1, 3}) {
                    // 37 RGB pixels take 111 bytes and need padding to a 4-byte boundary; 64 take
                    // 192 and need none. A mix-up of row lengths shows only at the first width.
                    for (int width : {37, 64}) {
                        QTest::addRow("%s %d bits %d channels %d wide", suffix, bits, channels, width)
                            << suffix << bits << channels << width;
                    }
                }
            }
        }
    }
    void writesAndReadsBack()
    {
        QFETCH(QString, suffix);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, width);
        const int height = 23;
        // The source is 8-bit RGB as the camera gives it; the builder makes the file's depth and
        // channels from it, as the saver asks.
        ZuImage image = makeStill(width, height, 3, 8);
        // This changes the image in place and so has to come before build, which takes depth and
        // channels from it.
        QVERIFY(TaStillBitmap::prepare(image, bits, channels == 1).isOk());
        ZuAppStatus status;
        TaBitmapPtr bitmap = TaStillBitmap::build(image, status);
        QVERIFY2(bitmap, qPrintable(status.fullStatusMsg()));
        const QByteArray xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Still id=\"42\"/></x:xmpmeta>";
        const bool withXmp = suffix != "bmp";
        if (withXmp)
            QVERIFY(ZuImageTools::saveMetadata(bitmap.get(), QString::fromUtf8(xmp)));

        const QString path = m_dir.filePath(QStringLiteral("still_%1.%2").arg(m_count++).arg(suffix));
        const int format = ZuImage::findImageFormat(path);
        QVERIFY(ZuImageTools::genericSaver(path, bitmap.get(), TaStillBitmap::saveFlags(format, 3), format));

        TaBitmapPtr loaded(FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), 0));
        QVERIFY(loaded);
        QCOMPARE(int(FreeImage_GetWidth(loaded.get())), width);
        QCOMPARE(int(FreeImage_GetHeight(loaded.get())), height);
        if (bits == 16)
            QCOMPARE(FreeImage_GetImageType(loaded.get()), channels == 1 ? FIT_UINT16 : FIT_RGB16);
        // JPEG is lossy; the other formats must return the exact samples.
        const int tolerance = suffix == "jpg" ? 8 : 0;
        // One probe each for red and green and two for blue, away from the quadrant borders where
        // JPEG blurs. The last is the corner pixel, which a lost final row or column would spoil.
        const QPoint probes[] = {{2, 2}, {width - 3, 2}, {width / 2, height - 3}, {width - 1, height - 1}};
        for (const QPoint& p : probes) {
            const Rgb c = quadrant(p.x(), p.y(), width, height);
            if (channels == 1) {
                // Red 220 gives 65.78, so 66; green 180 gives 106 and blue 200 gives 23. The extra
                // 1 in the comparison allows for another way of rounding.
                const int luma = qRound(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
                QVERIFY2(qAbs(sampleAt(loaded.get(), p.x(), p.y(), 0) - luma) <= tolerance + 1,
                         qPrintable(QStringLiteral("grey at %1,%2").arg(p.x()).arg(p.y())));
            } else {
                const int expected[3] = {c.r, c.g, c.b};
                for (int ch = 0; ch < 3; ++ch)
                    QVERIFY2(qAbs(sampleAt(loaded.get(), p.x(), p.y(), ch) - expected[ch]) <= tolerance,
                             qPrintable(QStringLiteral("channel %1 at %2,%3").arg(ch).arg(p.x()).arg(p.y())));
            }
        }
        if (withXmp) {
            FITAG* tag = nullptr;
            QVERIFY(FreeImage_GetMetadata(FIMD_XMP, loaded.get(), "XMLPacket", &tag));
            // The length comes from the tag, so no terminating zero is needed. The search is for
            // the element alone, as a writer may wrap the packet.
            const QByteArray stored(static_cast<const char*>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
            QVERIFY(stored.contains("<Still id=\"42\"/>"));
        }
        // Nothing but finished stills beside it: the temporary was renamed into place.
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(QRegularExpression("^still_\\w+\\.(jpg|bmp|png|tif)$").match(name).hasMatch(), qPrintable(name));
    }

    void resolutionInTheFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<int>("dotsPerMeter");
        // Dots per metre are 1,000,000 divided by the micrometres per pixel: 0.5 gives 2,000,000
        // and 2.5 gives 400,000. A negative size means no calibration and must give the fixed
        // 3779.
        QTest::newRow("bmp uncalibrated") << "bmp" << -1.0 << 3779;
        QTest::newRow("bmp half micrometre") << "bmp" << 0.5 << 2000000;
        QTest::newRow("png 2.5 micrometres") << "png" << 2.5 << 400000;
    }
    void resolutionInTheFile()
    {
        QFETCH(QString, suffix);
        QFETCH(double, umPerPixel);
        QFETCH(int, dotsPerMeter);
        ZuImage image = makeStill(9, 7, 3, 8);
        ZuAppStatus status;
        TaBitmapPtr bitmap = TaStillBitmap::build(image, status);
        QVERIFY(bitmap);
        // The resolution belongs to the bitmap, so it must be set before the save writes it out.
        TaStillBitmap::setResolution(bitmap.get(), QSizeF(umPerPixel, umPerPixel));
        const QString path = m_dir.filePath(QStringLiteral("still_r.") + suffix);
        const int format = ZuImage::findImageFormat(path);
        QVERIFY(ZuImageTools::genericSaver(path, bitmap.get(), 0, format));
        TaBitmapPtr loaded(FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), 0));
        QVERIFY(loaded);
        QVERIFY(qAbs(int(FreeImage_GetDotsPerMeterX(loaded.get())) - dotsPerMeter) <= 1);
        QVERIFY(qAbs(int(FreeImage_GetDotsPerMeterY(loaded.get())) - dotsPerMeter) <= 1);
    }

    void saveFlags_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("flags");
        // The plus binds tighter than the stream operator, so each row gets one flags value, here
        // 65536 + 80 = 65616.
        QTest::newRow("jpeg low") << int(FIF_JPEG) << 1 << 0x10000 + 80;
        QTest::newRow("jpeg middle") << int(FIF_JPEG) << 2 << 0x10000 + 90;
        QTest::newRow("jpeg high") << int(FIF_JPEG) << 3 << 0x10000 + 100;
        // A quality outside 1 to 3 adds no percentage to the JPEG flag.
        QTest::newRow("jpeg other") << int(FIF_JPEG) << 0 << 0x10000;
        QTest::newRow("tiff") << int(FIF_TIFF) << 3 << 0;
    }
    void saveFlags()
    {
        QFETCH(int, format);
        QFETCH(int, quality);
        QFETCH(int, flags);
        QCOMPARE(TaStillBitmap::saveFlags(format, quality), flags);
    }

    void writeIntoAMissingFolderFailsWithoutLeftovers()
    {
        ZuImage image = makeStill(8, 8, 3, 8);
        ZuAppStatus status;
        TaBitmapPtr bitmap = TaStillBitmap::build(image, status);
        // The bitmap must be good, so that the failure below can come only from the save.
        QVERIFY(bitmap);
        QVERIFY(!ZuImageTools::genericSaver(m_dir.filePath("missing/still.png"), bitmap.get(), 0, FIF_PNG));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("missing")));
    }
};

// No window is needed, so this runs without a display.
QTEST_GUILESS_MAIN(TestStillBitmap)
#include "tst_StillBitmap.moc"
