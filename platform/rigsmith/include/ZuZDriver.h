#pragma once

#include "RigsmithExport.h"
#include "ZuAccessoryDriver.h"

// The base of focus (Z) drivers; as ZuXYDriver with one axis (214 absolute, 215 continuous).
class RIGSMITH_EXPORT ZuZDriver : public ZuAccessoryDriver
{
    Q_OBJECT

public:
    explicit ZuZDriver(QObject* parent = nullptr);

    virtual void moveToReference();
    virtual bool stop() = 0;
    virtual unsigned int getPosTolerance();

signals:
    void signalZPosition(int z);
    void signalZMoveFinished(int z, bool broken);

protected:
    // Turns a ZMoveFinishedEvent into signalZMoveFinished.
    void customEvent(QEvent* event) override;
    void postMoveFinished(int z, bool broken);
};
