/*
 * Checks that length-prefixed JSON control messages survive being cut into arbitrary chunks, and
 * that bad input is refused with the right error code. Well-formed frames come from
 * ZuControlCodec::encode, while malformed ones are written by hand and get their length prefix
 * from framed(). Most tests push their bytes through decodeAll(), which feeds the decoder, takes
 * each message as soon as the state is MessageReady and stops at Failed. A decoder that has failed
 * takes no more bytes, so each test and each data row builds its own.
 */
#include "ZuControlDecoder.h"

#include "ZuControlCodec.h"
#include "ZuPipelineError.h"

#include <QtEndian>
#include <QtTest>

// Lets QVariant carry a message, which QtTest needs to store one in a data column and fetch it
// back.
Q_DECLARE_METATYPE(ZuControlMessage)

namespace {

// Puts the body size before the body as a big-endian quint32, so "hello" becomes 00 00 00 05
// followed by its five bytes. The body is not checked, which lets the tests frame broken JSON with
// a correct length.
QByteArray framed(const QByteArray& body)
{
    QByteArray frame(ZuControlCodec::LengthBytes, '\0');
    // Writes four bytes straight into the buffer, so LengthBytes must not be smaller than that.
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

QByteArray encoded(const ZuControlMessage& message)
{
    QByteArray frame;
    const ZuAppStatus status = ZuControlCodec::encode(message, frame);
    // Q_ASSERT vanishes from release builds, so pass only messages the codec can carry; refusals
    // are tested by calling encode() directly.
    Q_ASSERT(status.isOk());
    return frame;
}

// JSON nested `depth` arrays deep inside the values of an otherwise valid request.
QByteArray nestedRequest(int depth)
{
    // Three objects already enclose the arrays (the request, "values" and "a"), so the text as a
    // whole nests depth + 3 levels.
    const QByteArray open(depth, '[');
    const QByteArray close(depth, ']');
    return R"({"ver":1,"kind":"request","id":1,"op":"x","values":{"a":{"t":47,"v":)" + open + close + "}}}";
}

// Feeds the bytes in chunks of `chunk` bytes and collects what comes out.
QList<ZuControlMessage> decodeAll(ZuControlDecoder& decoder, const QByteArray& bytes, int chunk)
{
    QList<ZuControlMessage> messages;
    qsizetype at = 0;
    while (at < bytes.size() && decoder.state() != ZuControlDecoder::State::Failed) {
        // The last chunk is shorter when the size does not divide evenly: 10 bytes in chunks of 3
        // go in as 3, 3, 3 and 1.
        const qsizetype size = std::min<qsizetype>(chunk, bytes.size() - at);
        qsizetype used = 0;
        while (used < size) {
            // feed() may take less than it is offered, for example when a message ends in the
            // middle of a chunk, so the rest is offered again from where it stopped.
            const qsizetype step = decoder.feed(bytes.constData() + at + used, size - used);
            used += step;
            // The finished message has to be taken out before feeding goes on. This is tested
            // before the step == 0 case, so a ready message is collected even if the last call
            // took no bytes.
            if (decoder.state() == ZuControlDecoder::State::MessageReady)
                messages.append(decoder.takeMessage());
            else if (decoder.state() == ZuControlDecoder::State::Failed || step == 0)
                break;
        }
        at += size;
    }
    return messages;
}

// QCOMPARE returns only from the function it stands in, so after a mismatch the caller carries on.
// Call this last in a test, or check QTest::currentTestFailed() afterwards.
void compareMessages(const ZuControlMessage& actual, const ZuControlMessage& expected)
{
    QCOMPARE(actual.kind, expected.kind);
    QCOMPARE(actual.requestId, expected.requestId);
    QCOMPARE(actual.operation, expected.operation);
    QCOMPARE(actual.values, expected.values);
    QCOMPARE(actual.status.getCategory(), expected.status.getCategory());
    QCOMPARE(actual.status.getCode(), expected.status.getCode());
    QCOMPARE(actual.status.getMessage(), expected.status.getMessage());
    QCOMPARE(actual.status.getSource(), expected.status.getSource());
    // Compares the cause one level down and by its text alone; a cause of the cause would go
    // unnoticed.
    QCOMPARE(actual.status.getCause().getMessage(), expected.status.getCause().getMessage());
}

} // namespace

class tst_ZuControlDecoder : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one named like it plus _data, and runs the test once for each
    // row added there. Renaming one without the other breaks the pair.
    void decodesInAnyChunks_data();
    void decodesInAnyChunks();
    void decodesBackToBackMessages();
    void refusesMalformed_data();
    void refusesMalformed();
    void refusesBeforeAllocating();
    void countsNoBracketsInsideStrings();
    void acceptsAllOfJson();
    void refusesUncarriableMessages();
};

void tst_ZuControlDecoder::decodesInAnyChunks_data()
{
    QTest::addColumn<ZuControlMessage>("message");
    QTest::addColumn<int>("chunk");

    // QSize has no JSON counterpart and the list mixes a number with a string, so the values only
    // compare equal if their types survive the trip as well as their text.
    const QVariantMap values{{QStringLiteral("node_id"), QStringLiteral("{7729dc13-a601-4364-8ec9-d20be07f5ac8}")},
                             {QStringLiteral("value"), QSize(1920, 1080)},
                             {QStringLiteral("list"), QVariantList{1, QStringLiteral("two")}}};
    const ZuAppStatus cause(ZuAppStatus::Error, 0, QStringLiteral("Unnknown command"), QStringLiteral("ZuQuilve::executeCommand"));
    const ZuAppStatus failure(ZuAppStatus::Error, 0, QStringLiteral("Cannot interpret json"),
                              QStringLiteral("ZuQuilve::setControlData"), cause);
    // The ids cover both ends of the range: 0 for a request that expects no reply, and
    // MaxRequestId, which must come back without losing digits.
    const QList<QPair<QByteArray, ZuControlMessage>> messages{
        {"request", ZuControlMessage::request(77, QStringLiteral("setNodeParameter"), values)},
        {"fire-and-forget request", ZuControlMessage::request(0, QStringLiteral("setNodeParameter"), values)},
        {"reply with caused status", ZuControlMessage::reply(ZuControlMessage::MaxRequestId, failure, QVariantMap())},
        {"reply with values", ZuControlMessage::reply(3, ZuAppStatus(), values)},
        {"notification", ZuControlMessage::notification(QStringLiteral("paramChanged"), values)},
        {"heartbeat", ZuControlMessage::heartbeat()},
    };
    for (const auto& entry : messages) {
        // Chunks of 1 and 3 bytes both split the four-byte length prefix; with 3, its last byte
        // arrives together with the start of the body. 1 << 20 is 1048576 bytes, more than any of
        // these frames, so the whole frame is offered at once.
        for (int chunk : {1, 3, 1 << 20})
            QTest::addRow("%s, %d-byte chunks", entry.first.constData(), chunk) << entry.second << chunk;
    }
}

void tst_ZuControlDecoder::decodesInAnyChunks()
{
    QFETCH(ZuControlMessage, message);
    QFETCH(int, chunk);

    ZuControlDecoder decoder;
    const QList<ZuControlMessage> decoded = decodeAll(decoder, encoded(message), chunk);
    // Checked before the count so that a refusal prints the decoder's own reason instead of a bare
    // "0 is not 1".
    QVERIFY2(decoder.state() != ZuControlDecoder::State::Failed, qPrintable(decoder.error().fullStatusMsg()));
    QCOMPARE(decoded.size(), 1);
    compareMessages(decoded.first(), message);
}

void tst_ZuControlDecoder::decodesBackToBackMessages()
{
    const QByteArray stream = encoded(ZuControlMessage::request(1, QStringLiteral("a"), {}))
        + encoded(ZuControlMessage::heartbeat()) + encoded(ZuControlMessage::notification(QStringLiteral("b"), {}));
    ZuControlDecoder decoder;
    // One chunk holds all three frames, so the decoder must stop at each message end and leave the
    // following bytes for the next feed().
    const QList<ZuControlMessage> decoded = decodeAll(decoder, stream, stream.size());
    QCOMPARE(decoded.size(), 3);
    QCOMPARE(decoded.at(0).operation, QStringLiteral("a"));
    QCOMPARE(decoded.at(1).kind, ZuControlMessage::Kind::Heartbeat);
    QCOMPARE(decoded.at(2).operation, QStringLiteral("b"));
}

void tst_ZuControlDecoder::refusesMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    const int malformed = ZuPipelineError::Malformed;
    const int tooLarge = ZuPipelineError::TooLarge;
    QTest::newRow("zero length") << QByteArray(4, '\0') << malformed;
    // 0x00100001 is 1048577, one byte more than 1 MiB. The explicit size of 4 is needed because a
    // QByteArray built from the literal alone would end at the first zero byte.
    QTest::newRow("length above limit") << QByteArray("\x00\x10\x00\x01", 4) << tooLarge;
    // All bits set would be -1 in a signed 32-bit integer, so this row also catches a length that
    // is compared as signed.
    QTest::newRow("length 4 GiB") << QByteArray("\xff\xff\xff\xff", 4) << tooLarge;
    QTest::newRow("not JSON") << framed("hello") << malformed;
    // The length prefix matches the shortened text, so the frame itself is complete and the
    // refusal has to come from the JSON, not from waiting for more bytes.
    QTest::newRow("JSON cut short") << framed(R"({"ver":1,"kind":"heart)") << malformed;
    QTest::newRow("JSON array") << framed(R"([1,2])") << malformed;
    // MaxJsonDepth arrays inside three objects go past the limit although every bracket is closed.
    QTest::newRow("nested too deep") << framed(nestedRequest(ZuControlCodec::MaxJsonDepth)) << tooLarge;
    // The text is also malformed, but TooLarge is expected: the depth limit must be hit while
    // scanning, before the end of the text shows that nothing was closed.
    QTest::newRow("deep nesting, never closed") << framed(QByteArray(R"({"a":)") + QByteArray(100000, '[')) << tooLarge;
    // Syntax errors are refused before the JSON parser runs (it leaks on them).
    QTest::newRow("member without colon")
        << framed(R"({"ver":1,"kind":"notification","op":"x","values":{"a":{"t":2 "v":1}}})") << malformed;
    QTest::newRow("repeated key") << framed(R"({"ver":1,"kind":"heartbeat","x":[{}],"x":1})") << malformed;
    QTest::newRow("repeated key at the top") << framed(R"({"ver":1,"kind":"heartbeat","ver":1})") << malformed;
    QTest::newRow("repeated key, spelt with an escape")
        << framed(R"({"ver":1,"kind":"heartbeat","\u0076er":1})") << malformed;
    QTest::newRow("trailing garbage") << framed(R"({"ver":1,"kind":"heartbeat"}x)") << malformed;
    QTest::newRow("two objects") << framed(R"({"ver":1,"kind":"heartbeat"}{})") << malformed;
    QTest::newRow("trailing comma") << framed(R"({"ver":1,"kind":"heartbeat",})") << malformed;
    // The literal is split because a hex escape swallows every hex digit after it: the b, e and a
    // of "beat" would otherwise become part of \x01.
    QTest::newRow("control character in string") << framed("{\"ver\":1,\"kind\":\"heart\x01" "beat\"}") << malformed;
    // C0 AF is a two-byte spelling of "/", which UTF-8 allows only as the single byte 2F.
    QTest::newRow("overlong UTF-8") << framed("{\"ver\":1,\"kind\":\"\xc0\xafheartbeat\"}") << malformed;
    QTest::newRow("UTF-8 surrogate") << framed("{\"ver\":1,\"kind\":\"\xed\xa0\x80\"}") << malformed;
    QTest::newRow("bad escape") << framed(R"({"ver":1,"kind":"\q"})") << malformed;
    QTest::newRow("number with leading zero") << framed(R"({"ver":01,"kind":"heartbeat"})") << malformed;
    // The grammar allows 1e999, but a double ends near 1.8e308, so the value has to be checked as
    // well as the spelling.
    QTest::newRow("number out of range") << framed(R"({"ver":1e999,"kind":"heartbeat"})") << malformed;
    QTest::newRow("unknown literal") << framed(R"({"ver":1,"kind":"heartbeat","x":nul})") << malformed;
    QTest::newRow("no version") << framed(R"({"kind":"heartbeat"})") << malformed;
    QTest::newRow("version 2") << framed(R"({"ver":2,"kind":"heartbeat"})") << malformed;
    QTest::newRow("unknown kind") << framed(R"({"ver":1,"kind":"shout"})") << malformed;
    QTest::newRow("negative id") << framed(R"({"ver":1,"kind":"request","id":-1,"op":"x"})") << malformed;
    // Above 2^53 (9007199254740992) a double no longer holds every whole number, so such an id
    // could come back as a different one.
    QTest::newRow("id above 2^53") << framed(R"({"ver":1,"kind":"request","id":1e17,"op":"x"})") << malformed;
    QTest::newRow("request without operation") << framed(R"({"ver":1,"kind":"request","id":1})") << malformed;
    QTest::newRow("operation too long")
        << framed(R"({"ver":1,"kind":"request","id":1,"op":")" + QByteArray(ZuControlMessage::MaxOperationChars + 1, 'o')
                  + "\"}")
        << malformed;
    QTest::newRow("reply without id") << framed(R"({"ver":1,"kind":"reply","status":{"cat":0,"code":0,"msg":"","src":""}})")
                                      << malformed;
    QTest::newRow("reply without status") << framed(R"({"ver":1,"kind":"reply","id":4})") << malformed;
    QTest::newRow("status category 9")
        << framed(R"({"ver":1,"kind":"reply","id":4,"status":{"cat":9,"code":0,"msg":"","src":""}})") << malformed;
    QTest::newRow("values not an object") << framed(R"({"ver":1,"kind":"notification","op":"x","values":[]})")
                                          << malformed;
    QTest::newRow("value of the wrong type")
        << framed(R"({"ver":1,"kind":"notification","op":"x","values":{"a":{"t":21,"v":"big"}}})") << malformed;
}

void tst_ZuControlDecoder::refusesMalformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    // A good message first: a refusal must not depend on a fresh decoder.
    const QByteArray stream = encoded(ZuControlMessage::heartbeat()) + bytes;
    ZuControlDecoder decoder;
    // decodeAll() stops at the failure, so a count of one means the heartbeat got through and the
    // bad bytes yielded no message.
    const QList<ZuControlMessage> decoded = decodeAll(decoder, stream, 7);
    QCOMPARE(decoded.size(), 1);
    QCOMPARE(decoder.state(), ZuControlDecoder::State::Failed);
    QCOMPARE(decoder.error().getCode(), code);
    // Once failed, the framing is lost: nothing more is taken.
    const QByteArray good = encoded(ZuControlMessage::heartbeat());
    QCOMPARE(decoder.feed(good.constData(), good.size()), qsizetype(0));
}

void tst_ZuControlDecoder::refusesBeforeAllocating()
{
    // Only the four length bytes of a 4 GiB message arrive; the decoder refuses at once rather
    // than waiting for (or allocating) a body.
    ZuControlDecoder decoder;
    // 0x7fffffff is 2147483647, the largest length that still looks positive as a signed 32-bit
    // integer.
    const QByteArray length("\x7f\xff\xff\xff", 4);
    // All four bytes count as taken, and the refusal is already visible when this same call
    // returns.
    QCOMPARE(decoder.feed(length.constData(), length.size()), qsizetype(4));
    QCOMPARE(decoder.state(), ZuControlDecoder::State::Failed);
    QCOMPARE(decoder.error().getCode(), int(ZuPipelineError::TooLarge));
}

void tst_ZuControlDecoder::countsNoBracketsInsideStrings()
{
    // Brackets and escaped quotes inside a string are text, not nesting.
    const QByteArray text = QByteArray(ZuControlCodec::MaxJsonDepth * 2, '[') + "\\\"" + QByteArray(10, '{');
    const QByteArray body = R"({"ver":1,"kind":"notification","op":")" + text + "\"}";
    ZuControlDecoder decoder;
    const QList<ZuControlMessage> decoded = decodeAll(decoder, framed(body), 1 << 20);
    QVERIFY2(decoder.state() != ZuControlDecoder::State::Failed, qPrintable(decoder.error().fullStatusMsg()));
    QCOMPARE(decoded.size(), 1);
    // The backslash and quote decode to a single character, hence the 1 between the two runs of
    // brackets.
    QCOMPARE(decoded.first().operation.size(), ZuControlCodec::MaxJsonDepth * 2 + 1 + 10);
}

void tst_ZuControlDecoder::acceptsAllOfJson()
{
    // Whitespace everywhere, escapes, non-ASCII text, exponents, literals and empty containers,
    // nested exactly as deep as allowed: the syntax check must not refuse valid JSON.
    const QByteArray inner = QByteArray(ZuControlCodec::MaxJsonDepth - 4, '[') + QByteArray(ZuControlCodec::MaxJsonDepth - 4, ']');
    // The key "a" occurs in several objects but never twice in the same one, so repeats must be
    // tracked per object. The unknown member "extra" has to be tolerated, and 1.0e0 has to count
    // as version 1.
    const QByteArray body = " {\r\n\t\"ver\" : 1.0e0 , \"kind\":\"notification\", \"op\" : \"\\u00b5m \\\"x\\\" \xc2\xb5 \xf0\x9f\x94\xac\","
                            " \"extra\": [true, false, null, -0.5E-3, {}, [], {\"a\":1,\"b\":{\"a\":2}}, {\"a\":3}],"
                            " \"values\": {\"deep\": {\"t\": 47, \"v\": " + inner + "}} } ";
    ZuControlDecoder decoder;
    const QList<ZuControlMessage> decoded = decodeAll(decoder, framed(body), 1 << 20);
    QVERIFY2(decoder.state() != ZuControlDecoder::State::Failed, qPrintable(decoder.error().fullStatusMsg()));
    QCOMPARE(decoded.size(), 1);
    // The first µ was sent as an escape and the second as UTF-8 bytes; both must decode to the
    // same character.
    QCOMPARE(decoded.first().operation, QString::fromUtf8("\u00b5m \"x\" \xc2\xb5 \xf0\x9f\x94\xac"));
}

void tst_ZuControlDecoder::refusesUncarriableMessages()
{
    QByteArray frame;
    // The value alone is as large as a whole message may be, so the JSON around it pushes the
    // frame over the limit.
    ZuAppStatus status = ZuControlCodec::encode(
        ZuControlMessage::request(1, QStringLiteral("x"), {{QStringLiteral("big"), QByteArray(ZuControlCodec::MaxMessageBytes, 'b')}}),
        frame);
    QCOMPARE(status.getCode(), int(ZuPipelineError::TooLarge));
    QVERIFY(frame.isEmpty());

    status = ZuControlCodec::encode(ZuControlMessage::request(1, QString(), {}), frame);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Malformed));

    // Id 0 marks a request that wants no reply, so a reply carrying it would answer nothing.
    status = ZuControlCodec::encode(ZuControlMessage::reply(0, ZuAppStatus(), {}), frame);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Malformed));
}

QTEST_GUILESS_MAIN(tst_ZuControlDecoder)
#include "tst_ZuControlDecoder.moc"
