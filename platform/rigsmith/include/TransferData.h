#pragma once

#include "RigsmithExport.h"
#include "ZuProConQueue.h"

#include <QtGlobal>

class ZuImage;

// One image on its way from a camera to its receiver: a still, or a live frame. The record
// never deletes its image; whoever receives the record (through an event or a queue) owns both
// and frees them, with discard() when it keeps neither.
class RIGSMITH_EXPORT TransferData
{
public:
    explicit TransferData(ZuImage* image = nullptr);
    ~TransferData() = default;
    TransferData(const TransferData&) = delete;
    TransferData& operator=(const TransferData&) = delete;

    ZuImage* getImage() const { return m_image; }
    // Hands the image over to the caller; the record holds none afterwards.
    ZuImage* takeImage();
    void setImage(ZuImage* image) { m_image = image; }

    // False when the camera delivered pixels in a format it could not describe; a receiver then
    // must not interpret them. True by default.
    bool isFormatKnown() const { return m_formatKnown; }
    void setFormatKnown(bool known) { m_formatKnown = known; }

    // The camera's running number of the frame, from 1; 0 when unknown.
    quint64 getFrameNumber() const { return m_frameNumber; }
    void setFrameNumber(quint64 frameNumber) { m_frameNumber = frameNumber; }

    // Frees the image the record still holds, then the record; null does nothing.
    static void discard(TransferData* data);

private:
    ZuImage* m_image = nullptr;
    bool m_formatKnown = true;
    quint64 m_frameNumber = 0;
};

struct TransferDataDiscarder
{
    void operator()(TransferData* data) const { TransferData::discard(data); }
};

// The bounded hand-over of live frames from a camera's producing thread to the live-view
// receiver; frames still queued when the last holder lets go of the queue are freed.
using ZuFrameQueue = ZuProConQueue<TransferData, TransferDataDiscarder>;
