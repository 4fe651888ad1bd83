/*
 * Keeps objectives in the order they were added and finds them by a linear, case-sensitive name
 * search, which set() uses too, so that a name occurs once at most.
 */
#include "TaObjectiveTable.h"

QStringList TaObjectiveTable::calibratedNames() const
{
    QStringList names;
    for (const auto& entry : m_entries) {
        if (isCalibrated(entry.second))
            names.append(entry.first);
    }
    return names;
}

double TaObjectiveTable::umPerPixel(const QString& name) const
{
    const int index = indexOf(name);
    return index < 0 ? -1.0 : m_entries.at(index).second;
}

bool TaObjectiveTable::set(const QString& name, double umPerPixel)
{
    if (name.isEmpty())
        return false;
    const int index = indexOf(name);
    if (index >= 0) {
        m_entries[index].second = umPerPixel;
        return true;
    }
    // Checked after the search: a table of 64 still takes a new calibration for a name it holds.
    if (m_entries.size() >= kMaxObjectives)
        return false;
    m_entries.append({name, umPerPixel});
    return true;
}

int TaObjectiveTable::indexOf(const QString& name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first == name)
            return i;
    }
    return -1;
}
