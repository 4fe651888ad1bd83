/*
 * Checks that QVariant values survive the trip through their JSON form and that whatever does not
 * fit is refused with the right error code. A value is written as an object with "t", the number
 * of its Qt meta type, and "v", the value itself; lists and maps nest such objects. The keeping
 * tests encode and decode in turn, while the refusing tests mostly hand the decoder JSON written
 * out by hand.
 */
#include "ZuTypedValue.h"

#include "ZuPipelineError.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>
#include <limits>

// The tests share no state. A slot ending in _data fills a table, and Qt Test runs the slot of the
// same name once for each row.
class tst_ZuTypedValue : public QObject
{
    Q_OBJECT
private slots:
    void keepsTypeAndValue_data();
    void keepsTypeAndValue();
    void keepsNonFiniteDoubles();
    void refusesUnsupportedType();
    void refusesDeepNesting();
    void refusesMismatch_data();
    void refusesMismatch();
};

void tst_ZuTypedValue::keepsTypeAndValue_data()
{
    QTest::addColumn<QVariant>("value");

    // A variant without a value has to come back as one, not as an error or a default.
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("int min") << QVariant(std::numeric_limits<int>::min());
    // 4294967295 does not fit an int, so the unsigned type must be kept apart from the signed one.
    QTest::newRow("uint max") << QVariant(std::numeric_limits<uint>::max());
    // Beyond 2^53 a JSON number would round; these travel as text.
    QTest::newRow("long long max") << QVariant(std::numeric_limits<qlonglong>::max());
    QTest::newRow("unsigned long long max") << QVariant(std::numeric_limits<qulonglong>::max());
    // The sum is 0.30000000000000004, which takes 17 significant digits to write exactly enough.
    QTest::newRow("double") << QVariant(0.1 + 0.2);
    QTest::newRow("float") << QVariant(1.5f);
    QTest::newRow("string") << QVariant(QStringLiteral("Ostrelle \"node\" \u00b5m"));
    // The empty element in the middle must keep its place, or "z" would move up.
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("x"), QString(), QStringLiteral("z")});
    // The length is given because the first byte is zero and would end a C string. The bytes are
    // not valid UTF-8, so they cannot travel as plain text.
    QTest::newRow("byte array") << QVariant(QByteArray("\x00\xff\x10", 3));
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123), Qt::UTC));
    QTest::newRow("uuid") << QVariant(QUuid(QStringLiteral("{01D6EEA8-1597-444A-BA42-A60356C65266}")));
    QTest::newRow("size") << QVariant(QSize(2560, 1440));
    QTest::newRow("point") << QVariant(QPoint(-100, 100));
    QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4));
    QTest::newRow("size f") << QVariant(QSizeF(0.5, 1e-9));
    QTest::newRow("point f") << QVariant(QPointF(-0.25, 3.75));
    QTest::newRow("json object") << QVariant(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("play")}});
    QTest::newRow("json array") << QVariant(QJsonArray{1, QStringLiteral("two")});
    // Each element has a different type, so each needs its own tag, down to the list within the
    // list.
    QTest::newRow("list of mixed") << QVariant(QVariantList{QSize(1, 2), 3, QStringLiteral("4"), QVariantList{true}});
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), QPoint(1, 2)}, {QStringLiteral("b"), 7.5}});
}

void tst_ZuTypedValue::keepsTypeAndValue()
{
    QFETCH(QVariant, value);

    QJsonValue json;
    QVERIFY(ZuTypedValue::toJson(value, json).isOk());
    QVariant decoded;
    const ZuAppStatus status = ZuTypedValue::fromJson(json, decoded);
    QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    // Compared on its own because QVariant equality converts between numeric types: an int 1
    // equals a double 1.0, and a lost type would go unnoticed.
    QCOMPARE(decoded.userType(), value.userType());
    QCOMPARE(decoded, value);
}

void tst_ZuTypedValue::keepsNonFiniteDoubles()
{
    // JSON has no number for NaN or the infinities, so these need a form of their own and must
    // still come back as doubles.
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        QJsonValue json;
        QVERIFY(ZuTypedValue::toJson(value, json).isOk());
        QVariant decoded;
        QVERIFY(ZuTypedValue::fromJson(json, decoded).isOk());
        QCOMPARE(decoded.userType(), int(QMetaType::Double));
        // NaN is not equal to itself, so it is tested for rather than compared.
        if (std::isnan(value))
            QVERIFY(std::isnan(decoded.toDouble()));
        else
            QCOMPARE(decoded.toDouble(), value);
    }
}

void tst_ZuTypedValue::refusesUnsupportedType()
{
    QJsonValue json;
    // QLocale is a type QVariant can hold but the JSON form does not cover, so it must be reported
    // and not silently dropped.
    const ZuAppStatus status = ZuTypedValue::toJson(QVariant::fromValue(QLocale::c()), json);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), int(ZuPipelineError::Unsupported));
}

void tst_ZuTypedValue::refusesDeepNesting()
{
    QVariant nested = 1;
    // The loop runs MaxDepth + 1 times, which puts one list more around the number than the limit.
    for (int i = 0; i <= ZuTypedValue::MaxDepth; ++i)
        nested = QVariantList{nested};
    QJsonValue json;
    ZuAppStatus status = ZuTypedValue::toJson(nested, json);
    QCOMPARE(status.getCode(), int(ZuPipelineError::TooLarge));

    // The same depth arriving from a peer is refused too.
    QJsonValue deep = QJsonObject{{QStringLiteral("t"), 2}, {QStringLiteral("v"), 1}};
    // Nested by hand, as toJson refuses to produce this depth. The decoder needs its own limit
    // because it descends into whatever arrives.
    for (int i = 0; i <= ZuTypedValue::MaxDepth; ++i)
        deep = QJsonObject{{QStringLiteral("t"), int(QMetaType::QVariantList)}, {QStringLiteral("v"), QJsonArray{deep}}};
    QVariant decoded;
    status = ZuTypedValue::fromJson(deep, decoded);
    QCOMPARE(status.getCode(), int(ZuPipelineError::TooLarge));
}

void tst_ZuTypedValue::refusesMismatch_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("code");

    // A plain int, because the column is declared as int and Qt Test requires the streamed type to
    // match it exactly.
    const int malformed = ZuPipelineError::Malformed;
    QTest::newRow("not an object") << QByteArray("[1]") << malformed;
    QTest::newRow("no type") << QByteArray(R"({"v":1})") << malformed;
    QTest::newRow("fractional type") << QByteArray(R"({"t":2.5,"v":1})") << malformed;
    // The object is well formed and only its type number is unknown, hence the other code.
    QTest::newRow("unknown type") << QByteArray(R"({"t":31337,"v":1})") << int(ZuPipelineError::Unsupported);
    QTest::newRow("int as text") << QByteArray(R"({"t":2,"v":"1"})") << malformed;
    QTest::newRow("int fractional") << QByteArray(R"({"t":2,"v":1.5})") << malformed;
    // The largest int is 2147483647; 3000000000 must be refused, not wrapped around.
    QTest::newRow("int out of range") << QByteArray(R"({"t":2,"v":3000000000})") << malformed;
    QTest::newRow("uint negative") << QByteArray(R"({"t":3,"v":-1})") << malformed;
    // Long integers travel as decimal text, and a hexadecimal prefix is not accepted.
    QTest::newRow("long long not decimal") << QByteArray(R"({"t":4,"v":"0x10"})") << malformed;
    QTest::newRow("bool as number") << QByteArray(R"({"t":1,"v":1})") << malformed;
    QTest::newRow("double as word") << QByteArray(R"({"t":6,"v":"much"})") << malformed;
    QTest::newRow("size of three") << QByteArray(R"({"t":21,"v":[1,2,3]})") << malformed;
    QTest::newRow("point of text") << QByteArray(R"({"t":25,"v":["1","2"]})") << malformed;
    QTest::newRow("string list of numbers") << QByteArray(R"({"t":11,"v":[1]})") << malformed;
    QTest::newRow("bad base64") << QByteArray(R"({"t":12,"v":"!!!"})") << malformed;
    QTest::newRow("bad date") << QByteArray(R"({"t":16,"v":"yesterday"})") << malformed;
    QTest::newRow("bad uuid") << QByteArray(R"({"t":30,"v":"not-a-uuid"})") << malformed;
    // Elements must be tagged objects themselves; a bare 1 does not say which type it is.
    QTest::newRow("list element untyped") << QByteArray(R"({"t":9,"v":[1]})") << malformed;
    QTest::newRow("map not object") << QByteArray(R"({"t":8,"v":[]})") << malformed;
}

void tst_ZuTypedValue::refusesMismatch()
{
    QFETCH(QByteArray, json);
    QFETCH(int, code);

    // A JSON document has an array or an object at its top, so the value is taken from whichever
    // was parsed.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // Starts out valid, so the last check proves that a failed decode clears the result instead of
    // leaving the old value.
    QVariant decoded = 42;
    const ZuAppStatus status = ZuTypedValue::fromJson(value, decoded);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), code);
    QVERIFY(!decoded.isValid());
}

QTEST_GUILESS_MAIN(tst_ZuTypedValue)
#include "tst_ZuTypedValue.moc"
