#pragma once

#include "RigsmithExport.h"
#include "ZuAccessoryDriver.h"

// The base of shutter drivers (map key 3).
class RIGSMITH_EXPORT ZuShutterDriver : public ZuAccessoryDriver
{
    Q_OBJECT

public:
    explicit ZuShutterDriver(QObject* parent = nullptr);

signals:
    void signalMoveFinished(int position, bool broken);
};
