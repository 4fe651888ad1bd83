/*
 * Checks how media records survive export to XMP and import again, and how formats, media kinds,
 * parameter ids and four-character codes are judged. Slots ending in "_data" fill tables, and the
 * slot of the same name then runs once per row. The XMP tests share one path: a record is
 * exported, turned into text, sometimes damaged on purpose, and passed through importThroughText,
 * which parses, checks and imports. The tests build their own records, so they don't depend on
 * each other; the one shared object is the signal centre, from which the handler test disconnects
 * again.
 */
#include "ZuMediaInfo.h"

#include "FourCC.h"
#include "ZuMetadata.h"
#include "ZuSignalCenter.h"

#include <QDomDocument>
#include <QTransform>
#include <QtTest>

namespace {

// Text that exercises escaping: quotes, markup, a CDATA end, Latin, Greek, CJK and a character
// outside the basic plane.
const QString kHostileText = QString::fromUtf8("\"quoted\" 'apos' <tag attr=\"x\"> & &amp; ]]> Grüße Ελληνικά 日本語 \xF0\x9F\x94\xAC");

// Export, serialise, parse, check and import: the way a record travels through a file.
ZuAppStatus importThroughText(const QString& text, ZuMediaInfo& record)
{
    // A later step runs only if the one before succeeded, so text that fails to parse or fails the
    // check never reaches the record. The status returned belongs to the step that stopped the
    // chain.
    QDomDocument document;
    ZuAppStatus status = ZuMetadata::getXMPDocumentFromString(text, document);
    if (status.isOk())
        status = ZuMetadata::checkXMPDocument(document);
    if (status.isOk())
        status = record.importFromXMP(document);
    return status;
}

// Gives the text of a packet with a single parameter. With just one entry in it, callers can
// damage a known piece by plain text replacement and be sure which parameter they hit.
QString packetWith(int id, const QVariant& value)
{
    ZuMediaInfo record;
    record.setParameter(id, value);
    return record.exportToXMP().toString(1);
}

// Builds depth lists inside one another around the number 1. The innermost list exists before the
// loop, which therefore starts at 1: depth 3 wraps twice and gives [[[1]]].
QString nestedLists(int depth)
{
    QVariant value = QVariantList{1};
    for (int i = 1; i < depth; ++i)
        value = QVariantList{value};
    return packetWith(56, value);
}

} // namespace

class TestZuMediaInfo : public QObject
{
    Q_OBJECT

private slots:
    // The rows are picked for values that a careless text form would change: limits of number
    // types, characters XML can't carry, blanks a parser drops, and types that are easily mistaken
    // for a neighbour.
    void xmpRoundTripKeepsValueAndType_data()
    {
        QTest::addColumn<QVariant>("value");
        QByteArray allBytes;
        for (int i = 0; i < 256; ++i)
            allBytes.append(char(i));
        QTest::newRow("int") << QVariant(-42);
        QTest::newRow("uint max") << QVariant(std::numeric_limits<uint>::max());
        // This is -(2^53 + 1), the first whole number below zero that a double can't hold; a
        // detour through double would bring back -9007199254740992.
        QTest::newRow("int64") << QVariant(qint64(-9007199254740993LL));
        // 18446744073709551615 doesn't fit a signed 64-bit number, so it fails if it is read as
        // one.
        QTest::newRow("uint64 max") << QVariant(std::numeric_limits<quint64>::max());
        QTest::newRow("double 0.1") << QVariant(0.1);
        QTest::newRow("double tiny") << QVariant(-4.9e-324);
        QTest::newRow("double inf") << QVariant(qInf());
        // A float must come back as a float: read as a double, it would fail the type comparison
        // even if the number looked the same.
        QTest::newRow("float frame rate") << QVariant(29.97f);
        QTest::newRow("bool false") << QVariant(false);
        QTest::newRow("hostile text") << QVariant(kHostileText);
        // XML 1.0 has no form for \x01 and \x1f, and a parser turns a bare \r into \n, so these
        // need an encoding of their own. The literal is split because "\x01b" would be read as one
        // longer hex escape.
        QTest::newRow("control characters") << QVariant(QStringLiteral("a\x01" "b\rc\x1f" "d\te\nf"));
        // XML readers commonly drop text made only of blanks, and the packet is written with
        // indentation, so such a value has to be told apart from layout.
        QTest::newRow("blanks only") << QVariant(QStringLiteral(" \t\n "));
        QTest::newRow("leading and trailing blanks") << QVariant(QStringLiteral("  x  "));
        QTest::newRow("empty text") << QVariant(QString(""));
        // Half of a surrogate pair isn't valid Unicode text and has no UTF-8 form; plain encoding
        // would replace it with another character.
        QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xD800)) + QStringLiteral("x"));
        QTest::newRow("all bytes") << QVariant(allBytes);
        QTest::newRow("local date time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123)));
        QTest::newRow("utc date time") << QVariant(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0, 1), Qt::UTC));
        QTest::newRow("date") << QVariant(QDate(1999, 12, 31));
        QTest::newRow("time") << QVariant(QTime(1, 2, 3, 4));
        QTest::newRow("size") << QVariant(QSize(1920, 1080));
        QTest::newRow("uncalibrated pixel size") << QVariant(QSizeF(-1.0, -1.0));
        QTest::newRow("pixel size") << QVariant(QSizeF(0.345, 1.0 / 3.0));
        QTest::newRow("point") << QVariant(QPoint(-5, 7));
        QTest::newRow("pointf") << QVariant(QPointF(0.5, -0.25));
        QTest::newRow("rect") << QVariant(QRect(1, 2, 3, 4));
        QTest::newRow("rectf") << QVariant(QRectF(0.1, 0.2, 0.3, 0.4));
        QTest::newRow("transform") << QVariant(QTransform().rotate(30).scale(2.0, 0.5).translate(10, -3));
        QTest::newRow("pixel format") << QVariant::fromValue(FourCC::RGB2);
        QTest::newRow("no codec") << QVariant::fromValue("0"_4cc);
        QTest::newRow("text list") << QVariant(QStringList{QStringLiteral("x"), kHostileText, QStringLiteral("\r"), QString()});
        QTest::newRow("empty list") << QVariant(QVariantList{});
        // Mixes types, an invalid variant and a list within the list. The byte array is given its
        // length of 2 because its first byte is zero and would otherwise end it.
        QTest::newRow("nested list")
            << QVariant(QVariantList{3, 2.5, QVariantList{QStringLiteral("t"), QVariant(), QSize(1, 2)}, QByteArray("\0x", 2)});
    }

    void xmpRoundTripKeepsValueAndType()
    {
        QFETCH(QVariant, value);
        // The path holds &, < and >, so escaping is tested in a second parameter as well, whatever
        // value the row supplies.
        ZuMediaInfo original = ZuMediaInfo::createImageInfo(QSize(640, 480), 2.2, QStringLiteral("/data/a&b <c>.tif"));
        original.setParameter(ZuMediaInfo::ParamDescription, value);

        ZuMediaInfo fromText;
        const ZuAppStatus status = importThroughText(original.exportToXMP().toString(1), fromText);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        // The second import skips the text form. If only the first one fails, the fault lies in
        // writing or parsing text rather than in the export or import of elements.
        ZuMediaInfo fromDocument;
        QVERIFY(fromDocument.importFromXMP(original.exportToXMP()).isOk());

        for (const ZuMediaInfo& imported : {fromText, fromDocument}) {
            QCOMPARE(imported.getId(), original.getId());
            QCOMPARE(imported.getParameters().keys(), original.getParameters().keys());
            const QVariant back = imported.getParameter(ZuMediaInfo::ParamDescription);
            // The type is compared first because QVariant can find values of different number
            // types equal, such as 1 and 1.0; the value comparison alone would miss a changed
            // type.
            QCOMPARE(back.userType(), value.userType());
            QCOMPARE(back, value);
            QCOMPARE(imported.getParameter(ZuMediaInfo::ParamFilePath), original.getParameter(ZuMediaInfo::ParamFilePath));
        }
    }

    // The damaged rows start from a packet that would import, and change one thing in it. A
    // replacement that finds nothing leaves the packet intact, the import succeeds, and the row
    // fails instead of passing unnoticed.
    void malformedXmpIsRefusedAndRecordKept_data()
    {
        QTest::addColumn<QString>("text");
        const QString valid = packetWith(ZuMediaInfo::ParamMediaKind, 0);
        const QString intValue = QStringLiteral("<zum:value>0</zum:value>");
        // Two rows below replace this text, so its presence is checked before they are built.
        QVERIFY(valid.contains(intValue));
        QString copy;

        QTest::newRow("not xml") << QStringLiteral("hello <");
        QTest::newRow("empty") << QString();
        QTest::newRow("truncated") << valid.left(valid.size() / 2);
        // Entity b stands for eight times the ten characters of a, 80 in total. Further levels
        // would multiply the size again, so the text is to be refused however small this example
        // is.
        QTest::newRow("entity expansion")
            << QStringLiteral("<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">&b;</x:xmpmeta>");
        // Well-formed XML, so the refusal has to come from its structure and not from its syntax.
        QTest::newRow("foreign root") << QStringLiteral("<metadata><value>1</value></metadata>");
        QTest::newRow("packet without parameters") << ZuMetadata::createXMPDocument().toString(1);
        // A lenient number reader would stop at the x and accept 12.
        QTest::newRow("malformed int") << copy.append(valid).replace(intValue, QStringLiteral("<zum:value>12x</zum:value>"));
        QTest::newRow("unknown type") << QString(valid).replace(QStringLiteral(">int<"), QStringLiteral(">pointer<"));
        QTest::newRow("value missing") << QString(valid).replace(intValue, QString());
        // 43 is the id under which ParamMediaKind is written. If that id changes, this row and the
        // next must change with it, as their replacements would no longer match.
        QTest::newRow("number out of range")
            << QString(valid).replace(QStringLiteral("<zum:id>43</zum:id>"), QStringLiteral("<zum:id>100000</zum:id>"));
        QTest::newRow("number not a number")
            << QString(valid).replace(QStringLiteral("<zum:id>43</zum:id>"), QStringLiteral("<zum:id>-</zum:id>"));
        // Cuts out the first list entry with its closing tag; 9 is the length of "</rdf:li>". The
        // packet has one parameter with a plain value, so this is the whole parameter.
        const QString entry = valid.mid(valid.indexOf(QStringLiteral("<rdf:li")),
                                        valid.indexOf(QStringLiteral("</rdf:li>")) + 9 - valid.indexOf(QStringLiteral("<rdf:li")));
        // The same id twice is an error; neither the first nor the last entry may silently win.
        QTest::newRow("number twice") << QString(valid).replace(entry, entry + entry);
        // The bytes "abc" are "YWJj" in base64. Qt's decoder skips characters outside the alphabet
        // by default, so the asterisk is noticed only by a strict decode.
        QTest::newRow("bad base64") << packetWith(47, QByteArray("abc")).replace(QStringLiteral("YWJj"), QStringLiteral("Y*Jj"));
        QTest::newRow("lists nested too deeply") << nestedLists(20);
        QTest::newRow("text list with a number")
            << packetWith(55, QStringList{QStringLiteral("x")}).replace(QStringLiteral(">string<"), QStringLiteral(">int<"));
        QTest::newRow("oversized") << QString(ZuMetadata::kMaxXMPTextLength + 1, QLatin1Char(' '));
    }

    // A refused import must leave the record as it was. The record starts with content of its own,
    // so both a cleared and a partly overwritten record would show in the comparison.
    void malformedXmpIsRefusedAndRecordKept()
    {
        QFETCH(QString, text);
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(10, 20), 1.0, QStringLiteral("keep.png"));
        const ZuMediaInfo before = record;
        const ZuAppStatus status = importThroughText(text, record);
        QVERIFY(status.isError());
        QVERIFY(!status.getSource().isEmpty());
        QCOMPARE(record.getId(), before.getId());
        QCOMPARE(record.getParameters(), before.getParameters());
    }

    // Counterpart of the row with 20 nested lists: 8 must pass. The depths between are not pinned
    // down by these tests.
    void nestingUpToTheLimitIsAccepted()
    {
        ZuMediaInfo record;
        const ZuAppStatus status = importThroughText(nestedLists(8), record);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    }

    // The metadata text carries what handlers add, and a description file that appends its own
    // elements after the packet's is still read as a packet.
    void metadataHandlersAddToCustomData()
    {
        // The handler gets the document and element by reference and adds to them while the
        // metadata is being written. The signal centre outlives this test, so the connection is
        // kept for disconnecting; otherwise later metadata texts would get the element too.
        auto connection = connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMetadataAboutToSave,
                                  this, [](QDomDocument& document, QDomElement& element) {
                                      QDomElement timeLapse = document.createElement(QStringLiteral("TimeLapse"));
                                      timeLapse.setAttribute(QStringLiteral("delay"), 1500);
                                      element.appendChild(timeLapse);
                                  });
        ZuMediaInfo original = ZuMediaInfo::createImageInfo(QSize(100, 50), 2.2, QString());
        original.setParameter(ZuMediaInfo::ParamMediaName, kHostileText);
        const QString text = ZuMetadata::codeMetadata(original);
        disconnect(connection);

        QDomDocument document;
        QVERIFY(ZuMetadata::getXMPDocumentFromString(text, document).isOk());
        QCOMPARE(ZuMetadata::getCustomDataElement(document, false).firstChildElement(QStringLiteral("TimeLapse")).attribute(QStringLiteral("delay")),
                 QStringLiteral("1500"));
        // A QDomElement is a handle to a node of the document, so the attribute set through it
        // ends up in the text written below.
        QDomElement common = ZuMetadata::getCommonElement(document, false);
        QVERIFY(!common.isNull());
        common.setAttribute(QStringLiteral("Media"), QStringLiteral("/tiles"));
        QDomElement bigImage = document.createElement(QStringLiteral("Big_Image"));
        bigImage.setAttribute(QStringLiteral("width"), 100);
        document.documentElement().appendChild(bigImage);

        ZuMediaInfo imported;
        // Text around the packet must not disturb the import. The comparison after it covers the
        // complete parameters, so neither the added attribute nor the two added elements may turn
        // up as parameters.
        const ZuAppStatus status = importThroughText(QStringLiteral("junk before ") + document.toString(1) + QStringLiteral(" after"), imported);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QCOMPARE(imported.getParameters(), original.getParameters());
    }

    // The argument may be a bare suffix, a suffix with its dot, a file name or a path, in either
    // case of letters.
    void mediaFileFormats_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("mediaType");
        QTest::newRow("jpg") << "jpg" << int(ZuMediaInfo::FormatJpeg) << int(ZuMediaInfo::MediaCameraStill);
        QTest::newRow("JPEG upper case") << "JPEG" << int(ZuMediaInfo::FormatJpeg) << int(ZuMediaInfo::MediaCameraStill);
        QTest::newRow("bmp") << "bmp" << int(ZuMediaInfo::FormatBmp) << int(ZuMediaInfo::MediaCameraStill);
        // The codes 3 and 4 are written as numbers, so renumbering the formats fails here.
        QTest::newRow("tif: 16 bits, code 3") << ".tif" << 3 << int(ZuMediaInfo::MediaCameraStill);
        QTest::newRow("file name tiff") << "/a.b/shot.TIFF" << 3 << int(ZuMediaInfo::MediaCameraStill);
        QTest::newRow("png: 16 bits, code 4") << "png" << 4 << int(ZuMediaInfo::MediaCameraStill);
        QTest::newRow("mp4") << "clip.mp4" << int(ZuMediaInfo::FormatMp4) << int(ZuMediaInfo::MediaVideo);
        QTest::newRow("avi") << "avi" << int(ZuMediaInfo::FormatAvi) << int(ZuMediaInfo::MediaVideo);
        QTest::newRow("big image description") << "msvi" << int(ZuMediaInfo::FormatUnknown) << int(ZuMediaInfo::MediaNone);
        // The dot belongs to a folder; only the last part of the path may decide the format.
        QTest::newRow("folder with dot") << "/a.jpg/folder" << int(ZuMediaInfo::FormatUnknown) << int(ZuMediaInfo::MediaNone);
        QTest::newRow("empty") << "" << int(ZuMediaInfo::FormatUnknown) << int(ZuMediaInfo::MediaNone);
    }

    void mediaFileFormats()
    {
        QFETCH(QString, suffix);
        QFETCH(int, format);
        QFETCH(int, mediaType);
        QCOMPARE(ZuMediaInfo::findMediaFileFormat(suffix), format);
        // Takes the format from the row, not the result of the line before, so the two lookups are
        // tested separately.
        QCOMPARE(ZuMediaInfo::findMediaType(format), mediaType);
    }

    void recordQueries_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("valid");
        QTest::newRow("camera still") << QVariant(0) << "" << true << false << true;
        QTest::newRow("live frame") << QVariant(51) << "" << true << false << true;
        // A record can be valid without being an image or a video file: kind 31 is neither. Its
        // suffix has no media format of its own, so the kind carries the verdict.
        QTest::newRow("tiled big image") << QVariant(31) << "a.msvi" << false << false << true;
        QTest::newRow("video") << QVariant(50) << "" << false << true << true;
        QTest::newRow("no media") << QVariant(100) << "" << false << false << false;
        // An invalid variant leaves the record without a kind, and the file name's suffix then
        // decides.
        QTest::newRow("no kind, still file") << QVariant() << "x.png" << true << false << true;
        QTest::newRow("no kind, video file") << QVariant() << "x.mp4" << false << true << true;
    }

    void recordQueries()
    {
        QFETCH(QVariant, kind);
        QFETCH(QString, path);
        QFETCH(bool, image);
        QFETCH(bool, video);
        QFETCH(bool, valid);
        ZuMediaInfo record = ZuMediaInfo::createImageInfo(QSize(4, 3), 2.2, path);
        record.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        QCOMPARE(record.isImage(), image);
        QCOMPARE(record.isVideoFile(), video);
        QCOMPARE(record.isMediaValid(), valid);
        // The rows use relative names, so this holds only while the working folder has no files
        // called a.msvi, x.png or x.mp4.
        QVERIFY(!record.isMediaFileExists());
        // Must come before setUmPerPixel: a new image record has no calibration until a pixel size
        // is set.
        QVERIFY(!record.isCalibrated());
        record.setUmPerPixel(0.5, 0.5);
        QVERIFY(record.isCalibrated());
        QVERIFY(!ZuMediaInfo().isMediaValid());
    }

    void unsetParametersAreInvalid()
    {
        ZuMediaInfo record;
        QVERIFY(!record.getParameter(ZuMediaInfo::ParamGain).isValid());
        record.setParameter(ZuMediaInfo::ParamGain, 2.0);
        // Setting an invalid value removes the parameter rather than storing an empty one; the
        // final check for an empty record relies on this too.
        record.setParameter(ZuMediaInfo::ParamGain, QVariant());
        QVERIFY(!record.hasParameter(ZuMediaInfo::ParamGain));
        // Ids just outside the range, at -1 and one above the maximum, are ignored without an
        // error.
        record.setParameter(-1, 1);
        record.setParameter(ZuMediaInfo::kMaxParameterId + 1, 1);
        QVERIFY(record.getParameters().isEmpty());
    }

    void fourCCCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("back");
        // The first character is the lowest byte: R is 0x52, G 0x47, B 0x42 and 2 is 0x32, which
        // together give 0x32424752.
        QTest::newRow("RGB2") << "RGB2" << quint32(0x32424752) << "RGB2";
        QTest::newRow("no codec") << "0" << quint32(0) << "0";
        QTest::newRow("empty") << "" << quint32(0) << "0";
        // Five characters give the null code; the text is not shortened to its first four.
        QTest::newRow("too long") << "RGBA2" << quint32(0) << "0";
        // Four characters, so the length is right, but the euro sign doesn't fit into one byte.
        // The literal is split so that the 2 isn't read as part of the hex escape.
        QTest::newRow("outside Latin-1") << QString::fromUtf8("RG\xE2\x82\xAC" "2") << quint32(0) << "0";
    }

    void fourCCCodes()
    {
        QFETCH(QString, text);
        QFETCH(quint32, value);
        QFETCH(QString, back);
        const FourCC code = FourCC::fromString(text);
        QCOMPARE(code.value(), value);
        QCOMPARE(code.toString(), back);
        // Holds for refused texts as well: they print as "0", which reads back as the null code.
        QCOMPARE(FourCC::fromString(code.toString()), code);
        // Evaluated while compiling, so the literal, the comparison and isNull must stay
        // constexpr.
        static_assert("MONO"_4cc == FourCC::MONO && "0"_4cc.isNull(), "literal codes");
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc file follows because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZuMediaInfo)
#include "tst_ZuMediaInfo.moc"
