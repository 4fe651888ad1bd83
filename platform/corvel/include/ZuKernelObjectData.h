#pragma once

#include "CorvelExport.h"
#include "ZuParamKeyframe.h"

#include <QMap>
#include <QVariant>
#include <QVector>

// The data of one kernel object (a measurement, a counter, ...): its object type and its numbered
// parameters. The parameters 0 to 4 have the same meaning for every type: 0 visible (bool),
// 1 colour (QColor), 2 name (QString), 3 position (QPoint, kernel coordinates), 4 burned into its
// still and hidden since (bool).
//
// Each parameter has a default value, which holds for every frame. An animated object (one that
// follows the frames of a video) may also keep keyframes at frames for the parameters whose
// keyframe type is not KeyframeNone; the value at a frame then comes from those keyframes.
//
// A plain value: copying copies every keyframe. The kernel data owns the objects it keeps
// (ZuKernelData::insertObject); the undo commands keep copies while an object is out of it.
class CORVEL_EXPORT ZuKernelObjectData
{
public:
    enum DefaultParam { ParamVisible = 0, ParamColor = 1, ParamText = 2, ParamPosition = 3, ParamBurned = 4 };
    // Bits of the flags given to the constructor.
    enum Flag { FlagAnimated = 0x1 };
    static constexpr int kDefaultParamCount = 5;
    static constexpr int kMaxParameterCount = int(ZuParamKeyframeVector::kMaxParameterCount);

    // The defaults become the default values; their frames are ignored. types gives each
    // parameter's keyframe type (missing entries: KeyframeNone). At least the default parameters,
    // at most kMaxParameterCount.
    ZuKernelObjectData(const ZuParamKeyframeVector& defaults, const QVector<ParamDescr::KeyframeType>& types,
                       int flags);
    // An object without values and without keyframe types.
    ZuKernelObjectData(int objectType, int parameterCount);

    int getObjectType() const { return m_defaults.getObjectType(); }
    int getParameterCount() const { return m_defaults.size(); }
    // The default value; invalid for an id the object does not have.
    const QVariant& getParameter(int id) const;
    // Sets the default value. False (and nothing changes) for an id the object does not have.
    bool setParameter(int id, const QVariant& value);

    // The object changes over the frames of a video.
    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }

    const QVector<ParamDescr::KeyframeType>& getKeyframeTypes() const { return m_types; }
    // The default values, each with the frame kNoFrame.
    const ZuParamKeyframeVector& getDefaultKeyframes() const { return m_defaults; }
    // The values at a frame: for an animated object the keyframed parameters that have keyframes
    // give their value at that frame (stamped with it), every other parameter its default.
    ZuParamKeyframeVector getKeyframesAt(qint64 frame) const;
    // The keyframes kept for one parameter, by frame; empty for an id the object does not have.
    QMap<qint64, QVariant> getParamKeyframes(int id) const;

    // Applies the valid values of the vector: a value stamped with a frame becomes a keyframe at
    // that frame when the object is animated and the parameter is keyframed, every other value
    // becomes the default. False, and nothing changes, when the vector belongs to another object
    // type or is longer than the object.
    bool update(const ZuParamKeyframeVector& keyframes);

    bool operator==(const ZuKernelObjectData& other) const;
    bool operator!=(const ZuKernelObjectData& other) const { return !(*this == other); }

private:
    QVariant valueAt(int id, qint64 frame) const;

    ZuParamKeyframeVector m_defaults;
    QVector<ParamDescr::KeyframeType> m_types;
    QVector<QMap<qint64, QVariant>> m_keyframes;
    bool m_animated = false;
};
