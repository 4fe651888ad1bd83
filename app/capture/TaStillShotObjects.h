#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

class ZuGsObject;

// The editor's objects when a still was asked for. Whatever the operator puts on the picture
// while the still is on its way was put on a picture about to be replaced: it is carried onto the
// still as it is, neither burned into the camera's picture nor taken away with the live image.
// Identity is the object itself: one deleted meanwhile and another made at its address is new.
class TaStillShotObjects
{
public:
    void remember(const QList<ZuGsObject*>& objects);
    // Of the given objects, those that came after remember; none when nothing is remembered
    // (a still nobody asked for through the shot, a series). Forgets what was remembered.
    QList<ZuGsObject*> takeLate(const QList<ZuGsObject*>& objects);

private:
    bool m_remembered = false;
    QHash<const ZuGsObject*, QPointer<ZuGsObject>> m_atShot;
};
