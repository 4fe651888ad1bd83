/*
 * Shares one camera among several nodes: a user count tells the first and last, a list of weak
 * pointers holds who plays, and a flag with an owner marks a still. Frames arrive as events and go
 * to the listed nodes. While a still is under way, play and stop change only the list; endStill
 * then restarts live video if a node still plays, so a successful beginStill needs its endStill.
 */
#include "ZuQuilveDeviceShare.h"

#include "PreviewReadyEvent.h"
#include "TransferData.h"
#include "ZuEvent.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuQuilve.h"

#include <memory>

ZuQuilveDeviceShare& ZuQuilveDeviceShare::instance()
{
    static ZuQuilveDeviceShare share;
    return share;
}

bool ZuQuilveDeviceShare::addUser()
{
    return ++m_users == 1;
}

bool ZuQuilveDeviceShare::removeUser()
{
    // An unmatched call must not take the count below zero, or the next addUser would not reach 1.
    if (m_users == 0)
        return false;
    return --m_users == 0;
}

bool ZuQuilveDeviceShare::play(ZuQuilve* node, ZuPhotoDevice* camera)
{
    if (!isPlaying(node))
        m_playing.append(node);
    // During a still the camera is busy; live video goes on when the still has ended.
    if (m_stillUnderWay || camera->setLiveVideo(true, this, nullptr))
        return true;
    forget(node);
    return false;
}

bool ZuQuilveDeviceShare::stop(ZuQuilve* node, ZuPhotoDevice* camera)
{
    forget(node);
    if (!m_playing.isEmpty() || m_stillUnderWay)
        return true;
    return camera->setLiveVideo(false, this, nullptr);
}

bool ZuQuilveDeviceShare::isPlaying(const ZuQuilve* node) const
{
    for (const QPointer<ZuQuilve>& playing : m_playing) {
        if (playing == node)
            return true;
    }
    return false;
}

bool ZuQuilveDeviceShare::beginStill(ZuQuilve* node, ZuPhotoDevice* camera)
{
    // The owner pointer clears itself when its node is destroyed, so a still left behind by that
    // node does not block the next.
    if (m_stillUnderWay && m_stillOwner)
        return false;
    forget(node);
    if (!camera->setLiveVideo(false, this, nullptr)) {
        resumeLive(camera);
        return false;
    }
    m_stillUnderWay = true;
    m_stillOwner = node;
    return true;
}

void ZuQuilveDeviceShare::endStill(ZuQuilve* node, ZuPhotoDevice* camera)
{
    // A still whose owner is gone may be ended by any node, otherwise only by its owner.
    if (!m_stillUnderWay || (m_stillOwner && m_stillOwner != node))
        return;
    m_stillUnderWay = false;
    m_stillOwner = nullptr;
    resumeLive(camera);
}

void ZuQuilveDeviceShare::restartAround(ZuQuilve* node, ZuPhotoDevice* camera, const std::function<void()>& change)
{
    camera->setLiveVideo(false, this, nullptr);
    change();
    if (!isPlaying(node))
        m_playing.append(node);
    if (!m_stillUnderWay)
        camera->setLiveVideo(true, this, nullptr);
}

void ZuQuilveDeviceShare::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::PreviewReady)) {
        QObject::customEvent(event);
        return;
    }
    std::unique_ptr<TransferData> frame(static_cast<PreviewReadyEvent*>(event)->takeFrame());
    if (!frame)
        return;
    // The playing nodes share this one image, which is freed with its last holder.
    const std::shared_ptr<ZuImage> image(frame->takeImage());
    if (!image)
        return;
    const float frameRate = static_cast<PreviewReadyEvent*>(event)->getFrameRate();
    // A node that goes while frames are handed on is skipped; the list may change meanwhile.
    const QList<QPointer<ZuQuilve>> playing = m_playing;
    for (const QPointer<ZuQuilve>& node : playing) {
        if (node)
            node->takeLiveFrame(image, frameRate);
    }
}

void ZuQuilveDeviceShare::forget(const ZuQuilve* node)
{
    // Runs backwards so that a removal does not shift entries not yet visited. Entries of
    // destroyed nodes go too, so forget(nullptr) prunes just those.
    for (int i = m_playing.size() - 1; i >= 0; --i) {
        if (!m_playing.at(i) || m_playing.at(i) == node)
            m_playing.removeAt(i);
    }
}

bool ZuQuilveDeviceShare::resumeLive(ZuPhotoDevice* camera)
{
    forget(nullptr);
    return m_playing.isEmpty() || camera->setLiveVideo(true, this, nullptr);
}
