#include "ZuKernelObjectDataDescr.h"

#include "ZuKernelObjectData.h"

ZuKernelObjectDataDescr::ZuKernelObjectDataDescr(int type, int count)
    : m_type(type),
      m_params(qBound(ZuKernelObjectData::kDefaultParamCount, count, ZuKernelObjectData::kMaxParameterCount))
{
    for (int id = 0; id < m_params.size(); ++id)
        m_params[id].id = unsigned(id);
}

void ZuKernelObjectDataDescr::addDefaultParamsDescr()
{
    addParamDescr(ZuKernelObjectData::ParamVisible, QStringLiteral("vis"), QMetaType::Bool, ParamDescr::KeyframeDiscrete);
    addParamDescr(ZuKernelObjectData::ParamColor, QStringLiteral("col"), QMetaType::QColor, ParamDescr::KeyframeNone);
    addParamDescr(ZuKernelObjectData::ParamText, QStringLiteral("nm"), QMetaType::QString, ParamDescr::KeyframeNone);
    addParamDescr(ZuKernelObjectData::ParamPosition, QStringLiteral("pos"), QMetaType::QPoint, ParamDescr::KeyframeLinear);
    addParamDescr(ZuKernelObjectData::ParamBurned, QStringLiteral("burn"), QMetaType::Bool, ParamDescr::KeyframeNone);
}

bool ZuKernelObjectDataDescr::addParamDescr(unsigned int id, const QString& name, QMetaType::Type type,
                                           ParamDescr::KeyframeType keyframeType)
{
    if (id >= unsigned(m_params.size()) || name.isEmpty())
        return false;
    const int holder = m_idsByName.value(name, -1);
    if (holder >= 0 && holder != int(id))
        return false;
    ParamDescr& param = m_params[int(id)];
    m_idsByName.remove(param.name);
    param.name = name;
    param.type = type;
    param.keyframeType = keyframeType;
    m_idsByName.insert(name, int(id));
    return true;
}

const ParamDescr* ZuKernelObjectDataDescr::getParamDescr(unsigned int id) const
{
    if (id >= unsigned(m_params.size()) || m_params.at(int(id)).name.isEmpty())
        return nullptr;
    return &m_params.at(int(id));
}

int ZuKernelObjectDataDescr::getParamIndex(const QString& name) const
{
    return m_idsByName.value(name, -1);
}

ZuParamKeyframeVector ZuKernelObjectDataDescr::createKeyframeVector() const
{
    ZuParamKeyframeVector keyframes(m_type, unsigned(m_params.size()));
    for (const ParamDescr& param : m_params) {
        if (!param.name.isEmpty())
            keyframes[int(param.id)].setValue(QVariant(int(param.type), nullptr));
    }
    return keyframes;
}

QVector<ParamDescr::KeyframeType> ZuKernelObjectDataDescr::getKeyframeTypes() const
{
    QVector<ParamDescr::KeyframeType> types;
    types.reserve(m_params.size());
    for (const ParamDescr& param : m_params)
        types << param.keyframeType;
    return types;
}

bool ZuKernelObjectDataDescr::setValue(ZuParamKeyframeVector& keyframes, const QString& name,
                                       const QVariant& value) const
{
    const int id = getParamIndex(name);
    if (id < 0 || id >= keyframes.size())
        return false;
    keyframes[id].setValue(value);
    return true;
}

const QVariant& ZuKernelObjectDataDescr::getValue(const ZuParamKeyframeVector& keyframes, const QString& name) const
{
    return keyframes.valueAt(getParamIndex(name));
}

bool ZuKernelObjectDataDescr::hasSameLayout(const ZuKernelObjectDataDescr& other) const
{
    if (m_type != other.m_type || m_params.size() != other.m_params.size())
        return false;
    for (int id = 0; id < m_params.size(); ++id) {
        const ParamDescr& mine = m_params.at(id);
        const ParamDescr& theirs = other.m_params.at(id);
        if (mine.name != theirs.name || mine.type != theirs.type || mine.keyframeType != theirs.keyframeType)
            return false;
    }
    return true;
}
