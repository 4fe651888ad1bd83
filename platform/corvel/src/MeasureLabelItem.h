#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The value label of a measurement object: its text in the object's colour on a dark box, at a
// fixed screen size whatever the zoom (it ignores the view's transformations). Hidden while the
// text is empty.
class MeasureLabelItem : public QGraphicsItem
{
public:
    explicit MeasureLabelItem(QGraphicsItem* parent);

    void setText(const QString& text);
    void setColor(const QColor& color);
    QString text() const { return m_text; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_text;
    QColor m_color = Qt::yellow;
    QFont m_font;
    QRectF m_rect;
};
