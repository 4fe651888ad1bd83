#pragma once

#include "RigsmithExport.h"
#include "ZuEvent.h"

#include <QVariant>
#include <QVector>

class TransferData;

// Posted to a camera driver when a still has arrived (type 1101). It carries the still as a
// TransferData, the camera parameters at the time of the still (index = parameter id) and the
// result code (0 done, 1 cancelled, 2 failed).
//
// Ownership: built with keepData false, the event owns the record until a receiver takes it with
// takeTransferData(); a record nobody took is discarded with the event (also when the receiver
// went away before the event was delivered). Built with keepData true, the sender keeps it.
class RIGSMITH_EXPORT TransferCompleteEvent : public ZuEvent
{
public:
    TransferCompleteEvent(TransferData* data, bool keepData);
    ~TransferCompleteEvent() override;

    TransferData* getTransferData() const;
    // Hands the record over to the caller.
    TransferData* takeTransferData();
    bool keepsData() const { return m_keepData; }

    const QVector<QVariant>& getCameraParams() const { return m_cameraParams; }
    void setCameraParams(const QVector<QVariant>& params) { m_cameraParams = params; }
    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }
    // A number the sender chooses to recognise its own request (for example a still's number).
    quint64 getTag() const { return m_tag; }
    void setTag(quint64 tag) { m_tag = tag; }

private:
    bool m_keepData;
    QVector<QVariant> m_cameraParams;
    int m_result = 0;
    quint64 m_tag = 0;
};
