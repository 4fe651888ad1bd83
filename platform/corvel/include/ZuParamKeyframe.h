#pragma once

#include "CorvelExport.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

// The description of one parameter of a kernel object type (ZuKernelObjectDataDescr): its id
// (the index in a ZuParamKeyframeVector), its name, its value type and how its keyframes over the
// frames of a video combine.
struct CORVEL_EXPORT ParamDescr
{
    enum KeyframeType {
        // One value for every frame; keyframes at frames are never kept.
        KeyframeNone = 0,
        // Keyframed; a value holds from its frame until the next keyframe.
        KeyframeDiscrete = 1,
        // Keyframed; numbers, points and sizes are interpolated linearly between two keyframes,
        // other values hold as with KeyframeDiscrete.
        KeyframeLinear = 2
    };

    unsigned int id = 0;
    QString name;
    QMetaType::Type type = QMetaType::UnknownType;
    KeyframeType keyframeType = KeyframeNone;
};

// One parameter value of a kernel object, for all frames (getFrame() is kNoFrame) or for the
// frame it is stamped with. An invalid value means "no value": ZuKernelObjectData::update leaves
// such a parameter alone.
class CORVEL_EXPORT ZuParamKeyframe
{
public:
    static constexpr qint64 kNoFrame = -1;

    ZuParamKeyframe() = default;
    explicit ZuParamKeyframe(const QVariant& value, qint64 frame = kNoFrame) : m_value(value), m_frame(frame) {}

    const QVariant& getValue() const { return m_value; }
    void setValue(const QVariant& value) { m_value = value; }
    qint64 getFrame() const { return m_frame; }
    // A negative frame means every frame.
    void setFrame(qint64 frame) { m_frame = frame < 0 ? kNoFrame : frame; }

    bool operator==(const ZuParamKeyframe& other) const
    {
        return m_frame == other.m_frame && m_value == other.m_value;
    }
    bool operator!=(const ZuParamKeyframe& other) const { return !(*this == other); }

private:
    QVariant m_value;
    qint64 m_frame = kNoFrame;
};

// The parameters of one kernel object as keyframes, indexed by parameter id, with the object type
// they belong to. A fresh vector holds invalid values: set only what is to change, and
// ZuKernelObjectData::update leaves the rest.
class CORVEL_EXPORT ZuParamKeyframeVector : public QVector<ZuParamKeyframe>
{
public:
    // Vectors longer than this are refused (cut to it): no object type has that many parameters.
    static constexpr unsigned int kMaxParameterCount = 1024;

    ZuParamKeyframeVector() = default;
    ZuParamKeyframeVector(int objectType, unsigned int count)
        : QVector<ZuParamKeyframe>(int(qMin(count, kMaxParameterCount))), m_objectType(objectType)
    {
    }

    int getObjectType() const { return m_objectType; }

    // The value of a parameter; an invalid value for an id beyond the vector.
    const QVariant& valueAt(int id) const;
    // False (and nothing changes) for an id beyond the vector.
    bool setValueAt(int id, const QVariant& value, qint64 frame = ZuParamKeyframe::kNoFrame);

    bool operator==(const ZuParamKeyframeVector& other) const
    {
        return m_objectType == other.m_objectType && QVector<ZuParamKeyframe>::operator==(other);
    }
    bool operator!=(const ZuParamKeyframeVector& other) const { return !(*this == other); }

private:
    int m_objectType = 0;
};

Q_DECLARE_METATYPE(ZuParamKeyframe)
Q_DECLARE_METATYPE(ZuParamKeyframeVector)
