#pragma once

#include "ZuVistrelFrameSlot.h"
#include "ZuVistrelNode.h"
#include "ZuVistrelRateMeter.h"

#include <QSize>
#include <QUuid>
#include <functional>
#include <memory>

class QFrame;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class ZurGsManipMain;
class ZurGsView;

// The display node that shows its window in this process: a sink of the pipeline that shows the
// frames it receives in a window of its own (640 x 480 at (100, 100), or full screen), through
// the process's image editor, with the zoom, the measured frame rate ("fps:") and the latency of
// each frame ("lat:") written over the picture. Its "Window" reads "shown" from the start.
//
// One per process: it takes the process's editor, the kernel's current image and the editor's
// manipulator for its life. Its creation fails (ZuAppStatus thrown) while another display node
// lives or when the editor already belongs to a window.
//
// Threads: the node lives on the GUI thread, and widgets, items and the kernel image are touched
// there only. Frames may come on any thread (a stream reader's): those wait in a slot that keeps
// only the newest, and the GUI thread shows them; frames that come on the GUI thread are shown at
// once.
//
// Latency: the frames' time stamps are microseconds of this computer's monotonic clock (as the
// microscope node and the stream set them); the latency is that clock now minus the stamp.
class ZuVistrel : public ZuVistrelNode
{
    Q_OBJECT

public:
    ZuVistrel();
    ~ZuVistrel() override;

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> media) override;

    QFrame* window() const { return m_window; }
    ZurGsView* view() const { return m_view; }
    ZurGsManipMain* manipulator() const { return m_manipulator; }
    QString frameRateText() const;
    QString latencyText() const;
    // Frames shown, and frames replaced by newer ones before the GUI thread could show them.
    quint64 framesShown() const { return m_framesShown; }
    quint64 framesDropped() const { return m_slot.dropped(); }

    // The monotonic clock in microseconds (tests set their own).
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    static qint64 monotonicUs();

private:
    // GUI thread: shows what waits in the slot.
    void showWaiting();
    void showFrame(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& media);
    void showBlack();
    QRect screenGeometry() const;

    QFrame* m_window = nullptr;
    ZurGsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    ZurGsManipMain* m_manipulator = nullptr;
    std::shared_ptr<ZuMediaInfo> m_pendingRecord;
    QGraphicsSimpleTextItem* m_frameRateLabel = nullptr;
    QGraphicsSimpleTextItem* m_latencyLabel = nullptr;
    ZuVistrelRateMeter m_rate;
    QSize m_lastFrameSize;
    ZuVistrelFrameSlot m_slot;
    quint64 m_framesShown = 0;
    Clock m_clock;
};
