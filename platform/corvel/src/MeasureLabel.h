#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The value label of a measurement object: its text in the object's colour on a dark box, drawn
// by the object itself at a fixed screen size whatever the zoom. No item of its own: thousands of
// objects with a child item that ignores the view's transformations would make every look-up in
// the scene slow.
class MeasureLabel
{
public:
    MeasureLabel();

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setColor(const QColor& color) { m_color = color; }

    // The label's rectangle in item coordinates at an anchor (its top left) for a view scale;
    // empty without text.
    QRectF rect(const QPointF& anchor, double viewScale) const;
    void paint(QPainter* painter, const QPointF& anchor, double viewScale) const;

private:
    QString m_text;
    QColor m_color = Qt::yellow;
    QFont m_font;
    QSizeF m_size; // in screen pixels
};
