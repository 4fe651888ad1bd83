/*
 * Drives the frame stream end to end over loopback TCP within one process: a test source feeds a
 * stream writer, the writer sends to a stream reader, and the reader hands frames to a test sink.
 * The local pipeline is one shared instance, so it is set up once, given a fresh control session
 * before each test and reset after it. Tests of the whole stream start with buildStream, which
 * returns only when the writer counts its reader. Frames arrive on another thread, so results are
 * awaited with a time limit. Other tests put a plain socket or server at one end, or feed a
 * storage node.
 */
#include "ZuLocalPipeline.h"
#include "ArabicSystemLocale.h"

#include "FourCC.h"
#include "ZuFrameHeader.h"
#include "ZuImageFile.h"
#include "ZuMediaRecordCodec.h"
#include "ZuPipelineError.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodes.h"
#include "support/ZuTestImages.h"
#include "support/ZuTestNodes.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Session, listening sockets and attached readers all use this one address, because the writer
// admits a reader by the address its control session comes from.
const QHostAddress kLocal(QHostAddress::LocalHost);
// As long as a busy computer may take to deliver: a passing test never waits it out.
constexpr int kWaitMs = 60000;

using ZuTestImages::samePixels;

// The kind matters to the writer: a live frame may be shrunk to its max size, while a still goes
// through whole.
std::shared_ptr<ZuMediaInfo> record(int kind, const QSize& size)
{
    auto info = std::make_shared<ZuMediaInfo>(ZuMediaInfo::createVideoInfo(size, 0, 25.0, 2.2, QString(), FourCC::RGB2, 0));
    info->setParameter(ZuMediaInfo::ParamMediaKind, kind);
    return info;
}

// Returns null both when the pipeline refuses to create the node and when the node is not of the
// wanted type, so callers need only one check.
template<typename Node>
std::shared_ptr<Node> create(const QUuid& classId)
{
    // createNode fills in a weak pointer, which owns nothing; the lock below turns it into a
    // shared one that keeps the node alive for as long as the test holds it.
    std::weak_ptr<ZuPipelineNode> node;
    if (ZuLocalPipeline::getInstance()->createNode(classId, node).isError())
        return nullptr;
    return std::dynamic_pointer_cast<Node>(node.lock());
}

} // namespace

// The pipeline serves itself on loopback: the session it opens to its own control port is what
// lets its stream writer admit its stream reader, as a server admits a desktop program's.
// The computer speaks Arabic: the stored frames' names keep ASCII digits all the same.
class tst_ZuStreamNodes : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it constructs the application object, so the locale is in
    // place before any test code runs.
    static void initMain() { ArabicSystemLocale::set(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void framesArriveInOrderWithContent();
    void newReaderLearnsTheLastLiveRecord();
    void stillReportsProgress();
    void liveFramesShrinkToMaxSize();
    void jpegLiveFramesArrive();
    void readerWithoutSessionIsRefused();
    void writerThatCannotListenSaysSo();
    void readerClosesOnBadFrames_data();
    void readerClosesOnBadFrames();
    void storageStoresOnRequestUnderItsOwnNames();

private:
    bool buildStream();

    // Registered with the shared pipeline by address, so it is a member that lasts through all the
    // tests rather than a local of initTestCase.
    ZuTestNodes::Plugin m_plugin;
    // While this session is open the writer admits readers from loopback; dropping it is how a
    // test has them turned away.
    std::shared_ptr<ZuRemotePipeline> m_session;
    // These stay null in a test that doesn't need them. Each is a strong reference, so cleanup has
    // to let go of it.
    std::shared_ptr<ZuTestNodes::Source> m_source;
    std::shared_ptr<ZuPipelineNode> m_writer;
    std::shared_ptr<ZuPipelineNode> m_reader;
    std::shared_ptr<ZuTestNodes::Sink> m_sink;
};

void tst_ZuStreamNodes::initTestCase()
{
    // A failure here stops the whole run: without the Arabic locale the check of the stored file's
    // digits would prove nothing.
    QVERIFY(ArabicSystemLocale::holds());
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    QVERIFY(local->addNodePlugin(&m_plugin).isOk());
    // Port 0 lets the system choose a free control port; init asks the pipeline which one it got.
    QVERIFY(local->setRemoteCtrlConnection(kLocal, 0).isOk());
}

void tst_ZuStreamNodes::init()
{
    // Opened anew for each test, since cleanup drops it and one test ends it on purpose.
    QVERIFY(ZuRemotePipeline::createRemotePipeline(kLocal, ZuLocalPipeline::getInstance()->getControlPort(), m_session).isOk());
}

void tst_ZuStreamNodes::cleanup()
{
    // The test's own references go before the reset, so that no node is kept alive from here while
    // the pipeline clears itself.
    m_source.reset();
    m_writer.reset();
    m_reader.reset();
    m_sink.reset();
    m_session.reset();
    ZuLocalPipeline::getInstance()->resetPipeline();
}

// source -> writer ... reader -> sink, the reader attached to the writer.
bool tst_ZuStreamNodes::buildStream()
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    m_source = create<ZuTestNodes::Source>(ZuTestNodes::SourceClassId);
    m_writer = create<ZuPipelineNode>(ZuStreamNodes::WriterClassId);
    m_reader = create<ZuPipelineNode>(ZuStreamNodes::ReaderClassId);
    m_sink = create<ZuTestNodes::Sink>(ZuTestNodes::SinkClassId);
    if (!m_source || !m_writer || !m_reader || !m_sink)
        return false;
    // The sink is joined to the reader before the reader attaches, so no early frame can arrive
    // with nowhere to go.
    if (local->connectNodes(m_source, m_writer).isError() || local->connectNodes(m_reader, m_sink).isError())
        return false;
    // The call takes an address and a port but no node, so the reader has to exist by now.
    if (local->attachToPipeline(kLocal, ZuPipelinePorts::Stream, true).isError())
        return false;
    // Admitted once the writer counts it among its readers.
    return QTest::qWaitFor(
        [this] {
            // qWaitFor runs the event loop between polls, which lets the connection proceed. A
            // failed read of the parameter counts as not yet ready.
            QVariant readers;
            return m_writer->getNodeParameter(ZuStreamNodes::WriterReaders, readers).isOk() && readers.toInt() == 1;
        },
        kWaitMs);
}

void tst_ZuStreamNodes::framesArriveInOrderWithContent()
{
    QVERIFY(buildStream());
    // Live frames may be dropped for a reader that is behind: each is awaited before the next.
    QList<std::shared_ptr<ZuImage>> sent;
    // Size and channel count change from frame to frame, so a reader that reused the previous
    // geometry would fail: frame 2 is 322x240 with three channels, frame 3 is 323x240 with one.
    for (int i = 0; i < 10; ++i) {
        sent.append(ZuTestImages::pattern(320 + i, 240, i % 3 == 0 ? 1 : 3, ZuImage::Depth8, i));
        // Only the first frame brings a media record; the others pass null, and the checks below
        // expect just one record among the ten.
        QVERIFY(m_source->produce(sent.last(), i == 0 ? record(ZuMediaInfo::MediaLiveFrame, sent.last()->getSize()) : nullptr).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), i + 1, kWaitMs);
    }
    // At 16 bits the still takes 1024 * 768 * 3 * 2 = 4718592 bytes, so it covers both the other
    // sample depth and a much larger payload.
    auto still = ZuTestImages::pattern(1024, 768, 3, ZuImage::Depth16, 99);
    auto stillRecord = record(ZuMediaInfo::MediaCameraStill, still->getSize());
    stillRecord->setParameter(ZuMediaInfo::ParamMediaName, QStringLiteral("Quilve camera snapshot"));
    QVERIFY(m_source->produce(still, stillRecord).isOk());
    // The source's end: a pair of nothing.
    QVERIFY(m_source->produce(nullptr, nullptr).isOk());

    // Ten live frames, the still and the closing empty pair make 12.
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), 12, kWaitMs);
    const QList<ZuTestNodes::Sink::Frame> frames = m_sink->frames();
    for (int i = 0; i < 10; ++i) {
        QVERIFY2(samePixels(*frames.at(i).image, *sent.at(i)), qPrintable(QString::number(i)));
        QCOMPARE(frames.at(i).image->getTimestampUs(), sent.at(i)->getTimestampUs());
        // A record is handed on with the frame it came with and is not repeated for the frames
        // after it.
        QCOMPARE(bool(frames.at(i).info), i == 0);
        // Handed on by the library's receiving thread, not the GUI thread.
        QVERIFY(frames.at(i).thread != QThread::currentThread());
    }
    QCOMPARE(frames.first().info->getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
    QCOMPARE(frames.first().info->getParameter(ZuMediaInfo::ParamPixelFormat).value<FourCC>(), FourCC::RGB2);
    QVERIFY(samePixels(*frames.at(10).image, *still));
    QCOMPARE(frames.at(10).info->getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
    QCOMPARE(frames.at(10).info->getParameter(ZuMediaInfo::ParamMediaName).toString(), QStringLiteral("Quilve camera snapshot"));
    // The end is delivered as an entry of its own, with neither image nor record, after everything
    // sent before it.
    QVERIFY(!frames.at(11).image && !frames.at(11).info);
}

void tst_ZuStreamNodes::newReaderLearnsTheLastLiveRecord()
{
    QVERIFY(buildStream());
    // This frame carries the only record the source ever produces in this test. Waiting for it at
    // the first sink makes sure the writer has already sent it.
    const auto first = ZuTestImages::pattern(64, 48, 3, ZuImage::Depth8, 1);
    QVERIFY(m_source->produce(first, record(ZuMediaInfo::MediaLiveFrame, first->getSize())).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), 1, kWaitMs);

    // A second reader attaches after the record went by.
    auto reader = create<ZuPipelineNode>(ZuStreamNodes::ReaderClassId);
    // Reader and sink are locals, so m_reader and m_sink keep the first branch running beside the
    // second.
    auto sink = create<ZuTestNodes::Sink>(ZuTestNodes::SinkClassId);
    QVERIFY(ZuLocalPipeline::getInstance()->connectNodes(reader, sink).isOk());
    QVERIFY(ZuLocalPipeline::getInstance()->attachToPipeline(kLocal, ZuPipelinePorts::Stream, true).isOk());
    QVERIFY(QTest::qWaitFor(
        [this] {
            // A count of 2 shows that the new reader was admitted and that the first one was not
            // dropped for it.
            QVariant readers;
            return m_writer->getNodeParameter(ZuStreamNodes::WriterReaders, readers).isOk() && readers.toInt() == 2;
        },
        kWaitMs));
    // Produced without a record, so the one that reaches the new sink can only be the earlier
    // record, kept by the writer and sent to the latecomer.
    const auto next = ZuTestImages::pattern(64, 48, 3, ZuImage::Depth8, 2);
    QVERIFY(m_source->produce(next, nullptr).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(sink->count(), 1, kWaitMs);
    QVERIFY(sink->frames().first().info);
    QCOMPARE(sink->frames().first().info->getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
    QVERIFY(samePixels(*sink->frames().first().image, *next));
}

void tst_ZuStreamNodes::stillReportsProgress()
{
    QVERIFY(buildStream());
    // The spy is in place before the still is produced, so the first progress values are not
    // missed.
    QSignalSpy changed(m_reader.get(), &ZuPipelineNode::signalParamChanged);
    // 4000 * 3000 * 3 is 36000000 bytes, far more than one socket read brings, so there is
    // progress to report on the way.
    auto still = ZuTestImages::pattern(4000, 3000, 3, ZuImage::Depth8, 5);
    QVERIFY(m_source->produce(still, record(ZuMediaInfo::MediaCameraStill, still->getSize())).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), 1, kWaitMs);
    QList<int> progress;
    // The frame reaching the sink does not prove that the last progress signal has been seen here,
    // so 100 is awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The lambda runs once for each poll and rereads all signals. Without the clear,
            // values from earlier polls would repeat and fail the rising check below.
            progress.clear();
            for (const QList<QVariant>& change : qAsConst(changed)) {
                // The signal's first argument is the parameter's id and the second its new value;
                // changes of other parameters are passed over.
                if (change.at(0).toInt() == ZuStreamNodes::ReaderProgress)
                    progress.append(change.at(1).toInt());
            }
            return !progress.isEmpty() && progress.last() == 100;
        }(),
        kWaitMs);
    // Strictly rising: a repeated value fails as well as a falling one. A single report of 100
    // would pass.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i) > progress.at(i - 1));
    QVERIFY(samePixels(*m_sink->frames().first().image, *still));
}

void tst_ZuStreamNodes::liveFramesShrinkToMaxSize()
{
    QVERIFY(buildStream());
    // The limit is a point, with the width as x and the height as y.
    QVERIFY(m_writer->setNodeParameter(QStringLiteral("max size"), QPoint(320, 240)).isOk());
    // A zero width is refused, and the size checked below shows that the earlier 320x240 still
    // holds.
    QVERIFY(m_writer->setNodeParameter(QStringLiteral("max size"), QPoint(0, 240)).isError());
    auto live = ZuTestImages::pattern(1280, 720, 3, ZuImage::Depth8, 3);
    // One flat colour replaces the pattern, so shrinking cannot change the pixel values and the
    // colour can be checked afterwards.
    live->fillColor(0.25f, 0.5f, 0.75f);
    QVERIFY(m_source->produce(live, record(ZuMediaInfo::MediaLiveFrame, live->getSize())).isOk());
    auto still = ZuTestImages::pattern(1280, 720, 3, ZuImage::Depth8, 4);
    QVERIFY(m_source->produce(still, record(ZuMediaInfo::MediaCameraStill, still->getSize())).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), 2, kWaitMs);
    const auto frames = m_sink->frames();
    // The aspect ratio is kept and the tighter side decides: 320/1280 is 1/4 and 240/720 is 1/3,
    // so 1/4 applies and 720 lines become 180.
    QCOMPARE(frames.at(0).image->getSize(), QSize(320, 180));
    // The record is adjusted with the image; otherwise it would still announce 1280x720.
    QCOMPARE(frames.at(0).info->getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(320, 180));
    float r = 0, g = 0, b = 0;
    QVERIFY(frames.at(0).image->getDataAt(160, 90, r, g, b));
    // One 8-bit step is about 0.004, so 0.01 leaves room for rounding and little else.
    QVERIFY(qAbs(r - 0.25f) < 0.01f && qAbs(g - 0.5f) < 0.01f && qAbs(b - 0.75f) < 0.01f);
    // A still is never shrunk.
    QVERIFY(samePixels(*frames.at(1).image, *still));
}

void tst_ZuStreamNodes::jpegLiveFramesArrive()
{
    QVERIFY(buildStream());
    const auto codec = m_writer->getParamDescription(QStringLiteral("codec")).lock();
    // The first entry of the range is the uncompressed codec; the text value is the second half of
    // each pair.
    QCOMPARE(codec->getRange().first().second.toString(), QStringLiteral("raw"));
    QVERIFY(m_writer->setNodeParameter(QStringLiteral("codec"), QStringLiteral("jpeg")).isOk());
    // A name outside the offered codecs is an error, and the stream goes on: the frame below still
    // arrives.
    QVERIFY(m_writer->setNodeParameter(QStringLiteral("codec"), QStringLiteral("h264")).isError());
    QVERIFY(m_writer->setNodeParameter(QStringLiteral("bitrate"), 3000000).isOk());
    auto live = std::make_shared<ZuImage>(640, 480, 3, ZuImage::Depth8);
    live->fillColor(0.8f, 0.2f, 0.4f);
    QVERIFY(m_source->produce(live, record(ZuMediaInfo::MediaLiveFrame, live->getSize())).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->count(), 1, kWaitMs);
    const auto frame = m_sink->frames().first();
    QCOMPARE(frame.image->getSize(), QSize(640, 480));
    float r = 0, g = 0, b = 0;
    QVERIFY(frame.image->getDataAt(320, 240, r, g, b, 5));
    // The tolerance is three times that of the raw test, about 7 of 255 steps, because JPEG is
    // lossy even on a flat colour.
    QVERIFY(qAbs(r - 0.8f) < 0.03f && qAbs(g - 0.2f) < 0.03f && qAbs(b - 0.4f) < 0.03f);
}

void tst_ZuStreamNodes::readerWithoutSessionIsRefused()
{
    // The nodes are made by hand because buildStream waits for an admitted reader, which never
    // comes about here.
    m_writer = create<ZuPipelineNode>(ZuStreamNodes::WriterClassId);
    m_reader = create<ZuPipelineNode>(ZuStreamNodes::ReaderClassId);
    QVERIFY(m_writer && m_reader);
    QSignalSpy readerChanged(m_reader.get(), &ZuPipelineNode::signalParamChanged);
    // Without a control session from this address the writer turns the reader away: the TCP
    // connection is made, then closed by the writer.
    m_session.reset();
    // The pipeline notices the end of the session some time after the reset. Attaching before that
    // could still get the reader admitted.
    QTRY_VERIFY_WITH_TIMEOUT(!ZuLocalPipeline::getInstance()->hasControlSessionWith(kLocal), kWaitMs);
    // The returned status is not checked: the refusal shows only later, as the reader's connected
    // parameter going up and then down.
    ZuLocalPipeline::getInstance()->attachToPipeline(kLocal, ZuPipelinePorts::Stream, true);
    const QList<QVariant> up{int(ZuStreamNodes::ReaderConnected), true};
    const QList<QVariant> down{int(ZuStreamNodes::ReaderConnected), false};
    // The last "down" must come after the first "up", so down-up fails and up-down passes. The
    // check for "up" is needed too: if it were missing, indexOf would give -1 and any "down" would
    // satisfy the comparison.
    QTRY_VERIFY_WITH_TIMEOUT(readerChanged.contains(up) && readerChanged.lastIndexOf(down) > readerChanged.indexOf(up), kWaitMs);
    QVariant readers;
    QVERIFY(m_writer->getNodeParameter(ZuStreamNodes::WriterReaders, readers).isOk());
    QCOMPARE(readers.toInt(), 0);
}

void tst_ZuStreamNodes::writerThatCannotListenSaysSo()
{
    using namespace ZuStreamNodes;
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    // Held by pointer so that the port can be given up and taken again at chosen moments.
    auto occupant = std::make_unique<QTcpServer>();
    QVERIFY(occupant->listen(kLocal, ZuPipelinePorts::Stream));

    // Created over the network while another program holds the port: refused, with the reason.
    std::weak_ptr<ZuRemoteNode> remote;
    // Goes through the control session, so the reason for the failure has to travel back in the
    // status.
    const ZuAppStatus created = m_session->createNode(WriterClassId, remote);
    QVERIFY(created.isError());
    QVERIFY2(created.fullStatusMsg().contains(QStringLiteral("Cannot serve the frame stream")),
             qPrintable(created.fullStatusMsg()));
    QVERIFY(remote.expired());
    // The refused node must not linger on the serving side either, where it would count as a
    // writer that serves nobody.
    QVERIFY(local->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::StreamWriter).isEmpty());

    // A writer that serves, stopped, and started again while the port is taken: an error, and
    // "start" reads false until a start succeeds.
    occupant.reset();
    m_writer = create<ZuPipelineNode>(WriterClassId);
    QVERIFY(m_writer);
    // Stopping must release the port as well: the occupant's listen below succeeds only if it
    // does.
    QVERIFY(m_writer->setNodeParameter(WriterStart, false).isOk());
    occupant = std::make_unique<QTcpServer>();
    QVERIFY(occupant->listen(kLocal, ZuPipelinePorts::Stream));
    QVERIFY(m_writer->setNodeParameter(WriterStart, true).isError());
    QVariant start;
    QVERIFY(m_writer->getNodeParameter(WriterStart, start).isOk());
    // The failed start must not leave the requested value behind; the parameter tells what the
    // writer does, not what was asked of it.
    QCOMPARE(start, QVariant(false));
    occupant.reset();
    QVERIFY(m_writer->setNodeParameter(WriterStart, true).isOk());
    QVERIFY(m_writer->getNodeParameter(WriterStart, start).isOk());
    QCOMPARE(start, QVariant(true));
    // A real connection proves that the port is open again, which the parameter alone would not.
    QTcpSocket probe;
    probe.connectToHost(kLocal, ZuPipelinePorts::Stream);
    QVERIFY(probe.waitForConnected(kWaitMs));

    // Moved to a port that is taken: the same, told as a change.
    QTcpServer other;
    // The system picks a free port, which is then taken for the writer.
    QVERIFY(other.listen(kLocal, 0));
    // Created only now, so a "start" change to false found below belongs to the move and not to
    // the earlier stop.
    QSignalSpy changes(m_writer.get(), &ZuPipelineNode::signalParamChanged);
    QVERIFY(m_writer->setNodeParameter(WriterTcpPort, int(other.serverPort())).isError());
    QVERIFY(m_writer->getNodeParameter(WriterStart, start).isOk());
    QCOMPARE(start, QVariant(false));
    // Searched for rather than expected at a fixed place, as the move may announce other changes
    // too.
    QVERIFY(std::any_of(changes.cbegin(), changes.cend(), [](const QList<QVariant>& change) {
        return change.at(0).toInt() == WriterStart && change.at(1) == QVariant(false);
    }));
}

void tst_ZuStreamNodes::readerClosesOnBadFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The shared base describes a 16x16 RGB frame of 8 bits, so its raw payload is 16 * 16 * 3 =
    // 768 bytes. Each row spoils one thing.
    ZuFrameHeader header;
    header.width = 16;
    header.height = 16;
    header.channels = 3;
    header.bitsPerChannel = 8;
    header.pixelFormat = ZuFrameHeader::fourCC("RGB2");
    header.sequence = 1;

    // A media record that is no record.
    ZuFrameHeader badRecord = header;
    badRecord.payloadBytes = 16 * 16 * 3;
    // Valid JSON, but type 2 is Qt's int and the value is text, so it fails only when the record
    // is decoded.
    const QByteArray notARecord("{\"ver\":1,\"params\":{\"43\":{\"t\":2,\"v\":\"live\"}}}");
    badRecord.metadataBytes = quint32(notARecord.size());
    // On the wire the payload follows the header and the media record comes last.
    QTest::newRow("bad media record") << badRecord.encode() + QByteArray(16 * 16 * 3, 'p') + notARecord;

    // A JPEG that is larger than its header says.
    QImage picture(64, 64, QImage::Format_RGB888);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(picture);
    ZuFrameHeader lying = header;
    lying.codec = ZuFrameHeader::Codec::Jpeg;
    // The byte count is true, so the framing holds; only decoding reveals 64x64 pixels where the
    // header promised 16x16.
    lying.payloadBytes = quint32(jpeg.size());
    QTest::newRow("JPEG of another size") << lying.encode() + jpeg;

    // A header that breaks the framing.
    QByteArray broken = header.encode();
    // One changed byte is enough, and nothing follows the header: it must be refused without
    // waiting for a payload.
    broken[0] = 'X';
    QTest::newRow("wrong magic") << broken;
}

void tst_ZuStreamNodes::readerClosesOnBadFrames()
{
    QFETCH(QByteArray, bytes);
    m_reader = create<ZuPipelineNode>(ZuStreamNodes::ReaderClassId);
    m_sink = create<ZuTestNodes::Sink>(ZuTestNodes::SinkClassId);
    QVERIFY(ZuLocalPipeline::getInstance()->connectNodes(m_reader, m_sink).isOk());
    // A writer that sends what it is given.
    QTcpServer fake;
    QVERIFY(fake.listen(kLocal, 0));
    QVERIFY(ZuLocalPipeline::getInstance()->attachToPipeline(kLocal, fake.serverPort(), true).isOk());
    // The connection may already be queued by the time attachToPipeline returns. Waiting without
    // this check would then be for a second one that never comes.
    QVERIFY(fake.hasPendingConnections() || fake.waitForNewConnection(kWaitMs));
    // The socket belongs to the server object and is deleted with it.
    QTcpSocket* peer = fake.nextPendingConnection();
    peer->write(bytes);
    peer->flush();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QVariant connected;
            return m_reader->getNodeParameter(ZuStreamNodes::ReaderConnected, connected).isOk() && !connected.toBool();
        }(),
        kWaitMs);
    // Closing is not enough: no part of the bad frame may have been handed on.
    QCOMPARE(m_sink->count(), 0);
}

void tst_ZuStreamNodes::storageStoresOnRequestUnderItsOwnNames()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Only a path so far: the test does not create the folder, and the check after the first frame
    // accepts it as absent or empty.
    const QString folder = root.filePath(QStringLiteral("storage"));
    ZuLocalPipeline::getInstance()->setStorageFolder(folder);
    m_source = create<ZuTestNodes::Source>(ZuTestNodes::SourceClassId);
    auto storage = create<ZuPipelineNode>(ZuStreamNodes::StorageClassId);
    QVERIFY(m_source && storage);
    QVERIFY(ZuLocalPipeline::getInstance()->connectNodes(m_source, storage).isOk());
    auto image = ZuTestImages::pattern(32, 24, 3, ZuImage::Depth8, 7);

    // Nothing is stored without a request.
    QVERIFY(m_source->produce(image, nullptr).isOk());
    QVERIFY(!QDir(folder).exists() || QDir(folder).isEmpty());

    // The id is shaped like a path that climbs out of the folder. It must end up as text inside
    // the file and have no part in the file's name.
    const QJsonObject request{{QStringLiteral("node_id"), storage->getInstanceId().toString()},
                              {QStringLiteral("p_typ"), 0},
                              {QStringLiteral("request_id"), QStringLiteral("../../outside")}};
    QVERIFY(storage->setControlData(request).isOk());
    QVERIFY(m_source->produce(image, record(ZuMediaInfo::MediaCameraStill, image->getSize())).isOk());
    QVERIFY(m_source->produce(image, nullptr).isOk()); // one request, one file
    // Storing is awaited through the node's own counter, since the file need not be finished when
    // produce returns.
    QTRY_COMPARE_WITH_TIMEOUT(storage->getParamDescription(ZuStreamNodes::StorageStored).lock()->getValue().toInt(), 1, kWaitMs);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The name is built from digits and a running number alone. The [0-9] classes accept ASCII
    // digits only, so Arabic-Indic ones from the locale would fail.
    QVERIFY2(QRegularExpression(QStringLiteral("^frame_[0-9]{8}_[0-9]{9}_0001\\.png$")).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    QCOMPARE(storage->getParamDescription(ZuStreamNodes::StorageLastFile).lock()->getValue().toString(), files.first());
    // Nothing beside the folder.
    QCOMPARE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("storage")});
    ZuImage loaded;
    ZuImageFile::Info info;
    QVERIFY(ZuImageFile::load(QDir(folder).filePath(files.first()), loaded, &info).isOk());
    QVERIFY(samePixels(loaded, *image));
    // The id is kept unchanged in the image's XMP metadata, which ties the file to its request.
    QVERIFY(info.xmpPacket.contains("Storage request ../../outside"));

    // A request must name itself within bounds; a malformed one is refused whole.
    QVERIFY(storage->setControlData({{QStringLiteral("p_typ"), 0}, {QStringLiteral("request_id"), 5}}).isError());
    // 200 characters are over the limit for a request id, and the parameter refuses them just as
    // the control data refuses a number.
    QVERIFY(storage->setNodeParameter(ZuStreamNodes::StorageRequest, QString(200, QLatin1Char('r'))).isError());
    // The folder can be read from the node but not set through it; the pipeline decides where
    // files go.
    QVERIFY(storage->setNodeParameter(ZuStreamNodes::StorageFolder, QStringLiteral("/tmp")).isError());
}

QTEST_MAIN(tst_ZuStreamNodes)
#include "tst_ZuStreamNodes.moc"
