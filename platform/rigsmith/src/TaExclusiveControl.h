#pragma once

#include <QList>

class iZuExclusiveDeviceControler;

// What a request or release changed, for the manager to announce once the bookkeeping is done.
struct TaControlChange
{
    QList<iZuExclusiveDeviceControler*> lost;
    QList<iZuExclusiveDeviceControler*> restored;
    // Full control was granted (true) or given up (false) by the holder of the call.
    bool fullChanged = false;
    bool full = false;
};

// The holders of camera control, newest on top. The top holder is the current controler. Shared
// holders coexist; a full holder takes control from every other holder until it releases it or
// falls back to shared control, and while it holds it every other request is refused.
class TaExclusiveControl
{
public:
    // False (nothing changes) when another holder has full control.
    bool request(iZuExclusiveDeviceControler* holder, bool full, TaControlChange& change);
    // False when the holder held nothing.
    bool release(iZuExclusiveDeviceControler* holder, TaControlChange& change);
    iZuExclusiveDeviceControler* current() const;
    bool hasFullControl(iZuExclusiveDeviceControler* holder) const;
    QList<iZuExclusiveDeviceControler*> holders() const;
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        iZuExclusiveDeviceControler* holder;
        bool full;
        bool lost;
    };

    int indexOf(iZuExclusiveDeviceControler* holder) const;
    // Every other holder that still has control loses it.
    void takeFromOthers(iZuExclusiveDeviceControler* holder, TaControlChange& change);
    void restoreOthers(TaControlChange& change);

    QList<Entry> m_entries;
};
