#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QTransform>
#include <QVector>
#include <memory>
#include <unordered_map>

class QGraphicsItem;
class ZuGsObject;

// Where the graphics objects among the editor's children reach, kept beside the scene so that
// finding the objects near a point costs what lies near it, not what the editor holds. The
// scene's own index cannot answer this: every object is a child of the one editor item, and the
// scene walks all children of an item that a search meets.
//
// An object's reach is a rectangle in the editor's coordinates that holds its bounds and those of
// its direct child parts (labels, buttons; a part that keeps its screen size is taken at the size
// it has at the editor's current scale). Reaches sit in levels of square cells, each eight times
// as wide as the one below: an object goes to the finest level whose cells are at least as wide
// as its reach, so it lies in at most four cells, and a small search looks at a few cells a level.
// Reaches too large or too far out for the cells are kept apart and offered to every search.
//
// The index learns of changes by notices (a child came or went, an object's reach changed) and
// works them in at the next search, so a drag or a batch of new objects costs one measurement per
// object changed; a change of the editor's scale or rotation (which resizes the parts that keep
// their screen size) renews every reach at the next search. GUI thread only.
class ZuGsObjectIndex
{
public:
    explicit ZuGsObjectIndex(const QGraphicsItem* editor);
    ~ZuGsObjectIndex();
    ZuGsObjectIndex(const ZuGsObjectIndex&) = delete;
    ZuGsObjectIndex& operator=(const ZuGsObjectIndex&) = delete;

    // The editor's notices. A child may still be under construction when it is added: it is
    // only measured at the next search.
    void childAdded(const QGraphicsItem* child);
    void childRemoved(const QGraphicsItem* child);
    void reachChanged(const QGraphicsItem* child);

    // The visible or hidden graphics objects whose reach meets the rectangle (editor
    // coordinates), in the scene's stacking order, topmost first.
    QList<ZuGsObject*> objectsNear(const QRectF& rect);

private:
    struct Entry;
    struct Cell
    {
        int level;
        int x;
        int y;
        bool operator==(const Cell& other) const { return level == other.level && x == other.x && y == other.y; }
    };
    friend uint qHash(const Cell& cell, uint seed);

    void markDirty(Entry* entry);
    void workInChanges();
    void place(Entry* entry);
    void unplace(Entry* entry);
    template <typename Visit>
    void forEachCell(const Entry& entry, Visit visit);
    static bool isAbove(const Entry* a, const Entry* b);

    const QGraphicsItem* m_editor;
    std::unordered_map<const QGraphicsItem*, std::unique_ptr<Entry>> m_entries;
    QHash<Cell, QVector<Entry*>> m_cells;
    QVector<Entry*> m_loose;
    // Items whose reach must be measured again; an item that went meanwhile is passed over.
    QVector<const QGraphicsItem*> m_dirty;
    // The editor's scale and rotation when the reaches were measured.
    QTransform m_measuredAt;
    quint64 m_nextOrder = 0;
    quint32 m_search = 0;
};
