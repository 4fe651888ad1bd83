#include "ZuGsObjectIndex.h"

#include "ZuGsObject.h"

#include <QGraphicsItem>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace {

// The finest cells are a little wider than a count mark or a short line; each level's cells are
// eight times as wide as the level's below.
constexpr double kFinestCell = 16.0;
constexpr int kLevelFactor = 8;
constexpr int kLevels = 7;
// Reaches are grown by this much (editor units) so that an object whose edge only touches the
// searched rectangle, or whose bounds are a line without width, is still offered.
constexpr double kMargin = 1.0;
// Beyond this (editor units) cell numbers would not fit an int at the finest level.
constexpr double kMaxCoordinate = 1e9;

constexpr int kUnplaced = -1;
constexpr int kLoose = -2;

double cellSize(int level)
{
    double size = kFinestCell;
    for (int i = 0; i < level; ++i)
        size *= kLevelFactor;
    return size;
}

int cellOf(double coordinate, double size)
{
    return int(std::floor(coordinate / size));
}

bool isWithinCells(const QRectF& rect)
{
    return qIsFinite(rect.left()) && qIsFinite(rect.right()) && qIsFinite(rect.top()) && qIsFinite(rect.bottom())
           && rect.left() > -kMaxCoordinate && rect.right() < kMaxCoordinate && rect.top() > -kMaxCoordinate
           && rect.bottom() < kMaxCoordinate;
}

// Closed rectangles meet: unlike QRectF::intersects, rectangles without width or height count.
bool meets(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The scale and rotation of the editor in the scene, without its position: what sizes the parts
// that keep their screen size, in the editor's coordinates.
QTransform linearPart(const QTransform& transform)
{
    return QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
}

// Everything of the object that the pointer's search tests, in the editor's coordinates: its
// bounds, and each direct child part's bounds as the scene places it.
QRectF reachOf(const QGraphicsItem* editor, const QGraphicsItem* object)
{
    QRectF reach = object->mapRectToParent(object->boundingRect());
    const QList<QGraphicsItem*> parts = object->childItems();
    for (const QGraphicsItem* part : parts) {
        QRectF area = part->boundingRect();
        if (part->flags() & QGraphicsItem::ItemIgnoresTransformations)
            area.translate(object->mapToScene(part->pos()));
        else
            area = part->mapRectToScene(area);
        const QRectF inEditor = editor->mapRectFromScene(area);
        reach = reach.isNull() ? inEditor : reach.united(inEditor);
    }
    return reach.normalized();
}

} // namespace

struct ZuGsObjectIndex::Entry
{
    const QGraphicsItem* item;
    // The order in which the editor received its children: the scene's stacking order among
    // children of equal z.
    quint64 order;
    QRectF reach;
    int level = kUnplaced;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool dirty = false;
    quint32 search = 0;
};

uint qHash(const ZuGsObjectIndex::Cell& cell, uint seed)
{
    return qHash((quint64(quint32(cell.x)) << 32) | quint32(cell.y), seed) ^ uint(cell.level);
}

ZuGsObjectIndex::ZuGsObjectIndex(const QGraphicsItem* editor) : m_editor(editor) {}

ZuGsObjectIndex::~ZuGsObjectIndex() = default;

void ZuGsObjectIndex::childAdded(const QGraphicsItem* child)
{
    if (!child)
        return;
    childRemoved(child);
    auto entry = std::make_unique<Entry>();
    entry->item = child;
    entry->order = m_nextOrder++;
    markDirty(entry.get());
    m_entries.emplace(child, std::move(entry));
}

void ZuGsObjectIndex::childRemoved(const QGraphicsItem* child)
{
    const auto found = m_entries.find(child);
    if (found == m_entries.end())
        return;
    unplace(found->second.get());
    m_entries.erase(found);
}

void ZuGsObjectIndex::reachChanged(const QGraphicsItem* child)
{
    const auto found = m_entries.find(child);
    if (found != m_entries.end())
        markDirty(found->second.get());
}

void ZuGsObjectIndex::markDirty(Entry* entry)
{
    if (entry->dirty)
        return;
    entry->dirty = true;
    m_dirty.append(entry->item);
}

void ZuGsObjectIndex::workInChanges()
{
    const QTransform scaling = linearPart(m_editor->sceneTransform());
    if (scaling != m_measuredAt) {
        m_measuredAt = scaling;
        for (auto& entry : m_entries)
            markDirty(entry.second.get());
    }
    const QVector<const QGraphicsItem*> dirty = std::move(m_dirty);
    m_dirty.clear();
    for (const QGraphicsItem* item : dirty) {
        const auto found = m_entries.find(item);
        if (found == m_entries.end() || !found->second->dirty)
            continue;
        Entry* entry = found->second.get();
        entry->dirty = false;
        unplace(entry);
        place(entry);
    }
}

template <typename Visit>
void ZuGsObjectIndex::forEachCell(const Entry& entry, Visit visit)
{
    for (int x = entry.x0; x <= entry.x1; ++x) {
        for (int y = entry.y0; y <= entry.y1; ++y)
            visit(Cell{entry.level, x, y});
    }
}

void ZuGsObjectIndex::place(Entry* entry)
{
    entry->level = kUnplaced;
    if (!ZuGsObject::isGsObject(entry->item))
        return; // the rubber band, a loupe: never an answer
    entry->reach = reachOf(m_editor, entry->item).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const double extent = qMax(entry->reach.width(), entry->reach.height());
    int level = 0;
    while (level < kLevels && !(extent <= cellSize(level)))
        ++level;
    if (level == kLevels || !isWithinCells(entry->reach)) {
        entry->level = kLoose;
        m_loose.append(entry);
        return;
    }
    const double size = cellSize(level);
    entry->level = level;
    entry->x0 = cellOf(entry->reach.left(), size);
    entry->x1 = cellOf(entry->reach.right(), size);
    entry->y0 = cellOf(entry->reach.top(), size);
    entry->y1 = cellOf(entry->reach.bottom(), size);
    forEachCell(*entry, [this, entry](const Cell& cell) { m_cells[cell].append(entry); });
}

void ZuGsObjectIndex::unplace(Entry* entry)
{
    if (entry->level == kLoose) {
        m_loose.removeOne(entry);
    } else if (entry->level >= 0) {
        forEachCell(*entry, [this, entry](const Cell& cell) {
            const auto found = m_cells.find(cell);
            if (found == m_cells.end())
                return;
            found->removeOne(entry);
            if (found->isEmpty())
                m_cells.erase(found);
        });
    }
    entry->level = kUnplaced;
}

bool ZuGsObjectIndex::isAbove(const Entry* a, const Entry* b)
{
    // The scene's order of siblings: those that stack behind their parent lie below the others,
    // then the higher z value, then the later child.
    const bool aBehind = a->item->flags() & QGraphicsItem::ItemStacksBehindParent;
    const bool bBehind = b->item->flags() & QGraphicsItem::ItemStacksBehindParent;
    if (aBehind != bBehind)
        return bBehind;
    if (a->item->zValue() != b->item->zValue())
        return a->item->zValue() > b->item->zValue();
    return a->order > b->order;
}

QList<ZuGsObject*> ZuGsObjectIndex::objectsNear(const QRectF& rect)
{
    workInChanges();
    if (++m_search == 0) {
        for (auto& entry : m_entries)
            entry.second->search = 0;
        m_search = 1;
    }
    const QRectF area = rect.normalized();
    QVector<Entry*> found;
    auto take = [this, &found, &area](Entry* entry) {
        if (entry->search == m_search)
            return;
        entry->search = m_search;
        if (meets(entry->reach, area))
            found.append(entry);
    };
    for (Entry* entry : qAsConst(m_loose))
        take(entry);
    if (isWithinCells(area)) {
        for (int level = 0; level < kLevels; ++level) {
            const double size = cellSize(level);
            const int x0 = cellOf(area.left(), size);
            const int x1 = cellOf(area.right(), size);
            const int y0 = cellOf(area.top(), size);
            const int y1 = cellOf(area.bottom(), size);
            // A search wider than the objects are many: walk the cells that exist instead.
            if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(m_cells.size())) {
                for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
                    if (it.key().level == level)
                        std::for_each(it->begin(), it->end(), take);
                }
                continue;
            }
            for (int x = x0; x <= x1; ++x) {
                for (int y = y0; y <= y1; ++y) {
                    const auto cell = m_cells.constFind(Cell{level, x, y});
                    if (cell != m_cells.cend())
                        std::for_each(cell->begin(), cell->end(), take);
                }
            }
        }
    } else {
        for (auto& entry : m_entries) {
            if (entry.second->level >= 0)
                take(entry.second.get());
        }
    }
    std::sort(found.begin(), found.end(), &ZuGsObjectIndex::isAbove);
    QList<ZuGsObject*> objects;
    objects.reserve(found.size());
    for (Entry* entry : qAsConst(found))
        objects << static_cast<ZuGsObject*>(const_cast<QGraphicsItem*>(entry->item));
    return objects;
}
