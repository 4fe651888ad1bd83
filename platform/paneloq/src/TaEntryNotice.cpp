#include "TaEntryNotice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include <array>

namespace {

constexpr int kNoticeMinWidth = 140;
constexpr int kNoticeSideWidth = 240;
// How often a notice beside the field moves on past the controls it would cover.
constexpr int kMaxSideShifts = 4;
constexpr int kNoticeGap = 2;

// The widgets an operator clicks or types into, and those he reads: a caption, a read-out, an
// LED, another notice.
bool isControlOrText(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget)
        || qobject_cast<const QTabBar*>(widget) || qobject_cast<const QLabel*>(widget);
}

// The part of the widget its ancestors leave to be seen, in the window's coordinates.
QRect shownRect(const QWidget* widget, const QWidget* window)
{
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        rect &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return rect;
}

// The column of tools the field stands in (a dock of the main window), in the window's
// coordinates; empty when it stands in none.
QRect columnOf(const QWidget* field, const QWidget* window)
{
    for (const QWidget* parent = field->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (qobject_cast<const QDockWidget*>(parent))
            return shownRect(parent, window);
    }
    return QRect();
}

} // namespace

TaEntryNotice::TaEntryNotice(QAbstractSpinBox* field) : QLabel(field->window()), m_field(field)
{
    setObjectName(QStringLiteral("theEntryNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Readable over any panel in every theme, as the program's other notices.
    setStyleSheet(QStringLiteral("QLabel#theEntryNotice { background-color: rgba(0, 0, 0, 210); color: white; "
                                 "padding: 4px; border-radius: 3px; }"));
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TaEntryNotice::clear);
    field->installEventFilter(this);
}

void TaEntryNotice::showText(const QString& text)
{
    // The panel may have been adopted by another window since the notice was made.
    if (parentWidget() != m_field->window())
        setParent(m_field->window());
    // A window resized moves its panels, and so the field, without moving the field in its panel.
    parentWidget()->installEventFilter(this);
    for (TaEntryNotice* other : parentWidget()->findChildren<TaEntryNotice*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->clear();
    }
    setText(text);
    place();
    show();
    raise();
    m_timer.start(kShownMs);
}

void TaEntryNotice::clear()
{
    m_timer.stop();
    hide();
    QLabel::clear();
}

bool TaEntryNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (isHidden())
        return false;
    if (watched == m_field && event->type() == QEvent::Hide)
        clear();
    else if (event->type() == QEvent::Resize || (watched == m_field && event->type() == QEvent::Move))
        place();
    return false;
}

// Under the field, above it, left or right of it: the first of these places inside the window
// that covers no control, caption or read-out; where each covers one, the place that covers least.
// Beside the field the notice may be wider (and so lower): it lies over the room beside the
// panel, out of the field's column of tools whichever way the language writes, and moves on
// sideways past what it would cover there (the strip that folds the tool column, say).
void TaEntryNotice::place()
{
    ensurePolished();
    const QWidget* window = parentWidget();
    const QRect field = shownRect(m_field, window);
    const QRect column = columnOf(m_field, window);
    const auto sized = [this, window](int width) {
        width = qMin(width, window->width());
        return QSize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    };
    const auto inWindow = [window](const QRect& rect) {
        return QRect(qBound(0, rect.x(), qMax(0, window->width() - rect.width())),
                     qBound(0, rect.y(), qMax(0, window->height() - rect.height())), rect.width(), rect.height());
    };
    const QSize under = sized(qMax(m_field->width(), kNoticeMinWidth));
    const QSize beside = sized(qMax(m_field->width(), kNoticeSideWidth));
    struct Place
    {
        QRect rect;
        int sideways; // -1 on to the left, 1 on to the right, 0 stays
    };
    const std::array<Place, 4> places = {{
        {QRect(QPoint(field.left(), field.bottom() + 1 + kNoticeGap), under), 0},
        {QRect(QPoint(field.left(), field.top() - under.height() - kNoticeGap), under), 0},
        {QRect(QPoint(field.left() - beside.width() - kNoticeGap, field.top()), beside), -1},
        {QRect(QPoint(field.right() + 1 + kNoticeGap, field.top()), beside), 1},
    }};
    QRect best;
    qint64 leastCovered = -1;
    for (const Place& place : places) {
        const QRect avoided = place.sideways != 0 ? column : QRect();
        QRect rect = inWindow(place.rect);
        QRect covering;
        qint64 covered = coveredArea(rect, avoided, &covering);
        for (int shift = 0; covered > 0 && place.sideways != 0 && shift < kMaxSideShifts; ++shift) {
            QRect moved = rect;
            moved.moveLeft(place.sideways < 0 ? covering.left() - rect.width() - kNoticeGap
                                              : covering.right() + 1 + kNoticeGap);
            moved = inWindow(moved);
            if (moved == rect)
                break;
            rect = moved;
            covered = coveredArea(rect, avoided, &covering);
        }
        if (leastCovered < 0 || covered < leastCovered) {
            best = rect;
            leastCovered = covered;
        }
        if (covered == 0)
            break;
    }
    setGeometry(best);
}

qint64 TaEntryNotice::coveredArea(const QRect& rect, const QRect& avoided, QRect* covering) const
{
    const QWidget* window = parentWidget();
    qint64 covered = 0;
    QRect controls;
    const auto cover = [&rect, &covered, &controls](const QRect& shown) {
        const QRect overlap = rect & shown;
        if (overlap.isEmpty())
            return;
        covered += qint64(overlap.width()) * overlap.height();
        controls |= shown;
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget != this && widget->isVisible() && isControlOrText(widget))
            cover(shownRect(widget, window));
    }
    if (!avoided.isEmpty())
        cover(avoided);
    if (covering)
        *covering = controls;
    return covered;
}
