/*
 * Reads and replaces keyframe values by index; an index out of range yields an invalid QVariant or
 * false.
 */
#include "ZuParamKeyframe.h"

const QVariant& ZuParamKeyframeVector::valueAt(int id) const
{
    // Static, because the caller receives a reference.
    static const QVariant invalid;
    return id >= 0 && id < size() ? at(id).getValue() : invalid;
}

bool ZuParamKeyframeVector::setValueAt(int id, const QVariant& value, qint64 frame)
{
    if (id < 0 || id >= size())
        return false;
    (*this)[id] = ZuParamKeyframe(value, frame < 0 ? ZuParamKeyframe::kNoFrame : frame);
    return true;
}
