/*
 * Checks a frame decoder against byte streams built in memory, with no socket involved. Good
 * frames go in through feed in chunks of several sizes, or the payload is written straight into
 * the decoder's own buffer, and what comes out is compared with what was encoded. The refusal
 * tests start from one valid small frame, change a header field or some encoded bytes, and expect
 * the Failed state with a given error code. Both paths follow the same cycle: supply bytes while
 * the decoder needs more, then take the ready frame before supplying the next one.
 */
#include "ZuFrameDecoder.h"

#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"
#include "support/ZuTestFrames.h"

#include <QtEndian>
#include <QtTest>
#include <functional>

using HeaderMutation = std::function<void(ZuFrameHeader&)>;
using ByteMutation = std::function<void(QByteArray&)>;
// Qt Test keeps table cells as QVariant, so a std::function type must be declared as a metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(HeaderMutation)
Q_DECLARE_METATYPE(ByteMutation)

namespace {

// Header offsets, as the README lays them out.
constexpr int kVersionAt = 4;
constexpr int kHeaderSizeAt = 6;
constexpr int kFlagsAt = 26;
constexpr int kReserved64At = 56;

// Feeds in chunks; returns the frames that came out.
QList<ZuStreamFrame> decodeAll(ZuFrameDecoder& decoder, const QByteArray& bytes, int chunk)
{
    QList<ZuStreamFrame> frames;
    qsizetype at = 0;
    while (at < bytes.size() && decoder.state() != ZuFrameDecoder::State::Failed) {
        const qsizetype size = std::min<qsizetype>(chunk, bytes.size() - at);
        // feed may take fewer bytes than offered, so the position moves by what it took and the
        // rest is offered again. With a chunk of 1 << 20 a whole test stream is offered at once,
        // and feed has to stop at each frame's end for this loop to collect them all.
        const qsizetype used = decoder.feed(bytes.constData() + at, size);
        at += used;
        // A ready frame is checked for before the zero count, so a frame is still collected if the
        // last call took nothing. The break below keeps a decoder that makes no progress from
        // looping forever.
        if (decoder.state() == ZuFrameDecoder::State::FrameReady)
            frames.append(decoder.takeFrame());
        else if (used == 0)
            break;
    }
    return frames;
}

// A valid frame with 7 * 5 * 3 = 105 pixel bytes. The sequence is set apart from the pixel data
// because a decoder refuses a stream whose sequence numbers do not rise.
ZuStreamFrame smallFrame(quint64 sequence)
{
    ZuStreamFrame frame = ZuTestFrames::rawFrame(7, 5, 3, 8, sequence, 11);
    frame.header.sequence = sequence;
    return frame;
}

void setU16(QByteArray& bytes, int at, quint16 value)
{
    // Overwrites two bytes in place, high byte first: the value 2 becomes 00 02. The caller must
    // leave room for both bytes after the offset.
    qToBigEndian(value, bytes.data() + at);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class tst_ZuFrameDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodesInAnyChunks_data();
    void decodesInAnyChunks();
    void readsPayloadDirectly();
    void rawPixelsArriveInTheirImage_data();
    void rawPixelsArriveInTheirImage();
    void skipsLongerHeaders();
    void refusesBadHeaders_data();
    void refusesBadHeaders();
    void refusesBadFraming_data();
    void refusesBadFraming();
    void refusesBeforeAllocating();
};

void tst_ZuFrameDecoder::decodesInAnyChunks_data()
{
    QTest::addColumn<int>("chunk");
    // A chunk of 1 splits every multi-byte field, 13 and 64 cut the stream at other places, and 1
    // << 20 is larger than the whole stream.
    for (int chunk : {1, 13, 64, 1 << 20})
        QTest::addRow("%d-byte chunks", chunk) << chunk;
}

void tst_ZuFrameDecoder::decodesInAnyChunks()
{
    QFETCH(int, chunk);

    // The sequences are 1, 2, 3 and 9: they must rise, but a gap is accepted.
    QList<ZuStreamFrame> sent{smallFrame(1), ZuTestFrames::rawFrame(4, 3, 1, 16, 2), ZuStreamFrame(), smallFrame(9)};
    sent[1].header.sequence = 2;
    sent[2].header.sequence = 3; // neither image nor media: the end of a source
    sent[2].metadata = ZuTestFrames::pattern(5, 20);
    // The metadata was assigned by hand, so its length must be put in the header too; the decoder
    // learns from the header where the frame ends.
    sent[2].header.metadataBytes = 20;
    QByteArray stream;
    for (const ZuStreamFrame& frame : sent)
        stream += ZuTestFrames::wireBytes(frame);

    ZuFrameDecoder decoder;
    const QList<ZuStreamFrame> received = decodeAll(decoder, stream, chunk);
    QVERIFY2(decoder.state() != ZuFrameDecoder::State::Failed, qPrintable(decoder.error().fullStatusMsg()));
    QCOMPARE(received.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        // Comparing the encoded form covers every field that travels on the wire in one check.
        QCOMPARE(received[i].header.encode(), sent[i].header.encode());
        QCOMPARE(received[i].pixels, sent[i].pixels);
        QCOMPARE(received[i].metadata, sent[i].metadata);
    }
    QVERIFY(!received[2].header.hasImage());
    // Nothing may be left half read once the last frame has been taken.
    QVERIFY(!decoder.isMidFrame());
}

void tst_ZuFrameDecoder::rawPixelsArriveInTheirImage_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    // Seven RGB pixels make rows of 21 bytes, not a multiple of four, while the eight of the next
    // row of the table make 24.
    QTest::newRow("RGB8, packed rows") << 7 << 5 << 3 << 8;
    QTest::newRow("RGB8, aligned rows") << 8 << 4 << 3 << 8;
    QTest::newRow("mono16, packed rows") << 3 << 3 << 1 << 16;
    QTest::newRow("RGBA8") << 6 << 2 << 4 << 8;
}

// The pixels are read into an image's buffer, and decoding hands over that very image: rows as
// they came, whatever their alignment.
void tst_ZuFrameDecoder::rawPixelsArriveInTheirImage()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(int, bits);
    const ZuStreamFrame sent =
        ZuTestFrames::rawFrame(quint32(width), quint32(height), quint16(channels), quint16(bits), 3);
    ZuFrameDecoder decoder;
    QList<ZuStreamFrame> received = decodeAll(decoder, ZuTestFrames::wireBytes(sent), 13);
    QCOMPARE(received.size(), 1);
    ZuStreamFrame& frame = received.first();
    QVERIFY(frame.pixelImage);
    // The same memory: compared as addresses, since QCOMPARE reads two char pointers as C strings.
    QVERIFY(static_cast<const void*>(frame.pixels.constData()) == frame.pixelImage->getData());
    QCOMPARE(frame.pixels, sent.pixels);

    std::shared_ptr<ZuImage> image;
    std::shared_ptr<ZuMediaInfo> info;
    QVERIFY(ZuImageFrameCodec::decode(frame, image, info).isOk());
    QCOMPARE(image.get(), frame.pixelImage.get());
    // Destroys the received frame, so from here on the image alone has to keep its pixels alive.
    // The reference named frame is dangling after this line and must not be used below.
    received.clear();
    QCOMPARE(image->getSize(), QSize(width, height));
    // For the mono16 row this is 3 * 1 * 16 / 8 = 6 bytes.
    const int rowBytes = width * channels * bits / 8;
    for (int y = 0; y < height; ++y)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image->getScanLine(y)), rowBytes),
                 sent.pixels.mid(y * rowBytes, rowBytes));
}

void tst_ZuFrameDecoder::readsPayloadDirectly()
{
    const ZuStreamFrame sent = smallFrame(1);
    const QByteArray header = sent.header.encode();
    const QByteArray body = sent.pixels + sent.metadata;
    ZuFrameDecoder decoder;
    // Only the header goes through feed; the payload follows through directBuffer.
    QCOMPARE(decoder.feed(header.constData(), header.size()), qsizetype(header.size()));
    QVERIFY(decoder.isMidFrame());
    qsizetype at = 0;
    while (decoder.state() == ZuFrameDecoder::State::NeedMore) {
        qsizetype room = 0;
        char* target = decoder.directBuffer(room);
        QVERIFY(target);
        // Small steps make the decoder hand out its buffer many times, each time from where the
        // last commit ended. commitDirect must be told exactly how many bytes were written.
        const qsizetype count = std::min<qsizetype>(room, 4);
        memcpy(target, body.constData() + at, size_t(count));
        decoder.commitDirect(count);
        at += count;
    }
    QCOMPARE(decoder.state(), ZuFrameDecoder::State::FrameReady);
    QCOMPARE(at, qsizetype(body.size()));
    qsizetype room = 1;
    // A finished frame offers no buffer, so nothing can be written over it before it is taken.
    QVERIFY(!decoder.directBuffer(room));
    const ZuStreamFrame received = decoder.takeFrame();
    QCOMPARE(received.pixels, sent.pixels);
    QCOMPARE(received.metadata, sent.metadata);
}

void tst_ZuFrameDecoder::skipsLongerHeaders()
{
    // A later version may write a longer header; version 1 readers skip what they do not know.
    const ZuStreamFrame sent = smallFrame(1);
    // The filler is not zero, so if it were read as pixels the comparison at the end would fail.
    QByteArray header = sent.header.encode() + QByteArray(32, '\x5a');
    // The size field has to count the filler as well, so it is written after the filler has been
    // appended.
    setU16(header, kHeaderSizeAt, quint16(header.size()));
    ZuFrameDecoder decoder;
    const QList<ZuStreamFrame> received = decodeAll(decoder, header + sent.pixels + sent.metadata, 5);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().pixels, sent.pixels);
}

// Each row changes a valid 7 x 5 RGB8 header whose payload is 105 bytes. Many changes also make
// the payload size disagree, so the expected code shows which check answers first: a width of
// 16385 must give TooLarge, not Malformed.
void tst_ZuFrameDecoder::refusesBadHeaders_data()
{
    QTest::addColumn<HeaderMutation>("mutate");
    QTest::addColumn<int>("code");

    const int malformed = ZuPipelineError::Malformed;
    const int tooLarge = ZuPipelineError::TooLarge;
    QTest::newRow("width above limit") << HeaderMutation([](ZuFrameHeader& h) { h.width = 16385; }) << tooLarge;
    QTest::newRow("absurd height") << HeaderMutation([](ZuFrameHeader& h) { h.height = 0xFFFFFFFF; }) << tooLarge;
    QTest::newRow("height 0") << HeaderMutation([](ZuFrameHeader& h) { h.height = 0; }) << malformed;
    QTest::newRow("5 channels") << HeaderMutation([](ZuFrameHeader& h) { h.channels = 5; }) << malformed;
    QTest::newRow("0 channels") << HeaderMutation([](ZuFrameHeader& h) { h.channels = 0; }) << malformed;
    QTest::newRow("12 bits") << HeaderMutation([](ZuFrameHeader& h) { h.bitsPerChannel = 12; }) << malformed;
    QTest::newRow("32 bits") << HeaderMutation([](ZuFrameHeader& h) { h.bitsPerChannel = 32; }) << malformed;
    QTest::newRow("payload one byte short") << HeaderMutation([](ZuFrameHeader& h) { h.payloadBytes -= 1; }) << malformed;
    QTest::newRow("payload 4 GiB") << HeaderMutation([](ZuFrameHeader& h) { h.payloadBytes = 0xFFFFFFFF; }) << tooLarge;
    // 16384 * 16384 * 4 * 2 bytes is exactly 0x80000000, so the payload agrees with the dimensions
    // and only its size can be the reason for refusal. The value is also one more than a signed
    // 32-bit integer holds.
    QTest::newRow("16384 x 16384 x 4 x 16 bits") << HeaderMutation([](ZuFrameHeader& h) {
        h.width = h.height = 16384;
        h.channels = 4;
        h.bitsPerChannel = 16;
        h.payloadBytes = 0x80000000u;
    }) << tooLarge;
    QTest::newRow("metadata above 1 MiB") << HeaderMutation([](ZuFrameHeader& h) { h.metadataBytes = (1 << 20) + 1; })
                                          << tooLarge;
    QTest::newRow("pixel format not printable")
        << HeaderMutation([](ZuFrameHeader& h) { h.pixelFormat = 0x52474200; }) << malformed;
    QTest::newRow("unknown codec") << HeaderMutation([](ZuFrameHeader& h) { h.codec = ZuFrameHeader::Codec(9); })
                                   << malformed;
    QTest::newRow("JPEG of 16 bits") << HeaderMutation([](ZuFrameHeader& h) {
        h.codec = ZuFrameHeader::Codec::Jpeg;
        h.bitsPerChannel = 16;
    }) << int(ZuPipelineError::Unsupported);
    // A JPEG's size cannot be derived from its dimensions, so it only has an upper bound: the raw
    // size plus a slack. This is one byte above it.
    QTest::newRow("JPEG far above raw size") << HeaderMutation([](ZuFrameHeader& h) {
        h.codec = ZuFrameHeader::Codec::Jpeg;
        h.payloadBytes = quint32(h.rawImageBytes() + ZuFrameHeader::JpegSlackBytes + 1);
    }) << malformed;
    QTest::newRow("no image but a payload") << HeaderMutation([](ZuFrameHeader& h) {
        h.width = 0;
    }) << malformed;
}

void tst_ZuFrameDecoder::refusesBadHeaders()
{
    QFETCH(HeaderMutation, mutate);
    QFETCH(int, code);

    ZuFrameHeader header = smallFrame(1).header;
    mutate(header);
    const QByteArray bytes = header.encode();
    ZuFrameDecoder decoder;
    // The header is consumed in full even though it is refused, and the failure shows without any
    // payload byte being sent.
    QCOMPARE(decoder.feed(bytes.constData(), bytes.size()), qsizetype(bytes.size()));
    QCOMPARE(decoder.state(), ZuFrameDecoder::State::Failed);
    QCOMPARE(decoder.error().getCode(), code);
    // Starts at 1 so that the 0 expected below proves the decoder set it.
    qsizetype room = 1;
    QVERIFY(!decoder.directBuffer(room));
    QCOMPARE(room, qsizetype(0));
}

// These rows alter encoded bytes instead of header fields. Rules that depend on an earlier frame,
// such as the sequence, are tested by appending frames to the valid one already in the stream.
void tst_ZuFrameDecoder::refusesBadFraming_data()
{
    QTest::addColumn<ByteMutation>("mutate");
    QTest::addColumn<int>("code");

    const int malformed = ZuPipelineError::Malformed;
    QTest::newRow("wrong magic") << ByteMutation([](QByteArray& b) { b[0] = 'J'; }) << malformed;
    QTest::newRow("version 2") << ByteMutation([](QByteArray& b) { setU16(b, kVersionAt, 2); }) << malformed;
    QTest::newRow("header shorter than version 1")
        << ByteMutation([](QByteArray& b) { setU16(b, kHeaderSizeAt, ZuFrameHeader::EncodedBytes - 1); }) << malformed;
    QTest::newRow("header above its limit")
        << ByteMutation([](QByteArray& b) { setU16(b, kHeaderSizeAt, ZuFrameHeader::MaxHeaderBytes + 1); })
        << int(ZuPipelineError::TooLarge);
    QTest::newRow("unknown flag set") << ByteMutation([](QByteArray& b) { b[kFlagsAt] = 1; }) << malformed;
    // Offset 56 + 7 = 63, the far end of the reserved field, shows that the whole field is checked
    // and not just its first byte.
    QTest::newRow("last reserved byte set") << ByteMutation([](QByteArray& b) { b[kReserved64At + 7] = 1; }) << malformed;
    QTest::newRow("sequence repeats") << ByteMutation([](QByteArray& b) {
        b += ZuTestFrames::wireBytes(smallFrame(1));
    }) << malformed;
    // The stream carries 1, 3, 2: the first two are accepted and the third is refused.
    QTest::newRow("sequence goes back") << ByteMutation([](QByteArray& b) {
        b += ZuTestFrames::wireBytes(smallFrame(3)) + ZuTestFrames::wireBytes(smallFrame(2));
    }) << malformed;
    QTest::newRow("JPEG without start marker") << ByteMutation([](QByteArray& b) {
        ZuStreamFrame jpeg = smallFrame(2);
        jpeg.header.codec = ZuFrameHeader::Codec::Jpeg;
        // A JPEG starts with ff d8; ff d9 is its end marker. The payload size is set to match
        // below, so the content is all that is wrong.
        jpeg.pixels = QByteArray("\xff\xd9 not a picture");
        jpeg.header.payloadBytes = quint32(jpeg.pixels.size());
        b += ZuTestFrames::wireBytes(jpeg);
    }) << malformed;
}

void tst_ZuFrameDecoder::refusesBadFraming()
{
    QFETCH(ByteMutation, mutate);
    QFETCH(int, code);

    QByteArray stream = ZuTestFrames::wireBytes(smallFrame(1));
    mutate(stream);
    ZuFrameDecoder decoder;
    decodeAll(decoder, stream, 3);
    QCOMPARE(decoder.state(), ZuFrameDecoder::State::Failed);
    QCOMPARE(decoder.error().getCode(), code);
    // Failure is lasting: a failed decoder takes no further bytes, even where the stream begins
    // with a good frame.
    QCOMPARE(decoder.feed(stream.constData(), stream.size()), qsizetype(0));
}

void tst_ZuFrameDecoder::refusesBeforeAllocating()
{
    // Limits below the defaults: a header within the defaults but above these is refused as
    // soon as it is complete, before a byte of its payload is awaited.
    ZuFrameLimits limits;
    // The frame below has 16 * 16 = 256 pixel bytes, well above this.
    limits.maxPayloadBytes = 100;
    limits.maxMetadataBytes = 10;
    ZuFrameDecoder decoder(limits);
    const ZuStreamFrame frame = ZuTestFrames::rawFrame(16, 16, 1, 8, 1);
    const QByteArray header = frame.header.encode();
    QCOMPARE(decoder.feed(header.constData(), header.size()), qsizetype(header.size()));
    QCOMPARE(decoder.state(), ZuFrameDecoder::State::Failed);
    QCOMPARE(decoder.error().getCode(), int(ZuPipelineError::TooLarge));
}

// Needs no display, since only a QCoreApplication is created. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ZuFrameDecoder)
#include "tst_ZuFrameDecoder.moc"
