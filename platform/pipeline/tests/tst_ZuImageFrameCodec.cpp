/*
 * Round-trip and refusal tests for packing an image or a media record into one ZuStreamFrame and
 * unpacking it again. The tests that encode hand the same frame to decode and compare what comes
 * back with the source, while the header shows which codec was really used and whether an image is
 * present. The refusal tests build their input by hand, as record text or as a frame with a false
 * header, because encode would not produce it. They check the error code and that no partial
 * result is left in the outputs.
 */
#include "ZuImageFrameCodec.h"

#include "FourCC.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuMediaRecordCodec.h"
#include "ZuPipelineError.h"
#include "support/ZuTestImages.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageWriter>
#include <QTransform>
#include <QtTest>
#include <cstring>

namespace {

using ZuTestImages::samePixels;

// Puts params unchanged into a version 1 envelope, so record("{}") gives {"ver":1,"params":{}}.
// Nothing is escaped or checked, which lets a row pass in broken JSON on purpose.
QByteArray record(const QByteArray& params)
{
    return QByteArray("{\"ver\":1,\"params\":") + params + "}";
}

} // namespace

class tst_ZuImageFrameCodec : public QObject
{
    Q_OBJECT
private slots:
    void rawImagesRoundTrip_data();
    void rawImagesRoundTrip();
    void unpaddedRowsAreNotCopied();
    void jpegRoundTripsColourAndGrey();
    void jpegFallsBackToRawForDeepImages();
    void mediaRecordRoundTrips();
    void frameWithoutImageOrRecord();
    void refusesMalformedRecords_data();
    void refusesMalformedRecords();
    void refusesJpegOfAnotherSize();
};

void tst_ZuImageFrameCodec::rawImagesRoundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("depth");
    QTest::newRow("RGB8 full HD") << 1920 << 1080 << 3 << 8;
    // A row holds 641 * 3 = 1923 bytes, an odd number, so rows aligned to an even number of bytes
    // carry padding that must not end up in the picture as pixels.
    QTest::newRow("RGB8 odd width, padded rows") << 641 << 3 << 3 << 8;
    QTest::newRow("grey 8 odd width") << 5 << 7 << 1 << 8;
    QTest::newRow("grey 16") << 33 << 9 << 1 << 16;
    // Four channels of two bytes make 17 * 8 = 136 bytes a row, which covers both the alpha
    // channel and samples wider than one byte.
    QTest::newRow("RGBA 16") << 17 << 4 << 4 << 16;
}

void tst_ZuImageFrameCodec::rawImagesRoundTrip()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(int, depth);
    const auto image = ZuTestImages::pattern(width, height, channels, ZuImage::BitDepth(depth), 0);
    ZuStreamFrame frame;
    QVERIFY(ZuImageFrameCodec::encode(image, nullptr, {}, frame).isOk());
    QCOMPARE(frame.header.codec, ZuFrameHeader::Codec::Raw);
    QCOMPARE(frame.header.timestampUs, image->getTimestampUs());
    // The header has to pass the default limits as well, even for the full HD row with its 1920 *
    // 1080 * 3 = 6220800 bytes of pixels.
    QVERIFY(frame.header.validate(ZuFrameLimits()).isOk());

    std::shared_ptr<ZuImage> decoded;
    std::shared_ptr<ZuMediaInfo> info;
    QVERIFY(ZuImageFrameCodec::decode(frame, decoded, info).isOk());
    QVERIFY(decoded);
    // No media info went in, so decode must report its absence with a null pointer and not with an
    // empty object.
    QVERIFY(!info);
    QVERIFY(samePixels(*image, *decoded));
    QCOMPARE(decoded->getTimestampUs(), image->getTimestampUs());
}

void tst_ZuImageFrameCodec::unpaddedRowsAreNotCopied()
{
    // 64 * 3 = 192 bytes a row is a multiple of every power of two up to 64, so the rows need no
    // padding for such an alignment and can be sent as they lie in memory.
    const auto image = ZuTestImages::pattern(64, 8, 3, ZuImage::Depth8, 0);
    ZuStreamFrame frame;
    QVERIFY(ZuImageFrameCodec::encode(image, nullptr, {}, frame).isOk());
    QVERIFY(frame.pixelOwner);
    // Equal addresses prove that the frame refers to the image's own buffer; comparing contents
    // would also pass for a copy.
    QCOMPARE(reinterpret_cast<const uchar*>(frame.pixels.constData()), image->getData());
    // The frame keeps the pixels alive when the producer lets the image go.
    const QByteArray before(frame.pixels.constData(), frame.pixels.size());
    // The empty image that receives the buffer is a temporary and is gone after this statement.
    // From then on the bytes stay valid only through the frame's pixelOwner.
    image->swapData(*std::make_shared<ZuImage>());
    QCOMPARE(QByteArray(frame.pixels.constData(), frame.pixels.size()), before);
}

void tst_ZuImageFrameCodec::jpegRoundTripsColourAndGrey()
{
    // Grey and colour take the same path, and the channel count must survive it: a grey image may
    // not come back as three equal channels.
    for (int channels : {1, 3}) {
        auto image = std::make_shared<ZuImage>(96, 64, channels, ZuImage::Depth8);
        image->fillColor(0.2f, 0.6f, 0.4f);
        ZuStreamFrame frame;
        ZuImageFrameCodec::Encoding jpeg;
        jpeg.codec = ZuImageFrameCodec::Codec::Jpeg;
        jpeg.jpegQuality = 90;
        QVERIFY(ZuImageFrameCodec::encode(image, nullptr, jpeg, frame).isOk());
        QCOMPARE(frame.header.codec, ZuFrameHeader::Codec::Jpeg);
        // Unpadded pixels take 96 * 64 = 6144 bytes in grey and 18432 in colour. A flat picture
        // compresses far below that, so a larger payload would mean that raw pixels were sent.
        QVERIFY(frame.pixels.size() < image->getByteSize());

        std::shared_ptr<ZuImage> decoded;
        std::shared_ptr<ZuMediaInfo> info;
        QVERIFY(ZuImageFrameCodec::decode(frame, decoded, info).isOk());
        QCOMPARE(decoded->getSize(), image->getSize());
        QCOMPARE(decoded->getChannelNum(), channels);
        float r = 0, g = 0, b = 0, r0 = 0, g0 = 0, b0 = 0;
        QVERIFY(decoded->getDataAt(48, 32, r, g, b, 5));
        QVERIFY(image->getDataAt(48, 32, r0, g0, b0, 5));
        // JPEG is lossy, so the centre pixel is compared with a tolerance of 0.03, about 7 steps
        // of 255. The reference is read back from the source image and not taken from the fill
        // colour, because a grey image cannot hold three different values.
        QVERIFY(qAbs(r - r0) < 0.03f && qAbs(g - g0) < 0.03f && qAbs(b - b0) < 0.03f);
    }
}

// Asking for JPEG is a wish, not a guarantee: with 16 bits per channel encode still succeeds but
// sends raw pixels at full depth. A receiver must therefore go by the codec in the header and not
// by the encoding that was requested.
void tst_ZuImageFrameCodec::jpegFallsBackToRawForDeepImages()
{
    const auto image = ZuTestImages::pattern(16, 16, 3, ZuImage::Depth16, 0);
    ZuStreamFrame frame;
    ZuImageFrameCodec::Encoding jpeg;
    jpeg.codec = ZuImageFrameCodec::Codec::Jpeg;
    QVERIFY(ZuImageFrameCodec::encode(image, nullptr, jpeg, frame).isOk());
    QCOMPARE(frame.header.codec, ZuFrameHeader::Codec::Raw);
    QCOMPARE(frame.header.bitsPerChannel, quint16(16));
}

void tst_ZuImageFrameCodec::mediaRecordRoundTrips()
{
    ZuMediaInfo info = ZuMediaInfo::createVideoInfo(QSize(1920, 1080), 0, 29.97, 2.2, QString(), FourCC::RGB2, 0);
    info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
    // The 10 milliseconds and the UTC setting are there to be lost by a text format that stops at
    // seconds or assumes local time.
    info.setParameter(ZuMediaInfo::ParamCaptureTime, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10), Qt::UTC));
    // The two shear terms differ in sign and the offsets differ from each other, so elements
    // stored in a transposed or shifted order would show up in the comparison.
    info.setParameter(ZuMediaInfo::ParamPixelTransform, QTransform(1, 0.5, 0, -0.5, 1, 0, 10, 20, 1));
    info.setParameter(ZuMediaInfo::ParamSequencePosition, QVariantList{1, 2});
    info.setParameter(ZuMediaInfo::ParamSequenceDimensionNames, QStringList{QStringLiteral("x"), QStringLiteral("t")});
    // The micro sign needs correct UTF-8 handling and the line break needs escaping inside a JSON
    // string.
    info.setParameter(ZuMediaInfo::ParamMediaName, QStringLiteral("Quilve camera snapshot \u00b5m\n"));

    ZuStreamFrame frame;
    QVERIFY(ZuImageFrameCodec::encode(nullptr, &info, {}, frame).isOk());
    QVERIFY(!frame.header.hasImage());
    std::shared_ptr<ZuImage> image;
    std::shared_ptr<ZuMediaInfo> decoded;
    QVERIFY(ZuImageFrameCodec::decode(frame, image, decoded).isOk());
    QVERIFY(!image);
    QVERIFY(decoded);
    // Comparing the ids first catches a parameter that was dropped or added, which the loop over
    // the source's ids could not fully show.
    QCOMPARE(decoded->getParameters().keys(), info.getParameters().keys());
    for (int id : info.getParameters().keys()) {
        // The type is checked apart from the value because QVariant can call numbers of different
        // types equal, such as int 51 and double 51.0.
        QCOMPARE(decoded->getParameter(id).userType(), info.getParameter(id).userType());
        QCOMPARE(decoded->getParameter(id), info.getParameter(id));
    }
    QCOMPARE(decoded->getParameter(ZuMediaInfo::ParamPixelFormat).value<FourCC>(), FourCC::RGB2);
    QVERIFY(!decoded->getId().isEmpty());
}

void tst_ZuImageFrameCodec::frameWithoutImageOrRecord()
{
    ZuStreamFrame frame;
    QVERIFY(ZuImageFrameCodec::encode(nullptr, nullptr, {}, frame).isOk());
    QVERIFY(!frame.header.hasImage());
    QCOMPARE(frame.header.metadataBytes, quint32(0));
    // Both outputs start out filled, so the test shows that decode resets them when the frame
    // carries neither part. Otherwise a caller reusing its pointers would take the previous
    // frame's data for new.
    auto image = std::make_shared<ZuImage>(4, 4, 1, ZuImage::Depth8);
    auto info = std::make_shared<ZuMediaInfo>();
    QVERIFY(ZuImageFrameCodec::decode(frame, image, info).isOk());
    QVERIFY(!image);
    QVERIFY(!info);
}

void tst_ZuImageFrameCodec::refusesMalformedRecords_data()
{
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<int>("code");
    const int malformed = ZuPipelineError::Malformed;
    QTest::newRow("not JSON") << QByteArray("not a record") << malformed;
    // Cutting two characters removes the closing braces of the envelope and of params; the entry
    // for 43 itself is still complete, yet it must not be accepted.
    QTest::newRow("truncated") << record("{\"43\":{\"t\":2,\"v\":51}}").chopped(2) << malformed;
    QTest::newRow("an array") << QByteArray("[1,2]") << malformed;
    QTest::newRow("unknown version") << QByteArray("{\"ver\":2,\"params\":{}}") << malformed;
    QTest::newRow("version as text") << QByteArray("{\"ver\":\"1\",\"params\":{}}") << malformed;
    QTest::newRow("no parameters") << QByteArray("{\"ver\":1}") << malformed;
    QTest::newRow("negative number") << record("{\"-1\":{\"t\":2,\"v\":1}}") << malformed;
    QTest::newRow("number above the range") << record("{\"10000\":{\"t\":2,\"v\":1}}") << malformed;
    // Read as a number this would be 43. Refusing it leaves one spelling for each id, so a
    // duplicate cannot hide behind a second one.
    QTest::newRow("leading zero") << record("{\"043\":{\"t\":2,\"v\":1}}") << malformed;
    QTest::newRow("number with text") << record("{\"4x\":{\"t\":2,\"v\":1}}") << malformed;
    QTest::newRow("key twice") << record("{\"4\":{\"t\":2,\"v\":1},\"4\":{\"t\":2,\"v\":2}}") << malformed;
    // The record is well formed and only its type is unknown, hence Unsupported and not Malformed.
    QTest::newRow("unknown value type") << record("{\"4\":{\"t\":999,\"v\":1}}")
                                        << int(ZuPipelineError::Unsupported);
    // 1e12 is a valid JSON number but lies above 2147483647, the largest int, and may not be cut
    // down to fit.
    QTest::newRow("int out of range") << record("{\"4\":{\"t\":2,\"v\":1e12}}") << malformed;
    // 4294967296 is 2^32, one more than 32 bits can hold; truncated it would silently become 0.
    QTest::newRow("fourcc above 32 bits") << record("{\"30\":{\"fourcc\":4294967296}}") << malformed;
    QTest::newRow("fourcc as text") << record("{\"30\":{\"fourcc\":\"RGB2\"}}") << malformed;
    QTest::newRow("transform of eight") << record("{\"23\":{\"transform\":[1,0,0,0,1,0,0,0]}}") << malformed;
    // Together with the loop this opens 41 arrays and closes none. The expected code is TooLarge,
    // so the depth limit has to strike before the parser notices that the brackets do not match.
    QByteArray deep = "{\"t\":9,\"v\":[";
    for (int i = 0; i < 40; ++i)
        deep += "[";
    QTest::newRow("nested too deep") << record("{\"4\":" + deep + "}}") << int(ZuPipelineError::TooLarge);
}

void tst_ZuImageFrameCodec::refusesMalformedRecords()
{
    QFETCH(QByteArray, metadata);
    QFETCH(int, code);
    ZuMediaInfo info;
    // This one entry stands for what the target held before; its value and the count of 1 are
    // checked after the refusal.
    info.setParameter(ZuMediaInfo::ParamMediaKind, 51);
    const ZuAppStatus status = ZuMediaRecordCodec::decode(metadata.constData(), metadata.size(), info);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), code);
    // A refused record leaves the target as it was.
    QCOMPARE(info.getParameter(ZuMediaInfo::ParamMediaKind), QVariant(51));
    QCOMPARE(info.getParameters().size(), 1);
}

void tst_ZuImageFrameCodec::refusesJpegOfAnotherSize()
{
    // A JPEG of 32 x 32 announced as 16 x 16: the decoder never gets to allocate for it.
    QImage picture(32, 32, QImage::Format_RGB888);
    picture.fill(Qt::darkGreen);
    ZuStreamFrame frame;
    QBuffer buffer(&frame.pixels);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "jpg").write(picture));
    frame.header.width = 16;
    frame.header.height = 16;
    frame.header.channels = 3;
    frame.header.bitsPerChannel = 8;
    frame.header.pixelFormat = ZuImageFrameCodec::pixelFormatOf(3);
    frame.header.codec = ZuFrameHeader::Codec::Jpeg;
    // The payload size is kept truthful, so that the picture's dimensions are what contradicts the
    // header.
    frame.header.payloadBytes = quint32(frame.pixels.size());
    std::shared_ptr<ZuImage> image;
    std::shared_ptr<ZuMediaInfo> info;
    const ZuAppStatus status = ZuImageFrameCodec::decode(frame, image, info);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Malformed));
    QVERIFY(!image);

    // Garbage behind a start-of-image marker is refused the same way.
    frame.pixels = QByteArray("\xff\xd8\xff\xe0 broken");
    frame.header.payloadBytes = quint32(frame.pixels.size());
    QCOMPARE(ZuImageFrameCodec::decode(frame, image, info).getCode(), int(ZuPipelineError::Malformed));
}

QTEST_MAIN(tst_ZuImageFrameCodec)
#include "tst_ZuImageFrameCodec.moc"
