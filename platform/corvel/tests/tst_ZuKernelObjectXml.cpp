// Kernel objects in project XML: an element per object written by the type's descriptor and read
// back by it, and the elements a reader refuses.
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"

#include "LogCapture.h"

#include <QColor>
#include <QDomDocument>
#include <QPolygon>
#include <QProgressDialog>
#include <QtTest>

#include <memory>

namespace {

// The descriptor is made for this type and a reader accepts no other, so the XML strings below
// spell out 1307 and have to change along with it.
constexpr int kType = 1307;

// Defaults, a polygon with discrete keyframes, an int with linear ones and geometry of both
// kinds, as the kernel's manipulators describe their objects.
std::unique_ptr<ZuKernelObjectDataDescr> descriptor()
{
    // Ten ids, 0 to 9: the defaults fill 0 to 4 and the calls below add 5 to 9. The key vector in
    // sampleObject and the refused id 12 both depend on this size.
    auto descr = std::make_unique<ZuKernelObjectDataDescr>(kType, 10);
    descr->addDefaultParamsDescr();
    descr->addParamDescr(5, QStringLiteral("cord"), QMetaType::QPolygon, ParamDescr::KeyframeDiscrete);
    descr->addParamDescr(6, QStringLiteral("w"), QMetaType::Int, ParamDescr::KeyframeLinear);
    descr->addParamDescr(7, QStringLiteral("end"), QMetaType::QPointF, ParamDescr::KeyframeLinear);
    descr->addParamDescr(8, QStringLiteral("size"), QMetaType::QSizeF, ParamDescr::KeyframeNone);
    descr->addParamDescr(9, QStringLiteral("scale"), QMetaType::Double, ParamDescr::KeyframeNone);
    return descr;
}

// The values are chosen to suffer if the text form loses anything: signs, repeated points, blanks
// at the ends, an alpha below 255 and fractions without a short decimal form.
ZuKernelObjectData sampleObject(const ZuKernelObjectDataDescr& descr, bool animated)
{
    ZuParamKeyframeVector values = descr.createKeyframeVector();
    values.setValueAt(ZuKernelObjectData::ParamVisible, true);
    values.setValueAt(ZuKernelObjectData::ParamColor, QColor(0, 177, 253, 128));
    // Blanks at both ends must survive, as must a letter outside ASCII and the characters that XML
    // has to escape. A reader that trimmed strings as it trims numbers would fail the comparison.
    values.setValueAt(ZuKernelObjectData::ParamText, QStringLiteral(" Zähler <2> & \"more\" "));
    values.setValueAt(ZuKernelObjectData::ParamPosition, QPoint(-3, 70));
    values.setValueAt(ZuKernelObjectData::ParamBurned, false);
    // The point 0,0 comes twice and the polygon does not close on its first point, so neither
    // dropping repeats nor closing the shape goes unnoticed.
    values.setValueAt(5, QPolygon(QVector<QPoint>{QPoint(110, 70), QPoint(0, 0), QPoint(-5, 12), QPoint(0, 0)}));
    values.setValueAt(6, 2);
    values.setValueAt(7, QPointF(0.1, -1e-9));
    // A third has no finite decimal form, so the writer must put out enough digits for the value
    // read back to compare equal.
    values.setValueAt(8, QSizeF(1.0 / 3.0, 2.5));
    values.setValueAt(9, 0.0005);
    ZuKernelObjectData data(values, descr.getKeyframeTypes(), animated ? ZuKernelObjectData::FlagAnimated : 0);
    // Keyframes are added to an animated object alone, because update() on a still object would
    // overwrite the defaults instead.
    if (animated) {
        // Type and size must match the object's own or update() refuses the change. Ids left unset
        // here keep what the object has.
        ZuParamKeyframeVector key(kType, 10);
        key.setValueAt(5, QPolygon(QVector<QPoint>{QPoint(1, 2), QPoint(0, 0)}), 12);
        key.setValueAt(6, 5, 40);
        data.update(key);
    }
    return data;
}

QDomElement parsed(const QString& xml)
{
    // Each call replaces the tree, so finish with one element before parsing the next. The result
    // of setContent is not checked: a slip in a test's XML shows up just in what the reader makes
    // of it.
    static QDomDocument document; // the element must outlive this call
    document.setContent(xml);
    return document.documentElement();
}

} // namespace

class TestZuKernelObjectXml : public QObject
{
    Q_OBJECT

private slots:
    void objectsReturnAsWritten_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("still") << false;
        QTest::newRow("animated, with keyframes") << true;
    }

    // Through a whole document as text, as a project file carries it.
    void objectsReturnAsWritten()
    {
        QFETCH(bool, animated);
        const auto descr = descriptor();
        const ZuKernelObjectData original = sampleObject(*descr, animated);
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("Project"));
        document.appendChild(root);
        // The document passed in creates the element but does not place it, so the caller has to
        // append it. The index 4 travels in the element, as the object itself does not carry it.
        root.appendChild(descr->writeObjectDataToXML(document, 4, original));

        // A second document is filled from the text, so escaping and parsing take part in the
        // round trip instead of the same nodes being read again.
        QDomDocument read;
        QVERIFY(read.setContent(document.toString()));
        int index = 0;
        // The caller owns the object returned, and the index comes back through the reference.
        std::unique_ptr<ZuKernelObjectData> back(
            descr->createObjectDataFromXML(read.documentElement().firstChildElement(), index, nullptr));
        QVERIFY(back);
        QCOMPARE(index, 4);
        QVERIFY(*back == original);
        QCOMPARE(back->isAnimated(), animated);
        // At frame 12 the animated object gives the two-point keyframe, the still one its default
        // polygon of four points.
        QCOMPARE(back->getKeyframesAt(12).valueAt(5), original.getKeyframesAt(12).valueAt(5));
    }

    void theElementReadsAsDocumented()
    {
        const auto descr = descriptor();
        int index = 0;
        // This fixes the format by hand, apart from the writer: a missing animated attribute means
        // a still object, the name of a parameter may be left out, and blanks around a number are
        // ignored.
        std::unique_ptr<ZuKernelObjectData> data(descr->createObjectDataFromXML(
            parsed(QStringLiteral("<KernelObject type=\"1307\" index=\"2\">"
                                  "<Param id=\"1\" name=\"col\">#ff00b1fd</Param>"
                                  "<Param id=\"5\">110,70 0,0 111,70 0,0</Param>"
                                  "<Param id=\"6\" name=\"w\"> 3 </Param></KernelObject>")),
            index, nullptr));
        QVERIFY(data);
        QCOMPARE(index, 2);
        QVERIFY(!data->isAnimated());
        // The eight digits are alpha, red, green and blue: ff is opaque, 00 is 0, b1 is 177 and fd
        // is 253.
        QCOMPARE(data->getParameter(1).value<QColor>(), QColor(0, 177, 253));
        QCOMPARE(data->getParameter(5).value<QPolygon>(),
                 QPolygon(QVector<QPoint>{QPoint(110, 70), QPoint(0, 0), QPoint(111, 70), QPoint(0, 0)}));
        QCOMPARE(data->getParameter(6).toInt(), 3);
        // Parameters the element leaves out keep the null value of their type.
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamText), QVariant(QString()));
    }

    void eachObjectReadAdvancesTheProgress()
    {
        const auto descr = descriptor();
        QProgressDialog progress;
        // With auto reset the dialog would start over on reaching its maximum, and the value 2
        // could not be read afterwards.
        progress.setAutoReset(false);
        progress.setRange(0, 2);
        QDomDocument document;
        const QDomElement element = descr->writeObjectDataToXML(document, 1, sampleObject(*descr, false));
        // Three reads against a maximum of 2: the last one leaves the value at 2.
        for (int expected : {1, 2, 2}) {
            int index = 0;
            std::unique_ptr<ZuKernelObjectData> data(descr->createObjectDataFromXML(element, index, &progress));
            QVERIFY(data);
            QCOMPARE(progress.value(), expected);
        }
    }

    void badElementsAreRefusedWithALoggedError_data()
    {
        QTest::addColumn<QString>("xml");
        // Code 1 stands for an element of another name or type, 2 for an unusable index and 3 for
        // anything wrong in the rest of the element.
        QTest::addColumn<int>("code");
        QTest::newRow("another element") << "<Object type=\"1307\" index=\"1\"/>" << 1;
        QTest::newRow("another type") << "<KernelObject type=\"1107\" index=\"1\"/>" << 1;
        QTest::newRow("no type") << "<KernelObject index=\"1\"/>" << 1;
        QTest::newRow("no index") << "<KernelObject type=\"1307\"/>" << 2;
        QTest::newRow("index text") << "<KernelObject type=\"1307\" index=\"two\"/>" << 2;
        QTest::newRow("index 0") << "<KernelObject type=\"1307\" index=\"0\"/>" << 2;
        QTest::newRow("negative index") << "<KernelObject type=\"1307\" index=\"-4\"/>" << 2;
        // This is 2^32 + 1, which would turn into the valid index 1 if it were cut to 32 bits, so
        // the range has to be checked.
        QTest::newRow("index beyond int") << "<KernelObject type=\"1307\" index=\"4294967297\"/>" << 2;
        QTest::newRow("animated neither true nor false") << "<KernelObject type=\"1307\" index=\"1\" animated=\"1\"/>" << 3;
        // The type and index are valid here, so the code 3 in the rows below comes from the child
        // element put in for %2.
        const QString object = QStringLiteral("<KernelObject type=\"1307\" index=\"1\" animated=\"%1\">%2</KernelObject>");
        QTest::newRow("undescribed id") << object.arg("false", "<Param id=\"12\">1</Param>") << 3;
        QTest::newRow("id not a number") << object.arg("false", "<Param id=\"w\">1</Param>") << 3;
        // Id 6 is called w and cord belongs to 5. A name is optional, but one that is given must
        // fit the id.
        QTest::newRow("name of another id") << object.arg("false", "<Param id=\"6\" name=\"cord\">1</Param>") << 3;
        // Three numbers leave the last one without a partner, and the whole element is refused
        // rather than the complete pair kept.
        QTest::newRow("odd number list") << object.arg("false", "<Param id=\"5\">1,2 3</Param>") << 3;
        QTest::newRow("fraction in a QPoint") << object.arg("false", "<Param id=\"3\">1.5,2</Param>") << 3;
        QTest::newRow("named colour") << object.arg("false", "<Param id=\"1\">red</Param>") << 3;
        // The alpha digits are required, so a usual six-digit web colour does not pass.
        QTest::newRow("colour of six digits") << object.arg("false", "<Param id=\"1\">#00b1fd</Param>") << 3;
        QTest::newRow("bool as a number") << object.arg("false", "<Param id=\"0\">1</Param>") << 3;
        // Qt's text to double conversion accepts nan and inf, so a successful conversion is not
        // enough and the reader has to ask for a finite value.
        QTest::newRow("not a number") << object.arg("false", "<Param id=\"9\">nan</Param>") << 3;
        QTest::newRow("infinite point") << object.arg("false", "<Param id=\"7\">inf,0</Param>") << 3;
        QTest::newRow("unknown child") << object.arg("false", "<Value id=\"6\">1</Value>") << 3;
        // A keyframe contradicts animated="false" and is refused, not quietly skipped.
        QTest::newRow("keyframe of a still object") << object.arg("false", "<Key id=\"6\" frame=\"3\">1</Key>") << 3;
        // Id 8 is described with KeyframeNone, so it may not have keyframes even in an animated
        // object.
        QTest::newRow("keyframe of an unkeyed parameter") << object.arg("true", "<Key id=\"8\" frame=\"3\">1,1</Key>") << 3;
        QTest::newRow("keyframe without frame") << object.arg("true", "<Key id=\"6\">1</Key>") << 3;
        QTest::newRow("keyframe at a negative frame") << object.arg("true", "<Key id=\"6\" frame=\"-2\">1</Key>") << 3;
    }

    void badElementsAreRefusedWithALoggedError()
    {
        QFETCH(QString, xml);
        QFETCH(int, code);
        const auto descr = descriptor();
        LogCapture log;
        // Starting from 7 shows that a refusal sets the index to -1 and does not merely leave it
        // alone.
        int index = 7;
        std::unique_ptr<ZuKernelObjectData> data(descr->createObjectDataFromXML(parsed(xml), index, nullptr));
        QVERIFY(!data);
        QCOMPARE(index, -1);
        // One refusal logs one entry, so the reader has to stop at the first error.
        QCOMPARE(log.codes(), QList<int>({code}));
        QCOMPARE(log.statuses().first().getCategory(), ZuAppStatus::Error);
        QCOMPARE(log.statuses().first().getSource(), QStringLiteral("ZuKernelObjectDataDescr::createObjectDataFromXML"));
    }

    // A polygon holds at most 2^20 points: one more is refused before it is built.
    void polygonsAreBounded()
    {
        const auto descr = descriptor();
        QString points;
        points.reserve(5 * ((1 << 20) + 1));
        // The loop includes its upper bound and so writes 1048577 points, one above the limit.
        for (int i = 0; i <= (1 << 20); ++i)
            points += QStringLiteral("1,2 ");
        LogCapture log;
        int index = 0;
        std::unique_ptr<ZuKernelObjectData> data(descr->createObjectDataFromXML(
            parsed(QStringLiteral("<KernelObject type=\"1307\" index=\"1\"><Param id=\"5\">%1</Param></KernelObject>")
                       .arg(points)),
            index, nullptr));
        QVERIFY(!data);
        QCOMPARE(log.codes(), QList<int>({3}));
    }
};

QTEST_MAIN(TestZuKernelObjectXml)
#include "tst_ZuKernelObjectXml.moc"
