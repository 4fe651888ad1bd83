/*
 * Decides which manipulator is in charge from three role pointers and keeps the key registrations.
 * The setters and the temporary pair alter a role through change, which compares current() before
 * and after and notifies only on a difference. deregister goes its own way, because it must not
 * call the manipulator that leaves. The pointers are QPointers, so a destroyed manipulator reads
 * as null in roles and key maps.
 */
#include "ManipulatorRoles.h"

#include "ZuGsManipulator.h"

template <typename Change>
void ManipulatorRoles::change(Change&& apply)
{
    ZuGsManipulator* before = current();
    apply();
    ZuGsManipulator* after = current();
    if (before == after)
        return;
    // The role has been switched by now, so current() already returns the new manipulator while
    // the old one is being deactivated.
    if (before)
        before->deactivate();
    if (after)
        after->activate();
}

ZuGsManipulator* ManipulatorRoles::current() const
{
    if (m_temporary)
        return m_temporary;
    if (m_override)
        return m_override;
    return m_regular;
}

void ManipulatorRoles::setRegular(ZuGsManipulator* manipulator)
{
    change([&] { m_regular = manipulator; });
}

void ManipulatorRoles::setOverride(ZuGsManipulator* manipulator)
{
    change([&] { m_override = manipulator; });
}

void ManipulatorRoles::restoreOverride()
{
    change([&] { m_override = nullptr; });
}

bool ManipulatorRoles::registerHotKey(ZuGsManipulator* manipulator, int key)
{
    if (!manipulator)
        return false;
    ZuGsManipulator* holder = hotKeyManipulator(key);
    // A key whose holder was destroyed reads as free, and the insert below replaces the dead
    // entry. Registering the same manipulator again succeeds without a change.
    if (holder)
        return holder == manipulator;
    m_hotKeys.insert(key, manipulator);
    return true;
}

bool ManipulatorRoles::registerSpecialKey(ZuGsManipulator* manipulator, int key)
{
    if (!manipulator)
        return false;
    if (!specialKeyManipulators(key).contains(manipulator))
        m_specialKeys.insert(key, manipulator);
    return true;
}

void ManipulatorRoles::deregister(const ZuGsManipulator* manipulator)
{
    // Entries of destroyed manipulators are swept out along the way. erase returns the next
    // iterator, so the loop must not advance again after it.
    for (auto it = m_hotKeys.begin(); it != m_hotKeys.end();)
        it = (!it.value() || it.value() == manipulator) ? m_hotKeys.erase(it) : it + 1;
    for (auto it = m_specialKeys.begin(); it != m_specialKeys.end();)
        it = (!it.value() || it.value() == manipulator) ? m_specialKeys.erase(it) : it + 1;

    // Has to be read before the roles are cleared. If the override leaves while it is current, the
    // regular manipulator takes over and is activated below.
    const bool wasCurrent = current() == manipulator;
    if (m_temporary == manipulator)
        m_temporary = nullptr;
    if (m_override == manipulator)
        m_override = nullptr;
    if (m_regular == manipulator)
        m_regular = nullptr;
    if (wasCurrent && current())
        current()->activate();
}

ZuGsManipulator* ManipulatorRoles::hotKeyManipulator(int key) const
{
    return m_hotKeys.value(key);
}

QList<ZuGsManipulator*> ManipulatorRoles::specialKeyManipulators(int key) const
{
    QList<ZuGsManipulator*> manipulators;
    // Entries with equal keys lie next to each other in the map, so the walk ends at the first
    // other key.
    for (auto it = m_specialKeys.constFind(key); it != m_specialKeys.cend() && it.key() == key; ++it) {
        if (it.value())
            manipulators << it.value();
    }
    return manipulators;
}

bool ManipulatorRoles::engageTemporary(int key)
{
    ZuGsManipulator* manipulator = hotKeyManipulator(key);
    // A second hot key, or a repeat of the one being held, is refused while a temporary
    // manipulator is engaged.
    if (!manipulator || m_temporary || manipulator == current())
        return false;
    change([&] { m_temporary = manipulator; });
    return true;
}

bool ManipulatorRoles::releaseTemporary()
{
    if (!m_temporary)
        return false;
    change([&] { m_temporary = nullptr; });
    return true;
}
