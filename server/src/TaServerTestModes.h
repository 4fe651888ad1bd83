#pragma once

#include "TaServerArguments.h"
#include "ZuAppStatus.h"
#include "ZuNodePluginInterface.h"

#include <QHostAddress>
#include <QString>
#include <memory>

class ZuLocalPipeline;
class ZuPipelineNode;
class ZuRemoteNode;
class ZuRemotePipeline;

// The developers' test modes of the camera server. Each builds a small topology of nodes, in this
// process's pipeline or in a camera server found on the network, sets a few parameters and starts
// the frames; the program then runs its event loop as when serving. The nodes and the session
// with the other server are kept for the whole run (until this object goes).
//
//   -local    microscope node -> display node and stream writer, here; twice, with a reset of
//             the pipeline between (the second node of each class is refused or made and logged)
//   -client   this computer's camera streams to a display node of the server found
//   -script   the server's camera streams to a display node here; "test.js" of the working
//             folder, when there is one, runs on the server as the script "MyScript"
//   -storage  a storage node of the server found gets a storage request
//
// A step marked strict ends the mode with an error and the program with a non-zero exit code;
// the modes' own failures ("No remote pipelines", "No display node available", ...) have code 0
// and the source of the mode's function. GUI thread only; the pauses block it.
class TaServerTestModes
{
public:
    // How long discovery listens before the first server heard is taken.
    static constexpr int kDiscoveryPauseMs = 3000;
    // How long the script mode lets the stream run before it sends the script.
    static constexpr int kScriptPauseMs = 1000;
    // The control port on which the client mode serves its own stream writer's address.
    static constexpr int kClientControlPort = 64200;
    static constexpr int kStreamPort = 49681;
    // A script longer than this is not sent (the server would refuse it anyway).
    static constexpr qint64 kMaxScriptChars = 262144;
    static QString scriptFileName() { return QStringLiteral("test.js"); }
    static QString scriptName() { return QStringLiteral("MyScript"); }

    explicit TaServerTestModes(ZuLocalPipeline* pipeline);
    ~TaServerTestModes();

    // Runs the mode; "-script" looks for its script in the working folder.
    ZuAppStatus run(TaServerArguments::Mode mode);

    // The steps of the modes, each usable on its own.
    ZuAppStatus testNodeCreation();
    ZuAppStatus testLocalPipeline();
    ZuAppStatus testClient();
    ZuAppStatus testScript(const QString& scriptFolder);
    ZuAppStatus testStorage();

    // The session with the other server: null before discovery found one.
    std::shared_ptr<ZuRemotePipeline> remotePipeline() const { return m_remote; }
    std::weak_ptr<ZuPipelineNode> localMicroscope() const { return m_microscope; }
    std::weak_ptr<ZuPipelineNode> localDisplay() const { return m_display; }
    std::weak_ptr<ZuPipelineNode> localWriter() const { return m_writer; }
    std::weak_ptr<ZuRemoteNode> remoteMicroscope() const { return m_remoteMicroscope; }
    std::weak_ptr<ZuRemoteNode> remoteStorage() const { return m_remoteStorage; }

private:
    ZuAppStatus runLocal();
    // Listens for servers, takes the first one heard and opens a session with it (reset,
    // `resetIsStrict` or not).
    ZuAppStatus discover(const QString& source, bool resetIsStrict);
    ZuAppStatus createLocal(int subtype, std::weak_ptr<ZuPipelineNode>& node, const QString& source);
    ZuAppStatus createRemote(int subtype, std::weak_ptr<ZuRemoteNode>& node, const QString& source);
    ZuAppStatus sendPlay(const std::weak_ptr<ZuPipelineNode>& node, const QString& source);
    void sendScript(const QString& scriptFolder);

    ZuLocalPipeline* m_pipeline;
    std::weak_ptr<ZuPipelineNode> m_microscope;
    std::weak_ptr<ZuPipelineNode> m_display;
    std::weak_ptr<ZuPipelineNode> m_writer;
    std::weak_ptr<ZuPipelineNode> m_reader;
    std::shared_ptr<ZuRemotePipeline> m_remote;
    std::weak_ptr<ZuRemoteNode> m_remoteMicroscope;
    std::weak_ptr<ZuRemoteNode> m_remoteWriter;
    std::weak_ptr<ZuRemoteNode> m_remoteDisplay;
    std::weak_ptr<ZuRemoteNode> m_remoteReader;
    std::weak_ptr<ZuRemoteNode> m_remoteStorage;
};
