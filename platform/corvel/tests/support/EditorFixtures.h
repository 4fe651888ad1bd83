#pragma once

#include "ZuGsManipulator.h"
#include "ZuGsObject.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>

// Graphics objects and manipulators as the tools build them, small enough to check by pixels and
// by the calls they receive.

// A filled rectangle of its own item type, in item coordinates (0, 0) to size.
class RectObject : public ZuGsObject
{
public:
    RectObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, int itemType, const QSizeF& size,
               const QColor& color)
        : ZuGsObject(manipulator, parent, QStringLiteral("rect")), m_type(itemType), m_size(size)
    {
        setColor(color);
    }

    int type() const override { return m_type; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(boundingRect(), getColor());
    }

private:
    int m_type;
    QSizeF m_size;
};

// A horizontal line from (0, 0) to (length, 0), drawn with the object's pen.
class LineObject : public ZuGsObject
{
public:
    LineObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, int itemType, double length,
               const QColor& color, int penWidth)
        : ZuGsObject(manipulator, parent, QStringLiteral("line")), m_type(itemType), m_length(length)
    {
        setColor(color);
        setPenStyle(Qt::SolidLine, penWidth);
    }

    int type() const override { return m_type; }
    QRectF boundingRect() const override
    {
        const double half = getPenWidth();
        return QRectF(-half, -half, m_length + 2 * half, 2 * half);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QPen pen = getPaintPen();
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        painter->drawLine(QPointF(0, 0), QPointF(m_length, 0));
    }

private:
    int m_type;
    double m_length;
};

// Writes every call the editor makes into a shared log as "<name>:<call>", accepts the events
// it is told to, and removes objects as the base does while noting it.
class RecordingManipulator : public ZuGsManipulator
{
public:
    RecordingManipulator(const QString& name, QStringList& log, int hotKey = 0)
        : ZuGsManipulator(nullptr, nullptr), m_name(name), m_log(log), m_hotKey(hotKey)
    {
    }

    bool acceptEvents = true;

    int getGsObjectType() override { return 0; }
    void activate() override { note(QStringLiteral("activate")); }
    void deactivate() override { note(QStringLiteral("deactivate")); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { answer(event, QStringLiteral("press")); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override { answer(event, QStringLiteral("release")); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override { answer(event, QStringLiteral("move")); }
    void keyPressEvent(QKeyEvent* event) override { answer(event, QStringLiteral("key %1").arg(event->key())); }
    void wheelEvent(QGraphicsSceneWheelEvent* event) override { answer(event, QStringLiteral("wheel")); }
    void removeGsObject(ZuGsObject* object, bool withUndo) override
    {
        note(QStringLiteral("remove ") + object->getName());
        ZuGsManipulator::removeGsObject(object, withUndo);
    }
    int getHotKey() override { return m_hotKey; }

private:
    void note(const QString& call) { m_log << m_name + QLatin1Char(':') + call; }
    void answer(QEvent* event, const QString& call)
    {
        note(call);
        event->setAccepted(acceptEvents);
    }

    QString m_name;
    QStringList& m_log;
    int m_hotKey;
};
