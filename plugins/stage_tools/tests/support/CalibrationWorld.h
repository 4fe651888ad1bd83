#pragma once

#include "FakeCameraDriver.h"
#include "ScriptedStageDrivers.h"
#include "TaPictureAtRest.h"
#include "TexturedImage.h"
#include "ZuDeviceDirector.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuPixwright.h"
#include "iZUKernelImage.h"

#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QtTest>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// What the camera sees while a scripted XY stage is calibrated: a textured plane that the stage's
// relative moves (205) slide across the view, filmed by the first fake camera, whose live frames
// reach the kernel image the way a camera's do.
//
// A move of d micrometres moves the view by d x pixelsPerUm of its direction, so the picture
// slides the other way (a move in +X slides it to the left); a reversed axis (210, 211 true on the
// driver) moves the other way, so the picture follows the move. The stage keeps its place in
// micrometres from where the driver reported it, reports it at the end of each move (204), and
// stops at the ends of its travel, as the driver describes them (204's limits) unless the test
// moves them.
//
// The world runs in ticks of its own clock, and everything in it is counted in ticks, so that a
// busy computer changes its pace but not its course: each tick the stage goes on with its move,
// the camera takes a frame of the view as it stands (stamped with the time it is taken) and shows
// the frame taken framesOnTheirWay ticks before. A move lasts moveTicks; the driver reports its end finishLateTicks after the stage
// has stood.
class CalibrationWorld
{
public:
    enum Direction { PlusX, MinusX, PlusY, MinusY };
    // The view may wander this far from the middle of the plane before it falls off.
    static constexpr int kMarginPx = 500;
    static constexpr int kTickMs = 15;

    explicit CalibrationWorld(ScriptedXYDriver* driver) : m_driver(driver), m_plane(plane())
    {
        const QVariantList at = driver->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
        m_stageUm = QPoint(at.value(0).toInt(), at.value(1).toInt());
        const QPair<QVariant, QVariant>& travel = driver->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
        travelMinUm = QPoint(travel.first.toList().value(0).toInt(), travel.first.toList().value(1).toInt());
        travelMaxUm = QPoint(travel.second.toList().value(0).toInt(), travel.second.toList().value(1).toInt());
        driver->onSet = [this](int id, const QVariant& value) {
            if (id == ZuAccessoryDriver::AccParamXYRel)
                move(value.toList());
        };
        m_clock.setInterval(kTickMs);
        QObject::connect(&m_clock, &QTimer::timeout, [this] { tick(); });
        if (ZuPhotoDevice* device = ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A")))
            m_camera = qobject_cast<FakeCameraDriver*>(device->getDriver());
    }

    // The same number of pixels per micrometre in every direction.
    void setScale(double pixelsPerMicrometre) { pixelsPerUm.fill(pixelsPerMicrometre); }

    // The camera films from now on.
    void start() { m_clock.start(); }
    // Films until the kernel image shows a frame of the camera.
    bool startShowing()
    {
        start();
        return QTest::qWaitFor([] { return ZuKernelData::getInstance()->getImage() != nullptr; }, 60000);
    }

    std::array<double, 4> pixelsPerUm{2.0, 2.0, 2.0, 2.0};
    QSize frameSize{1920, 1080};
    // A view without any feature.
    bool flat = false;
    // Ticks from a move's start until the stage stands.
    int moveTicks = 1;
    // Ticks from the stand until the driver reports it; below 0 it never does.
    int finishLateTicks = 0;
    // Ticks before the stand at which the driver reports it, at the place the stage is headed
    // for: a stage that lags its reports.
    int reportEarlyTicks = 0;
    // Ticks from taking a frame until it is shown.
    int framesOnTheirWay = 0;
    // The camera takes no frame after this many moves have been made (0: it never stops).
    int framesStopAfterMove = 0;
    // Called at each move (counted from 1), when the move is sent.
    std::function<void(int move)> afterMove;
    // Where the stage stops.
    QPoint travelMinUm;
    QPoint travelMaxUm;
    // The move (counted from 1) that is broken off where it ends.
    int brokenMove = 0;
    int moves = 0;

private:
    struct Motion
    {
        QPointF from;
        QPointF to;
        int ticksDone = 0;
        // Ticks since the stand; the end is reported at finishLateTicks.
        int ticksStood = 0;
        bool reported = false;
    };

    static const ZuImage& plane()
    {
        static const ZuImage image = TexturedImage::make(1920 + 2 * kMarginPx, 1080 + 2 * kMarginPx, 0, 0, 26, 3);
        return image;
    }

    void move(const QVariantList& distance)
    {
        if (distance.size() != 2 || !m_driver)
            return;
        const QPoint target(qBound(travelMinUm.x(), m_stageUm.x() + distance.at(0).toInt(), travelMaxUm.x()),
                            qBound(travelMinUm.y(), m_stageUm.y() + distance.at(1).toInt(), travelMaxUm.y()));
        double dx = target.x() - m_stageUm.x();
        double dy = target.y() - m_stageUm.y();
        m_stageUm = target;
        if (m_driver->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool())
            dx = -dx;
        if (m_driver->getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool())
            dy = -dy;
        Motion motion;
        motion.from = m_view;
        motion.to = m_view + QPointF(dx * pixelsPerUm[dx >= 0 ? PlusX : MinusX],
                                     dy * pixelsPerUm[dy >= 0 ? PlusY : MinusY]);
        m_motion = motion;
        ++moves;
        if (afterMove)
            afterMove(moves);
    }

    void tick()
    {
        advanceStage();
        if (framesStopAfterMove > 0 && moves >= framesStopAfterMove)
            return;
        std::unique_ptr<ZuImage> frame = flat ? flatFrame() : viewAt(QPoint(qRound(m_view.x()), qRound(m_view.y())));
        // Taken now: its capture time travels with it, as a camera's does.
        frame->setTimestampUs(TaPictureAtRest::monotonicNowUs());
        m_onTheirWay.push_back(std::move(frame));
        while (int(m_onTheirWay.size()) > framesOnTheirWay) {
            std::unique_ptr<ZuImage> frame = std::move(m_onTheirWay.front());
            m_onTheirWay.pop_front();
            if (m_camera)
                m_camera->postLiveFrame(std::move(frame), 1000.0f / kTickMs);
        }
    }

    void advanceStage()
    {
        if (!m_motion)
            return;
        Motion& motion = *m_motion;
        if (motion.ticksDone < moveTicks) {
            ++motion.ticksDone;
            m_view = motion.from + (motion.to - motion.from) * (double(motion.ticksDone) / moveTicks);
            if (reportEarlyTicks > 0 && motion.ticksDone >= moveTicks - reportEarlyTicks)
                reportEnd(motion);
            return;
        }
        if (finishLateTicks < 0 || motion.ticksStood++ < finishLateTicks)
            return;
        reportEnd(motion);
    }

    void reportEnd(Motion& motion)
    {
        if (motion.reported)
            return;
        motion.reported = true;
        if (m_driver)
            m_driver->finish(m_stageUm.x(), m_stageUm.y(), moves == brokenMove);
    }

    std::unique_ptr<ZuImage> viewAt(const QPoint& offset)
    {
        const QRect area(QPoint(kMarginPx, kMarginPx) + offset, frameSize);
        if (!QRect(QPoint(0, 0), m_plane.getSize()).contains(area))
            return flatFrame();
        m_plane.setQRoi(area);
        auto frame = std::make_unique<ZuImage>(frameSize.width(), frameSize.height(), 3, ZuImage::Depth8);
        ZuPixwright::getInstance()->copyRoi(m_plane, *frame);
        return frame;
    }

    std::unique_ptr<ZuImage> flatFrame() const
    {
        auto frame = std::make_unique<ZuImage>(frameSize.width(), frameSize.height(), 3, ZuImage::Depth8);
        frame->fillColor(0.5f, 0.5f, 0.5f);
        return frame;
    }

    QPointer<ScriptedXYDriver> m_driver;
    QPointer<FakeCameraDriver> m_camera;
    ZuImage m_plane;
    QTimer m_clock;
    QPointF m_view;
    QPoint m_stageUm;
    std::optional<Motion> m_motion;
    std::deque<std::unique_ptr<ZuImage>> m_onTheirWay;
};
