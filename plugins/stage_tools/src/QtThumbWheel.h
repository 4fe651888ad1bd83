#pragma once

#include <QAbstractSlider>
#include <memory>

class QtThumbWheelPrivate;

// A slider drawn as a knurled wheel seen from the side: a shaded cylinder whose ridges turn with
// the value. Dragging works by differences: the value follows the change of the value under the
// mouse, so grabbing the wheel anywhere never makes it jump. With the transmission ratio 1 a
// drag across the whole width is half a turn and half the range.
//
// The value, range, steps, tracking and valueChanged are those of QAbstractSlider; the wheel adds
// the position mapping, optional wrapping, its own key and mouse-wheel handling and its drawing.
class QtThumbWheel : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(double transmissionRatio READ transmissionRatio WRITE setTransmissionRatio)
    Q_PROPERTY(bool wrapsAround READ wrapsAround WRITE setWrapsAround)
    Q_PROPERTY(int cogCount READ cogCount WRITE setCogCount)
    Q_PROPERTY(bool limitedDrag READ limitedDrag WRITE setLimitedDrag)
    Q_PROPERTY(bool mouseWheelRevert READ mouseWheelRevert WRITE setMouseWheelRevert)

public:
    explicit QtThumbWheel(QWidget* parent = nullptr);
    ~QtThumbWheel() override;

    double transmissionRatio() const;
    virtual void setTransmissionRatio(double ratio);
    bool wrapsAround() const;
    void setWrapsAround(bool wraps);
    int cogCount() const;
    // Counts of 0 or less are ignored; the wheel is repainted either way.
    void setCogCount(int count);
    // True: positions beyond the edges map to the ends of the visible half turn.
    bool limitedDrag() const;
    void setLimitedDrag(bool limited);
    bool mouseWheelRevert() const;
    void setMouseWheelRevert(bool revert);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int valueFromPosition(const QPoint& position) const;
    void setValueWrapped(long long candidate);
    void dragTo(const QPoint& position);

    std::unique_ptr<QtThumbWheelPrivate> d;
};
