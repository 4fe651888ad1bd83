#include "ZuXmlReader.h"

#include "XmlMarkupCount.h"
#include "XmlWideTexts.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>

namespace {

using namespace XmlWideTexts;

const QString kOrigin = QStringLiteral("/data/probe.xml");

// Elements nested depth deep, closed or left open.
QString nested(int depth, bool closed = true)
{
    QString text = QStringLiteral("<a>").repeated(depth) + QStringLiteral("x");
    if (closed)
        text += QStringLiteral("</a>").repeated(depth);
    return text;
}

// The text in an encoding, with or without its byte-order mark.
QByteArray encoded(const char* codecName, const QString& text, bool marked)
{
    QTextCodec::ConverterState state(marked ? QTextCodec::DefaultConversion : QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->fromUnicode(text.constData(), text.size(), &state);
}

} // namespace

class TestZuXmlReader : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("messagePart");
        const int read = ZuXmlReader::Result::Read;
        const int refused = ZuXmlReader::Result::Refused;
        const int malformed = ZuXmlReader::Result::Malformed;
        QTest::newRow("a packet") << QStringLiteral("<?xpacket begin=\"\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                                                    "<rdf:RDF/></x:xmpmeta><?xpacket end=\"w\"?>")
                                  << read << QString();
        QTest::newRow("an undeclared prefix") << QStringLiteral("<zum:a><zum:b/></zum:a>") << read << QString();
        QTest::newRow("at the bound") << nested(ZuXmlReader::kMaxDepth) << read << QString();
        QTest::newRow("one level beyond") << nested(ZuXmlReader::kMaxDepth + 1) << refused
                                          << "/data/probe.xml is refused: too deeply nested document (elements nested "
                                             "deeper than 256 levels, line 1)";
        // The crashers' shape: Qt's DOM overflowed the stack at some 20,000 levels.
        QTest::newRow("100,000 levels") << nested(100000) << refused << "too deeply nested";
        QTest::newRow("100,000 levels, never closed") << nested(100000, false) << refused << "too deeply nested";
        QTest::newRow("a document type") << QStringLiteral("<!DOCTYPE a [<!ENTITY e \"eeee\">]><a>&e;</a>") << refused
                                         << "/data/probe.xml is refused: it holds a document type declaration";
        QTest::newRow("attributes at the bound") << element(ZuXmlReader::kMaxAttributesPerElement) << read << QString();
        QTest::newRow("one attribute beyond")
            << QStringLiteral("<r>\n") + element(ZuXmlReader::kMaxAttributesPerElement + 1) + QStringLiteral("</r>")
            << refused
            << "/data/probe.xml is refused: too wide document (an element with more than 1024 attributes, line 2)";
        // "=" in values, comments, CDATA and text assigns no attribute.
        QTest::newRow("signs that are no attributes")
            << QStringLiteral("<r><!-- %1 -->%1<![CDATA[%1]]><?pi %1?>%2</r>")
                   .arg(QStringLiteral("a=1 ").repeated(300), element(ZuXmlReader::kMaxAttributesPerElement, "=="))
            << read << QString();
        QTest::newRow("nodes at the bound") << rootOf(QStringLiteral("<a/>"), ZuXmlReader::kMaxNodes - 1) << read
                                            << QString();
        QTest::newRow("one element beyond") << rootOf(QStringLiteral("<a/>"), ZuXmlReader::kMaxNodes) << refused
                                            << "/data/probe.xml is refused: too wide document (more than 16384 "
                                               "elements, comments and processing instructions, line 1)";
        QTest::newRow("comments beyond") << rootOf(QStringLiteral("<!---->"), ZuXmlReader::kMaxNodes) << refused
                                         << "more than 16384 elements";
        QTest::newRow("attributes beyond in all")
            << rootOf(element(16), ZuXmlReader::kMaxAttributes / 16 + 1) << refused
            << "too wide document (more than 65536 attributes, line 1)";
        QTest::newRow("comparisons at the bound of one element") << atTheComparisonBound(1000, 0, false) << read
                                                                  << QString();
        QTest::newRow("comparisons beyond in one element")
            << atTheComparisonBound(1000, 1, false) << refused
            << "/data/probe.xml is refused: too wide document (an element whose attributes' names take more than "
               "67108864 character comparisons to tell apart, line 1)";
        QTest::newRow("comparisons at the bound in all") << atTheComparisonBound(1000, 0, true) << read << QString();
        QTest::newRow("comparisons beyond in all")
            << atTheComparisonBound(1000, 1, true) << refused
            << "/data/probe.xml is refused: too wide document (attributes whose names take more than 134217728 "
               "character comparisons in all to tell apart, line 1)";
        // Photo editors' descriptions side by side: the parser compares the attributes of each
        // element among themselves only, and three such elements were refused when their
        // comparisons were counted as one.
        QTest::newRow("three descriptions of 1,000 attributes") << rootOf(element(1000), 3) << read << QString();
        QTest::newRow("two roots") << QStringLiteral("<a/><b/>") << malformed << "";
        QTest::newRow("an unclosed tag") << QStringLiteral("<a>\n<b\n</a>") << malformed << "";
        QTest::newRow("empty") << QString() << malformed << "";
        QTest::newRow("an undefined entity") << QStringLiteral("<a>&nope;</a>") << malformed << "";
    }

    void outcomes()
    {
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QFETCH(QString, messagePart);
        const ZuXmlReader::Result checked = ZuXmlReader::check(text, kOrigin);
        QCOMPARE(int(checked.outcome), outcome);
        QCOMPARE(int(ZuXmlReader::check(text.toUtf8(), kOrigin).outcome), outcome);
        QVERIFY2(checked.message.contains(messagePart), qPrintable(checked.message));

        QDomDocument document;
        document.setContent(QStringLiteral("<kept/>"));
        const ZuXmlReader::Result read = ZuXmlReader::read(text, kOrigin, document);
        QCOMPARE(int(read.outcome), outcome);
        if (read.isRead()) {
            QVERIFY(read.status(QStringLiteral("Test::read")).isOk());
            QVERIFY(document.documentElement().tagName() != QLatin1String("kept"));
            return;
        }
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("kept"));
        const ZuAppStatus status = read.status(QStringLiteral("Test::read"));
        QVERIFY(status.isError());
        QCOMPARE(status.getSource(), QStringLiteral("Test::read"));
        QVERIFY2(status.getMessage().contains(kOrigin), qPrintable(status.getMessage()));
    }

    // The streaming parser compares every attribute of an element with every other one: 40,000
    // attributes took 3.4 s to check where the DOM is built in 44 ms, and 150,000 a minute. The
    // widest texts that pass under every bound together (the most attributes per element and in
    // all, the most comparisons of their names, short or long, the most nodes) are read: the
    // comparisons counted for them stay within the bounds that keep the check near the DOM's time.
    // How near is measured by bench_xml_reader, beside the DOM, in the same run: a test on a shared
    // computer compares work, not times.
    void widestTextsUnderTheBoundsAreRead_data()
    {
        QTest::addColumn<QString>("text");
        const QList<XmlWideTexts::Text> texts = XmlWideTexts::underEveryBound();
        for (const XmlWideTexts::Text& wide : texts)
            QTest::newRow(qPrintable(wide.name)) << wide.text;
    }

    void widestTextsUnderTheBoundsAreRead()
    {
        QFETCH(QString, text);
        // The check counts every bound before the streaming parser runs: a text that is read was
        // counted within all of them.
        QVERIFY(ZuXmlReader::check(text, kOrigin).isRead());
    }

    // A malformed text reports where the parser stopped, for messages that name the line.
    void malformedTextNamesItsLine()
    {
        const ZuXmlReader::Result read = ZuXmlReader::check(QStringLiteral("<a>\n<b>\n</a>"), kOrigin);
        QCOMPARE(int(read.outcome), int(ZuXmlReader::Result::Malformed));
        QCOMPARE(read.line, 3);
        QVERIFY(!read.message.isEmpty());
        QVERIFY(read.status(QString()).getMessage().startsWith(
            QStringLiteral("/data/probe.xml is not well-formed XML (line 3, column ")));
    }

    // Bytes are decoded as their declaration says.
    void bytesFollowTheirEncoding()
    {
        const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Gr") + char(0xFC)
                                  + QByteArray("n</a>");
        QVERIFY(ZuXmlReader::check(latin1, kOrigin).isRead());
        QCOMPARE(ZuXmlReader::check(QByteArray("<a>\xFF</a>"), kOrigin).outcome, ZuXmlReader::Result::Malformed);
    }

    // Wide text is counted in every encoding the parser reads, not only where ASCII is one byte.
    void bytesAreCountedInEveryEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<bool>("marked");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << false;
        QTest::newRow("UTF-16 with its mark") << QByteArray("UTF-16") << true;
        QTest::newRow("UTF-16LE without a mark") << QByteArray("UTF-16LE") << false;
        QTest::newRow("UTF-16BE without a mark") << QByteArray("UTF-16BE") << false;
        QTest::newRow("UTF-32LE without a mark") << QByteArray("UTF-32LE") << false;
    }

    void bytesAreCountedInEveryEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(bool, marked);
        const int bound = ZuXmlReader::kMaxAttributesPerElement;
        const QByteArray within = encoded(codec.constData(), element(bound), marked);
        const QByteArray beyond = encoded(codec.constData(), element(bound + 1), marked);
        QVERIFY2(ZuXmlReader::check(within, kOrigin).isRead(), qPrintable(ZuXmlReader::check(within, kOrigin).message));
        const ZuXmlReader::Result refused = ZuXmlReader::check(beyond, kOrigin);
        QCOMPARE(refused.outcome, ZuXmlReader::Result::Refused);
        QVERIFY2(refused.message.contains(QStringLiteral("more than 1024 attributes")), qPrintable(refused.message));
    }

    // A streaming parser reads bytes in whatever encoding their declaration names, and in IBM037
    // (EBCDIC) or UTF-7 the markup is no longer the ASCII bytes a count sees: 20,000 attributes
    // of one element, which the count took for one element without any, kept the parser 1.6 s and
    // 2.5 s. Only encodings read here exactly as the parser reads them are taken, each in the form
    // its bytes are written in; the rest is refused by name before anything is parsed.
    void declaredEncodingsAreReadOrRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("messagePart");
        const int read = ZuXmlReader::Result::Read;
        const int refused = ZuXmlReader::Result::Refused;
        const int malformed = ZuXmlReader::Result::Malformed;
        // The declaration itself is read in ASCII before the parser switches.
        const auto declared = [](const char* name) {
            return QByteArray("<?xml version=\"1.0\" encoding=\"") + name + "\"?>";
        };
        const QString wide = rootOf(element(20000), 1);
        const auto latin1 = [](const QByteArray& bytes) { return QString::fromLatin1(bytes); };
        QTextCodec* ebcdic = QTextCodec::codecForName("IBM037");
        QVERIFY(ebcdic);
        QTest::newRow("IBM037, 20,000 attributes") << declared("IBM037") + ebcdic->fromUnicode(wide) << refused
                                                   << "/data/probe.xml is refused: it declares the encoding \"IBM037\"";
        // UTF-7 writes the whole markup as one run of base64.
        QByteArray utf16be;
        for (const QChar c : wide)
            utf16be += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
        QTest::newRow("UTF-7, 20,000 attributes")
            << declared("UTF-7") + '+' + utf16be.toBase64(QByteArray::OmitTrailingEquals) + '-' << refused
            << "it declares the encoding \"UTF-7\"";
        QTest::newRow("a name in other letters") << declared("ibm037") + ebcdic->fromUnicode(wide) << refused
                                                 << "\"ibm037\"";
        QTest::newRow("a name through a character reference")
            << QByteArray("<?xml version=\"1.0\" encoding=\"&#73;BM037\"?><a/>") << refused << "\"&#73;BM037\"";
        QTest::newRow("a name after a value holding ?>")
            << QByteArray("<?xml version='?>' encoding='IBM037'?><a/>") << refused << "\"IBM037\"";
        QTest::newRow("UTF-16 named in single bytes") << declared("UTF-16") + "<a/>" << refused << "\"UTF-16\"";
        QTest::newRow("UTF-16 named without its mark")
            << encoded("UTF-16LE", latin1(declared("UTF-16") + "<a/>"), false) << refused << "\"UTF-16\"";
        QTest::newRow("UTF-8 named in UTF-16")
            << encoded("UTF-16", latin1(declared("UTF-8") + "<a/>"), true) << refused << "\"UTF-8\"";
        QTest::newRow("ISO-8859-1 named after the mark of UTF-8")
            << "\xEF\xBB\xBF" + declared("ISO-8859-1") + "<a/>" << refused << "\"ISO-8859-1\"";
        QTest::newRow("UTF-32 named")
            << encoded("UTF-32", latin1(declared("UTF-32") + "<a/>"), true) << refused << "\"UTF-32\"";
        QTest::newRow("UTF-8") << declared("UTF-8") + "<a>Gr\xC3\xBCn</a>" << read << QString();
        QTest::newRow("utf-8 in small letters") << declared("utf-8") + "<a/>" << read << QString();
        QTest::newRow("UTF-8 after its mark") << "\xEF\xBB\xBF" + declared("UTF-8") + "<a/>" << read << QString();
        QTest::newRow("US-ASCII") << declared("US-ASCII") + "<a/>" << read << QString();
        QTest::newRow("US-ASCII holding a byte beyond") << declared("US-ASCII") + "<a>\xE9</a>" << malformed
                                                        << "bytes that are not valid US-ASCII";
        QTest::newRow("UTF-16 with its mark")
            << encoded("UTF-16", latin1(declared("UTF-16") + "<a/>"), true) << read << QString();
        QTest::newRow("UTF-16 without a mark or a name")
            << encoded("UTF-16LE", QStringLiteral("<?xml version=\"1.0\"?><a/>"), false) << read << QString();
        QTest::newRow("UTF-32 without a mark or a name")
            << encoded("UTF-32BE", QStringLiteral("<a/>"), false) << read << QString();
        QTest::newRow("UTF-8 broken in the second line") << QByteArray("<a>\n<b>\xC3(</b></a>") << malformed
                                                         << "bytes that are not valid UTF-8";
    }

    void declaredEncodingsAreReadOrRefusedByName()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, outcome);
        QFETCH(QString, messagePart);
        QString text;
        const ZuXmlReader::Result checked = ZuXmlReader::check(data, kOrigin, &text);
        QCOMPARE(int(checked.outcome), outcome);
        QVERIFY2(checked.message.contains(messagePart), qPrintable(checked.message));
        QVERIFY2(checked.status(QString()).getMessage().contains(messagePart), qPrintable(checked.message));
        QCOMPARE(text.isEmpty(), !checked.isRead());
        if (checked.isRead())
            QVERIFY(ZuXmlReader::check(text, kOrigin).isRead());
    }

    // A declared name is the file's to choose: one of 10 KB was copied whole into the message,
    // and so into every log line that told of the refusal. The message shows its start and length.
    void longEncodingNamesAreCut()
    {
        const QByteArray name(10240, 'X');
        const ZuXmlReader::Result checked =
            ZuXmlReader::check(QByteArray("<?xml version=\"1.0\" encoding=\"") + name + "\"?><a/>", kOrigin);
        QCOMPARE(int(checked.outcome), int(ZuXmlReader::Result::Refused));
        QVERIFY2(checked.message.startsWith(QStringLiteral("/data/probe.xml is refused: it declares the encoding \"%1...\" "
                                                           "(a name of 10240 characters) (")
                                                .arg(QString(64, QLatin1Char('X')))),
                 qPrintable(checked.message.left(300)));
        QVERIFY2(checked.status(QString()).getMessage().size() < 400, qPrintable(QString::number(checked.message.size())));
    }

    // Bytes of a wrong encoding are malformed where the first of them lies.
    void brokenBytesNameTheirPlace()
    {
        const ZuXmlReader::Result checked = ZuXmlReader::check(QByteArray("<a>\n<b>x\xC3(</b></a>"), kOrigin);
        QCOMPARE(checked.outcome, ZuXmlReader::Result::Malformed);
        QCOMPARE(checked.line, 2);
        QCOMPARE(checked.column, 5);
    }

    // A document read without namespace processing keeps its prefixes, as the metadata reads it.
    void namesKeepTheirPrefixes()
    {
        QDomDocument document;
        QVERIFY(ZuXmlReader::read(QStringLiteral("<x:a xmlns:x=\"urn:x\"><x:b/></x:a>"), kOrigin, document).isRead());
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("x:a"));
        QVERIFY(ZuXmlReader::read(QStringLiteral("<x:a xmlns:x=\"urn:x\"><x:b/></x:a>"), kOrigin, document, true).isRead());
        QCOMPARE(document.documentElement().localName(), QStringLiteral("a"));
        QCOMPARE(document.documentElement().namespaceURI(), QStringLiteral("urn:x"));
    }
};

QTEST_GUILESS_MAIN(TestZuXmlReader)
#include "tst_ZuXmlReader.moc"
