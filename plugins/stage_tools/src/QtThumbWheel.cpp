/*
 * Turns mouse, wheel and key input into slider values and paints the wheel through two pixmaps. A
 * press only records the value under the mouse; moves and the release then add the change since
 * the last recorded one, through the functions of QtThumbWheelMath. Painting is layered: the
 * smooth cylinder is cached in one pixmap and rebuilt only when marked dirty, and each paint
 * copies it into the second, draws the ridges for the current value there and puts the result on
 * the widget.
 */
#include "QtThumbWheel.h"

#include "QtThumbWheelMath.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The shades of one line across the wheel at a place of the cylinder: the profile runs from 0.5
// at the ends to 1 in the middle.
struct Shades
{
    QColor bright;
    QColor dark;
    QColor body;
    QColor light;
};

Shades shadesAt(int h, int s, int v, int place, int extent)
{
    // The brightness factor is 0.5 at place 0 and 1 at half the extent. Only the light shade can
    // pass 255 (v 250 gives 300 in the middle), so only it is clamped.
    const double f = extent > 0 ? std::min(1.0, 0.5 + std::fabs(0.5 * std::sin(kPi * place / extent))) : 1.0;
    return {QColor::fromHsv(h, s, int(v * f)), QColor::fromHsv(h, s, int(v * 0.5 * f)),
            QColor::fromHsv(h, s, int(v * 0.75 * f)), QColor::fromHsv(h, s, std::clamp(int(v * 1.2 * f), 0, 255))};
}

} // namespace

class QtThumbWheelPrivate
{
public:
    explicit QtThumbWheelPrivate(QtThumbWheel* wheel) : owner(wheel), wheelPixmap(wheel->size()) {}

    // Draws the shaded cylinder without cogs into surfacePixmap, for the widget's size.
    void drawSurface();
    // A line across the wheel at the coordinate c along it, from a to b across.
    void lineAcross(QPainter& painter, int c, int a, int b) const;

    double transmissionRatio = 1.0;
    bool wrapsAround = false;
    int cogCount = 17;
    bool limitedDrag = true;
    bool mouseWheelRevert = false;
    bool dragging = false;
    // The mapped value at the last handled mouse position, not the slider's value; dragTo uses
    // only its difference from the next one.
    int lastDragValue = -1;
    QtThumbWheel* owner;
    QPixmap wheelPixmap;
    QPixmap surfacePixmap;
    bool surfaceDirty = true;
};

void QtThumbWheelPrivate::lineAcross(QPainter& painter, int c, int a, int b) const
{
    if (owner->orientation() == Qt::Horizontal)
        painter.drawLine(c, a, c, b);
    else
        painter.drawLine(a, c, b, c);
}

void QtThumbWheelPrivate::drawSurface()
{
    const QSize size = owner->size();
    wheelPixmap = QPixmap(size);
    // For an empty size both pixmaps are null, which paintEvent checks before it opens a painter.
    surfacePixmap = QPixmap(size);
    if (size.isEmpty())
        return;
    const QColor base = owner->palette().brush(owner->palette().currentColorGroup(), QPalette::Window).color();
    int h = 0;
    int s = 0;
    int v = 0;
    base.getHsv(&h, &s, &v);
    const QColor edge = QColor::fromHsv(h, s, 0);
    // The opaque widget paints every pixel: what the cylinder does not cover shows the window.
    surfacePixmap.fill(base);

    const bool horizontal = owner->orientation() == Qt::Horizontal;
    const QRect r = owner->contentsRect();
    const int t = (horizontal ? r.top() : r.left()) + 1;
    const int b = (horizontal ? r.bottom() : r.right()) - 1;
    const int extent = horizontal ? size.width() : size.height();
    QPainter painter(&surfacePixmap);
    for (int c = 0; c < extent; ++c) {
        const Shades shades = shadesAt(h, s, v, c, extent);
        painter.setPen(edge);
        // The order matters from here to the far edge: the dark line replaces the last bright one
        // at t + 3, and on a vertical wheel the far bright band replaces the last body line at b -
        // 3.
        lineAcross(painter, c, t, t);
        painter.setPen(shades.bright);
        lineAcross(painter, c, t + 1, t + 3);
        painter.setPen(shades.dark);
        lineAcross(painter, c, t + 3, t + 3);
        painter.setPen(shades.body);
        lineAcross(painter, c, t + 4, b - 3);
        painter.setPen(shades.bright);
        lineAcross(painter, c, horizontal ? b - 2 : b - 3, b - 1);
        painter.setPen(edge);
        lineAcross(painter, c, b, b);
    }
}

QtThumbWheel::QtThumbWheel(QWidget* parent) : QAbstractSlider(parent), d(std::make_unique<QtThumbWheelPrivate>(this))
{
    setOrientation(Qt::Horizontal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt no longer erases the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
}

QtThumbWheel::~QtThumbWheel() = default;

double QtThumbWheel::transmissionRatio() const
{
    return d->transmissionRatio;
}

void QtThumbWheel::setTransmissionRatio(double ratio)
{
    // No repaint, as the drawing does not depend on the ratio. With a ratio of 0 or less every
    // position maps to the minimum, so a drag begun then moves nothing.
    d->transmissionRatio = ratio;
}

bool QtThumbWheel::wrapsAround() const
{
    return d->wrapsAround;
}

void QtThumbWheel::setWrapsAround(bool wraps)
{
    // Only drags wrap; keys and the mouse wheel stop at the ends of the range.
    d->wrapsAround = wraps;
}

int QtThumbWheel::cogCount() const
{
    return d->cogCount;
}

void QtThumbWheel::setCogCount(int count)
{
    // paintEvent divides half a turn by this count, so it must stay positive.
    if (count > 0)
        d->cogCount = count;
    update();
}

bool QtThumbWheel::limitedDrag() const
{
    return d->limitedDrag;
}

void QtThumbWheel::setLimitedDrag(bool limited)
{
    d->limitedDrag = limited;
}

bool QtThumbWheel::mouseWheelRevert() const
{
    return d->mouseWheelRevert;
}

void QtThumbWheel::setMouseWheelRevert(bool revert)
{
    d->mouseWheelRevert = revert;
}

QSize QtThumbWheel::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(130, 20) : QSize(20, 130);
}

bool QtThumbWheel::event(QEvent* event)
{
    // The window colour is baked into the cached surface.
    if (event->type() == QEvent::PaletteChange)
        d->surfaceDirty = true;
    return QAbstractSlider::event(event);
}

int QtThumbWheel::valueFromPosition(const QPoint& position) const
{
    const QRect r = contentsRect();
    const bool horizontal = orientation() == Qt::Horizontal;
    QtThumbWheelMath::Axis axis;
    axis.lo = horizontal ? r.left() : r.top();
    axis.hi = horizontal ? r.right() : r.bottom();
    axis.min = minimum();
    axis.max = maximum();
    axis.ratio = d->transmissionRatio;
    axis.limitedDrag = d->limitedDrag;
    return QtThumbWheelMath::valueAt(axis, horizontal ? position.x() : position.y());
}

void QtThumbWheel::setValueWrapped(long long candidate)
{
    setValue(QtThumbWheelMath::wrapped(candidate, minimum(), maximum(), d->wrapsAround));
}

void QtThumbWheel::dragTo(const QPoint& position)
{
    const int mapped = valueFromPosition(position);
    // With contents 0 to 100, range 0 to 100 and ratio 1, a drag from 0 to 50 maps 0 to 25, so a
    // value of 40 becomes 65. The sum is formed in long long because it can leave the range of int
    // before it is clamped or wrapped.
    setValueWrapped((long long)value() + mapped - d->lastDragValue);
    // Stored even if the value was clamped, so turning back acts at once: 95 plus 10 stops at 100,
    // and 10 back gives 90.
    d->lastDragValue = mapped;
}

void QtThumbWheel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->dragging = true;
    d->lastDragValue = valueFromPosition(event->pos());
}

void QtThumbWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (d->dragging && hasTracking())
        dragTo(event->pos());
}

void QtThumbWheel::mouseReleaseEvent(QMouseEvent* event)
{
    // Without tracking the moves are skipped, and a drag reaches the value here in one step.
    dragTo(event->pos());
    d->dragging = false;
}

void QtThumbWheel::wheelEvent(QWheelEvent* event)
{
    int step = (event->modifiers() & Qt::ControlModifier) ? singleStep() : pageStep();
    if (d->mouseWheelRevert)
        step = -step;
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // A positive delta lowers the value unless reverted: step 10 and delta 120 turn 50 into 48.
    // The division truncates, so a step below 5 with delta 120 changes nothing.
    setValue(QtThumbWheelMath::afterWheel(value(), step, delta, minimum(), maximum()));
    event->accept();
}

void QtThumbWheel::keyPressEvent(QKeyEvent* event)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    case Qt::Key_Left:
        if (horizontal)
            triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        if (horizontal)
            triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        if (!horizontal)
            triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        if (!horizontal)
            triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    default:
        event->ignore();
        return;
    }
    // Arrow keys across the wheel's axis also end here: they change nothing but do not reach the
    // parent.
    event->accept();
}

void QtThumbWheel::resizeEvent(QResizeEvent* event)
{
    // The rebuild waits for the next paint, so several resizes in a row cost one.
    d->surfaceDirty = true;
    QAbstractSlider::resizeEvent(event);
}

void QtThumbWheel::paintEvent(QPaintEvent*)
{
    if (d->surfaceDirty) {
        d->drawSurface();
        d->surfaceDirty = false;
    }
    if (d->surfacePixmap.isNull() || d->wheelPixmap.size() != d->surfacePixmap.size())
        return;

    QPainter painter(&d->wheelPixmap);
    // Copying the whole surface also wipes the ridges of the previous paint.
    painter.drawPixmap(0, 0, d->surfacePixmap);

    const bool horizontal = orientation() == Qt::Horizontal;
    const QRect r = contentsRect();
    const int lo = horizontal ? r.left() : r.top();
    const int hi = horizontal ? r.right() : r.bottom();
    const int nearSide = horizontal ? r.top() : r.left();
    const int farSide = horizontal ? r.bottom() : r.right();
    const int extent = horizontal ? r.width() : r.height();
    const double cogAngle = kPi / d->cogCount;
    const double range = double(maximum()) - minimum();
    // The full range is one full turn. The ridges repeat every cogAngle, so only the remainder
    // counts: with 18 cogs (10 degrees each) and range 0 to 360, value 25 gives 5 degrees.
    const double phase = range > 0.0 ? std::fmod((double(value()) - minimum()) * 2.0 * kPi / range, cogAngle) : 0.0;
    const double half = (double(hi) - lo) / 2.0;

    const QColor base = palette().brush(palette().currentColorGroup(), QPalette::Window).color();
    int h = 0;
    int s = 0;
    int v = 0;
    base.getHsv(&h, &s, &v);
    const int t4 = nearSide + 4;
    const int t5 = nearSide + 5;
    const int e4 = farSide - 4;
    const int e5 = farSide - 5;
    // The cosine projection crowds the ridges towards the edges, as on a cylinder.
    for (int k = 0; k <= d->cogCount; ++k) {
        // The phase leaves a partial segment at each end, hence cogCount + 1 segments, the first
        // starting at lo and the last ending at hi. With 18 cogs, phase 5 degrees and half 100,
        // segment 1 covers offsets 0 to 3 and segment 9 covers 91 to 108.
        const int start = lo + (k == 0 ? 0 : int((1.0 - std::cos((k - 1) * cogAngle + phase)) * half));
        const int end = k == d->cogCount ? hi : lo + int((1.0 - std::cos(k * cogAngle + phase)) * half);
        // On a horizontal wheel a segment includes the start line of the next one, which then
        // paints its bright line over it.
        const int last = horizontal ? end : end - 1;
        for (int c = start; c <= last; ++c) {
            const Shades shades = shadesAt(h, s, v, c, extent);
            if (c == start) {
                painter.setPen(shades.bright);
                d->lineAcross(painter, c, t4, e4);
            } else if (c == start + 1) {
                painter.setPen(shades.dark);
                d->lineAcross(painter, c, t4, t5);
                painter.setPen(shades.light);
                d->lineAcross(painter, c, t5, e4);
            } else if (c >= end - 1) {
                // Lines between the two flanks are not drawn, so the smooth surface shows there.
                painter.setPen(shades.dark);
                d->lineAcross(painter, c, t4, e5);
                painter.setPen(shades.body);
                d->lineAcross(painter, c, e5, e4);
            }
        }
    }
    qDrawShadePanel(&painter, r, palette(), false, 1, nullptr);
    // The painter must let go of the pixmap before it is drawn onto the widget.
    painter.end();

    QPainter widgetPainter(this);
    widgetPainter.drawPixmap(0, 0, d->wheelPixmap);
}
