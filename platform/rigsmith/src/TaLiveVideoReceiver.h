#pragma once

#include <QObject>

class ZuImage;

// The live-view receiver that the device library hands to the active camera: it takes the frame
// of every PreviewReadyEvent, keeps the camera's measured frame rate and passes the frame on.
// Lives on the GUI thread; cameras post to it from their own threads.
class TaLiveVideoReceiver : public QObject
{
    Q_OBJECT

public:
    explicit TaLiveVideoReceiver(QObject* parent = nullptr);

    double getFrameRate() const { return m_frameRate; }
    void resetFrameRate() { m_frameRate = 0.0; }

signals:
    // The frame belongs to the receiver during the signal and is freed after it; a handler that
    // wants the pixels swaps them out (ZuImage::swapData).
    void signalFrameReady(ZuImage* frame, qulonglong frameNumber);

protected:
    void customEvent(QEvent* event) override;

private:
    double m_frameRate = 0.0;
};
