/*
 * Tests a pipeline node directly in the test process, from reading JSON messages to passing frames
 * on. Parameter messages are first checked at the parser, on a node with one parameter per value
 * kind. After that, whole control messages go through setControlData, where commands run,
 * parameters are set and refusals are logged. The remaining tests join source and sink nodes to
 * check the limits on connections and which frames a blocked output receives, and look parameters
 * up by name. Nodes are made anew in each test, so no node state passes from one to the next.
 */
#include "ZuPipelineNode.h"

#include "DeviceParamDescr.h"
#include "ZuPipelineError.h"
#include "support/ZuTestNodes.h"

#include <QJsonDocument>
#include <QMutex>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object, so a typo in a literal shows up as a message
// without content, not as a parse error.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A node with one parameter of each kind that node parameter messages carry.
class TypedNode : public ZuPipelineNode
{
public:
    // The ids 0 to 7 are the p_typ values used in the data rows, and the declared type decides
    // which conversion a row expects. Adding or renumbering a parameter also affects the id list
    // compared in findsParametersByNameWithoutCase.
    TypedNode() : ZuPipelineNode(DisplayNode, Display, true, QUuid::createUuid(), QStringLiteral("Typed"))
    {
        setName(QStringLiteral("Typed"));
        addParam(std::make_shared<DeviceParamDescr>(0, QStringLiteral("Position"), int(QMetaType::QPoint), QPoint(100, 100), 0));
        addParam(std::make_shared<DeviceParamDescr>(1, QStringLiteral("Size"), int(QMetaType::QSize), QSize(640, 480), 0));
        addParam(std::make_shared<DeviceParamDescr>(2, QStringLiteral("Fullscreen"), int(QMetaType::Bool), false, 0));
        // The range 0.0 to 2.0 is what makes the value 2.5 fail in
        // findsParametersByNameWithoutCase.
        addParam(std::make_shared<DeviceParamDescr>(3, QStringLiteral("Zoom"), int(QMetaType::Double), 1.0,
                                                    DeviceParamDescr::MinMax(0.0, 2.0), 0));
        addParam(std::make_shared<DeviceParamDescr>(4, QStringLiteral("Port"), int(QMetaType::Int), 49681, 0));
        addParam(std::make_shared<DeviceParamDescr>(5, QStringLiteral("Dims"), int(QMetaType::QStringList), QStringList(), 0));
        addParam(std::make_shared<DeviceParamDescr>(6, QStringLiteral("Sizes"), int(QMetaType::QVariantList), QVariantList(), 0));
        addParam(std::make_shared<DeviceParamDescr>(7, QStringLiteral("Codec"), int(QMetaType::QString), QStringLiteral("raw"), 0));
    }
    using ZuPipelineNode::getParamsFromJson;
};

// Collects what the log receives.
struct LogCapture
{
    LogCapture()
    {
        ZuAppStatus::setLogLimit(ZuAppStatus::Info);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            QMutexLocker lock(&mutex);
            lines.append(status.getMessage());
        });
    }
    // The callback holds a pointer to this object, so it is removed before the mutex and the list
    // are destroyed.
    ~LogCapture() { ZuAppStatus::setLogCB({}); }
    QStringList taken()
    {
        // The copy is made under the lock, so a message arriving on another thread cannot change
        // the list while it is read.
        QMutexLocker lock(&mutex);
        return lines;
    }
    QMutex mutex;
    QStringList lines;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table of rows for the slot of the same name, which then runs once per row.
class tst_ZuPipelineNode : public QObject
{
    Q_OBJECT
private slots:
    void convertsMessageValuesByType_data();
    void convertsMessageValuesByType();
    void refusesUnreadableMessages_data();
    void refusesUnreadableMessages();
    void controlDataRunsCommandsAndParameters();
    void refusedJsonIsLoggedShortOnOneLine();
    void connectionsAreBounded();
    void blockedOutputsGetStillsOnly();
    void findsParametersByNameWithoutCase();
};

void tst_ZuPipelineNode::convertsMessageValuesByType_data()
{
    QTest::addColumn<QByteArray>("message");
    // ids and values belong together by index. QFETCH finds the columns by these names and needs
    // the same types.
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("point") << QByteArray(R"({"p_typ": 0, "p_val": [100, 120]})") << QList<int>{0}
                           << QVariantList{QPoint(100, 120)};
    QTest::newRow("size") << QByteArray(R"({"p_typ": 1, "p_val": [640, 480]})") << QList<int>{1}
                          << QVariantList{QSize(640, 480)};
    QTest::newRow("bool from false") << QByteArray(R"({"p_typ": 2, "p_val": false})") << QList<int>{2}
                                     << QVariantList{false};
    // JSON has one number type, so a whole number has to come back as an int for this parameter,
    // not as the double 49682.0.
    QTest::newRow("int from a double") << QByteArray(R"({"p_typ": 4, "p_val": 49682.0})") << QList<int>{4}
                                       << QVariantList{49682};
    QTest::newRow("string list") << QByteArray(R"({"p_typ": 5, "p_val": ["x", "t"]})") << QList<int>{5}
                                 << QVariantList{QStringList{QStringLiteral("x"), QStringLiteral("t")}};
    // The inner list is wrapped in a QVariant so that the row expects one value that is a list.
    // Without the wrapping, the braces would copy the list and the row would expect two numbers.
    QTest::newRow("list") << QByteArray(R"({"p_typ": 6, "p_val": [3, 2]})") << QList<int>{6}
                          << QVariantList{QVariant(QVariantList{3.0, 2.0})};
    QTest::newRow("array in order") << QByteArray(R"({"params": [{"p_typ": 3, "p_val": 0.5}, {"p_typ": 7, "p_val": "jpeg"}]})")
                                    << QList<int>{3, 7} << QVariantList{0.5, QStringLiteral("jpeg")};
    QTest::newRow("one object under params") << QByteArray(R"({"params": {"p_typ": 2, "p_val": true}})")
                                             << QList<int>{2} << QVariantList{true};
}

void tst_ZuPipelineNode::convertsMessageValuesByType()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, ids);
    QFETCH(QVariantList, values);
    TypedNode node;
    QList<int> readIds;
    QList<QVariant> readValues;
    QVERIFY(node.getParamsFromJson(QJsonDocument::fromJson(message).object(), readIds, readValues).isOk());
    QCOMPARE(readIds, ids);
    // Checked before the loop because at() must not be called past the end; a failing QCOMPARE
    // leaves the function.
    QCOMPARE(readValues.size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // The type is compared separately because QVariant can treat an int and a double of equal
        // value as equal, which would hide a missing conversion.
        QCOMPARE(readValues.at(i).userType(), values.at(i).userType());
        QCOMPARE(readValues.at(i), values.at(i));
    }
}

void tst_ZuPipelineNode::refusesUnreadableMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no parameters") << QByteArray(R"({"node_id": "{x}"})");
    QTest::newRow("params is text") << QByteArray(R"({"params": "p_typ"})");
    QTest::newRow("unknown id") << QByteArray(R"({"p_typ": 99, "p_val": 1})");
    // Here and in the next row the value would suit parameter 0, so only the id can be the reason
    // for refusal. Cutting 0.5 down to 0 would wrongly find a valid parameter.
    QTest::newRow("id as text") << QByteArray(R"({"p_typ": "0", "p_val": [1, 2]})");
    QTest::newRow("fractional id") << QByteArray(R"({"p_typ": 0.5, "p_val": [1, 2]})");
    QTest::newRow("no value") << QByteArray(R"({"p_typ": 4})");
    QTest::newRow("point of three") << QByteArray(R"({"p_typ": 0, "p_val": [1, 2, 3]})");
    QTest::newRow("point of fractions") << QByteArray(R"({"p_typ": 0, "p_val": [1.5, 2]})");
    // A whole number, but above the largest 32-bit int, 2147483647, so only the range check can
    // refuse it.
    QTest::newRow("int out of range") << QByteArray(R"({"p_typ": 4, "p_val": 1e12})");
    QTest::newRow("text for an int") << QByteArray(R"({"p_typ": 4, "p_val": "49681"})");
    QTest::newRow("bool from 2") << QByteArray(R"({"p_typ": 2, "p_val": 2})");
    QTest::newRow("list with a number") << QByteArray(R"({"p_typ": 5, "p_val": ["x", 1]})");
    // The first entry is valid and the second is not, which shows that a good entry read before
    // the bad one is not handed out either.
    QTest::newRow("entry that is no object") << QByteArray(R"({"params": [{"p_typ": 2, "p_val": true}, 7]})");
}

void tst_ZuPipelineNode::refusesUnreadableMessages()
{
    QFETCH(QByteArray, message);
    TypedNode node;
    // Both lists start with one entry, so the checks below notice added entries as well as a
    // cleared list.
    QList<int> ids{42};
    QList<QVariant> values{42};
    QVERIFY(node.getParamsFromJson(QJsonDocument::fromJson(message).object(), ids, values).isError());
    // Nothing of a refused message is appended.
    QCOMPARE(ids, QList<int>{42});
    QCOMPARE(values.size(), 1);
}

void tst_ZuPipelineNode::controlDataRunsCommandsAndParameters()
{
    ZuTestNodes::Source node;
    // The node_id is no valid id, yet the call succeeds: a node given the message directly does
    // not refuse it for that.
    QVERIFY(node.setControlData(json(R"({"node_id": "{x}", "command": {"cmd": "play"}})")).isOk());

    ZuAppStatus status = node.setControlData(json(R"({"command": {"cmd": "zoom"}})"));
    QVERIFY(status.isError());
    QVERIFY(status.getMessage().startsWith(QStringLiteral("Cannot interpret json: {")));
    // The outer status quotes the message and its cause gives the reason. The text is matched to
    // the letter, and tst_ZuRemotePipeline expects the same one.
    QCOMPARE(status.getCause().getMessage(), QStringLiteral("Unnknown command"));

    status = node.setControlData(json(R"({"command": {"what": "play"}})"));
    QCOMPARE(status.getCause().getMessage(), QStringLiteral("Invalid command"));

    QVERIFY(node.setControlData(json(R"({"params": [{"p_typ": 8, "p_val": 25.5}, {"p_typ": 19, "p_val": 1}]})")).isOk());
    QVariant value;
    QVERIFY(node.getNodeParameter(8, value).isOk());
    QCOMPARE(value, QVariant(25.5));
    QVERIFY(node.getNodeParameter(QStringLiteral("Live res"), value).isOk());
    QCOMPARE(value, QVariant(1));

    // The first parameter that is refused ends the message; those before it are set.
    status = node.setControlData(json(R"({"params": [{"p_typ": 8, "p_val": 50}, {"p_typ": 19, "p_val": 7}, {"p_typ": 8, "p_val": 60}]})"));
    QCOMPARE(status.getMessage(), QStringLiteral("Setting parameter failed."));
    QVERIFY(status.getCause().isError());
    QVERIFY(node.getNodeParameter(8, value).isOk());
    // 50 tells the outcomes apart: 25.5 would mean that nothing was set, 60 that the entry after
    // the refused one was still applied.
    QCOMPARE(value, QVariant(50.0));
}

void tst_ZuPipelineNode::refusedJsonIsLoggedShortOnOneLine()
{
    // Must exist before setControlData runs, or the logged line is missed.
    LogCapture log;
    ZuTestNodes::Source node;
    const QString longText(5000, QLatin1Char('a'));
    QJsonObject message{{QStringLiteral("command"), QJsonObject{{QStringLiteral("cmd"), longText}}},
                        {QStringLiteral("note"), QStringLiteral("forged\nline")}};
    const ZuAppStatus status = node.setControlData(message);
    QVERIFY(status.isError());
    // The returned status keeps the whole message as indented text...
    QVERIFY(status.getMessage().contains(longText));
    // JSON text escapes the line break inside the note, so the one found here comes from the
    // indented layout.
    QVERIFY(status.getMessage().contains(QLatin1Char('\n')));
    // ...the log gets it short and on one line.
    const QStringList lines = log.taken();
    // Other messages may be logged too, so the line is searched for by its start, and the result
    // is checked before it is used.
    const auto logged = std::find_if(lines.cbegin(), lines.cend(),
                                     [](const QString& line) { return line.startsWith(QStringLiteral("Cannot interpret json: ")); });
    QVERIFY(logged != lines.cend());
    QVERIFY(logged->size() < 300);
    QVERIFY(!logged->contains(QLatin1Char('\n')));
}

void tst_ZuPipelineNode::connectionsAreBounded()
{
    auto source = std::make_shared<ZuTestNodes::Source>();
    auto first = std::make_shared<ZuTestNodes::Sink>();
    auto second = std::make_shared<ZuTestNodes::Sink>();
    auto third = std::make_shared<ZuTestNodes::Sink>();
    QVERIFY(source->connectOutputNode(first).isOk());
    QVERIFY(source->connectOutputNode(first).isError());      // twice
    QVERIFY(source->connectOutputNode(source).isError());     // itself
    // Succeeds only if the two refused calls above took up no place: first and second then fill
    // both outputs.
    QVERIFY(source->connectOutputNode(second).isOk());
    QVERIFY(source->connectOutputNode(third).isError());      // beyond its 2 outputs
    QVERIFY(source->connectOutputNode(std::weak_ptr<ZuPipelineNode>()).isError());

    // A loop through two forwarding nodes is refused.
    auto a = std::make_shared<ZuTestNodes::Source>();
    auto b = std::make_shared<ZuTestNodes::Source>();
    QVERIFY(a->connectOutputNode(b).isOk());
    // With a already feeding b, this connection would send frames round in a circle.
    QVERIFY(b->connectOutputNode(a).isError());

    // A gone output makes room.
    second.reset();
    QVERIFY(source->connectOutputNode(third).isOk());
    QVERIFY(source->disconnectOutputNode(first->getInstanceId()).isOk());
    QVERIFY(source->disconnectOutputNode(first->getInstanceId()).isError());
}

void tst_ZuPipelineNode::blockedOutputsGetStillsOnly()
{
    auto source = std::make_shared<ZuTestNodes::Source>();
    auto open = std::make_shared<ZuTestNodes::Sink>();
    auto blocked = std::make_shared<ZuTestNodes::Sink>();
    QVERIFY(source->connectOutputNode(open).isOk());
    QVERIFY(source->connectOutputNode(blocked).isOk());
    blocked->setBlocked(true);

    auto live = std::make_shared<ZuMediaInfo>();
    live->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
    auto still = std::make_shared<ZuMediaInfo>();
    still->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaCameraStill));
    auto image = std::make_shared<ZuImage>(8, 8, 3, ZuImage::Depth8);
    QVERIFY(source->produce(image, live).isOk());
    // A frame without media info is not taken for a still, so the blocked sink must not get it.
    QVERIFY(source->produce(image, nullptr).isOk());
    QVERIFY(source->produce(image, still).isOk());
    // Counted without waiting, so produce has to deliver before it returns. Of the live frame, the
    // one without info and the still, the open sink gets all three and the blocked one only the
    // last.
    QCOMPARE(open->count(), 3);
    QCOMPARE(blocked->count(), 1);
    // Compares pointers: the sink receives the same info object that was produced, not a copy.
    QCOMPARE(blocked->frames().first().info, still);
}

void tst_ZuPipelineNode::findsParametersByNameWithoutCase()
{
    TypedNode node;
    QVERIFY(node.setNodeParameter(QStringLiteral("position"), QPoint(500, 500)).isOk());
    QVariant value;
    // Set by name and read by id, so both ways must lead to the same parameter.
    QVERIFY(node.getNodeParameter(0, value).isOk());
    QCOMPARE(value, QVariant(QPoint(500, 500)));
    QVERIFY(node.setNodeParameter(QStringLiteral("no such"), 1).isError());
    QVERIFY(node.setNodeParameter(3, 2.5).isError()); // above its maximum
    // An unknown id gives an expired pointer, so callers have to check the result of lock().
    QVERIFY(node.getParamDescription(99).expired());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(node.getNodeParameters(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

QTEST_MAIN(tst_ZuPipelineNode)
#include "tst_ZuPipelineNode.moc"
