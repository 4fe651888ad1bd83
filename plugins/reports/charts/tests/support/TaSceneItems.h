#pragma once

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QList>

// The scene's items of one kind in the order they were added (top-level and grouped alike).
template <typename Item>
QList<Item*> itemsOf(const QGraphicsScene& scene)
{
    QList<Item*> result;
    const QList<QGraphicsItem*> all = scene.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (Item* typed = qgraphicsitem_cast<Item*>(item))
            result.append(typed);
    }
    return result;
}

// Lines drawn with a pen of that colour.
inline QList<QGraphicsLineItem*> linesIn(const QGraphicsScene& scene, const QColor& color)
{
    QList<QGraphicsLineItem*> result;
    for (QGraphicsLineItem* line : itemsOf<QGraphicsLineItem>(scene)) {
        if (line->pen().color() == color)
            result.append(line);
    }
    return result;
}

// The text items showing exactly that text.
inline QList<QGraphicsTextItem*> textsOf(const QGraphicsScene& scene, const QString& text)
{
    QList<QGraphicsTextItem*> result;
    for (QGraphicsTextItem* item : itemsOf<QGraphicsTextItem>(scene)) {
        if (item->toPlainText() == text)
            result.append(item);
    }
    return result;
}

inline QStringList textsIn(const QGraphicsScene& scene)
{
    QStringList result;
    for (QGraphicsTextItem* item : itemsOf<QGraphicsTextItem>(scene))
        result.append(item->toPlainText());
    return result;
}

// The centre of a text item in scene coordinates.
inline QPointF centreOf(const QGraphicsTextItem* item)
{
    return item->sceneBoundingRect().center();
}
