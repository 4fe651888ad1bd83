#pragma once

#include "CorvelExport.h"
#include "FrameData.h"

#include <QObject>
#include <QQueue>

// The kernel's image filter pipe (ZuKernelData::getImageFilterPipe): a kernel image pushes
// pictures in and receives them back, filtered, by signalImageProcessed. The answer always comes
// later, by a posted call on the pipe's thread (the GUI thread), never inside the push. With no
// filter inserted a picture comes back unchanged; this system inserts none.
//
// The pipe holds a bounded number of pictures on their way. Ownership: a picture belongs to the
// pipe from a successful push until signalImageProcessed hands it to the one receiver; when no
// receiver is connected at that time, or the pipe is destroyed first, the pipe frees it.
//
// GUI thread only.
class CORVEL_EXPORT ZuImageFilterPipe : public QObject
{
    Q_OBJECT

public:
    // Pictures the pipe holds at most on their way.
    static constexpr int kMaxPending = 8;

    explicit ZuImageFilterPipe(QObject* parent = nullptr);
    ~ZuImageFilterPipe() override;

    ZuImageFilterPipe(const ZuImageFilterPipe&) = delete;
    ZuImageFilterPipe& operator=(const ZuImageFilterPipe&) = delete;

    // True while the pipe takes another picture.
    bool canProcess() const;
    // Pictures pushed and not yet handed back.
    int pendingCount() const { return m_pending.size(); }
    // True: the pipe owns the record's image now. False (no image, or the pipe is full): the
    // caller keeps it.
    bool pushImageToInput(const FrameData& aData);

signals:
    // A processed picture; the receiver owns its image.
    void signalImageProcessed(FrameData aData);

private:
    void deliverNext();

    QQueue<FrameData> m_pending;
};
