#include "ZuXmlReader.h"

#include <QDomDocument>
#include <QtTest>

namespace {

const QString kOrigin = QStringLiteral("/data/probe.xml");

// Elements nested depth deep, closed or left open.
QString nested(int depth, bool closed = true)
{
    QString text = QStringLiteral("<a>").repeated(depth) + QStringLiteral("x");
    if (closed)
        text += QStringLiteral("</a>").repeated(depth);
    return text;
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
