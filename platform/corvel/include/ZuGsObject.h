#pragma once

#include "CorvelExport.h"

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QMap>
#include <QPen>
#include <QPointer>
#include <QString>
#include <QVariant>

class QContextMenuEvent;
class QHoverEvent;
class QMouseEvent;
class ZuGsManipulator;

// A graphics object of the editor: an annotation, measurement or overlay that lives as a child of
// the editor item, in image pixel coordinates. Every item whose type() is above kObjectTypeBase is
// one; subclasses give their own type number, paint themselves and refine the hit tests.
//
// The manipulator that owns an object (null for objects without one, such as the grid) changes,
// describes and removes it; manipulators hand it mouse and hover events, mapped into its parent's
// coordinates, through the manip... operations.
//
// The editor keeps an index of where its objects reach (ZuGsEditor::getGsObjectsNear). An object
// tells it of its own moves, transformations and geometry changes (prepareGeometryChange here
// does); a subclass that moves, resizes or replaces one of its child parts (a label, a button)
// calls partsChanged, and so does whoever places a part of its own on an object.
//
// GUI thread only.
class CORVEL_EXPORT ZuGsObject : public QGraphicsObject
{
    Q_OBJECT

public:
    // Item types above this one are graphics objects (QGraphicsItem::UserType + 1024).
    static constexpr int kObjectTypeBase = QGraphicsItem::UserType + 1024;
    // Hit tolerance of a selection, in screen pixels.
    static constexpr int kDefaultSelSize = 8;

    // True for items that are graphics objects.
    static bool isGsObject(const QGraphicsItem* item) { return item && item->type() > kObjectTypeBase; }

    ZuGsObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);
    ~ZuGsObject() override;

    int type() const override;

    ZuGsManipulator* getManipulator() const;
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    virtual void setColor(const QColor& color);
    virtual QColor getColor() const;
    virtual void setPenStyle(Qt::PenStyle style, int width);
    virtual void setCurrent(bool current);
    virtual void setSelected(bool selected);
    virtual bool isCurrent() const;
    virtual bool isLocked() const;
    virtual void setLocked(bool locked);
    // An always hidden object stays hidden whatever shows the editor's objects.
    virtual void setAlwaysHidden(bool hidden);
    virtual QList<int> getSelectedNodes() const;
    // The calibration: image pixels per unit (ZuCalibData), 0 when uncalibrated, and the unit.
    virtual void setStep(double step, const QString& unit);
    // The text the object's label shows.
    virtual void setDisplayValue(const QString& value);
    // Paints the object and its visible children through the painter, in the object's
    // coordinates; used to burn objects into images.
    virtual void paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget);
    // Tells the object the editor's scale, so that pens and handles keep their screen size.
    virtual void adjustScale(double scale);
    virtual bool isPointOnObject(const QPointF& point, int& node, int tolerance) const;
    // True when the rectangle (in the object's own coordinates) holds the object's whole shape.
    virtual bool isRectContainsObject(const QRectF& rect) const;
    // Moves the object by delta (parent coordinates): the item's position. Subclasses that keep
    // geometry of their own call this and then follow.
    virtual void moveObjectBy(const QPointF& delta);
    virtual bool isMoving() const;
    virtual bool isReshaping() const;
    virtual bool isNodesChanged() const;
    virtual void selectNodes(const QPoint& point, const QSize& size);
    // Hands a mouse event (press, move, release or double click; positions in the object's
    // coordinates) to the manip... operation of its type. False when the object ignored it.
    bool manipMouseEvent(QMouseEvent* event);
    virtual void manipMousePressEvent(QMouseEvent* event);
    virtual void manipMouseMoveEvent(QMouseEvent* event);
    virtual void manipMouseReleaseEvent(QMouseEvent* event);
    virtual void manipContextMenuEvent(QContextMenuEvent* event);
    virtual void manipMouseDoubleClickEvent(QMouseEvent* event);
    virtual void manipHoverEnterEvent(QHoverEvent* event);
    virtual void manipHoverLeaveEvent(QHoverEvent* event);
    virtual void manipHoverMoveEvent(QHoverEvent* event);
    virtual void updateLabel();
    virtual void ensureLabelVisible();
    virtual bool isPointOnActiveButton(const QPointF& point) const;

    // A child part of the object moved, changed its size, came or went.
    void partsChanged();

    bool isSelectedObject() const { return m_selected; }
    bool isAlwaysHidden() const { return m_alwaysHidden; }
    double getStep() const { return m_step; }
    QString getStepUnit() const { return m_stepUnit; }
    QString getDisplayValue() const { return m_displayValue; }
    double getViewScale() const { return m_viewScale; }
    int getPenWidth() const { return m_penWidth; }
    // The pen to paint with: the highlight pen while current or selected, else the normal pen;
    // its width is kept in screen pixels through the view scale.
    QPen getPaintPen() const;

    // Values of parameters that the object keeps for a manipulator without kernel data; invalid
    // when unset.
    const QVariant& getObjectParam(unsigned id) const;
    void setObjectParam(unsigned id, const QVariant& value);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Hides QGraphicsItem's, so that every subclass that announces new bounds also tells the
    // editor's index.
    void prepareGeometryChange();

    QPen m_normalPen;
    QPen m_highlightPen;

private:
    // Tells the editor (or, for an object that is a part of another, the object it belongs to)
    // that where this object reaches changed.
    void reachChanged();

    QPointer<ZuGsManipulator> m_manipulator;
    QString m_name;
    QColor m_color = Qt::red;
    int m_penWidth = 1;
    bool m_current = false;
    bool m_selected = false;
    bool m_locked = false;
    bool m_alwaysHidden = false;
    double m_step = 0.0;
    QString m_stepUnit;
    QString m_displayValue;
    double m_viewScale = 1.0;
    QMap<unsigned, QVariant> m_params;
};
