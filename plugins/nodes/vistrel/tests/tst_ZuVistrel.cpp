/*
 * Drives a display node through its public calls and checks the results: window geometry, editor
 * scale, label texts, the picture in the kernel image and the frame counters. init() makes a new
 * node and cleanup() drops it, because the editor is shared by the whole process and refuses a
 * second node while the first holds it. Time is the fixture's nowUs, so latency and frame rate
 * come out exact. Animated zooms and frames from another thread need the event loop, so those
 * tests wait with the QTRY macros.
 */
#include "VistrelFixture.h"

#include "DeviceParamDescr.h"
#include "ZuGsEditorWindow.h"
#include "ZuLocalPipeline.h"
#include "ZurGsManipMain.h"

#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <thread>

namespace {

// As long as a busy computer may take to run a zoom or show a frame: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// The window's size at the start, and also the size of the picture shown before a frame has come.
const QSize kWindow(640, 480);

// The colour of the picture the kernel image shows, at its centre.
float shownGrey()
{
    // Only red is returned, which is enough because the fixture's frames have three equal
    // channels. The result is -1 when there is no picture or its centre cannot be read, a value
    // that matches no expected grey.
    const iZUKernelImage::ProxyData picture = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
    float red = -1, green = -1, blue = -1;
    if (!picture.image || !picture.image->getDataAt(picture.rect.center().x(), picture.rect.center().y(), red, green, blue))
        return -1;
    return red;
}

QRect screen()
{
    // The full geometry, not the part left free by panels: the limits in parameters_data() count
    // from these edges.
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// The display node: its parameters, how it shows frames and overlays, frames from another
// thread, and that one per process takes the editor.
class TestZuVistrel : public QObject
{
    Q_OBJECT

private:
    // Remade for each data row as well, since Qt Test calls init() and cleanup() around every row.
    std::unique_ptr<VistrelFixture> m_fixture;

private slots:
    void init()
    {
        m_fixture = std::make_unique<VistrelFixture>();
        // When this check fails, Qt Test does not run the test function, so the tests use node
        // without testing it for null.
        QVERIFY(m_fixture->create());
    }

    void cleanup() { m_fixture.reset(); }

    void startsAsAWindowOnTheEditor()
    {
        ZuVistrel& node = *m_fixture->node;
        QCOMPARE(node.window()->geometry(), QRect(QPoint(100, 100), kWindow));
        QVERIFY(node.window()->isVisible());
        QVERIFY(!node.window()->parentWidget());
        QCOMPARE(VistrelFixture::editor()->getManipulator(), node.manipulator());
        QVERIFY(VistrelFixture::editor()->getEditorWindow());
        QCOMPARE(VistrelFixture::shownSize(), kWindow);
        QCOMPARE(node.manipulator()->zoomText(), QStringLiteral("100%"));
        QCOMPARE(node.getMaxConnectedNodes(), 0);
        QVariant value;
        // The size travels as a QPoint, with the width in x and the height in y.
        QVERIFY(m_fixture->node->getNodeParameter(QStringLiteral("Size"), value).isOk());
        QCOMPARE(value.toPoint(), QPoint(640, 480));
        QVERIFY(m_fixture->node->getNodeParameter(QStringLiteral("Zoom"), value).isOk());
        QCOMPARE(value.toDouble(), 1.0);
        // The window is this process's: it shows from the start.
        QVERIFY(m_fixture->node->getNodeParameter(QStringLiteral("Window"), value).isOk());
        QCOMPARE(value.toInt(), int(ZuVistrelNode::WindowShown));
    }

    void parameters_data()
    {
        const QRect desk = screen();
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVariant>("taken");
        // A null point stands for "where it was": parameters() then compares with the position
        // read before the call. For that reason (0, 0) cannot be used as an expected position.
        const QPoint unmoved;
        QTest::newRow("position") << 0 << QVariant(QPoint(200, 150)) << true << QPoint(200, 150) << kWindow
                                  << QVariant(QPoint(200, 150));
        QTest::newRow("size 800 x 600 at the same corner")
            << 1 << QVariant(QPoint(800, 600)) << true << unmoved << QSize(800, 600) << QVariant(QPoint(800, 600));
        QTest::newRow("a size beyond the screen is the screen's")
            << 1 << QVariant(QPoint(50000, 40000)) << true << unmoved << desk.size()
            << QVariant(QPoint(desk.width(), desk.height()));
        // Each side is raised on its own: -5 becomes 64 and 0 becomes 48.
        QTest::newRow("a size below the least")
            << 1 << QVariant(QPoint(-5, 0)) << true << unmoved << QSize(64, 48) << QVariant(QPoint(64, 48));
        // QRect::right() is left + width - 1, hence the + 1. On a screen 1920 wide that starts at
        // 0, x becomes 1919 + 1 - 64 = 1856, which leaves 64 pixels of the window visible; y comes
        // back from -700 to the top edge.
        QTest::newRow("a position off the screen keeps a part on it")
            << 0 << QVariant(QPoint(90000, -700)) << true << QPoint(desk.right() + 1 - 64, desk.top()) << kWindow
            << QVariant(QPoint(desk.right() + 1 - 64, desk.top()));
        // The last column stays empty for refused values, as it is compared only after an accepted
        // one.
        QTest::newRow("an unknown id") << 7 << QVariant(1) << false << unmoved << kWindow << QVariant();
        QTest::newRow("\"Window\" is the node's report") << 4 << QVariant(3) << false << unmoved << kWindow << QVariant();
    }

    void parameters()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(QPoint, position);
        QFrame* window = m_fixture->node->window();
        const QPoint before = window->pos();
        const ZuAppStatus status = m_fixture->node->setNodeParameter(id, value);
        QTEST(status.isOk(), "accepted");
        QCOMPARE(window->pos(), position.isNull() ? before : position);
        QTEST(window->size(), "size");
        QVariant taken;
        if (status.isOk()) {
            // Reading back must give the value after limiting, not the one asked for: 50000 x
            // 40000 returns as the screen's size.
            QVERIFY(m_fixture->node->getNodeParameter(id, taken).isOk());
            QTEST(taken, "taken");
        }
    }

    void fullscreenSwitchesTheWindow()
    {
        QVERIFY(m_fixture->node->setNodeParameter(QStringLiteral("Fullscreen"), true).isOk());
        QVERIFY(m_fixture->node->window()->isFullScreen());
        // The name is in lower case this time and must still be found.
        QVERIFY(m_fixture->node->setNodeParameter(QStringLiteral("fullscreen"), false).isOk());
        QVERIFY(!m_fixture->node->window()->isFullScreen());
    }

    void zoomParameter_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QSizeF>("frameOfEditor");
        // The fit is 640 / 1280 = 480 / 960 = 0.5.
        QTest::newRow("0 fits") << QSize(1280, 960) << 0.0 << 0.5 << int(ZurGsManipMain::FitToWindow)
                                << QStringLiteral("50%") << QSizeF(640, 480);
        QTest::newRow("1.0 of a large picture: 100 %")
            << QSize(1280, 960) << 1.0 << 1.0 << int(ZurGsManipMain::ActualSize) << QStringLiteral("100%")
            << QSizeF(640, 480);
        // This picture fits at 640 / 320 = 2.0. The 1.0 asked for lies below that, and a scale at
        // or below the fit becomes the fit, so the label reads 200%.
        QTest::newRow("1.0 of a small picture fits") << QSize(320, 240) << 1.0 << 2.0 << int(ZurGsManipMain::FitToWindow)
                                                     << QStringLiteral("200%") << QSizeF(640, 480);
        // 1.5 lies above the fit of 0.5 and is not near 1, so neither of the other modes takes it.
        // The picture would cover 1920 x 1440 on the screen while the editor's frame keeps to 640
        // x 480.
        QTest::newRow("1.5 is a free zoom, the frame stays the window's")
            << QSize(1280, 960) << 1.5 << 1.5 << int(ZurGsManipMain::FreeZoom) << QStringLiteral("150%")
            << QSizeF(640, 480);
    }

    void zoomParameter()
    {
        QFETCH(QSize, frame);
        QFETCH(double, zoom);
        QFETCH(double, scale);
        // The frame has to come before the zoom, since the fit depends on the picture's size.
        QVERIFY(m_fixture->node->setImageData(m_fixture->frame(frame), nullptr).isOk());
        QVERIFY(m_fixture->node->setNodeParameter(ZuVistrel::ParamZoom, zoom).isOk());
        // Two waits are needed: a scale at its target does not by itself mean that the animation
        // has ended, and the mode, label and frame are read only after both.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(VistrelFixture::editor()->scale() - scale) < 1e-6, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->node->manipulator()->isAnimating(), kWaitMs);
        QTEST(m_fixture->node->manipulator()->zoomMode(), "mode");
        QTEST(m_fixture->node->manipulator()->zoomText(), "label");
        // A zoom that has ended leaves the editor's frame at the window, so a drag can move it.
        QTEST(VistrelFixture::editor()->getEditorWindow()->getFrameSize(), "frameOfEditor");
        // A zoom above the limit of 2 is refused, unlike a size or position, which is brought into
        // range and accepted.
        QVERIFY(m_fixture->node->setNodeParameter(ZuVistrel::ParamZoom, 2.5).isError());
    }

    void controlDataMessages_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QRect>("geometry");
        // The rectangle of the window's frame: its position, and the size of what it shows.
        QTest::newRow("one entry") << QByteArray(R"({"p_typ": 0, "p_val": [120, 110]})") << true << QString()
                                   << QRect(120, 110, 640, 480);
        // Both entries take effect, the position from the first and the size from the second.
        QTest::newRow("two in order") << QByteArray(R"({"params": [{"p_typ": 0, "p_val": [100, 100]},
                                                     {"p_typ": 1, "p_val": [320, 240]}]})")
                                      << true << QString() << QRect(100, 100, 320, 240);
        QTest::newRow("an unknown id: nothing set")
            << QByteArray(R"({"params": [{"p_typ": 0, "p_val": [300, 300]}, {"p_typ": 9, "p_val": 1}]})") << false
            << QStringLiteral("Cannot interpret json") << QRect(100, 100, 640, 480);
        QTest::newRow("a command: none of its own") << QByteArray(R"({"command": {"cmd": "play"}})") << false
                                                     << QStringLiteral("Cannot interpret json")
                                                     << QRect(100, 100, 640, 480);
        // The id is known and the message readable, so the failure comes from setting the value
        // and has a different text from the two cases above.
        QTest::newRow("a zoom beyond its limit") << QByteArray(R"({"p_typ": 3, "p_val": 7.5})") << false
                                                 << QStringLiteral("Setting parameter failed.")
                                                 << QRect(100, 100, 640, 480);
    }

    void controlDataMessages()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, failure);
        // Text that is not valid JSON would arrive here as an empty object without any complaint,
        // so a typing error in a row shows only through the checks below.
        const ZuAppStatus status = m_fixture->node->setControlData(QJsonDocument::fromJson(message).object());
        QTEST(status.isOk(), "accepted");
        if (!failure.isEmpty()) {
            // Only the start is compared, which leaves room for details after the fixed words; the
            // whole message is printed on failure.
            QVERIFY2(status.getMessage().startsWith(failure), qPrintable(status.getMessage()));
            QCOMPARE(status.getSource(), QStringLiteral("ZuVistrel::setControlData"));
        }
        QFrame* window = m_fixture->node->window();
        QFETCH(QRect, geometry);
        if (status.isOk())
            QCOMPARE(window->pos(), geometry.topLeft());
        QCOMPARE(window->size(), geometry.size());
    }

    void latencyOnTheStampsClock()
    {
        ZuVistrel& node = *m_fixture->node;
        // The stamp lies 12000 microseconds before nowUs, shown as 12 milliseconds.
        QVERIFY(node.setImageData(m_fixture->frame(kWindow, 12), nullptr).isOk());
        QCOMPARE(node.latencyText(), QStringLiteral("lat:12"));
        auto stampless = m_fixture->frame(kWindow);
        // Negative, zero and 3 ms in the future: none of these stamps yields a latency, so the
        // text of the last usable frame stays.
        for (qint64 stampUs : {qint64(-5), qint64(0), m_fixture->nowUs + 3000}) {
            stampless->setTimestampUs(stampUs);
            QVERIFY(node.setImageData(stampless, nullptr).isOk());
            QCOMPARE(node.latencyText(), QStringLiteral("lat:12"));
        }
    }

    void firstLargeFrameIsFitted()
    {
        QVERIFY(m_fixture->node->setImageData(m_fixture->frame(QSize(1280, 960)), nullptr).isOk());
        QCOMPARE(VistrelFixture::shownSize(), QSize(1280, 960));
        // Compared without waiting: on the GUI thread the frame is shown and fitted before
        // setImageData() returns. The fit is 640 / 1280 = 0.5.
        QCOMPARE(VistrelFixture::editor()->scale(), 0.5);
        QCOMPARE(m_fixture->node->manipulator()->zoomMode(), int(ZurGsManipMain::FitToWindow));
        QCOMPARE(m_fixture->node->manipulator()->zoomText(), QStringLiteral("50%"));
    }

    void frameRateAfterTheEleventhFrame_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<QString>("afterTwelve");
        QTest::addColumn<QString>("afterTwentyThree");
        QTest::newRow("every 40 ms") << 40 << QStringLiteral("fps:22") << QStringLiteral("fps:22");
        // A burst measured in no time tells nothing; the count goes on until time has passed.
        QTest::newRow("all at once") << 0 << QString() << QString();
    }

    void frameRateAfterTheEleventhFrame()
    {
        QFETCH(int, intervalMs);
        ZuVistrel& node = *m_fixture->node;
        for (int frame = 1; frame <= 23; ++frame) {
            QVERIFY(node.setImageData(m_fixture->frame(kWindow), nullptr).isOk());
            if (frame == 11)
                QCOMPARE(node.frameRateText(), QString());
            if (frame == 12)
                QTEST(node.frameRateText(), "afterTwelve");
            // The clock moves after each frame, so at 40 ms frame 12 arrives 11 x 40 = 440 ms
            // after the first, and frame 23 another 440 ms later.
            m_fixture->nowUs += intervalMs * 1000;
        }
        QTEST(node.frameRateText(), "afterTwentyThree");
        if (intervalMs == 0) {
            // The clock has stood still for 23 frames. One millisecond is enough to end the
            // measurement, and 22 counted in 0.001 s give 22000.
            m_fixture->nowUs += 1000;
            QVERIFY(node.setImageData(m_fixture->frame(kWindow), nullptr).isOk());
            QCOMPARE(node.frameRateText(), QStringLiteral("fps:22000"));
        }
    }

    void missingFrameShowsBlack_data()
    {
        QTest::addColumn<QSize>("recordSize");
        QTest::addColumn<QSize>("black");
        QTest::addColumn<double>("scale");
        // Without a record there is no new fit: the scale stays at the 0.5 that the 1280 x 960
        // frames were fitted with, although the black picture is smaller.
        QTest::newRow("no record: 640 x 480") << QSize() << QSize(640, 480) << 0.5;
        // The record brings a new fit, 640 / 1600 = 480 / 1200 = 0.4.
        QTest::newRow("the pending record's size, fitted") << QSize(1600, 1200) << QSize(1600, 1200) << 0.4;
        // The size falls back to 640 x 480, yet the record still causes a fit, so the scale is 1.0
        // and not the 0.5 of the first row.
        QTest::newRow("a size no frame could have") << QSize(70000, 10) << QSize(640, 480) << 1.0;
    }

    void missingFrameShowsBlack()
    {
        QFETCH(QSize, recordSize);
        ZuVistrel& node = *m_fixture->node;
        // Light frames with a latency come first, so that the black picture and the "0" texts
        // below are a visible change.
        for (int i = 0; i < 3; ++i)
            QVERIFY(node.setImageData(m_fixture->frame(QSize(1280, 960), 7, 0.8f), nullptr).isOk());
        QCOMPARE(node.latencyText(), QStringLiteral("lat:7"));
        // A default QSize is -1 x -1 and not valid, which stands for "no record" here. 70000 x 10
        // is valid to Qt, so that record does reach the node.
        const auto record = recordSize.isValid() ? VistrelFixture::record(ZuMediaInfo::MediaLiveFrame, recordSize) : nullptr;
        QVERIFY(node.setImageData(nullptr, record).isOk());
        QTEST(VistrelFixture::shownSize(), "black");
        QCOMPARE(shownGrey(), 0.0f);
        QTEST(VistrelFixture::editor()->scale(), "scale");
        QCOMPARE(node.frameRateText(), QStringLiteral("0"));
        QCOMPARE(node.latencyText(), QStringLiteral("0"));
        // A null image is missing too.
        QVERIFY(node.setImageData(std::make_shared<ZuImage>(), nullptr).isOk());
        QCOMPARE(shownGrey(), 0.0f);
    }

    void framesFromAnotherThreadWaitForTheGuiThreadNewestFirst()
    {
        ZuVistrel& node = *m_fixture->node;
        QVERIFY(node.setImageData(m_fixture->frame(QSize(640, 480), 3, 0.9f), nullptr).isOk());
        QCOMPARE(node.framesShown(), quint64(1));
        VistrelFixture::editor()->setEditorWindowVariableSize(true);
        // A 640 x 480 picture fits this window at 1.0, so 0.3 is plainly not a fit, and the 1.0
        // checked near the end has to come from a new one.
        VistrelFixture::editor()->setScale(0.3);

        // A reader's thread hands over five frames of the same size while the GUI thread is
        // busy; the second carries a new medium's record, the others none.
        std::vector<std::shared_ptr<ZuImage>> frames;
        // The greys run from 0.1 to 0.5 and differ from the 0.9 already shown, so the grey at the
        // centre tells which frame is on the screen.
        for (int i = 1; i <= 5; ++i)
            frames.push_back(m_fixture->frame(QSize(640, 480), 3, 0.1f * i));
        std::thread reader([&] {
            for (int i = 0; i < 5; ++i) {
                const auto record = i == 1 ? VistrelFixture::record(ZuMediaInfo::MediaLiveFrame, QSize(640, 480)) : nullptr;
                node.setImageData(frames.at(i), record);
            }
        });
        // join() blocks the GUI thread without running its event loop, so all five frames are
        // handed over before one of them can be shown.
        reader.join();
        // Nothing was shown on the reader's thread.
        QCOMPARE(node.framesShown(), quint64(1));
        // Eight bits store a grey in steps of 1 / 255, about 0.004, so a tolerance of 0.01 covers
        // the rounding.
        QVERIFY(qAbs(shownGrey() - 0.9f) < 0.01f);

        QTRY_COMPARE_WITH_TIMEOUT(node.framesShown(), quint64(2), kWaitMs);
        // Five were handed over and one was shown, which leaves 5 - 1 = 4.
        QCOMPARE(node.framesDropped(), quint64(4));
        QVERIFY(qAbs(shownGrey() - 0.5f) < 0.01f);
        // The record came with a frame that was dropped, and still made the picture fit.
        QCOMPARE(VistrelFixture::editor()->scale(), 1.0);
        // One more turn of the event loop: the dropped frames must not have left a call behind
        // that shows something later.
        QCoreApplication::processEvents();
        QCOMPARE(node.framesShown(), quint64(2));
    }

    void onePerProcess()
    {
        ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
        // The pipeline keeps the plug-in object for the rest of the run.
        static ZuVistrelPlugin plugin;
        QVERIFY(pipeline->addNodePlugin(&plugin).isOk());
        // Points at the existing node on purpose: the comparison after the refused call shows that
        // a failed createNode() leaves the caller's pointer as it was.
        std::weak_ptr<ZuPipelineNode> display = m_fixture->node;
        const ZuAppStatus second = pipeline->createNode(ZuVistrel::kClassId, display);
        QVERIFY(second.isError());
        // The status itself carries only the general message; the reason lies in its cause.
        QCOMPARE(second.getMessage(), QStringLiteral("ZuVistrel ctor exception"));
        QVERIFY(second.getCause().getMessage().contains(QStringLiteral("display node already")));
        QCOMPARE(display.lock(), std::static_pointer_cast<ZuPipelineNode>(m_fixture->node));

        // Once it has gone, the editor is free for the next one, with a window of its own.
        m_fixture->node.reset();
        // The fixture held the last strong pointer, display being a weak one, so the reset has
        // destroyed the node.
        QVERIFY(!VistrelFixture::editor()->getEditorWindow());
        QVERIFY(!VistrelFixture::editor()->scene());
        QVERIFY(!VistrelFixture::editor()->getManipulator());
        QVERIFY(pipeline->createNode(ZuVistrel::kClassId, display).isOk());
        QVERIFY(VistrelFixture::editor()->getEditorWindow());
        // This node was made by the pipeline and not by the fixture, so cleanup() would not remove
        // it. It has to go before the editor is put into another scene.
        QVERIFY(pipeline->removeNode(display).isOk());

        // An editor that belongs to a window elsewhere is not taken.
        QGraphicsScene elsewhere;
        // Being in a scene is enough for the editor to count as taken; no view or window is made
        // here.
        elsewhere.addItem(VistrelFixture::editor());
        std::weak_ptr<ZuPipelineNode> refused;
        const ZuAppStatus taken = pipeline->createNode(ZuVistrel::kClassId, refused);
        QVERIFY(taken.isError());
        QVERIFY(taken.getCause().getMessage().contains(QStringLiteral("belongs to a window")));
        QVERIFY(refused.expired());
        // A QGraphicsScene deletes the items it still holds when it is destroyed. The editor is
        // shared by the whole process, so it is taken out before elsewhere goes out of scope.
        elsewhere.removeItem(VistrelFixture::editor());
    }
};

QTEST_MAIN(TestZuVistrel)
#include "tst_ZuVistrel.moc"
