// The window process's side of a relayed display node, against a peer written from the README
// ("The window process"): control messages in the pipeline's control framing, frames in its frame
// stream format, over socket pairs.
#include "ZuControlCodec.h"
#include "ZuControlDecoder.h"
#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuVistrel.h"
#include "ZuVistrelWindowHost.h"
#include "ZuVistrelWindowProcess.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 60000;

// The relay's end of the two channels, the window host on the other.
struct Channels
{
    int control[2] = {-1, -1};
    int frames[2] = {-1, -1};
    std::unique_ptr<ZuVistrelWindowHost> host;
    quint64 sequence = 0;

    bool open()
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0
            || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, frames) != 0)
            return false;
        host = std::make_unique<ZuVistrelWindowHost>(control[1], frames[1]);
        return host->open().isOk();
    }

    ~Channels()
    {
        host.reset();
        for (int fd : {control[0], frames[0]}) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    bool write(int fd, const QByteArray& bytes) const
    {
        return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    bool set(int id, const QVariant& value) const
    {
        QByteArray framed;
        return ZuControlCodec::encode(ZuControlMessage::notification(
                                          QStringLiteral("set"), {{QStringLiteral("id"), id}, {QStringLiteral("value"), value}}),
                                      framed)
                   .isOk()
            && write(control[0], framed);
    }

    bool sendFrame(const QSize& size)
    {
        auto image = std::make_shared<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8);
        image->fillColor(0.5f, 0.5f, 0.5f);
        ZuStreamFrame frame;
        if (!ZuImageFrameCodec::encode(image, nullptr, ZuImageFrameCodec::Encoding(), frame).isOk())
            return false;
        frame.header.sequence = ++sequence;
        return write(frames[0], frame.header.encode() + frame.pixels + frame.metadata);
    }

    // The first message the window sent on the control channel.
    ZuControlMessage firstReport() const
    {
        ZuControlDecoder decoder;
        char buffer[4096];
        const ssize_t count = ::recv(control[0], buffer, sizeof buffer, MSG_DONTWAIT);
        qsizetype used = 0;
        while (count > 0 && used < count && decoder.state() == ZuControlDecoder::State::NeedMore)
            used += decoder.feed(buffer + used, count - used);
        return decoder.state() == ZuControlDecoder::State::MessageReady ? decoder.takeMessage() : ZuControlMessage();
    }
};

} // namespace

class TestZuVistrelWindowHost : public QObject
{
    Q_OBJECT

private slots:
    // Once the window shows, the relay hears on which screen; parameters and frames then reach the
    // node in order.
    void parametersAndFramesReachTheWindow()
    {
        Channels channels;
        QVERIFY(channels.open());
        const ZuControlMessage shown = channels.firstReport();
        QCOMPARE(shown.kind, ZuControlMessage::Kind::Notification);
        QCOMPARE(shown.operation, QStringLiteral("shown"));
        QCOMPARE(shown.values.value(QStringLiteral("screen")).toRect(), QGuiApplication::primaryScreen()->geometry());

        ZuVistrel* node = channels.host->node();
        QVERIFY(channels.set(ZuVistrel::ParamSize, QPoint(320, 240)));
        QVERIFY(channels.set(ZuVistrel::ParamPosition, QPoint(30, 40)));
        QTRY_COMPARE_WITH_TIMEOUT(node->window()->pos(), QPoint(30, 40), kWaitMs);
        QCOMPARE(node->window()->size(), QSize(320, 240));

        QVERIFY(channels.sendFrame(QSize(64, 48)));
        QVERIFY(channels.sendFrame(QSize(96, 64)));
        QTRY_COMPARE_WITH_TIMEOUT(node->framesShown(), quint64(2), kWaitMs);
    }

    void theEndOfAChannelEndsTheWindow_data()
    {
        QTest::addColumn<bool>("controlChannel");
        QTest::addColumn<QByteArray>("lastBytes");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("control closed") << true << QByteArray() << int(ZuVistrelWindowProcess::ExitClosed);
        QTest::newRow("frames closed") << false << QByteArray() << int(ZuVistrelWindowProcess::ExitClosed);
        QTest::newRow("control broken") << true << QByteArray("\xff\xff\xff\xff", 4)
                                        << int(ZuVistrelWindowProcess::ExitBrokenChannel);
        QTest::newRow("frames broken") << false << QByteArray(64, 'x') << int(ZuVistrelWindowProcess::ExitBrokenChannel);
    }

    // A relay that goes (its end closes) ends the window process; a channel that breaks its
    // framing too, as nothing after it can be read.
    void theEndOfAChannelEndsTheWindow()
    {
        QFETCH(bool, controlChannel);
        QFETCH(QByteArray, lastBytes);
        Channels channels;
        QVERIFY(channels.open());
        QSignalSpy closed(channels.host.get(), &ZuVistrelWindowHost::closed);
        int& end = controlChannel ? channels.control[0] : channels.frames[0];
        if (lastBytes.isEmpty()) {
            ::close(end);
            end = -1;
        } else {
            QVERIFY(channels.write(end, lastBytes));
        }
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kWaitMs);
        QTEST(closed.first().first().toInt(), "exitCode");
    }
};

QTEST_MAIN(TestZuVistrelWindowHost)
#include "tst_ZuVistrelWindowHost.moc"
