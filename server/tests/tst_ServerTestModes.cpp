/*
 * Checks the server's test modes from end to end by the nodes they make, the frames that arrive,
 * the exit codes and the log lines. Frames go from a microscope node to a display node, directly
 * or through a stream reader, and the display's signal raises a counter on which the tests wait.
 * The pipeline, the signal centre and the display window are shared by the whole process, so
 * cleanup() empties the pipeline between tests. The started programs share nothing with it but the
 * network: each has its own data folder, and its log file is read again and again to follow its
 * progress.
 */
#include "TaServerTestModes.h"

#include "ZuAtomicFile.h"
#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuLocalPipeline.h"
#include "ZuPipelineNode.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuSignalCenter.h"
#include "ZuUnattendedRun.h"
#include "iZUKernelImage.h"
#include "support/ZuTestServerProcess.h"

#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// As long as a busy computer may take to start or stop a program or to run its test mode: a
// passing test never waits it out.
constexpr int kStartMs = 60000;
constexpr int kModeMs = 60000;
constexpr int kStopMs = 60000;
const QHostAddress kLoopback(QHostAddress::LocalHost);
// The simulated camera's live frames.
const QSize kLiveSize(1920, 1080);
// Class id with which the watching session of the script test makes its own microscope node.
const QUuid kMicroscopeClass(QStringLiteral("{01D6EEA8-1597-444A-BA42-A60356C65266}"));

// Starts from this process's environment, so the plug-in path that initTestCase() sets reaches the
// programs too. The data folder set there is replaced by the program's own, which keeps the log
// files apart.
QProcessEnvironment environmentWith(const QString& dataDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// A file that cannot be opened gives a null string. A test that polls a log before the program has
// made it therefore finds no match and tries again.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program OrvantaServer with arguments, its data in a folder of its own.
struct ServerProgram
{
    // Declared before the process, so destroyed after it: the folder is removed only when the
    // program no longer runs in it.
    QTemporaryDir data;
    QProcess process;

    // A failed QVERIFY leaves the test at once, without terminate(). Killing the program here
    // keeps it from holding the fixed ports when the next test starts.
    ~ServerProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kStopMs);
        }
    }

    // True means only that the program is running, not that it already listens or has logged
    // something. Tests that connect to it wait for its "Serving on" line first.
    bool start(const QStringList& arguments, const QString& workingFolder = QString())
    {
        process.setProgram(QStringLiteral(ORVANTA_SERVER));
        process.setArguments(arguments);
        process.setProcessEnvironment(environmentWith(data.path()));
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start();
        return process.waitForStarted(kStartMs);
    }

    // Read from disk at each call, so the polling macros see lines added since the last try. A
    // copy kept in a test stays as it was.
    QString log() const { return fileText(QDir(data.path()).filePath(QStringLiteral("errlog.txt"))); }

    // Ended from outside, as an operator ends it: the exit code.
    int terminate()
    {
        // An exit code counts only after a normal exit. A timeout or an end by the signal itself
        // gives -1, which no test here expects, so a program that does not handle the request to
        // stop fails the check for 0.
        process.terminate();
        if (!process.waitForFinished(kStopMs) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
};

// What the display window writes over the picture: zoom, frame rate, latency.
QStringList overlayTexts()
{
    // The labels are found by their type among the window's child items, and children of other
    // types are skipped. Without a window the list is empty, which callers read as "not live yet".
    QStringList texts;
    const ZuGsEditorWindow* window = ZuGsEditor::getInstance()->getEditorWindow();
    if (!window)
        return texts;
    for (QGraphicsItem* item : window->childItems()) {
        if (const auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << label->text();
    }
    return texts;
}

bool overlaysShowALiveStream()
{
    // Each pattern must fit exactly one label from start to end, for example "fps:25", "lat:40"
    // and "100%". A label with no number yet, such as "fps:", does not match, so the caller goes
    // on polling.
    const QStringList texts = overlayTexts();
    return texts.filter(QRegularExpression(QStringLiteral("^fps:\\d+$"))).size() == 1
        && texts.filter(QRegularExpression(QStringLiteral("^lat:\\d+$"))).size() == 1
        && texts.filter(QRegularExpression(QStringLiteral("^\\d+%$"))).size() == 1;
}

QSize shownSize()
{
    // Before there is an image the result is an invalid size, which differs from kLiveSize and so
    // fails a comparison instead of reading through null.
    const iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    return image ? image->getImageSize() : QSize();
}

std::shared_ptr<ZuPipelineNode> onlyNode(ZuNodeProxy::NodeType type, ZuNodeProxy::NodeSubtype subtype)
{
    // Null stands for no such node, for more than one, and for one that is already gone. A
    // non-null result thus also proves that there is exactly one.
    const auto nodes = ZuLocalPipeline::getInstance()->getNodeInstances(type, subtype);
    return nodes.size() == 1 ? nodes.first().lock() : nullptr;
}

bool feeds(const std::shared_ptr<ZuPipelineNode>& from, const std::shared_ptr<ZuPipelineNode>& to)
{
    // Null nodes give false, so results of onlyNode() can be passed in unchecked. Only a direct
    // connection counts, not one through a third node.
    if (!from || !to)
        return false;
    for (const auto& output : from->getOutputNodes()) {
        if (output.lock() == to)
            return true;
    }
    return false;
}

} // namespace

// The server's test modes on the simulated microscope: the display side of each runs in this
// process, the other side in the server program; then the modes as programs, with their exit
// codes and log lines. Every test here uses the fixed ports (discovery, control, stream).
class TestServerTestModes : public QObject
{
    Q_OBJECT

private:
    // This process's own data folder, apart from those of the started programs. The storage test
    // compares its content before and after.
    QTemporaryDir m_data;
    // Frames shown since init(); the tests wait for more than 12, so a single picture is not taken
    // for a live stream.
    int m_framesShown = 0;

    // This process as a camera server on loopback that announces itself.
    void serve()
    {
        // The address is set before remote control starts. cleanup() stops it again, so a test
        // that needs a server here calls this itself.
        ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
        QVERIFY(pipeline->setRemoteCtrlConnection(kLoopback, 0).isOk());
        QVERIFY(pipeline->startRemoteControl(ZuPipelinePorts::Discovery).isOk());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // Set before the first use of the pipeline here, so that what it stores goes to the
        // temporary folder.
        qputenv("ORVANTA_DATA_DIR", m_data.path().toUtf8());
        // As on the camera server: nobody answers the drivers' questions.
        ZuUnattendedRun::setUnattended(true);
        // The node and device plug-ins of the server program, as it loads them.
        qputenv("ORVANTA_DEVICE_PLUGIN_PATH", QByteArrayLiteral(ORVANTA_BIN "/DevicePlugins"));
        QVERIFY(ZuLocalPipeline::getInstance()->loadNodePlugins(QStringLiteral(ORVANTA_BIN "/NodePlugins")).isOk());
        // With this object as context, a signal from another thread is queued to the test's
        // thread. The counter then needs no lock, but it grows only while the event loop runs, as
        // it does inside the QTRY macros.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this, [this] { ++m_framesShown; });
    }

    void init() { m_framesShown = 0; }

    void cleanup()
    {
        // Qt Test calls this after a failed test too. Nodes left behind would upset the next test,
        // because onlyNode() and the node counts rely on a pipeline that starts empty.
        ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
        pipeline->stopRemoteControl();
        pipeline->resetPipeline();
    }

    void localModeShowsTheMicroscopeHere()
    {
        TaServerTestModes modes(ZuLocalPipeline::getInstance());
        QVERIFY(modes.run(TaServerArguments::Mode::LocalTest).isOk());
        // The second round's nodes: two microscope nodes (the second one made counts), one
        // display node and one stream writer (their second ones were refused); the microscope
        // node feeds the other two.
        const auto microscope = modes.localMicroscope().lock();
        const auto display = onlyNode(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display);
        const auto writer = onlyNode(ZuNodeProxy::StreamNode, ZuNodeProxy::StreamWriter);
        QVERIFY(microscope && display && writer);
        QCOMPARE(ZuLocalPipeline::getInstance()->getNodeInstances(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope).size(), 2);
        // Two microscope nodes, one display node and one stream writer make 4. A node left over
        // from the first round or from a refused second creation would raise the count.
        QCOMPARE(ZuLocalPipeline::getInstance()->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype).size(), 4);
        QCOMPARE(modes.localDisplay().lock(), display);
        QCOMPARE(modes.localWriter().lock(), writer);
        QVERIFY(feeds(microscope, display));
        QVERIFY(feeds(microscope, writer));
        // The display node is the end of the chain; the writer gets its frames from the microscope
        // node, not through the display.
        QVERIFY(display->getOutputNodes().isEmpty());
        QVariant value;
        QVERIFY(display->getNodeParameter(QStringLiteral("Position"), value).isOk());
        QCOMPARE(value.toPoint(), QPoint(500, 500));
        QVERIFY(writer->getNodeParameter(QStringLiteral("tcp_port"), value).isOk());
        QCOMPARE(value.toInt(), 49682);
        QVERIFY(microscope->getNodeParameter(QStringLiteral("LED Int"), value).isOk());
        QCOMPARE(value.toInt(), 7);

        // At least 13 frames and all three labels are needed in the same poll. The size is
        // compared only afterwards, when there is a picture to measure.
        QTRY_VERIFY_WITH_TIMEOUT(m_framesShown > 12 && overlaysShowALiveStream(), kModeMs);
        QCOMPARE(shownSize(), kLiveSize);
    }

    void clientModeStreamsToTheDisplayNodeHere()
    {
        // The server must be there before the program starts, because the client mode ends with an
        // error when it finds none. The program then makes its reader and display nodes in this
        // process's pipeline, where the checks below look for them.
        serve();
        ServerProgram client;
        QVERIFY(client.start({QStringLiteral("-client")}));
        QTRY_VERIFY_WITH_TIMEOUT(m_framesShown > 12 && overlaysShowALiveStream(), kModeMs);
        QCOMPARE(shownSize(), kLiveSize);
        const auto display = onlyNode(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display);
        const auto reader = onlyNode(ZuNodeProxy::StreamNode, ZuNodeProxy::StreamReader);
        QVERIFY(feeds(reader, display));
        QVariant host;
        // The reader's host is the computer that sends the stream. Both sides run on this one, so
        // it is the loopback address.
        QVERIFY(reader->getNodeParameter(QStringLiteral("host"), host).isOk());
        QCOMPARE(host.toString(), kLoopback.toString());

        // Ended before its log is read, since the "Session finished" line is written only when the
        // program ends in an orderly way.
        QCOMPARE(client.terminate(), 0);
        const QString log = client.log();
        QVERIFY2(log.contains(QStringLiteral("testClient: this computer's camera streams from 127.0.0.1:49681")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Session finished")));
    }

    void clientModeNeedsADisplayNodeClass()
    {
        // A server that offers only the library's own nodes.
        ZuTestServerProcess server;
        QVERIFY(server.start(ZuPipelinePorts::Discovery, true));
        ServerProgram client;
        QVERIFY(client.start({QStringLiteral("-client")}));
        // No terminate() here: the mode has to give up by itself with exit code 1. Waiting for the
        // end also makes sure that the log is complete when it is read.
        QVERIFY(client.process.waitForFinished(kModeMs));
        QCOMPARE(client.process.exitCode(), 1);
        const QString log = client.log();
        QVERIFY2(log.contains(QStringLiteral("Error 0 in testClient: No display node available")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Session finished")));
        // The failed mode must leave no node behind on the server.
        QCOMPARE(server.nodeCount(), 0);
    }

    void scriptModeShowsTheServersCameraHereAndRunsTestJs()
    {
        ServerProgram server;
        QVERIFY(server.start({QStringLiteral("127.0.0.1")}));
        // A started program is not yet a listening one; connecting before this line appears could
        // fail.
        QTRY_VERIFY_WITH_TIMEOUT(server.log().contains(QStringLiteral("Serving on 127.0.0.1")), kStartMs);

        // Another session watches the stage.
        std::shared_ptr<ZuRemotePipeline> watcher;
        // 64200 is the port the server takes when its command line names none, as in the start
        // above.
        QVERIFY(ZuRemotePipeline::createRemotePipeline(kLoopback, 64200, watcher).isOk());
        std::weak_ptr<ZuRemoteNode> watched;
        // With this node the server holds three, one here and two of the script's session. The
        // script must still count 2.
        QVERIFY(watcher->createNode(kMicroscopeClass, watched).isOk());

        QTemporaryDir scriptFolder;
        // The log call runs only if a node of subtype 1 accepted the new position, so its line in
        // the server's log proves that the script ran and that the change was taken.
        const QByteArray script = "var nodes = pipeline.nodes();\n"
                                  "for (var i = 0; i < nodes.length; ++i) {\n"
                                  "    if (nodes[i].subtype === 1 && pipeline.setParameter(nodes[i].id, \"XY Pos um\", [1200, -800]))\n"
                                  "        pipeline.log(\"test.js moves the stage of \" + nodes.length + \" nodes\");\n"
                                  "}\n"
                                  "return \"moved\";\n";
        QVERIFY(ZuAtomicFile::writeAtomically(QDir(scriptFolder.path()).filePath(QStringLiteral("test.js")), script,
                                              QStringLiteral("test"))
                    .isOk());

        TaServerTestModes modes(ZuLocalPipeline::getInstance());
        // The folder is passed in here, while a program started with -script looks for test.js in
        // its working folder. The script must therefore be written before this call.
        QVERIFY(modes.testScript(scriptFolder.path()).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(m_framesShown > 12 && overlaysShowALiveStream(), kModeMs);
        QCOMPARE(shownSize(), kLiveSize);
        QVERIFY(feeds(onlyNode(ZuNodeProxy::StreamNode, ZuNodeProxy::StreamReader),
                      onlyNode(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display)));
        QVariant value;
        // This node lives on the server, so the value is read across the connection, unlike the
        // one in the local mode's test.
        QVERIFY(modes.remoteMicroscope().lock()->getNodeParameter(QStringLiteral("LED Int"), value).isOk());
        QCOMPARE(value.toInt(), 7);

        // The script saw its session's two nodes only, logged there, and moved the stage that
        // the other session sees.
        QVERIFY2(server.log().contains(QStringLiteral("Script: test.js moves the stage of 2 nodes")), qPrintable(server.log()));
        // The script set the position by name and the other session reads it by number. It is
        // polled because the test does not control when the move becomes visible there; both
        // numbers must match, in this order.
        QTRY_VERIFY_WITH_TIMEOUT(watched.lock()->getNodeParameter(204, value).isOk()
                                     && value.toList() == QVariantList({1200, -800}),
                                 kModeMs);
        watcher.reset();
        QCOMPARE(server.terminate(), 0);
    }

    void scriptModeWithoutTestJsSendsNoScript()
    {
        ServerProgram server;
        QVERIFY(server.start({QStringLiteral("127.0.0.1")}));
        QTRY_VERIFY_WITH_TIMEOUT(server.log().contains(QStringLiteral("Serving on 127.0.0.1")), kStartMs);
        // Becomes the program's working folder, so the search for test.js finds nothing.
        QTemporaryDir emptyFolder;
        ServerProgram client;
        QVERIFY(client.start({QStringLiteral("-script")}, emptyFolder.path()));
        // This line comes after the one about the stream, so once it is there the check below
        // needs no further wait. A missing script does not end the mode: the program runs on until
        // terminate().
        QTRY_VERIFY_WITH_TIMEOUT(client.log().contains(QStringLiteral("testScript: no test.js in")), kModeMs);
        const QString log = client.log();
        QVERIFY2(log.contains(QStringLiteral("testScript: the camera of 127.0.0.1 streams to the display node here")),
                 qPrintable(log));
        QCOMPARE(client.terminate(), 0);
        QVERIFY(client.log().contains(QStringLiteral("Session finished")));
        // The server logs a script's output after the word "Script", so its absence shows that
        // none arrived.
        QVERIFY(!server.log().contains(QStringLiteral("Script")));
        QCOMPARE(server.terminate(), 0);
    }

    void storageModeSendsARequestAndNothingIsWrittenOutsideTheStorageFolder()
    {
        serve();
        // Listed after serve(), so files that serving itself makes do not count as a change. The
        // storage folder is taken out of the later list only, so no earlier test may have created
        // it.
        const QStringList before = QDir(m_data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ServerProgram client;
        QVERIFY(client.start({QStringLiteral("-storage")}));
        QRegularExpressionMatch sent;
        // The match is assigned inside the condition, so each poll searches the log anew and the
        // last match stays for use below. Its first group is the request's id with its braces.
        QTRY_VERIFY_WITH_TIMEOUT(
            (sent = QRegularExpression(QStringLiteral("testStorage: storage request (\\{[-0-9a-f]+\\}) sent")).match(client.log()))
                .hasMatch(),
            kModeMs);
        const auto storage = onlyNode(ZuNodeProxy::StreamNode, ZuNodeProxy::Storage);
        QVERIFY(storage);
        QVariant request;
        // The id that the program logged must be the one that the node here holds, which ties the
        // two processes to the same request.
        QTRY_VERIFY_WITH_TIMEOUT(storage->getNodeParameter(QStringLiteral("request"), request).isOk() && request.toString() == sent.captured(1),
                                 kModeMs);

        // The request is taken: the next frame is stored, in the storage folder only.
        auto frame = std::make_shared<ZuImage>(64, 48, 3, ZuImage::Depth8);
        // The test hands the frame to the node itself, with no camera connected. The file is
        // counted right after the call, without a wait, so it has to be written by the time the
        // call returns.
        QVERIFY(storage->setImageData(frame, nullptr).isOk());
        const QDir storageFolder(ZuLocalPipeline::getInstance()->getStorageFolder());
        QCOMPARE(storageFolder.dirName(), QStringLiteral("PipelineStorage"));
        QCOMPARE(storageFolder.entryList(QDir::Files).size(), 1);
        QStringList after = QDir(m_data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        after.removeAll(QStringLiteral("PipelineStorage"));
        QCOMPARE(after, before);
        QCOMPARE(client.terminate(), 0);
    }

    void modesWithoutAServerEndWithTheirError()
    {
        const QStringList modes{QStringLiteral("-client"), QStringLiteral("-script"), QStringLiteral("-storage")};
        // Held by pointer because a program with its QProcess can be neither copied nor moved. All
        // three are started before the first wait, so their searches for a server overlap instead
        // of adding up.
        std::vector<std::unique_ptr<ServerProgram>> programs;
        for (const QString& mode : modes) {
            programs.push_back(std::make_unique<ServerProgram>());
            QVERIFY(programs.back()->start({mode}));
        }
        for (int i = 0; i < modes.size(); ++i) {
            ServerProgram& program = *programs.at(size_t(i));
            QVERIFY(program.process.waitForFinished(kModeMs));
            QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.process.exitCode(), 1);
            // Builds the name used in the log from the argument: "-client" gives "test", then "C",
            // then "lient", so "testClient".
            const QString source = QStringLiteral("test") + modes.at(i).at(1).toUpper() + modes.at(i).mid(2);
            const QString log = program.log();
            QVERIFY2(log.contains(QStringLiteral("Error 0 in %1: No remote pipelines").arg(source)), qPrintable(log));
            QVERIFY(!log.contains(QStringLiteral("Session finished")));
        }
    }

    void localModeRunsTwiceWithAResetBetween()
    {
        ServerProgram local;
        QVERIFY(local.start({QStringLiteral("-local")}));
        // The line appears once in each round, so a count of 2 means that the second round is up
        // as well.
        QTRY_VERIFY_WITH_TIMEOUT(local.log().count(QStringLiteral("plays to the display node")) == 2, kModeMs);
        QCOMPARE(local.terminate(), 0);
        const QString log = local.log();
        const QString refused = QStringLiteral("second display node: Error 0 in ZuVistrelPlugin::createNodeInstance: "
                                               "ZuVistrel ctor exception");
        QCOMPARE(log.count(refused), 2);
        QCOMPARE(log.count(QStringLiteral("second microscope node: done")), 2);
        QCOMPARE(log.count(QStringLiteral("second stream writer node: Error")), 2);
        const int reset = log.indexOf(QStringLiteral("the local pipeline is reset"));
        // The reset has to lie between the first round's refusal and the second's. If its line
        // were missing, the position would be -1 and this check would fail.
        QVERIFY(reset > log.indexOf(refused));
        QVERIFY(reset < log.lastIndexOf(refused));
        QVERIFY(log.contains(QStringLiteral("Session finished")));
    }
};

// The display window lives in this process, so the test needs a GUI application object, unlike the
// tests for the arguments and the log.
QTEST_MAIN(TestServerTestModes)
#include "tst_ServerTestModes.moc"
