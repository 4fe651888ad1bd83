#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class ZuPhotoDevice;
class ZuQuilve;

// The server's camera and stage as every microscope node shares them. Each control session has
// its own node, but there is one camera and one stage: what one session's node does with them
// must not end another's work.
//
// Use: the first node to use the devices switches them on, the last one to go switches them
// off; the nodes in between take them as they are. Live video: the camera hands its frames to
// this one receiver, which passes each to every node that plays; the camera runs while any node
// plays and stops when the last one stops. A still needs the camera to itself: live video
// pauses for it (one still at a time) and goes on afterwards for the nodes that still play.
//
// One per process (the device library's devices are); GUI thread.
class ZuQuilveDeviceShare : public QObject
{
    Q_OBJECT

public:
    static ZuQuilveDeviceShare& instance();

    // A node begins to use the devices; true when it is the first (it switches them on).
    bool addUser();
    // A node is done with them; true when it was the last (it switches them off).
    bool removeUser();
    int users() const { return m_users; }

    // The node wants live frames from the camera; false when the camera refused to start.
    bool play(ZuQuilve* node, ZuPhotoDevice* camera);
    // The node wants no more; false when the camera refused to stop (it was the last).
    bool stop(ZuQuilve* node, ZuPhotoDevice* camera);
    bool isPlaying(const ZuQuilve* node) const;
    // Live video off for the node's still; false when another still is under way or the camera
    // refused. The node is no longer playing: live video stays off for it until it plays again.
    bool beginStill(ZuQuilve* node, ZuPhotoDevice* camera);
    // The still of that node has ended (arrived, cancelled or not started after all): live
    // video goes on for the nodes that play.
    void endStill(ZuQuilve* node, ZuPhotoDevice* camera);
    // Live video off and on again around a change that needs it (rotation); the node plays
    // afterwards.
    void restartAround(ZuQuilve* node, ZuPhotoDevice* camera, const std::function<void()>& change);

protected:
    // Live frames of the camera.
    void customEvent(QEvent* event) override;

private:
    ZuQuilveDeviceShare() = default;
    void forget(const ZuQuilve* node);
    bool resumeLive(ZuPhotoDevice* camera);

    int m_users = 0;
    QList<QPointer<ZuQuilve>> m_playing;
    QPointer<ZuQuilve> m_stillOwner;
    bool m_stillUnderWay = false;
};
