#pragma once

#include "DeviceParamDescr.h"
#include "RigsmithExport.h"

#include <QList>
#include <map>
#include <memory>

// The parameter descriptions of one device, keyed by parameter id. The table owns its
// descriptions; an id without a description counts as absent. Not synchronised: the owning
// driver uses it on its own thread.
class RIGSMITH_EXPORT DeviceParamTable
{
public:
    DeviceParamTable() = default;
    DeviceParamTable(DeviceParamTable&&) noexcept = default;
    DeviceParamTable& operator=(DeviceParamTable&&) noexcept = default;
    DeviceParamTable(const DeviceParamTable&) = delete;
    DeviceParamTable& operator=(const DeviceParamTable&) = delete;

    bool contains(int id) const { return m_params.count(id) != 0; }
    // Null when the id is absent.
    const DeviceParamDescr* find(int id) const;
    DeviceParamDescr* find(int id);
    // Stores a copy under the description's id, replacing an earlier one.
    DeviceParamDescr& insert(const DeviceParamDescr& descr);
    void remove(int id);
    // Removes every description whose id is above the given one.
    void removeAbove(int id);
    void clear() { m_params.clear(); }
    bool isEmpty() const { return m_params.empty(); }
    // In ascending order.
    QList<int> ids() const;

private:
    std::map<int, std::unique_ptr<DeviceParamDescr>> m_params;
};
