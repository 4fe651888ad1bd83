#pragma once

#include "RigsmithExport.h"
#include "ZuAccessoryDriver.h"

// The base of illumination drivers: LED index (221), intensity (223), source colour (224) and
// source type (225) through the parameter table.
class RIGSMITH_EXPORT ZuLightDriver : public ZuAccessoryDriver
{
    Q_OBJECT

public:
    explicit ZuLightDriver(QObject* parent = nullptr);
};
