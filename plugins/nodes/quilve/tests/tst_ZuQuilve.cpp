/*
 * Drives a ZuQuilve node as a client would, through its plugin, its parameters and its JSON
 * messages, and compares what comes back. makeNode sets up a QuilveDeviceRig, whose options decide
 * which camera and drivers the node finds, and then asks the plugin for the node. Frames and
 * records arrive in a QuilveTestSink, parameter reports are caught by a QSignalSpy on
 * signalParamChanged, and stage movement is read from SimStage. Frames, stills and moves take
 * time, so the tests wait for them with the QTRY macros, while refusals and resets are checked
 * right after the call. Devices are shared between nodes, so the node and the rig are dropped
 * after every test.
 */
#include "QuilveDeviceRig.h"
#include "QuilveReports.h"
#include "QuilveTestSink.h"
#include "QuilveTwoXYPlugin.h"
#include "SimCameraDriver.h"
#include "SimStage.h"
#include "ZuAccessoryDriver.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuQuilve.h"
#include "ZuQuilveDevices.h"
#include "ZuQuilveParams.h"
#include "ZuQuilvePlugin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// The microscope node on the simulated microscope (or a camera of the tests): its parameter
// table, command and parameter messages, live frames, stills, stage reports and its end.
class TestZuQuilve : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and around every row of a
    // data-driven one, so a row starts without the node or rig of the row before.
    void init();
    void cleanup();

    void wrongClassIsRefused();
    void parameterTable();
    void cameraWithoutStillSizes();
    void withoutCamera();
    void failedXYDriverLetsTheNextOneIn();
    // Qt Test calls the slot with the _data suffix first to fill the table, then runs the slot of
    // the same name once per row. The two names have to stay in step.
    void liveResolutionStartsAtTheDefault_data();
    void liveResolutionStartsAtTheDefault();
    void commandMessages_data();
    void commandMessages();
    void parameterMessages_data();
    void parameterMessages();
    void liveFramesCarryRecordsOnlyOnChange();
    void stillReachesEveryOutput();
    void cancelledStill();
    void stageReportsPositionsAndArrival();
    void anEndElsewhereIsReportedTwice();
    void endOfNodeStopsTheStage();
    void devicesOutliveAnyOneNode();
    void aStillPausesOtherNodesOnlyForTheStill();
    void aSetNoDeviceCarriesOutFails();
    void resetCommandsResetTheStageAndTellIt();
    void sequenceParametersAreChecked_data();
    void sequenceParametersAreChecked();

private:
    void makeNode(const QuilveDeviceRig::Options& options = QuilveDeviceRig::Options());
    // The cast is unchecked. It holds because makeNode asks the plugin for ZuQuilve::kClassId, and
    // it gives a usable pointer only while m_node is set. The tests need it to reach camera().
    ZuQuilve* node() const { return static_cast<ZuQuilve*>(m_node.get()); }
    std::shared_ptr<QuilveTestSink> connectSink();
    // Static, so that it also serves a second node that is not m_node.
    static std::shared_ptr<QuilveTestSink> connectSink(ZuPipelineNode& node);
    std::shared_ptr<ZuPipelineNode> makeOtherNode();
    QVariant value(int id) const;

    // Members are destroyed in reverse order, so the node goes before the rig and the rig before
    // the plugin. Keep this order of declaration.
    ZuQuilvePlugin m_plugin;
    std::unique_ptr<QuilveDeviceRig> m_rig;
    std::shared_ptr<ZuPipelineNode> m_node;
};

namespace {

// An upper limit for the QTRY waits, in milliseconds. They return as soon as their condition
// holds, so the long limit costs time only when a test fails.
constexpr int kWaitMs = 60000;
// A class ID that differs from ZuQuilve::kClassId, so the plugin has to refuse it.
const QUuid kDisplayNodeClass{QStringLiteral("{2D5ED8CE-E53A-47E2-95D3-367C1E555BAB}")};

// Text that does not parse gives an empty object and no error, so a typing mistake in a test
// message shows up only in how the node answers.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}


} // namespace

void TestZuQuilve::init()
{
    m_node.reset();
}

void TestZuQuilve::cleanup()
{
    // The node goes first because its end still acts on the devices: it stops the stage and, as
    // the last node, switches them off. The rig must still stand for that.
    m_node.reset();
    m_rig.reset();
}

void TestZuQuilve::makeNode(const QuilveDeviceRig::Options& options)
{
    // The rig comes before the node because the node takes up the devices it finds when it is
    // created. Options changed afterwards would not reach it.
    m_rig = std::make_unique<QuilveDeviceRig>(options);
    QVERIFY(m_plugin.createNodeInstance(ZuQuilve::kClassId, m_node).isOk());
    QVERIFY(m_node);
}

std::shared_ptr<QuilveTestSink> TestZuQuilve::connectSink()
{
    return connectSink(*m_node);
}

std::shared_ptr<QuilveTestSink> TestZuQuilve::connectSink(ZuPipelineNode& node)
{
    auto sink = std::make_shared<QuilveTestSink>();
    const ZuAppStatus status = node.connectOutputNode(sink);
    // A refused connection gives a null pointer, so callers can test for success and for refusal
    // alike. stillReachesEveryOutput relies on this for its third sink.
    return status.isOk() ? sink : nullptr;
}

// A second node on the same devices, as another session's.
std::shared_ptr<ZuPipelineNode> TestZuQuilve::makeOtherNode()
{
    std::shared_ptr<ZuPipelineNode> other;
    // No rig is made here: the new node joins the devices of the rig that makeNode set up, so
    // makeNode has to run first.
    return m_plugin.createNodeInstance(ZuQuilve::kClassId, other).isOk() ? other : nullptr;
}

QVariant TestZuQuilve::value(int id) const
{
    QVariant result;
    // The status is dropped on purpose of brevity in the callers: they judge by the returned
    // value, which stays an invalid QVariant if the node writes nothing to it.
    m_node->getNodeParameter(id, result);
    return result;
}

void TestZuQuilve::wrongClassIsRefused()
{
    std::shared_ptr<ZuPipelineNode> node;
    const ZuAppStatus status = m_plugin.createNodeInstance(kDisplayNodeClass, node);
    QCOMPARE(status.getCategory(), ZuAppStatus::Error);
    QCOMPARE(status.getMessage(), QStringLiteral("Wrong class ID for ZuQuilve"));
    // The refusal must also leave the caller's pointer empty, so that no half-made node can be
    // used.
    QVERIFY(!node);
    QCOMPARE(m_plugin.getNodeClasses().size(), 1);
    QCOMPARE(m_plugin.getNodeClasses().first()->getNodeSubtype(), ZuNodeProxy::Microscope);
}

void TestZuQuilve::parameterTable()
{
    makeNode();
    QCOMPARE(m_node->getName(), QStringLiteral("Ostrelle node"));
    // This limit is what makes the third connectSink in stillReachesEveryOutput fail.
    QCOMPARE(m_node->getMaxConnectedNodes(), 2);
    const QList<int> ids = m_node->getNodeParameters();
    // Only the presence of these ids is checked. The table may hold more, since the drivers add
    // parameters of their own.
    for (int id : {300, 301, 302, 303, 304, 305, 306, 307, 0, 8, 19, 204, 214})
        QVERIFY2(ids.contains(id), qPrintable(QString::number(id)));
    // Live video starts at the camera's default: 1920 x 1080.
    QCOMPARE(value(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt(), 1);
    // Parameters are grouped by where they come from: the camera's under a fixed name, the node's
    // own as private, and those of a stage driver under that driver's name.
    QCOMPARE(m_node->getParamDescription(8).lock()->getGroupName(), QStringLiteral("Camera"));
    QCOMPARE(m_node->getParamDescription(300).lock()->getGroupName(), QStringLiteral("Private"));
    QCOMPARE(m_node->getParamDescription(204).lock()->getGroupName(), QStringLiteral("Simulated XY"));
    // The size lists carry their sizes as named values; their value reads as invalid.
    const auto stills = m_node->getParamDescription(QStringLiteral("S_sizes")).lock();
    QVERIFY(stills);
    // The name of a range entry is the resolution index as text, and its value is the size: "0"
    // stands for 3840 x 2160.
    QCOMPARE(stills->getRange().first().first, QStringLiteral("0"));
    QCOMPARE(stills->getRange().first().second.toSize(), QSize(3840, 2160));
    QCOMPARE(stills->getDefault().toSize(), QSize(3840, 2160));
    QVERIFY(!value(304).isValid());
    QCOMPARE(value(204).toList(), QVariantList({0, 0}));
}

void TestZuQuilve::cameraWithoutStillSizes()
{
    QuilveDeviceRig::Options options;
    // The simulated camera has to be switched off as well, so that the camera with live sizes only
    // is the one the node gets.
    options.simulatedCamera = false;
    options.liveOnlyCamera = true;
    makeNode(options);
    QVERIFY(node()->camera());
    // With no still sizes the descriptor is left out altogether instead of being there with an
    // empty range. It is missing by number and by name, while the live list 304 stays.
    QVERIFY(!m_node->getNodeParameters().contains(305));
    QVERIFY(m_node->getParamDescription(QStringLiteral("S_sizes")).expired());
    QVERIFY(m_node->getNodeParameters().contains(304));
    // Of 1280 x 720 (index 3) and 640 x 480 (index 5) the camera's default is taken.
    QCOMPARE(value(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt(), 3);
}

void TestZuQuilve::withoutCamera()
{
    QuilveDeviceRig::Options options;
    options.simulatedCamera = false;
    makeNode(options);
    QVERIFY(!node()->camera());
    // Checks the whole table: what remains is the node's own 300 to 303 and the stage's 204 to
    // 227. The size lists 304 and 305 and the camera's parameters such as 8 must be gone.
    for (int id : m_node->getNodeParameters())
        QVERIFY2((id >= 300 && id <= 303) || (id >= 204 && id <= 227), qPrintable(QString::number(id)));
    // The 42 is a marker. A failed read has to leave the caller's variable as it was, which a
    // fresh QVariant could not show.
    QVariant exposure(42);
    QVERIFY(m_node->getNodeParameter(8, exposure).isError());
    QCOMPARE(exposure, QVariant(42));
    // Without a camera a still "succeeds" at once and live video is nothing to start.
    QVERIFY(m_node->setControlData(json(R"({"command":{"cmd":"play"}})")).isOk());
    // There is no frame to wait for, so parameter 301 is already true when the command returns.
    QVERIFY(m_node->executeCommand(QStringLiteral("shot"), 0).isOk());
    QCOMPARE(value(301).toBool(), true);
    QCOMPARE(m_node->executeCommand(QStringLiteral("break_shot"), 0).getMessage(), QStringLiteral("Unnknown command"));
}

void TestZuQuilve::failedXYDriverLetsTheNextOneIn()
{
    QuilveDeviceRig::Options options;
    options.simulatedDevices = false;
    options.twoXYDrivers = true;
    makeNode(options);
    // The order of this list matters: the failing driver stands first, so the node meets it before
    // the working one and has to move on.
    const QList<ZuAccessoryDriver*> drivers = ZuQuilveDevices::localDrivers();
    QCOMPARE(drivers.size(), 2);
    auto* failing = qobject_cast<QuilveFakeXY*>(drivers.at(0));
    auto* working = qobject_cast<QuilveFakeXY*>(drivers.at(1));
    QCOMPARE(failing->getParamValue(ZuAccessoryDriver::AccParamName).toString(), QStringLiteral("Failing XY"));
    QVERIFY(!failing->isDeviceActivated());
    QVERIFY(working->isDeviceActivated());
    QCOMPARE(m_node->getParamDescription(204).lock()->getGroupName(), QStringLiteral("Working XY"));
    // Both stay connected: the failed one's reports reach the node as well.
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);
    // The fakes report positions without moving anything. Each pair of numbers is used by one
    // driver only, so a report caught by the spy shows which driver sent it.
    failing->report(1, 2);
    working->report(3, 4);
    QCOMPARE(QuilveReports::count(changes, 204, QVariantList{1, 2}), 1);
    QCOMPARE(QuilveReports::count(changes, 204, QVariantList{3, 4}), 1);
}

void TestZuQuilve::liveResolutionStartsAtTheDefault_data()
{
    using Sizes = QList<QPair<QSize, int>>;
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QVariant>("defaultIndex");
    // The expected index, or -1 if there is no size to choose from.
    QTest::addColumn<int>("chosen");
    const Sizes video{{QSize(1280, 720), 3}, {QSize(640, 480), 5}};
    QTest::newRow("the default among them") << video << QVariant(5) << 5;
    // 1920 x 1080 is a still size only: of the live sizes 1280 x 720 comes nearest.
    QTest::newRow("the nearest to the default's size") << video << QVariant(1) << 3;
    QTest::newRow("a default the camera does not know") << video << QVariant(9) << 3;
    // An invalid default gives no size to compare with. The choice then falls on index 3, as it
    // does for the unknown index 9.
    QTest::newRow("no default") << video << QVariant() << 3;
    QTest::newRow("no sizes") << Sizes() << QVariant(1) << -1;
}

void TestZuQuilve::liveResolutionStartsAtTheDefault()
{
    using Sizes = QList<QPair<QSize, int>>;
    QFETCH(Sizes, sizes);
    QFETCH(QVariant, defaultIndex);
    // The default's size is looked up in this longer list. For default 1 it is 1920 x 1080, which
    // is 640 x 360 away from 1280 x 720 but 1280 x 600 away from 640 x 480, so index 3 wins. With
    // no live sizes the result is -1 although the default's size is known here.
    const Sizes all = sizes + Sizes{{QSize(1920, 1080), 1}, {QSize(320, 240), 7}};
    QTEST(ZuQuilveDevices::defaultResolution(sizes, defaultIndex, all), "chosen");
}

void TestZuQuilve::commandMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    // An empty cause marks a row whose message has to succeed.
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("live");
    QTest::newRow("play") << QByteArray(R"({"node_id":"{1}","command":{"cmd":"play"}})") << QString() << true;
    QTest::newRow("PLAY like play") << QByteArray(R"({"command":{"cmd":"PLAY"}})") << QString() << true;
    // Error texts are compared letter by letter, so the spelling here has to stay equal to the
    // node's.
    QTest::newRow("zoom") << QByteArray(R"({"command":{"cmd":"zoom"}})") << QStringLiteral("Unnknown command")
                          << false;
    // The inner key must be "cmd". Another key is an invalid command, which is told apart from a
    // command with an unknown name.
    QTest::newRow("no cmd") << QByteArray(R"({"command":{"command":"play"}})") << QStringLiteral("Invalid command")
                            << false;
}

void TestZuQuilve::commandMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, cause);
    makeNode();
    const ZuAppStatus status = m_node->setControlData(QJsonDocument::fromJson(message).object());
    if (cause.isEmpty()) {
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    } else {
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getSource(), QStringLiteral("ZuQuilve::setControlData"));
        // The node puts the message it was given, as indented JSON, into its error text. The
        // expected text is built from the parsed message because the rows are written compactly
        // and would not match as they stand.
        const QString indented = QString::fromUtf8(QJsonDocument::fromJson(message).toJson(QJsonDocument::Indented));
        QCOMPARE(status.getMessage(), QStringLiteral("Cannot interpret json: %1").arg(indented));
        QCOMPARE(status.getCause().getMessage(), cause);
        QCOMPARE(status.getCause().getSource(), QStringLiteral("ZuQuilve::executeCommand"));
    }
    // The state is a set of flags, so only the live flag is tested. Rows that fail must leave live
    // video off.
    const int state = node()->camera()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt();
    QTEST(bool(state & ZuPhotoDeviceDriver::CamStateLive), "live");
}

void TestZuQuilve::parameterMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<double>("exposureMs");
    QTest::addColumn<double>("gain");
    // Parameter 8 is the exposure time and 24 the gain. Untouched they read 8.0 and 1.0, so those
    // numbers in a row mean that the parameter was not set.
    QTest::newRow("one object") << QByteArray(R"({"params":{"p_typ":8,"p_val":20.5}})") << QString() << 20.5 << 1.0;
    QTest::newRow("entry by itself") << QByteArray(R"({"p_typ":24,"p_val":3})") << QString() << 8.0 << 3.0;
    QTest::newRow("array") << QByteArray(R"({"params":[{"p_typ":8,"p_val":15},{"p_typ":24,"p_val":2.5}]})")
                           << QString() << 15.0 << 2.5;
    // Entries are carried out in order and stay done: 8 takes 15, 4 refuses, and 24 is not
    // reached, so the gain remains 1.0.
    QTest::newRow("a read-only parameter ends the message")
        << QByteArray(R"({"params":[{"p_typ":8,"p_val":15},{"p_typ":4,"p_val":1},{"p_typ":24,"p_val":2.5}]})")
        << QStringLiteral("Setting parameter failed.") << 15.0 << 1.0;
    QTest::newRow("out of range ends it too")
        << QByteArray(R"({"params":[{"p_typ":8,"p_val":9999},{"p_typ":24,"p_val":2.5}]})")
        << QStringLiteral("Setting parameter failed.") << 8.0 << 1.0;
    // Unlike a refused value, an unknown id is noticed before anything is set. The exposure stays
    // at 8.0 although its entry comes first and is valid.
    QTest::newRow("unknown parameter: nothing is set")
        << QByteArray(R"({"params":[{"p_typ":8,"p_val":15},{"p_typ":999,"p_val":1}]})")
        << QStringLiteral("Cannot interpret json: ") << 8.0 << 1.0;
}

void TestZuQuilve::parameterMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, failure);
    makeNode();
    const ZuAppStatus status = m_node->setControlData(QJsonDocument::fromJson(message).object());
    if (failure.isEmpty()) {
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    } else {
        QVERIFY(status.isError());
        // Only the start is compared, because the text for a message that cannot be interpreted
        // goes on with the message itself.
        QVERIFY2(status.getMessage().startsWith(failure), qPrintable(status.getMessage()));
        QVERIFY(status.hasCause());
    }
    QTEST(value(ZuPhotoDeviceDriver::CamParamExposureTime).toDouble(), "exposureMs");
    QTEST(value(ZuPhotoDeviceDriver::CamParamGain).toDouble(), "gain");
    // The node's own descriptor follows what the camera took.
    QTEST(m_node->getParamDescription(8).lock()->getValue().toDouble(), "exposureMs");
}

void TestZuQuilve::liveFramesCarryRecordsOnlyOnChange()
{
    makeNode();
    const auto sink = connectSink();
    QVERIFY(sink);
    QVERIFY(m_node->executeCommand(QStringLiteral("play"), 0).isOk());
    // Four frames give the first one, which must carry a record, and at least three after it that
    // must not.
    QTRY_VERIFY_WITH_TIMEOUT(sink->frames.size() >= 4, kWaitMs);
    const QuilveTestSink::Frame first = sink->frames.first();
    QVERIFY(first.record);
    QCOMPARE(first.record->getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
    QCOMPARE(first.record->getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(1920, 1080));
    QCOMPARE(first.image->getSize(), QSize(1920, 1080));
    for (int i = 1; i < sink->frames.size(); ++i)
        QVERIFY(!sink->frames.at(i).record);

    // Out of pause and live again: the next frame says so.
    ZuPhotoDevice* camera = node()->camera();
    QVERIFY(camera->pauseLiveVideo(true));
    QVERIFY(camera->pauseLiveVideo(false));
    const int before = sink->frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(sink->frames.size() > before + 1, kWaitMs);
    // One record came with the first frame and one more has to follow the pause. Without it an
    // output could not tell that live video had started anew.
    QVERIFY(sink->count(ZuMediaInfo::MediaLiveFrame) >= 2);
    QVERIFY(m_node->executeCommand(QStringLiteral("stop"), 0).isOk());
}

void TestZuQuilve::stillReachesEveryOutput()
{
    makeNode();
    const auto first = connectSink();
    const auto second = connectSink();
    QVERIFY(first && second);
    // Two outputs are the limit, so a third is refused.
    QVERIFY(!connectSink());
    QVERIFY(m_node->setNodeParameter(302, QStringList{QStringLiteral("x"), QStringLiteral("t")}).isOk());
    // Names and sizes belong together: a sequence of 3 along "x" and 2 along "t". The one still
    // taken below carries the position {1, 0}.
    QVERIFY(m_node->setNodeParameter(303, QVariantList{3, 2}).isOk());
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);
    // Upper case on purpose, since command names are matched without regard to case.
    QVERIFY(m_node->executeCommand(QStringLiteral("SHOT"), 0).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(first->count(ZuMediaInfo::MediaCameraStill) == 1, kWaitMs);
    QCOMPARE(second->count(ZuMediaInfo::MediaCameraStill), 1);
    const QuilveTestSink::Frame still = first->frames.last();
    // Compares the pointers: both outputs receive the same image object, so neither may change it.
    QCOMPARE(still.image, second->frames.last().image);
    QCOMPARE(still.image->getSize(), QSize(3840, 2160));
    QCOMPARE(still.record->getParameter(ZuMediaInfo::ParamMediaName).toString(),
             QStringLiteral("Quilve camera snapshot"));
    QCOMPARE(still.record->getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt(), 24);
    QCOMPARE(still.record->getParameter(ZuMediaInfo::ParamSequencePosition).toList(), QVariantList({1, 0}));
    QCOMPARE(still.record->getParameter(ZuMediaInfo::ParamSequenceValues).toList().value(0).toInt(), 0);
    QCOMPARE(value(301).toBool(), true);
    // A completed still reports progress 100 twice. A cancelled one reports it once, as
    // cancelledStill checks.
    QCOMPARE(QuilveReports::count(changes, 300, 100), 2);
    // Live video goes on at the resolution it had.
    QCOMPARE(value(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt(), 1);
}

void TestZuQuilve::cancelledStill()
{
    makeNode();
    const auto sink = connectSink();
    QVERIFY(m_rig->simulatedCamera()->setSwitch(QStringLiteral("CancelTransfer"), true).isOk());
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);
    // The command succeeds because it only starts the still. The cancelling shows later, when
    // parameter 301 falls back to false.
    QVERIFY(m_node->executeCommand(QStringLiteral("shot"), 0).isOk());
    // Has to be read before the wait below, which lets the events run that end the still.
    QCOMPARE(value(301).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!value(301).toBool(), kWaitMs);
    QCOMPARE(QuilveReports::count(changes, 300, 100), 1);
    QCOMPARE(sink->count(ZuMediaInfo::MediaCameraStill), 0);
    QCOMPARE(value(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt(), 1);
}

void TestZuQuilve::stageReportsPositionsAndArrival()
{
    makeNode();
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);
    const QVariantList target{400, -250};
    // One message moves both stages: 204 takes a list of X and Y, 214 a single number for Z.
    QVERIFY(m_node->setControlData(json(R"({"params":[{"p_typ":204,"p_val":[400,-250]},{"p_typ":214,"p_val":30}]})"))
                .isOk());
    // Positions come while the stage moves, and the last report of each axis is where it arrived.
    QTRY_VERIFY_WITH_TIMEOUT(QuilveReports::last(changes, 204) == QVariant(target) && QuilveReports::last(changes, 214) == QVariant(30),
                             kWaitMs);
    QVERIFY(QuilveReports::count(changes, 204) >= 1);
    QCOMPARE(value(204).toList(), target);
}

// The clients' drivers tell the end of a move by the same position reported twice. A polling
// stage driver ends a move at its first still reading, within its step of the last position it
// reported: that end is reported twice; an end where the last report was, once more.
void TestZuQuilve::anEndElsewhereIsReportedTwice()
{
    makeNode();
    ZuXYDriver* xy = nullptr;
    ZuZDriver* z = nullptr;
    // Takes the first driver of each kind. qobject_cast gives null for a driver of the other kind,
    // and the search goes on.
    for (ZuAccessoryDriver* driver : ZuQuilveDevices::localDrivers()) {
        if (!xy)
            xy = qobject_cast<ZuXYDriver*>(driver);
        if (!z)
            z = qobject_cast<ZuZDriver*>(driver);
    }
    QVERIFY(xy && z);
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);
    // The signals are emitted by hand, so the stage itself does not move and the reports can be
    // counted exactly. XY gives 400, then 401 twice: three reports, two of them at the end
    // position. Z gives 30, then 31 twice.
    emit xy->signalXYPosition(400, -250);
    emit xy->signalXYMoveFinished(401, -250, false);
    emit z->signalZPosition(30);
    emit z->signalZMoveFinished(31, false);
    const QVariant elsewhere = QVariantList{401, -250};
    QCOMPARE(QuilveReports::count(changes, 204), 3);
    QCOMPARE(QuilveReports::count(changes, 204, elsewhere), 2);
    QCOMPARE(QuilveReports::count(changes, 214), 3);
    QCOMPARE(QuilveReports::count(changes, 214, 31), 2);

    // Empties only the spy. The move now ends at 500, where the last report was, so one more
    // report follows: 500 comes twice in all, not three times.
    changes.clear();
    emit xy->signalXYPosition(500, -250);
    emit xy->signalXYMoveFinished(500, -250, false);
    QCOMPARE(QuilveReports::count(changes, 204), 2);
    QCOMPARE(QuilveReports::count(changes, 204, QVariant(QVariantList{500, -250})), 2);
}

void TestZuQuilve::endOfNodeStopsTheStage()
{
    makeNode();
    const auto sink = connectSink();
    QVERIFY(m_node->setNodeParameter(206, 500).isOk());
    // Waits until the axis really runs. Otherwise the check after the node's end could pass
    // without anything having been stopped.
    QTRY_VERIFY_WITH_TIMEOUT(SimStage::instance().axisState(SimAxis::X).jogging, kWaitMs);
    m_node.reset();
    // Checked without waiting: the stage has to stand still by the time the node is gone.
    QVERIFY(!SimStage::instance().axisState(SimAxis::X).busy);
    // The outputs heard that the source has ended.
    QVERIFY(!sink->frames.isEmpty());
    // The end is told by a frame with neither image nor record. Outputs must therefore test the
    // image before using it.
    QVERIFY(!sink->frames.last().image && !sink->frames.last().record);
}

void TestZuQuilve::devicesOutliveAnyOneNode()
{
    makeNode();
    const auto first = connectSink();
    // Index 2, 1280 x 720, differs from the default 1, so a second node that chose the resolution
    // again would be noticed.
    QVERIFY(m_node->setNodeParameter(ZuPhotoDeviceDriver::CamParamLiveResolution, 2).isOk());
    QVERIFY(m_node->executeCommand(QStringLiteral("play"), 0).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(first->frames.size() >= 2, kWaitMs);

    // A second node takes the camera as it is: its live resolution is not chosen again.
    std::shared_ptr<ZuPipelineNode> other = makeOtherNode();
    QVERIFY(other);
    QCOMPARE(value(ZuPhotoDeviceDriver::CamParamLiveResolution).toInt(), 2);
    const auto second = connectSink(*other);
    QVERIFY(other->executeCommand(QStringLiteral("play"), 0).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(second->frames.size() >= 2, kWaitMs);
    // Counts are taken anew before each wait, so frames that came earlier cannot satisfy it.
    const int firstFrames = first->frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(first->frames.size() >= firstFrames + 2, kWaitMs);

    // The first node goes: the second one's frames go on, of the same size, and its stage moves.
    m_node.reset();
    const int secondFrames = second->frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(second->frames.size() >= secondFrames + 5, kWaitMs);
    QCOMPARE(second->frames.last().image->getSize(), QSize(1280, 720));
    QVERIFY(other->setNodeParameter(ZuAccessoryDriver::AccParamXYPos, QVariantList{300, 200}).isOk());
    // The simulated position is rounded because the move was asked for in whole numbers.
    QTRY_COMPARE_WITH_TIMEOUT(qRound(SimStage::instance().position(SimAxis::X)), 300, kWaitMs);
    // The pointer is fetched while the node lives but used after its end. The camera object must
    // therefore not belong to the node.
    ZuPhotoDevice* camera = static_cast<ZuQuilve*>(other.get())->camera();
    QVERIFY(camera->isActivated());

    // The last node switches the devices off.
    other.reset();
    QVERIFY(!camera->isActivated());
    QVERIFY(!ZuQuilveDevices::localDrivers().first()->isDeviceActivated());
}

void TestZuQuilve::aStillPausesOtherNodesOnlyForTheStill()
{
    makeNode();
    const auto first = connectSink();
    std::shared_ptr<ZuPipelineNode> other = makeOtherNode();
    QVERIFY(other);
    const auto second = connectSink(*other);
    QVERIFY(m_node->executeCommand(QStringLiteral("play"), 0).isOk());
    QVERIFY(other->executeCommand(QStringLiteral("play"), 0).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(first->frames.size() >= 2 && second->frames.size() >= 2, kWaitMs);

    QSignalSpy otherChanges(other.get(), &ZuPipelineNode::signalParamChanged);
    // The still belongs to the first node alone: only its outputs and its parameter reports may
    // show it.
    QVERIFY(m_node->executeCommand(QStringLiteral("shot"), 0).isOk());
    // Only one still at a time.
    QCOMPARE(other->executeCommand(QStringLiteral("shot"), 0).getMessage(), QStringLiteral("Snapshot failed"));
    QTRY_COMPARE_WITH_TIMEOUT(first->count(ZuMediaInfo::MediaCameraStill), 1, kWaitMs);
    QCOMPARE(second->count(ZuMediaInfo::MediaCameraStill), 0);
    // The other node hears nothing of a still that is not its own.
    QCOMPARE(QuilveReports::count(otherChanges, ZuQuilveParams::ShotProgress), 0);
    // The other node's live video goes on; the first one's stays off until it plays again.
    const int firstFrames = first->frames.size();
    // The second node's five new frames serve as the clock for the first: in that time the first
    // one's count must not grow.
    const int secondFrames = second->frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(second->frames.size() >= secondFrames + 5, kWaitMs);
    QCOMPARE(first->frames.size(), firstFrames);
    other.reset();
}

void TestZuQuilve::aSetNoDeviceCarriesOutFails()
{
    makeNode();
    // The XY stage is switched off under the node: its parameters are in the node's table, but
    // nothing would move.
    ZuAccessoryDriver* xy = nullptr;
    for (ZuAccessoryDriver* driver : ZuQuilveDevices::localDrivers()) {
        if (driver->getAccessoryType() == ZuAccessoryDriver::AccTypeXY)
            xy = driver;
    }
    QVERIFY(xy);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(xy->activateDevice(false), int(ZuAccessoryDriver::AccessoryActivationDone));
    const ZuAppStatus status = m_node->setNodeParameter(ZuAccessoryDriver::AccParamXYPos, QVariantList{100, 100});
    QVERIFY(status.isError());
    QVERIFY2(status.getMessage().contains(QStringLiteral("No device")), qPrintable(status.getMessage()));
    // The same failure through a message: the outer text is the general one, while the direct call
    // above names the missing device itself.
    const ZuAppStatus message = m_node->setControlData(json(R"({"params":{"p_typ":206,"p_val":500}})"));
    QCOMPARE(message.getMessage(), QStringLiteral("Setting parameter failed."));
    QVERIFY(!SimStage::instance().axisState(SimAxis::X).busy);
    // The node's own parameters stay its own.
    QVERIFY(m_node->setNodeParameter(300, 50).isOk());
}

void TestZuQuilve::resetCommandsResetTheStageAndTellIt()
{
    makeNode();
    // The velocities are read before they are changed, because a reset has to bring back exactly
    // these values.
    const QVariant xyVelocity = value(ZuAccessoryDriver::AccParamXVelocity);
    const QVariant zVelocity = value(ZuAccessoryDriver::AccParamZVelocity);
    QVERIFY(m_node->setNodeParameter(ZuAccessoryDriver::AccParamXVelocity, 700).isOk());
    QVERIFY(m_node->setNodeParameter(ZuAccessoryDriver::AccParamZVelocity, 70).isOk());
    QVERIFY(m_node->setNodeParameter(ZuAccessoryDriver::AccParamYSpeed, 900).isOk());
    // The reset must meet a running axis, so that the next check shows it stops the stage and does
    // not only restore numbers.
    QTRY_VERIFY_WITH_TIMEOUT(SimStage::instance().axisState(SimAxis::Y).jogging, kWaitMs);
    QSignalSpy changes(m_node.get(), &ZuPipelineNode::signalParamChanged);

    QVERIFY(m_node->setControlData(json(R"({"command":{"cmd":"resetxy"}})")).isOk());
    QVERIFY(!SimStage::instance().axisState(SimAxis::Y).busy);
    QCOMPARE(value(ZuAccessoryDriver::AccParamXVelocity), xyVelocity);
    // The new value has to be readable, reported and held by the descriptor. Clients that only
    // listen would otherwise keep showing 700.
    QCOMPARE(QuilveReports::last(changes, ZuAccessoryDriver::AccParamXVelocity), xyVelocity);
    QCOMPARE(QuilveReports::last(changes, ZuAccessoryDriver::AccParamYSpeed), QVariant(0));
    QCOMPARE(m_node->getParamDescription(ZuAccessoryDriver::AccParamXVelocity).lock()->getValue(), xyVelocity);
    // Z is another command.
    QCOMPARE(value(ZuAccessoryDriver::AccParamZVelocity), QVariant(70));
    QVERIFY(m_node->executeCommand(QStringLiteral("resetz"), 0).isOk());
    QCOMPARE(value(ZuAccessoryDriver::AccParamZVelocity), zVelocity);
    QCOMPARE(QuilveReports::last(changes, ZuAccessoryDriver::AccParamZVelocity), zVelocity);
}

void TestZuQuilve::sequenceParametersAreChecked_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accepted");
    QVariantList many;
    QStringList names;
    // The loop runs from 0 to 16 and so makes seventeen entries, one more than the sixteen
    // allowed.
    for (int i = 0; i <= 16; ++i) {
        many.append(2);
        names.append(QStringLiteral("d%1").arg(i));
    }
    const QByteArray manySizes = QJsonDocument(QJsonArray::fromVariantList(many)).toJson(QJsonDocument::Compact);
    const QByteArray manyNames = QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact);
    // A size of 0 is allowed. Negative, fractional and text entries are refused, and one bad entry
    // refuses the whole list.
    QTest::newRow("sizes") << 303 << QByteArray("[3, 0, 2]") << true;
    QTest::newRow("a negative size") << 303 << QByteArray("[3, -1]") << false;
    QTest::newRow("a size that is no whole number") << 303 << QByteArray("[3, 2.5]") << false;
    QTest::newRow("a size as text") << 303 << QByteArray(R"([3, "2"])") << false;
    QTest::newRow("sixteen sizes and one more") << 303 << manySizes << false;
    QTest::newRow("names") << 302 << QByteArray(R"(["x", "t"])") << true;
    QTest::newRow("sixteen names and one more") << 302 << manyNames << false;
}

void TestZuQuilve::sequenceParametersAreChecked()
{
    QFETCH(int, id);
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    makeNode();
    // The row's value is JSON text and goes in unquoted, giving for example
    // {"params":{"p_typ":303,"p_val":[3, 0, 2]}}. The two closing braces end the entry and the
    // message.
    const QByteArray message = QByteArray(R"({"params":{"p_typ":)") + QByteArray::number(id) + R"(,"p_val":)" + value + "}}";
    const ZuAppStatus status = m_node->setControlData(json(message.constData()));
    QCOMPARE(status.isOk(), accepted);
    // The fetched row value hides the member function, hence this->. The node is new, so after a
    // refusal the parameter still has no valid value.
    QCOMPARE(this->value(id).isValid(), accepted);
}

// Supplies main. The moc output is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestZuQuilve)
#include "tst_ZuQuilve.moc"
