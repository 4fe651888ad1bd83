/*
 * Owns the parameter descriptions in a map ordered by id; lookups hand out plain pointers, null
 * for an unknown id, that last until the entry is removed or replaced.
 */
#include "DeviceParamTable.h"

const DeviceParamDescr* DeviceParamTable::find(int id) const
{
    const auto it = m_params.find(id);
    return it == m_params.end() ? nullptr : it->second.get();
}

DeviceParamDescr* DeviceParamTable::find(int id)
{
    const auto it = m_params.find(id);
    return it == m_params.end() ? nullptr : it->second.get();
}

DeviceParamDescr& DeviceParamTable::insert(const DeviceParamDescr& descr)
{
    auto& slot = m_params[descr.getId()];
    // Replaces an entry with the same id, which ends pointers to the old one. The copy is made
    // before the old entry is freed, so descr may be that entry.
    slot = std::make_unique<DeviceParamDescr>(descr);
    return *slot;
}

void DeviceParamTable::remove(int id)
{
    m_params.erase(id);
}

void DeviceParamTable::removeAbove(int id)
{
    // The id itself stays: removeAbove(10) on 9, 10, 11 leaves 9 and 10.
    m_params.erase(m_params.upper_bound(id), m_params.end());
}

QList<int> DeviceParamTable::ids() const
{
    QList<int> result;
    result.reserve(int(m_params.size()));
    for (const auto& entry : m_params)
        result.append(entry.first);
    return result;
}
