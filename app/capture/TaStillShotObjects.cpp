/*
 * Keeps a QPointer under each object's address, so takeLate can tell a surviving object from a new
 * one at the same address.
 */
#include "TaStillShotObjects.h"

#include "ZuGsObject.h"

void TaStillShotObjects::remember(const QList<ZuGsObject*>& objects)
{
    m_atShot.clear();
    m_atShot.reserve(objects.size());
    for (ZuGsObject* object : objects)
        m_atShot.insert(object, object);
    // Set for an empty list too: then every object counts as late.
    m_remembered = true;
}

QList<ZuGsObject*> TaStillShotObjects::takeLate(const QList<ZuGsObject*>& objects)
{
    QList<ZuGsObject*> late;
    if (m_remembered) {
        for (ZuGsObject* object : objects) {
            const auto there = m_atShot.constFind(object);
            if (there == m_atShot.constEnd() || there.value().isNull())
                late << object;
        }
    }
    m_atShot.clear();
    m_remembered = false;
    return late;
}
