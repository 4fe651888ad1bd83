#pragma once

#include <QSlider>

// The slider of the camera pages and the tool panels. A left click beside the handle jumps to the
// clicked position instead of stepping a page; a double-click sets the middle of the range (under
// the three-point mapping the middle stands for the parameter's default); the mouse wheel is left
// to the parent, so that scrolling a panel never changes a value by accident.
//
// Without double-click handling (the XY scan's sliders) every left press beside the handle jumps,
// and a double-click reaches the slider as a second press.
class MySlider : public QSlider
{
public:
    explicit MySlider(QWidget* parent = nullptr);
    ~MySlider() override;

    void setDoubleClickHandling(bool enabled) { m_doubleClickHandling = enabled; }
    bool hasDoubleClickHandling() const { return m_doubleClickHandling; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The value a press at this point jumps to.
    int valueAt(const QPoint& position) const;

    bool m_doubleClicked = false;
    bool m_doubleClickHandling = true;
};
