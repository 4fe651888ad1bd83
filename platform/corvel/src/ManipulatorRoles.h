#pragma once

#include "ZuGsManipulator.h"

#include <QList>
#include <QMap>
#include <QPointer>

// The roles in which an editor holds manipulators, and the keys they registered. The manipulator
// that receives events (current) is the temporary one while its hot key is held, else the
// override one a tool installed for a while, else the regular one.
//
// Every change that makes another manipulator current tells the old one deactivate and the new one
// activate, in that order, so the calls always come in pairs.
class ManipulatorRoles
{
public:
    ZuGsManipulator* current() const;
    ZuGsManipulator* regularManipulator() const { return m_regular; }
    ZuGsManipulator* overrideManipulator() const { return m_override; }
    ZuGsManipulator* temporaryManipulator() const { return m_temporary; }

    // Null removes the regular manipulator.
    void setRegular(ZuGsManipulator* manipulator);
    // Replaces any override manipulator.
    void setOverride(ZuGsManipulator* manipulator);
    void restoreOverride();

    // False when another living manipulator holds the key.
    bool registerHotKey(ZuGsManipulator* manipulator, int key);
    bool registerSpecialKey(ZuGsManipulator* manipulator, int key);
    // Drops the manipulator's keys and roles without telling it anything (it may be going away);
    // a manipulator that becomes current by this is activated.
    void deregister(const ZuGsManipulator* manipulator);

    ZuGsManipulator* hotKeyManipulator(int key) const;
    bool isHotKey(int key) const { return hotKeyManipulator(key) != nullptr; }
    // The manipulators that want to see the key although another one is current.
    QList<ZuGsManipulator*> specialKeyManipulators(int key) const;

    // Makes the key's manipulator temporary. Nothing happens when a temporary one is engaged
    // already or the key's manipulator is current anyway. True when it was engaged now.
    bool engageTemporary(int key);
    // Gives the events back to the override or regular manipulator. False without a temporary one.
    bool releaseTemporary();

private:
    template <typename Change>
    void change(Change&& apply);

    QPointer<ZuGsManipulator> m_regular;
    QPointer<ZuGsManipulator> m_override;
    QPointer<ZuGsManipulator> m_temporary;
    QMap<int, QPointer<ZuGsManipulator>> m_hotKeys;
    QMultiMap<int, QPointer<ZuGsManipulator>> m_specialKeys;
};
