/*
 * Starts the server program as a child process and plays one client's whole session against it,
 * from the announcement datagram to a second client's connection. Control messages and frames
 * travel over two TCP sockets, and both are read through readExactly, whose idle callback keeps
 * the control heartbeat going during waits on either one. Notifications that arrive before a reply
 * are queued in ControlClient, and waitForChange takes them from there before it reads on. The
 * steps build on one another: the ports come from the datagram, the class ids from the class list
 * and the node ids from the create replies, so they share one test function and their order
 * matters.
 */
#include "ZuForeignServers.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>
#include <ctime>
#include <functional>

// A client written from the microscope node's protocol description alone (the worked session of
// plugins/nodes/quilve/README.md), with nothing but sockets and JSON, against the server program
// on loopback. Each step below is a step of that session.
namespace {

// As long as a busy computer may take to start the server or to have its answer: a passing test
// never waits it out.
constexpr int kStartMs = 60000;
constexpr int kWaitMs = 60000;
// Reads wait in slices of a quarter of this, 500 ms, so during a silent wait a heartbeat leaves
// about 2 to 2.5 s after the last message.
constexpr int kHeartbeatMs = 2000;
const QString kMicroscopeClass = QStringLiteral("{01D6EEA8-1597-444A-BA42-A60356C65266}");
const QString kWriterClass = QStringLiteral("{9c4a7e21-6f30-4d8b-b1c5-3e9207a65d14}");

// Wraps a value as the protocol carries it: typed(2, 204) becomes {"t":2,"v":204}. The test sends
// 30 with class and node ids, 10 with command names, 2 with integers and 9 with an array whose
// elements are wrapped themselves.
QJsonObject typed(int type, const QJsonValue& value)
{
    return QJsonObject{{QStringLiteral("t"), type}, {QStringLiteral("v"), value}};
}

// Takes off one layer of wrapping; the elements of an array keep theirs. A missing key or a value
// that is no object gives an undefined value, which toInt(), toString() and toObject() turn into
// their defaults, so lookups can be chained without checks between them.
QJsonValue untyped(const QJsonValue& value)
{
    return value.toObject().value(QStringLiteral("v"));
}

// The caller makes sure that the array reaches at least two bytes past the offset, or four for
// be32.
quint16 be16(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

quint32 be32(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// Microseconds of the system's monotonic clock, to be compared with frame timestamps. The
// nanoseconds are cut, not rounded: 12 s and 345678901 ns give 12345678.
qint64 monotonicUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Reads exactly `count` bytes (into nothing when `into` is null); fails when the peer goes or
// sends nothing for kWaitMs. `idle` runs between waits.
bool readExactly(QTcpSocket& socket, qint64 count, QByteArray* into, const std::function<void()>& idle)
{
    // The wait goes in slices so that the control session keeps its heartbeat while a loaded
    // server takes its time: a silent client is one the server may end.
    QElapsedTimer sinceData;
    // Measures silence and not the whole read: it restarts with new data, so a large payload may
    // take longer than kWaitMs in total.
    sinceData.start();
    while (count > 0) {
        // Buffered bytes are used up before any wait, because waitForReadyRead() waits for new
        // data and does not report what is already there. This also drains what a peer sent before
        // it closed.
        if (socket.bytesAvailable() == 0) {
            if (!socket.waitForReadyRead(kHeartbeatMs / 4)) {
                // A wait that returns false may just be the end of a slice. The read is given up
                // when the connection is gone or the silence has lasted kWaitMs.
                if (socket.state() != QAbstractSocket::ConnectedState || sinceData.elapsed() >= kWaitMs)
                    return false;
                if (idle)
                    idle();
                continue;
            }
            sinceData.restart();
        }
        // The limit by count leaves the bytes of the next message in the socket. The limit of 1
        // MiB gives idle its turn within a large payload: 6220800 bytes of pixels take at least
        // six passes.
        const QByteArray chunk = socket.read(qMin<qint64>(count, 1 << 20));
        if (into)
            into->append(chunk);
        count -= chunk.size();
        if (idle)
            idle();
    }
    return true;
}

// The control session: length-prefixed JSON, a heartbeat every 2 s, replies matched by id.
class ControlClient
{
public:
    // The heartbeat clock starts here, since keepAlive() needs a running timer even if nothing has
    // been sent yet.
    bool open(const QString& host, quint16 port)
    {
        m_socket.connectToHost(host, port);
        m_sinceSent.start();
        return m_socket.waitForConnected(kWaitMs);
    }

    void close() { m_socket.close(); }

    // The length goes first as four big-endian bytes and does not count itself: a body of 300
    // bytes follows 00 00 01 2C. No event loop runs between the steps, so flush() pushes the bytes
    // out now. The clock restarts with any message, so a heartbeat is due only after 2 s without
    // one.
    void send(const QJsonObject& message)
    {
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        char length[4];
        qToBigEndian(quint32(body.size()), length);
        m_socket.write(length, 4);
        m_socket.write(body);
        m_socket.flush();
        m_sinceSent.restart();
    }

    // May be called as often as a wait allows; it sends nothing while the last message is younger
    // than kHeartbeatMs.
    void keepAlive()
    {
        if (m_sinceSent.elapsed() >= kHeartbeatMs)
            send(QJsonObject{{QStringLiteral("ver"), 1}, {QStringLiteral("kind"), QStringLiteral("heartbeat")}});
    }

    // The next message; heartbeats from the server are skipped.
    bool read(QJsonObject& message)
    {
        for (;;) {
            QByteArray length;
            QByteArray body;
            if (!readExactly(m_socket, 4, &length, [this] { keepAlive(); })
                || !readExactly(m_socket, be32(length, 0), &body, [this] { keepAlive(); }))
                return false;
            // A body that is no JSON object becomes an empty one. It has no kind, so it is handed
            // to the caller and not skipped as a heartbeat.
            message = QJsonDocument::fromJson(body).object();
            if (message.value(QStringLiteral("kind")).toString() != QLatin1String("heartbeat"))
                return true;
        }
    }

    // Sends the request and returns its reply; notifications meanwhile are kept in order.
    QJsonObject request(const QString& operation, const QJsonObject& values = QJsonObject())
    {
        // Ids count up from 1 and are not reused, so a reply to another request cannot pass for
        // this one; it would land among the notifications.
        const int id = ++m_lastId;
        QJsonObject message{{QStringLiteral("ver"), 1}, {QStringLiteral("kind"), QStringLiteral("request")},
                            {QStringLiteral("id"), id}, {QStringLiteral("op"), operation}};
        if (!values.isEmpty())
            message.insert(QStringLiteral("values"), values);
        send(message);
        QJsonObject answer;
        while (read(answer)) {
            if (answer.value(QStringLiteral("kind")).toString() == QLatin1String("reply") && answer.value(QStringLiteral("id")).toInt() == id)
                return answer;
            notifications.append(answer);
        }
        // The connection was lost or silent. Callers read the status category with -1 as default,
        // so this empty object does not pass for the 0 of success.
        return QJsonObject();
    }

    // Waits for a notification "node.changed" of that node and id whose value passes `accept`.
    bool waitForChange(const QString& node, int id, const std::function<bool(const QJsonValue&)>& accept)
    {
        // The limit is checked between messages, and a single read may add up to kWaitMs of
        // silence to it.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            while (!notifications.isEmpty()) {
                // A notification taken here is gone, whether it matches or not. A later wait
                // cannot find a change that an earlier one passed over, so waits must follow the
                // order in which the changes are expected.
                const QJsonObject note = notifications.takeFirst();
                const QJsonObject values = note.value(QStringLiteral("values")).toObject();
                if (note.value(QStringLiteral("op")).toString() == QLatin1String("node.changed")
                    && untyped(values.value(QStringLiteral("node"))).toString() == node
                    && untyped(values.value(QStringLiteral("id"))).toInt() == id && accept(untyped(values.value(QStringLiteral("value")))))
                    return true;
            }
            QJsonObject message;
            if (!read(message))
                return false;
            // The new message goes through the queue, so the next pass examines it like those kept
            // by request().
            notifications.append(message);
        }
        return false;
    }

    // Filled by request() and waitForChange() in order of arrival. It is public because the stage
    // move looks at the last entry itself.
    QList<QJsonObject> notifications;

private:
    QTcpSocket m_socket;
    QElapsedTimer m_sinceSent;
    int m_lastId = 0;
};

// The header fields of one frame and its media record; the pixels are counted but not kept. The
// record is empty when the frame came without one.
struct Frame
{
    QByteArray magic;
    quint32 width = 0;
    quint32 height = 0;
    quint16 channels = 0;
    quint16 bits = 0;
    QByteArray pixelFormat;
    quint16 flags = 0;
    quint32 payloadBytes = 0;
    quint64 sequence = 0;
    qint64 timestampUs = 0;
    QJsonObject record;
};

// One frame of the stream: the 64-byte header, the pixels (skipped here), the media record.
bool readFrame(QTcpSocket& stream, ControlClient& control, Frame& frame)
{
    // While the test waits for frames nothing else serves the control session, so the stream reads
    // send its heartbeats.
    const auto idle = [&control] { control.keepAlive(); };
    QByteArray header;
    if (!readExactly(stream, 64, &header, idle))
        return false;
    frame.magic = header.left(4);
    // The header states its own size, and whatever goes beyond the 64 known bytes is skipped
    // below. With exactly 64 there is nothing to skip and that read returns at once.
    const quint16 headerSize = be16(header, 6);
    frame.width = be32(header, 8);
    frame.height = be32(header, 12);
    frame.channels = be16(header, 16);
    frame.bits = be16(header, 18);
    frame.pixelFormat = header.mid(20, 4);
    frame.flags = be16(header, 26);
    frame.payloadBytes = be32(header, 28);
    const quint32 metadataBytes = be32(header, 32);
    frame.sequence = qFromBigEndian<quint64>(header.constData() + 40);
    frame.timestampUs = qFromBigEndian<qint64>(header.constData() + 48);
    QByteArray metadata;
    // All three parts must be consumed in this order, unwanted ones too. A byte left in the socket
    // would shift the next frame's header and spoil every field read from it.
    if (!readExactly(stream, headerSize - 64, nullptr, idle) || !readExactly(stream, frame.payloadBytes, nullptr, idle)
        || !readExactly(stream, metadataBytes, &metadata, idle))
        return false;
    // Zero metadata bytes do not parse as JSON and leave the record empty, which is how a frame
    // without a record shows.
    frame.record = QJsonDocument::fromJson(metadata).object().value(QStringLiteral("params")).toObject();
    return true;
}

// The record is keyed by parameter id as decimal text, 43 as "43". A missing entry gives -1, which
// differs from the 0 expected of a still.
int recordInt(const Frame& frame, int parameter)
{
    return untyped(frame.record.value(QString::number(parameter))).toInt(-1);
}

} // namespace

class TestWorkedSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after a failed test too, so a check that returns early leaves no server
    // behind. The server is asked to end first and killed if it has not done so within kWaitMs.
    void cleanup()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(kWaitMs))
                m_server.kill();
        }
    }

    void fromDiscoveryToAStillAndAStageMove()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // 1. Find the server.
        QUdpSocket discovery;
        // Bound before the server starts, so that its first announcement can be heard. The sharing
        // flags let other listeners on this computer use the port as well.
        QVERIFY(discovery.bind(QHostAddress::AnyIPv4, 45454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Checked before the start: a server already on these ports would answer in place of the
        // one under test.
        const QString foreign = ZuForeignServers::onServerPorts(QStringLiteral("127.0.0.1"), 64200);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
        m_server.start(QStringLiteral(ORVANTA_SERVER), {QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
        QVERIFY(m_server.waitForStarted(kStartMs));
        QByteArray datagram;
        QHostAddress sender;
        QElapsedTimer clock;
        clock.start();
        // Datagrams of other senders may arrive on the port and are passed over by their first
        // four bytes. The waits of 1 s let the loop look at its time limit in between.
        while (!datagram.startsWith("OVDP") && clock.elapsed() < kStartMs) {
            if (!discovery.hasPendingDatagrams() && !discovery.waitForReadyRead(1000))
                continue;
            datagram.resize(int(discovery.pendingDatagramSize()));
            discovery.readDatagram(datagram.data(), datagram.size(), &sender);
        }
        QVERIFY(datagram.startsWith("OVDP"));
        QCOMPARE(int(datagram.at(4)), 1);
        QCOMPARE(int(datagram.at(5)), 1);
        const quint16 controlPort = be16(datagram, 24);
        const quint16 streamPort = be16(datagram, 26);
        // Three strings follow from byte 32, each led by a length byte; the third is the host.
        // With lengths 5 and 0 for the first two, at becomes 38 and then 39, so the host's length
        // is at 39 and its text begins at 40. The cast to quint8 keeps a length above 127 from
        // turning negative.
        int at = 33 + quint8(datagram.at(32));
        at += 1 + quint8(datagram.at(at));
        const QString announcedHost = QString::fromUtf8(datagram.mid(at + 1, quint8(datagram.at(at))));
        // A server may announce no host; the address its datagram came from then serves instead.
        const QString host = announcedHost.isEmpty() ? sender.toString() : announcedHost;
        // The socket hears other computers too. An announcement from a server other than the one
        // started here ends the test with what was found there, before any command is sent to it.
        if (host != QStringLiteral("127.0.0.1") || controlPort != 64200)
            QFAIL(qPrintable(ZuForeignServers::answersOn(host, controlPort) + QStringLiteral(", heard on discovery")));
        QCOMPARE(streamPort, quint16(49681));

        // 2. and 3. The control session, and the node classes.
        ControlClient control;
        QVERIFY(control.open(host, controlPort));
        const QJsonObject classes = control.request(QStringLiteral("pipeline.classes"));
        QCOMPARE(classes.value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);
        QString microscopeClass;
        QString writerClass;
        // The classes are picked by subtype, and the ids the server reports are the ones used in
        // the create requests; the constants serve for comparison.
        for (const QJsonValue entry : untyped(classes.value(QStringLiteral("values")).toObject().value(QStringLiteral("classes"))).toArray()) {
            const QJsonObject nodeClass = untyped(entry).toObject();
            const int subtype = untyped(nodeClass.value(QStringLiteral("subtype"))).toInt();
            const QString id = untyped(nodeClass.value(QStringLiteral("class"))).toString();
            if (subtype == 1)
                microscopeClass = id;
            else if (subtype == 4)
                writerClass = id;
        }
        // Case is ignored because ids may be written either way, as the two constants are
        // themselves.
        QCOMPARE(microscopeClass.compare(kMicroscopeClass, Qt::CaseInsensitive), 0);
        QCOMPARE(writerClass.compare(kWriterClass, Qt::CaseInsensitive), 0);

        // 4. and 5. The microscope node and the stream writer.
        const QJsonObject createdMicroscope =
            control.request(QStringLiteral("pipeline.create"), {{QStringLiteral("class"), typed(30, microscopeClass)}});
        const QJsonObject microscope =
            untyped(createdMicroscope.value(QStringLiteral("values")).toObject().value(QStringLiteral("node"))).toObject();
        const QString mic = untyped(microscope.value(QStringLiteral("id"))).toString();
        QVERIFY(!mic.isEmpty());
        // Stays false if parameter 204 is missing from the list, which the checks inside the loop
        // alone would not notice.
        bool hasPosition = false;
        for (const QJsonValue entry : untyped(microscope.value(QStringLiteral("params"))).toArray()) {
            const QJsonObject parameter = untyped(entry).toObject();
            if (untyped(parameter.value(QStringLiteral("id"))).toInt() == 204) {
                hasPosition = untyped(parameter.value(QStringLiteral("name"))).toString() == QLatin1String("XY Pos um");
                // The position is a pair, so its lower limit must hold two entries, one for each
                // axis.
                QCOMPARE(untyped(parameter.value(QStringLiteral("min"))).toArray().size(), 2);
            }
        }
        QVERIFY(hasPosition);
        const QJsonObject createdWriter =
            control.request(QStringLiteral("pipeline.create"), {{QStringLiteral("class"), typed(30, writerClass)}});
        const QString writer = untyped(
            untyped(createdWriter.value(QStringLiteral("values")).toObject().value(QStringLiteral("node"))).toObject().value(QStringLiteral("id")))
                                   .toString();
        QVERIFY(!writer.isEmpty());

        // 6. Microscope node to writer.
        const QJsonObject connected = control.request(QStringLiteral("pipeline.connect"),
                                                      {{QStringLiteral("from"), typed(30, mic)}, {QStringLiteral("to"), typed(30, writer)}});
        QCOMPARE(connected.value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);

        // 7. The frame stream; the writer counts its reader.
        QTcpSocket stream;
        stream.connectToHost(host, streamPort);
        QVERIFY(stream.waitForConnected(kWaitMs));
        // The writer must count this connection before video is asked for. Otherwise frames could
        // be sent before it has a reader, and the first one read would not have to be the first of
        // the stream.
        QVERIFY(control.waitForChange(writer, 6, [](const QJsonValue& value) { return value.toInt() == 1; }));

        // 8. Live video.
        const qint64 playAskedUs = monotonicUs();
        const QJsonObject played = control.request(
            QStringLiteral("node.command"), {{QStringLiteral("node"), typed(30, mic)}, {QStringLiteral("command"), typed(10, QStringLiteral("play"))}});
        QCOMPARE(played.value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);
        Frame first;
        QVERIFY(readFrame(stream, control, first));
        QCOMPARE(first.magic, QByteArray("OVFS"));
        QCOMPARE(first.width, 1920u);
        QCOMPARE(first.height, 1080u);
        QCOMPARE(first.channels, quint16(3));
        QCOMPARE(first.bits, quint16(8));
        QCOMPARE(first.pixelFormat, QByteArray("RGB2"));
        // Rows are packed without padding: 1920 x 1080 x 3 gives 6220800 bytes.
        QCOMPARE(first.payloadBytes, 1920u * 1080u * 3u);
        QCOMPARE(recordInt(first, 43), 51);
        QCOMPARE(untyped(first.record.value(QStringLiteral("27"))).toArray(), (QJsonArray{1920, 1080}));
        // Captured by the server's monotonic clock, which is this computer's: after live video was
        // asked for and before the frame arrived, however long a busy computer took for either.
        const qint64 arrivedUs = monotonicUs();
        QVERIFY2(playAskedUs <= first.timestampUs && first.timestampUs <= arrivedUs,
                 qPrintable(QStringLiteral("%1 not within %2 .. %3").arg(first.timestampUs).arg(playAskedUs).arg(arrivedUs)));
        Frame second;
        QVERIFY(readFrame(stream, control, second));
        // The record came with the first frame; the one after it, with nothing changed, has none.
        QVERIFY(second.record.isEmpty());
        // Greater is enough, as a step of exactly one would fail whenever a frame is left out.
        QVERIFY(second.sequence > first.sequence);

        // 9. A still: progress, the kept frame at the still resolution, then 100.
        const QJsonObject shot = control.request(
            QStringLiteral("node.command"), {{QStringLiteral("node"), typed(30, mic)}, {QStringLiteral("command"), typed(10, QStringLiteral("shot"))}});
        QCOMPARE(shot.value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);
        Frame still;
        // Live frames already under way come before the still, so frames are read and dropped
        // until bit 0 of the flags is set.
        do {
            QVERIFY(readFrame(stream, control, still));
        } while (!(still.flags & 1));
        QCOMPARE(still.width, 3840u);
        QCOMPARE(still.height, 2160u);
        QCOMPARE(recordInt(still, 43), 0);
        QCOMPARE(untyped(still.record.value(QStringLiteral("40"))).toString(), QStringLiteral("Quilve camera snapshot"));
        // Lower progress values are taken from the queue and passed over until 100 appears.
        QVERIFY(control.waitForChange(mic, 300, [](const QJsonValue& value) { return value.toInt() == 100; }));
        // Live video does not go on after the still: the stream has to stay silent for half a
        // second.
        QVERIFY(!stream.waitForReadyRead(500));

        // 10. A stage move, and its end.
        const QJsonObject moved = control.request(
            QStringLiteral("node.set"), {{QStringLiteral("node"), typed(30, mic)},
                                         {QStringLiteral("id"), typed(2, 204)},
                                         {QStringLiteral("value"), typed(9, QJsonArray{typed(2, 100), typed(2, -50)})}});
        QCOMPARE(moved.value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);
        // What arrived before the reply was queued by request(), so the last entry is the message
        // directly ahead of the reply, and that has to be the node's new value.
        QVERIFY(!control.notifications.isEmpty());
        QCOMPARE(control.notifications.last().value(QStringLiteral("op")).toString(), QStringLiteral("node.value"));
        // untyped() leaves the elements wrapped, so the expected array is wrapped too and the
        // comparison covers their types as well as 100 and -50.
        const QJsonArray target{typed(2, 100), typed(2, -50)};
        // Positions on the way do not equal the target and are passed over; the wait ends when the
        // stage reports the target itself.
        QVERIFY(control.waitForChange(mic, 204, [&target](const QJsonValue& value) { return value.toArray() == target; }));

        // 11. The end of the session; the server goes on serving others.
        stream.close();
        control.close();
        ControlClient next;
        // A new connection and an answered request show that the server did not end with its first
        // client.
        QVERIFY(next.open(host, controlPort));
        QCOMPARE(next.request(QStringLiteral("pipeline.classes")).value(QStringLiteral("status")).toObject().value(QStringLiteral("cat")).toInt(-1), 0);
    }

private:
    // A member and not a local of the test, so that cleanup() can reach the process after an early
    // return.
    QProcess m_server;
};

QTEST_GUILESS_MAIN(TestWorkedSession)
#include "tst_WorkedSession.moc"
