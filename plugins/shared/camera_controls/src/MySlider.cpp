#include "MySlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

MySlider::MySlider(QWidget* parent)
    : QSlider(parent)
{
}

MySlider::~MySlider() = default;

int MySlider::valueAt(const QPoint& position) const
{
    const int span = maximum() - minimum();
    if (orientation() == Qt::Horizontal) {
        if (width() <= 0)
            return value();
        const int product = position.x() * span;
        return minimum() + qRound(float(product) / float(width()));
    }
    if (height() <= 0)
        return value();
    return minimum() + qRound(float(span * (height() - position.y())) / float(height()));
}

void MySlider::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool besideHandle = event->button() == Qt::LeftButton && !handle.contains(event->pos());
    if (m_doubleClickHandling && m_doubleClicked) {
        m_doubleClicked = false;
        // The press a double-click delivers after setting the middle: beside the handle the
        // slider's own handling would step a page toward the pointer and undo the middle.
        if (besideHandle) {
            event->accept();
            return;
        }
        QSlider::mousePressEvent(event);
        return;
    }
    if (besideHandle) {
        setValue(valueAt(event->pos()));
        event->accept();
        return;
    }
    QSlider::mousePressEvent(event);
}

void MySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_doubleClickHandling) {
        // A second press, as a plain slider would see it.
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_doubleClicked = true;
    setValue((maximum() + minimum()) / 2);
    event->accept();
    // Delivered as a press, which finds the mark, clears it and starts the slider's own handling.
    QWidget::mouseDoubleClickEvent(event);
}

void MySlider::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
