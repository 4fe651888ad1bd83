/*
 * Checks the report editor's building blocks without the program around them: factories that
 * supply tool entries and drag data, the tools list, drag payloads, report nodes and the wrappers
 * placed on a page. Each test builds its own factory and, where nodes are involved, a template
 * context that is handed to the node by address. A node gets its configuration and display widget
 * through the factory, and wrappers then show single parts of that widget. Much of the checking
 * concerns lifetime: what is made once, what is made again, and what goes away with its owner.
 */
#include "TaEditorDragPayload.h"
#include "TaEditorToolWidget.h"
#include "TaEditorToolsList.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportNode.h"
#include "TaTemplateContext.h"
#include "support/ReportTestSupport.h"

#include <QDataStream>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The caller owns the returned object; the tests put it straight into a unique_ptr.
QMimeData* mimeWith(const QString& format, const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(format, bytes);
    return data;
}

// Writes the values in argument order through one QDataStream, so the static type of each argument
// decides its bytes: qint32(3) takes four bytes, qint16(1) two. Callers therefore spell the types
// out.
template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name. There are no shared members, so counters such as displayWidgetsMade belong to
// one test's factory.
class TestReportNodeFramework : public QObject
{
    Q_OBJECT

private slots:
    void toolWidgetIsMadeOnceWithItsFirstParent()
    {
        TestNodeFactory factory("Trend");
        QWidget first;
        QWidget second;
        TaEditorToolWidget* tool = factory.toolWidget(&first);
        QVERIFY(tool);
        // The parent counts only on the first call; later calls return the same widget and leave
        // it under its first parent, even when passed null.
        QCOMPARE(factory.toolWidget(&second), tool);
        QCOMPARE(factory.toolWidget(nullptr), tool);
        QCOMPARE(tool->parentWidget(), &first);
        QCOMPARE(tool->form().nameLabel->text(), QString("Trend shown"));
    }

    void dragPixmapIsGrabbedOnce()
    {
        TestNodeFactory factory("Trend");
        const QPixmap first = factory.dragPixmap();
        QVERIFY(!first.isNull());
        TaEditorToolWidget* tool = factory.toolWidget(nullptr);
        QCOMPARE(first.size(), tool->size());
        // Text and width change after the first grab, so a second grab would give a different
        // pixmap. An equal cacheKey proves that the stored one came back.
        tool->setText("A much longer name that changes the entry");
        tool->resize(tool->width() + 50, tool->height());
        const QPixmap second = factory.dragPixmap();
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    void toolsListMapsNamesAndShowsTools()
    {
        TestNodeFactory trend("Trend");
        // Shares its name with the first factory on purpose, for the duplicate registration at the
        // end.
        TestNodeFactory other("Trend");
        TestNodeFactory table("Measurement table");
        TaEditorToolsList list;
        QFrame frame;
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(new QLabel("Add block"));
        list.setToolsFrame(&frame);
        list.registerFactory(&trend);
        list.registerFactory(&table);
        QCOMPARE(list.factory("Trend"), &trend);
        QCOMPARE(list.factory("Measurement table"), &table);
        QCOMPARE(list.factory("Measurements Table"), nullptr);
        // The label that was already in the layout plus two tools; tools are added behind existing
        // content in order of registration, so the first one sits at index 1.
        QCOMPARE(layout->count(), 3);
        QCOMPARE(layout->itemAt(1)->widget(), trend.toolWidget(nullptr));
        QCOMPARE(trend.toolWidget(nullptr)->parentWidget(), &frame);
        QVERIFY(layout->alignment() & Qt::AlignTop);

        // With a duplicate name the latest registration wins the lookup.
        list.registerFactory(&other);
        QCOMPARE(list.factory("Trend"), &other);
    }

    void payloadsRoundTrip()
    {
        TestNodeFactory factory("Statistics Table");
        std::unique_ptr<QMimeData> tool(factory.mimeData());
        QVERIFY(tool->hasFormat("application/x-TaEditorToolsListModeldatalist"));
        // Comparing raw bytes pins the layout itself, marker string first and then the value. A
        // round trip alone would still pass if writer and reader changed together.
        QCOMPARE(tool->data("application/x-TaEditorToolsListModeldatalist"),
                 streamed(QString("nodeType"), QString("Statistics Table")));
        QString type;
        QVERIFY(TaEditorDragPayload::readNodeType(tool.get(), type));
        QCOMPARE(type, QString("Statistics Table"));

        std::unique_ptr<QMimeData> block(TaReportNode::createMimeData(3));
        QVERIFY(block->hasFormat("application/x-meeditorpreviewlistmodeldatalist"));
        QCOMPARE(block->data("application/x-meeditorpreviewlistmodeldatalist"),
                 streamed(QString("nodeIndex"), qint32(3)));
        qint32 index = -1;
        QVERIFY(TaEditorDragPayload::readNodeIndex(block.get(), index));
        QCOMPARE(index, 3);
    }

    void foreignPayloadsAreRefused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        const QString typeFormat = "application/x-TaEditorToolsListModeldatalist";
        const QString indexFormat = "application/x-meeditorpreviewlistmodeldatalist";
        QTest::newRow("type: wrong marker") << typeFormat << streamed(QString("nodeIndex"), QString("Trend"));
        QTest::newRow("type: no marker") << typeFormat << streamed(QString("Trend"));
        QTest::newRow("type: ends after marker") << typeFormat << streamed(QString("nodeType"));
        QTest::newRow("type: empty") << typeFormat << QByteArray();
        // The four bytes are a big-endian string length of 0x00100000, or 1048576 bytes, with
        // nothing after them. The explicit size 4 is needed because the literal starts with a zero
        // byte and would otherwise be taken as empty.
        QTest::newRow("type: string longer than data") << typeFormat
                                                       << streamed(QString("nodeType")) + QByteArray("\x00\x10\x00\x00", 4);
        // Well formed apart from its size: 40000 characters are 80000 bytes of UTF-16, so only a
        // length limit can refuse it.
        QTest::newRow("type: oversized")
            << typeFormat << streamed(QString("nodeType"), QString(40000, QChar('x')));
        QTest::newRow("type: under the other format") << indexFormat << streamed(QString("nodeType"), QString("Trend"));
        QTest::newRow("index: wrong marker") << indexFormat << streamed(QString("nodeType"), qint32(1));
        QTest::newRow("index: marker in another case") << indexFormat << streamed(QString("NodeIndex"), qint32(1));
        // Two bytes follow the marker where the reader needs the four of a qint32.
        QTest::newRow("index: short number") << indexFormat << streamed(QString("nodeIndex"), qint16(1));
        QTest::newRow("index: under the other format") << typeFormat << streamed(QString("nodeIndex"), qint32(1));
    }

    void foreignPayloadsAreRefused()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        std::unique_ptr<QMimeData> data(mimeWith(format, bytes));
        // Start values that no row contains, so that a reader which writes its output before
        // failing is caught. Both readers must refuse every row.
        QString type = "unchanged";
        qint32 index = -7;
        QVERIFY(!TaEditorDragPayload::readNodeType(data.get(), type));
        QVERIFY(!TaEditorDragPayload::readNodeIndex(data.get(), index));
        QCOMPARE(type, QString("unchanged"));
        QCOMPARE(index, -7);
        QVERIFY(!TaEditorDragPayload::readNodeType(nullptr, type));
    }

    void nodeOwnsItsConfigurationAndWidget()
    {
        TestNodeFactory factory("Trend");
        TaTemplateContext context(nullptr);
        // QPointer turns null when its object is destroyed, which lets the test look at both
        // objects after the node has gone.
        QPointer<QObject> config;
        QPointer<QWidget> shown;
        {
            TaReportNode node(nullptr, &factory, &context);
            QVERIFY(node.config());
            QCOMPARE(node.config()->context(), &context);
            QCOMPARE(node.factory(), &factory);
            config = node.config();
            TaBaseDisplayWidget* display = node.displayWidget();
            QVERIFY(display);
            QCOMPARE(node.displayWidget(), display);
            QCOMPARE(factory.displayWidgetsMade, 1);
            shown = display->widget(0);
        }
        QVERIFY(!config);
        QVERIFY(!shown);

        // Without a factory there is nothing to make a configuration from, so config() is null and
        // callers have to expect that.
        TaReportNode empty(nullptr, nullptr, &context);
        QCOMPARE(empty.config(), nullptr);
    }

    void aDestroyedWidgetIsMadeAgain()
    {
        TestNodeFactory factory("Trend");
        TaTemplateContext context(nullptr);
        TaReportNode node(nullptr, &factory, &context);
        {
            // The wrapper stands for a page that is deleted with everything on it.
            std::unique_ptr<TaNodeWrapperWidget> wrapper(node.createWrapperWidget(0));
            QVERIFY(wrapper);
            QCOMPARE(wrapper->contentWidget(), node.displayWidget()->widget(0));
        }
        // Still one: the wrapper and the direct displayWidget() call shared the same display
        // widget. Deleting the wrapper took its content along, so the next request must build a
        // second one rather than return a dangling pointer.
        QCOMPARE(factory.displayWidgetsMade, 1);
        TaBaseDisplayWidget* again = node.displayWidget();
        QVERIFY(again);
        QCOMPARE(factory.displayWidgetsMade, 2);
        QCOMPARE(node.widgetCount(), 1);
    }

    void wrappersExistOnlyForParts()
    {
        TestNodeFactory factory("Statistics Table");
        TaTemplateContext context(nullptr);
        QWidget page;
        TaReportNode node(&page, &factory, &context);
        // The test configuration's value sets the number of parts, so 3 makes indexes 0 to 2
        // valid; 3 and -1 yield null instead of an empty wrapper.
        static_cast<TestNodeCfg*>(node.config())->value = 3;
        QCOMPARE(node.widgetCount(), 3);
        // Declared after the page, so it is deleted first and leaves the page's child list before
        // the page deletes its children.
        std::unique_ptr<TaNodeWrapperWidget> last(node.createWrapperWidget(2));
        QVERIFY(last);
        QCOMPARE(last->parentWidget(), &page);
        QCOMPARE(last->node(), &node);
        QCOMPARE(node.createWrapperWidget(3), nullptr);
        QCOMPARE(node.createWrapperWidget(-1), nullptr);
    }

    void wrapperMarginsAndHeight_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("margin");
        // The margin on each side is page width times fraction, as a whole number: 952 * 0.12 =
        // 114.24 gives 114, and 1276 * 0.12 = 153.12 gives 153.
        QTest::newRow("default page") << 952 << 0.12f << 114;
        QTest::newRow("no margins") << 952 << 0.0f << 0;
        QTest::newRow("wide page") << 1276 << 0.12f << 153;
    }

    void wrapperMarginsAndHeight()
    {
        QFETCH(int, pageWidth);
        QFETCH(float, fraction);
        QFETCH(int, margin);
        TestNodeFactory factory("Trend");
        TaTemplateContext context(nullptr);
        context.setPageWidth(pageWidth);
        context.setMarginFraction(fraction);
        TaReportNode node(nullptr, &factory, &context);
        std::unique_ptr<TaNodeWrapperWidget> wrapper(node.createWrapperWidget(0));
        // Equal minimum and maximum fix the width, so the layout can neither stretch nor squeeze
        // the margin.
        QCOMPARE(wrapper->form().leftMargin->minimumWidth(), margin);
        QCOMPARE(wrapper->form().leftMargin->maximumWidth(), margin);
        QCOMPARE(wrapper->form().rightMargin->maximumWidth(), margin);
        QCOMPARE(wrapper->sizeHint().height(), 77);
        // Starts from a wrong height so that updateSize() has to bring it back to the hinted one,
        // which is the same for all page widths here.
        wrapper->resize(pageWidth, 300);
        wrapper->updateSize();
        QCOMPARE(wrapper->height(), 77);
        QCOMPARE(wrapper->contentWidget()->styleSheet(), QString("QWidget { background: white; color: black;}"));
        QCOMPARE(wrapper->styleSheet(), QString("QWidget { background: white; }"));

        // The content can die before its wrapper; the wrapper must then report null.
        delete node.displayWidget();
        QCOMPARE(wrapper->contentWidget(), nullptr);
    }

    void nodeEntriesAndConfigurationLoading()
    {
        TestNodeFactory factory("Measurement table");
        TaTemplateContext context(nullptr);
        TaReportNode node(nullptr, &factory, &context);
        QVERIFY(node.loadConfig(jsonObject(R"({"value": 4})")));
        // A negative or absent value is refused and leaves the loaded 4 in place, as the saved
        // entry below shows.
        QVERIFY(!node.loadConfig(jsonObject(R"({"value": -1})")));
        QVERIFY(!node.loadConfig(jsonObject("{}")));
        QJsonArray nodes;
        // An entry already in the array shows that saving appends: the node lands at index 1.
        nodes.append(QString("before"));
        QVERIFY(node.saveToJson(nodes));
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(1).toObject(), jsonObject(R"({"name": "Measurement table", "config": {"value": 4}})"));
    }
};

QTEST_MAIN(TestReportNodeFramework)
#include "tst_ReportNodeFramework.moc"
