/*
 * Keeps the holders in request order and works out who loses or regains control, reporting it
 * through the caller's TaControlChange instead of notifying anyone. A holder has at most one
 * entry, and a full entry is always the last one, so request need only test the end of the list.
 * Lost flags are set when full control begins and cleared when it ends.
 */
#include "TaExclusiveControl.h"

bool TaExclusiveControl::request(iZuExclusiveDeviceControler* holder, bool full, TaControlChange& change)
{
    // The full holder itself gets past this test, so it can repeat its request or fall back to
    // shared.
    if (!m_entries.isEmpty() && m_entries.last().full && m_entries.last().holder != holder)
        return false;
    const int index = indexOf(holder);
    const bool hadFull = index >= 0 && m_entries.at(index).full;
    // Removing before appending moves a returning holder to the top without a duplicate: with A, B
    // held, a request by A leaves B, A.
    if (index >= 0)
        m_entries.removeAt(index);
    m_entries.append({holder, full, false});
    // A repeated request of the same kind reports no change.
    if (full && !hadFull) {
        takeFromOthers(holder, change);
        change.fullChanged = true;
        change.full = true;
    } else if (!full && hadFull) {
        restoreOthers(change);
        change.fullChanged = true;
        change.full = false;
    }
    return true;
}

bool TaExclusiveControl::release(iZuExclusiveDeviceControler* holder, TaControlChange& change)
{
    const int index = indexOf(holder);
    if (index < 0)
        return false;
    const bool hadFull = m_entries.at(index).full;
    m_entries.removeAt(index);
    if (hadFull) {
        // With A shared and B full, A is marked lost; when B releases, A appears in restored and
        // becomes current.
        restoreOthers(change);
        change.fullChanged = true;
        change.full = false;
    }
    return true;
}

iZuExclusiveDeviceControler* TaExclusiveControl::current() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last().holder;
}

bool TaExclusiveControl::hasFullControl(iZuExclusiveDeviceControler* holder) const
{
    const int index = indexOf(holder);
    return index >= 0 && m_entries.at(index).full;
}

QList<iZuExclusiveDeviceControler*> TaExclusiveControl::holders() const
{
    QList<iZuExclusiveDeviceControler*> result;
    for (const Entry& entry : m_entries)
        result.append(entry.holder);
    return result;
}

int TaExclusiveControl::indexOf(iZuExclusiveDeviceControler* holder) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).holder == holder)
            return i;
    }
    return -1;
}

void TaExclusiveControl::takeFromOthers(iZuExclusiveDeviceControler* holder, TaControlChange& change)
{
    for (Entry& entry : m_entries) {
        if (entry.holder != holder && !entry.lost) {
            entry.lost = true;
            change.lost.append(entry.holder);
        }
    }
}

void TaExclusiveControl::restoreOthers(TaControlChange& change)
{
    for (Entry& entry : m_entries) {
        // A holder stepping down to shared was never marked lost, so it isn't listed as restored.
        if (entry.lost) {
            entry.lost = false;
            change.restored.append(entry.holder);
        }
    }
}
