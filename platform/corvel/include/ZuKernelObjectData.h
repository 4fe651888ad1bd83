#pragma once

#include "CorvelExport.h"

#include <QVariant>
#include <QVector>

// The data of one kernel object (a measurement, a counter, ...): its object type and its numbered
// parameters. The parameters 0 to 4 have the same meaning for every type: 0 visible (bool),
// 1 colour (QColor), 2 text, 3 position (QPoint), 4 burned into its still (bool).
class CORVEL_EXPORT ZuKernelObjectData
{
public:
    enum DefaultParam { ParamVisible = 0, ParamColor = 1, ParamText = 2, ParamPosition = 3, ParamBurned = 4 };
    static constexpr int kDefaultParamCount = 5;
    static constexpr int kMaxParameterCount = 1024;

    // At least the default parameters, at most kMaxParameterCount.
    ZuKernelObjectData(int objectType, int parameterCount);

    int getObjectType() const { return m_objectType; }
    int getParameterCount() const { return m_parameters.size(); }
    // An invalid value for an id the object does not have.
    const QVariant& getParameter(int id) const;
    // False (and nothing changes) for an id the object does not have.
    bool setParameter(int id, const QVariant& value);

    // The object changes over the frames of a video.
    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }

private:
    int m_objectType;
    QVector<QVariant> m_parameters;
    bool m_animated = false;
};
