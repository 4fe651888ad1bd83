#pragma once

#include "TaProbeFrameSink.h"
#include "TaSpecimenCheck.h"
#include "ZuAppStatus.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

class ZuRemoteNode;
class ZuRemotePipeline;

// What the probe does and how long it waits.
struct TaProbeOptions
{
    // Network interface on which to listen for servers; empty: every interface.
    QString interfaceName;
    // Only the server at this address; empty: the first one heard.
    QString host;
    int frames = 100;
    // The camera resolution index for live frames; -1 keeps the server's choice.
    int liveResolution = -1;
    // The camera's frame-rate limit; 0 keeps it.
    int fpsLimit = 0;
    // Check the content of every n-th live frame against the simulated specimen; 0 never.
    int checkEvery = 1;
    bool takeStill = true;
    bool moveStage = true;
    // Relative stage move in micrometres.
    QPoint moveUm{100, 50};
    // Every wait of the probe gives up after this long; the wait for live frames once no frame has
    // come for this long.
    int waitMs = 30000;
};

// A client of a camera server, for a person who wants to see one work: finds the server by
// discovery, builds the microscope node and a stream writer on it, attaches a local stream reader
// with a frame counter behind it, plays live video and checks the frames, takes a still, moves
// the stage and checks a few live frames at the new place. Each step prints what it saw; the
// first failure ends the run. GUI thread; waits process events with a time limit.
class TaQuilveProbe : public QObject
{
    Q_OBJECT

public:
    using Printer = std::function<void(const QString&)>;

    TaQuilveProbe(const TaProbeOptions& options, Printer print);
    // Removes what the probe built, on the server and here.
    ~TaQuilveProbe() override;

    // Every step in turn.
    ZuAppStatus run();

    ZuAppStatus connectToServer();
    ZuAppStatus buildStream();
    // Plays until `frames` live frames have arrived, then stops; the figures of the run. Frames
    // may come slowly (a loaded computer), but a gap of the wait time is a stall.
    ZuAppStatus receiveLive(int frames, TaProbeFrameSink::LiveFigures& figures);
    ZuAppStatus takeStill();
    ZuAppStatus moveStage();

    std::shared_ptr<ZuRemoteNode> microscope() const;

private:
    // The microscope node, or null with the failure of the step in `status`.
    std::shared_ptr<ZuRemoteNode> liveMicroscope(const QString& step, ZuAppStatus& status) const;
    ZuAppStatus prepareSpecimenCheck();
    ZuAppStatus sendCommand(const QString& command);
    QVariant microscopeParam(int id) const;
    ZuAppStatus setMicroscopeParam(int id, const QVariant& value);
    ZuAppStatus failure(const QString& step, const QString& message) const;
    // Processes events until done() holds; false when the wait ran out. With `lastProgressUs` (a
    // time on steadyNowUs's clock, 0 for none yet) the wait runs out only once nothing has
    // progressed for the wait time: a slow run goes on, one that has stopped does not.
    bool waitFor(const std::function<bool()>& done, const std::function<qint64()>& lastProgressUs = {}) const;

    TaProbeOptions m_options;
    Printer m_print;
    std::shared_ptr<ZuRemotePipeline> m_remote;
    std::weak_ptr<ZuRemoteNode> m_microscope;
    std::weak_ptr<ZuRemoteNode> m_writer;
    std::weak_ptr<ZuPipelineNode> m_reader;
    std::shared_ptr<TaProbeFrameSink> m_sink;
    TaSpecimenCheck m_check;
};
