#include "ZuKernelObjectData.h"

ZuKernelObjectData::ZuKernelObjectData(int objectType, int parameterCount)
    : m_objectType(objectType), m_parameters(qBound(kDefaultParamCount, parameterCount, kMaxParameterCount))
{
}

const QVariant& ZuKernelObjectData::getParameter(int id) const
{
    static const QVariant invalid;
    return id >= 0 && id < m_parameters.size() ? m_parameters[id] : invalid;
}

bool ZuKernelObjectData::setParameter(int id, const QVariant& value)
{
    if (id < 0 || id >= m_parameters.size())
        return false;
    m_parameters[id] = value;
    return true;
}
