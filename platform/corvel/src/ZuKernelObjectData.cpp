/*
 * Stores an object's parameters by id: a default value, a keyframe type and a map from frame to
 * value for each. Reading at a frame starts from the defaults and replaces those of keyed
 * parameters by a held or interpolated value, while update sorts incoming values into keyframes or
 * defaults. The three containers have the same length, so an id checked against one is valid for
 * the others. Keyframes take part in both just when the object is animated.
 */
#include "ZuKernelObjectData.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QtMath>

namespace {

int boundedCount(int count)
{
    // A smaller count is raised to the default count, a larger one cut to the maximum.
    return qBound(ZuKernelObjectData::kDefaultParamCount, count, ZuKernelObjectData::kMaxParameterCount);
}

// The value a fraction t (0..1) of the way from a to b, for the types that have a straight line
// between two values; invalid for the others.
QVariant interpolate(const QVariant& a, const QVariant& b, double t)
{
    // Values of different types are not converted: an int next to a double gives an invalid
    // result, and valueAt then holds the earlier value.
    if (a.userType() != b.userType())
        return {};
    const auto mix = [t](double from, double to) { return from + (to - from) * t; };
    switch (a.userType()) {
    case QMetaType::Int:
        // Rounded, not truncated: halfway between 1 and 4 is 2.5, which gives 3.
        return qRound(mix(a.toInt(), b.toInt()));
    case QMetaType::LongLong:
        return qRound64(mix(a.toLongLong(), b.toLongLong()));
    case QMetaType::Float:
        return float(mix(a.toFloat(), b.toFloat()));
    case QMetaType::Double:
        return mix(a.toDouble(), b.toDouble());
    case QMetaType::QPoint: {
        const QPoint p = a.toPoint(), q = b.toPoint();
        return QPoint(qRound(mix(p.x(), q.x())), qRound(mix(p.y(), q.y())));
    }
    case QMetaType::QPointF: {
        const QPointF p = a.toPointF(), q = b.toPointF();
        return QPointF(mix(p.x(), q.x()), mix(p.y(), q.y()));
    }
    case QMetaType::QSize: {
        const QSize p = a.toSize(), q = b.toSize();
        return QSize(qRound(mix(p.width(), q.width())), qRound(mix(p.height(), q.height())));
    }
    case QMetaType::QSizeF: {
        const QSizeF p = a.toSizeF(), q = b.toSizeF();
        return QSizeF(mix(p.width(), q.width()), mix(p.height(), q.height()));
    }
    default:
        return {};
    }
}

} // namespace

// The types and keyframes take their length from m_defaults, which is already bounded. Missing
// defaults stay without a value, missing types stay KeyframeNone, and entries beyond the length
// are ignored.
ZuKernelObjectData::ZuKernelObjectData(const ZuParamKeyframeVector& defaults,
                                       const QVector<ParamDescr::KeyframeType>& types, int flags)
    : m_defaults(defaults.getObjectType(), unsigned(boundedCount(defaults.size()))),
      m_types(m_defaults.size(), ParamDescr::KeyframeNone),
      m_keyframes(m_defaults.size()),
      m_animated(flags & FlagAnimated)
{
    for (int id = 0; id < m_defaults.size() && id < defaults.size(); ++id)
        m_defaults[id].setValue(defaults.at(id).getValue());
    for (int id = 0; id < m_types.size() && id < types.size(); ++id)
        m_types[id] = types.at(id);
}

ZuKernelObjectData::ZuKernelObjectData(int objectType, int parameterCount)
    : ZuKernelObjectData(ZuParamKeyframeVector(objectType, unsigned(boundedCount(parameterCount))), {}, 0)
{
}

const QVariant& ZuKernelObjectData::getParameter(int id) const
{
    return m_defaults.valueAt(id);
}

bool ZuKernelObjectData::setParameter(int id, const QVariant& value)
{
    // Changes the default only. If the object is animated and this parameter has keyframes in use,
    // getKeyframesAt goes on returning those.
    return m_defaults.setValueAt(id, value);
}

ZuParamKeyframeVector ZuKernelObjectData::getKeyframesAt(qint64 frame) const
{
    ZuParamKeyframeVector values = m_defaults;
    if (!m_animated)
        return values;
    for (int id = 0; id < values.size(); ++id) {
        // Parameters without a keyframe type or without keyframes keep their default. A frame
        // below kNoFrame is raised to it.
        if (m_types.at(id) != ParamDescr::KeyframeNone && !m_keyframes.at(id).isEmpty())
            values[id] = ZuParamKeyframe(valueAt(id, frame), qMax<qint64>(frame, ZuParamKeyframe::kNoFrame));
    }
    return values;
}

// Needs at least one keyframe for the id, which getKeyframesAt checks; an empty map would make the
// first branch read past its end.
QVariant ZuKernelObjectData::valueAt(int id, qint64 frame) const
{
    const QMap<qint64, QVariant>& keys = m_keyframes.at(id);
    // Finds the first keyframe later than the frame. With keyframes at 10 and 20, frame 10 finds
    // 20, so the one before it is the exact hit.
    auto after = keys.upperBound(frame);
    if (after == keys.cbegin())
        return after.value(); // before the first keyframe: the first one holds
    const auto before = std::prev(after);
    if (after == keys.cend() || before.key() == frame || m_types.at(id) != ParamDescr::KeyframeLinear)
        return before.value();
    // With 0.0 at frame 10 and 5.0 at frame 20, frame 14 gives t = 4 / 10 = 0.4 and the value 2.0.
    // Keys in a map differ, so the divisor is not zero.
    const double t = double(frame - before.key()) / double(after.key() - before.key());
    const QVariant mixed = interpolate(before.value(), after.value(), t);
    return mixed.isValid() ? mixed : before.value();
}

QMap<qint64, QVariant> ZuKernelObjectData::getParamKeyframes(int id) const
{
    return id >= 0 && id < m_keyframes.size() ? m_keyframes.at(id) : QMap<qint64, QVariant>();
}

bool ZuKernelObjectData::update(const ZuParamKeyframeVector& keyframes)
{
    // Checked before anything is written, so false means that the object is unchanged;
    // CmdChangeObject relies on this. A shorter vector is accepted and leaves the remaining
    // parameters alone.
    if (keyframes.getObjectType() != getObjectType() || keyframes.size() > m_defaults.size())
        return false;
    for (int id = 0; id < keyframes.size(); ++id) {
        const ZuParamKeyframe& keyframe = keyframes.at(id);
        // An invalid value means "no change", so a caller can fill in just the ids it wants to
        // set.
        if (!keyframe.getValue().isValid())
            continue;
        // A keyframe already at that frame is replaced. Values without a frame, or for parameters
        // that take no keyframes, become the new default.
        if (m_animated && keyframe.getFrame() >= 0 && m_types.at(id) != ParamDescr::KeyframeNone)
            m_keyframes[id].insert(keyframe.getFrame(), keyframe.getValue());
        else
            m_defaults[id].setValue(keyframe.getValue());
    }
    return true;
}

bool ZuKernelObjectData::operator==(const ZuKernelObjectData& other) const
{
    // Objects that give equal values at one frame still differ if their keyframes, keyframe types
    // or animated flags do.
    return m_defaults == other.m_defaults && m_types == other.m_types && m_keyframes == other.m_keyframes
           && m_animated == other.m_animated;
}
