#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QVariant>

// Reads and writes camera parameters by id. The capture rules work on this so that they can be
// checked against a table of values; the program's access goes to the device library.
class TaCameraParamAccess
{
public:
    virtual ~TaCameraParamAccess() = default;
    // Invalid when the camera lacks the parameter or no camera is active.
    virtual QVariant get(int id) const = 0;
    virtual void set(int id, const QVariant& value) = 0;
    // The upper limit of a parameter; invalid when the camera gives none.
    virtual QVariant maximum(int id) const = 0;
    // Sizes and resolution indexes of the resolution modes (bits); none unless given.
    virtual QList<QPair<QSize, int>> resolutionSizes(int) const { return {}; }
};

// The active camera of the device library.
class TaDeviceCameraParams : public TaCameraParamAccess
{
public:
    QVariant get(int id) const override;
    void set(int id, const QVariant& value) override;
    QVariant maximum(int id) const override;
    QList<QPair<QSize, int>> resolutionSizes(int modes) const override;
};
