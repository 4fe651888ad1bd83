#include "TaDeviceEntry.h"

#include "SpinBoxBehaviour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextEdit>

#include <array>
#include <utility>

namespace {

constexpr int kNoticeMinWidth = 140;
constexpr int kNoticeSideWidth = 240;
// How often a notice beside the field moves on past the controls it would cover.
constexpr int kMaxSideShifts = 4;
constexpr int kNoticeGap = 2;
// A longer entry is quoted by its beginning: the message stays a few lines under a narrow field.
constexpr int kQuotedChars = 24;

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

// A digit's value: the locale's own digits and 0 to 9 alike; -1 for anything else.
int digitValue(QChar c, const QLocale& locale)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    const int fromZero = int(c.unicode()) - int(locale.zeroDigit().unicode());
    return fromZero >= 0 && fromZero <= 9 ? fromZero : -1;
}

bool isSign(QChar c, const QLocale& locale)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+') || c == locale.negativeSign() || c == locale.positiveSign();
}

QString quoted(const QString& entry)
{
    return entry.size() <= kQuotedChars ? entry : entry.left(kQuotedChars - 1) + QChar(0x2026);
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

// Tells the entry what the operator does with the mouse in the field, and when the program takes
// the field away from him.
class TaDeviceEntry::Watcher : public QObject
{
public:
    explicit Watcher(TaDeviceEntry& entry) : m_entry(entry) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_entry.m_edit) {
            if (event->type() == QEvent::MouseButtonPress)
                m_entry.mousePressed(static_cast<QMouseEvent*>(event)->button());
            else if (event->type() == QEvent::MouseButtonRelease) {
                if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                    return m_entry.middleReleased();
                m_entry.mouseReleased();
            }
            return false;
        }
        if (event->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            m_entry.inputMethodCommits();
        else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::Hide)
            m_entry.dropKeptEntry();
        return false;
    }

private:
    TaDeviceEntry& m_entry;
};

TaDeviceEntry::TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit, FormatOf format, ValueSetter showValue,
                             Announce announce)
    : m_field(field)
    , m_edit(edit)
    , m_format(std::move(format))
    , m_showValue(std::move(showValue))
    , m_announce(std::move(announce))
    , m_watcher(std::make_unique<Watcher>(*this))
{
    QObject::connect(m_edit, &QLineEdit::textEdited, m_field, [this] { change(value()); });
    m_edit->installEventFilter(m_watcher.get());
    m_field->installEventFilter(m_watcher.get());
}

// The notice lives in the window, not in the field: it goes with the field.
TaDeviceEntry::~TaDeviceEntry()
{
    delete m_notice.data();
}

void TaDeviceEntry::setOn(bool on)
{
    m_on = on;
    m_entered = m_entered && on;
    m_fresh = m_fresh && on;
    // A device gets the number once it is whole, not each digit on the way to it.
    m_field->setKeyboardTracking(!on);
    if (on && !m_notice) {
        m_notice = new TaEntryNotice(m_field);
        QObject::connect(m_edit, &QLineEdit::textEdited, m_notice.data(), &TaEntryNotice::clear);
    }
}

std::optional<double> TaDeviceEntry::numberOf(const QString& number, const QLocale& locale, int decimals)
{
    int at = 0;
    QString plain; // the number in the C locale's form
    if (at < number.size() && isSign(number.at(at), locale)) {
        if (number.at(at) == QLatin1Char('-') || number.at(at) == locale.negativeSign())
            plain += QLatin1Char('-');
        ++at;
    }
    int digits = 0;
    for (int value; at < number.size() && (value = digitValue(number.at(at), locale)) >= 0; ++at, ++digits)
        plain += QChar('0' + value);
    QString fraction;
    if (at < number.size() && number.at(at) == locale.decimalPoint()) {
        ++at;
        for (int value; at < number.size() && (value = digitValue(number.at(at), locale)) >= 0; ++at, ++digits)
            fraction += QChar('0' + value);
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (at != number.size() || digits == 0 || fraction.size() > decimals)
        return std::nullopt;
    if (!fraction.isEmpty())
        plain += QLatin1Char('.') + fraction;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString TaDeviceEntry::numberPart(const QString& text, const QString& prefix, const QString& suffix)
{
    QString number = text;
    if (!prefix.isEmpty() && number.startsWith(prefix))
        number.remove(0, prefix.size());
    if (!suffix.isEmpty() && number.endsWith(suffix))
        number.chop(suffix.size());
    return number.trimmed();
}

QValidator::State TaDeviceEntry::validate(const QString& text) const
{
    return valueOf(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

std::optional<double> TaDeviceEntry::valueOf(const QString& text) const
{
    const TaFieldFormat format = m_format();
    const std::optional<double> number = numberOf(numberPart(text, format.prefix, format.suffix), format.locale, format.decimals);
    if (!number || *number < format.minimum || *number > format.maximum)
        return std::nullopt;
    return number;
}

bool TaDeviceEntry::isAcceptable() const
{
    return valueOf(m_field->text()).has_value();
}

bool TaDeviceEntry::enter(const QFocusEvent* event)
{
    if (!m_on)
        return false;
    if (SpinBoxBehaviour::operatorStaysIn(event->reason()))
        return m_entered;
    // An entry kept through a change of window goes on when the operator comes back to it.
    const bool goesOn = m_entered;
    if (!m_entered)
        begin();
    m_enteringPress = event->reason() == Qt::MouseFocusReason;
    return goesOn;
}

void TaDeviceEntry::begin()
{
    m_entered = true;
    m_fresh = true;
}

void TaDeviceEntry::replaceShownNumber()
{
    if (!m_fresh)
        return;
    m_fresh = false;
    m_field->selectAll();
}

void TaDeviceEntry::mousePressed(Qt::MouseButton button)
{
    if (!m_on)
        return;
    const bool entering = std::exchange(m_enteringPress, false);
    // After Return the field keeps the focus and follows the device again: a click into it enters
    // it anew, wherever it leaves the cursor. A later click places the cursor where he wants it.
    if (!m_entered)
        begin();
    else if (!entering && button == Qt::LeftButton)
        m_fresh = false;
    // The field's context menu pastes or deletes over the number, not into it.
    if (button == Qt::RightButton && m_fresh)
        m_field->selectAll();
}

// The middle button pastes the selection of the X11 clipboard where it was pressed; the line edit
// drops its selection first. Into a fresh entry it pastes over the number instead.
bool TaDeviceEntry::middleReleased()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_on || !m_entered || !m_fresh || !clipboard->supportsSelection() || m_edit->isReadOnly())
        return false;
    replaceShownNumber();
    m_edit->insert(clipboard->text(QClipboard::Selection));
    return true;
}

void TaDeviceEntry::inputMethodCommits()
{
    if (m_on && m_entered)
        replaceShownNumber();
}

// The click that entered the field shows what the first change does: it selects the number, as
// entering with Tab does. A part the operator selected by dragging is his to replace.
void TaDeviceEntry::mouseReleased()
{
    if (!m_on || !m_entered || !m_fresh)
        return;
    const TaFieldFormat format = m_format();
    if (!m_edit->hasSelectedText())
        m_field->selectAll();
    else if (m_edit->selectionStart() > format.prefix.size()
             || m_edit->selectionEnd() < m_edit->text().size() - format.suffix.size())
        m_fresh = false;
}

void TaDeviceEntry::keyPress(QKeyEvent* event, const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    m_enteringPress = false;
    const int key = event->key();
    const bool confirms = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool movesCursor = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    const bool steps = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    const bool edits = (!event->text().isEmpty() && event->text().at(0).isPrint()) || key == Qt::Key_Backspace
        || key == Qt::Key_Delete || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    // Any other key (a modifier alone, Escape) leaves the field as it is.
    if (!confirms && !movesCursor && !steps && !edits) {
        plain();
        return;
    }
    // A key in a field that kept the focus after the last entry begins the next one.
    if (!m_entered)
        begin();
    if (!confirms) {
        // A cursor the operator moves himself edits the number shown; a key that changes a fresh
        // entry (a digit, a sign, Backspace, a paste) replaces it. A step starts from it.
        if (movesCursor)
            m_fresh = false;
        else if (edits)
            replaceShownNumber();
        plain();
        return;
    }
    // Nothing typed, and the device moved meanwhile: the number shown is no longer where it is.
    if (!m_changed && m_heldValue) {
        endWithoutTaking(plain);
        return;
    }
    if (!isAcceptable()) {
        refuse();
        m_field->selectAll();
        // Taken here: neither a dialog's default button nor a window's shortcut acts on it.
        event->accept();
        return;
    }
    take(plain);
}

void TaDeviceEntry::leave(QFocusEvent* event, const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    m_enteringPress = false;
    // The spin box would take or drop the entry half typed: before a menu's paste completes it,
    // or while a box of the program or another window has the focus, which confirms nothing.
    if (SpinBoxBehaviour::operatorStaysIn(event->reason()))
        return;
    // The program disabling or hiding the field moves the focus on: the operator confirmed nothing.
    if (!m_field->isEnabled() || !m_field->isVisible()) {
        endWithoutTaking(plain);
        return;
    }
    if (m_changed && isAcceptable()) {
        take(plain);
        return;
    }
    if (m_changed)
        refuse();
    endWithoutTaking(plain);
}

void TaDeviceEntry::dropKeptEntry()
{
    if (!m_on || !m_entered || m_field->hasFocus() || (m_field->isEnabled() && m_field->isVisible()))
        return;
    const std::optional<double> shown = m_heldValue ? m_heldValue : valueBeforeEntry();
    m_changed = false;
    m_entered = false;
    m_fresh = false;
    m_heldValue.reset();
    if (shown) {
        const QSignalBlocker blocker(m_field);
        m_showValue(*shown);
    }
}

// Without keyboard tracking the spin box emits a value only when it differs from the one it held
// before. When no number has left the field during the entry and the device reported meanwhile,
// the device stands elsewhere: the number confirmed goes out even when it equals the old one.
void TaDeviceEntry::take(const std::function<void()>& plain)
{
    const QVariant before = value();
    const bool deviceMoved = m_heldValue && before == m_valueAtStart;
    m_changed = false;
    m_entered = false;
    m_fresh = false;
    m_heldValue.reset();
    plain();
    if (deviceMoved && value() == before)
        m_announce();
}

// The field shows where the device is: its report held meanwhile, else the value before the entry
// (the spin box's own handling may have read an entry of the range into its value).
void TaDeviceEntry::endWithoutTaking(const std::function<void()>& plain)
{
    // The spin box would emit editingFinished, which a position field sends as a new target.
    const QSignalBlocker blocker(m_field);
    const std::optional<double> shown = m_heldValue ? m_heldValue : valueBeforeEntry();
    plain();
    m_changed = false;
    m_entered = false;
    m_fresh = false;
    m_heldValue.reset();
    if (shown)
        m_showValue(*shown);
}

std::optional<double> TaDeviceEntry::valueBeforeEntry() const
{
    bool ok = false;
    const double before = m_valueAtStart.toDouble(&ok);
    return m_changed && ok ? std::optional<double>(before) : std::nullopt;
}

void TaDeviceEntry::step(const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    if (!m_entered)
        begin();
    // The spin box would step from the value before the entry and so drop it without a word.
    if (m_changed && !isAcceptable()) {
        refuse();
        return;
    }
    const QString before = m_field->text();
    const QVariant valueBefore = value();
    plain();
    if (m_field->text() != before)
        change(valueBefore);
}

QAbstractSpinBox::StepEnabled TaDeviceEntry::stepEnabled(QAbstractSpinBox::StepEnabled plain) const
{
    if (m_on && m_changed && !isAcceptable())
        return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return plain;
}

void TaDeviceEntry::change(const QVariant& valueBefore)
{
    if (!m_entered)
        begin();
    if (!m_changed)
        m_valueAtStart = valueBefore;
    m_changed = true;
    m_fresh = false;
}

QVariant TaDeviceEntry::value() const
{
    return m_field->property("value");
}

void TaDeviceEntry::refuse()
{
    const TaFieldFormat format = m_format();
    const QString entry = numberPart(m_field->text(), format.prefix, format.suffix);
    QString message;
    if (entry.isEmpty() || (entry.size() == 1 && isSign(entry.at(0), format.locale)))
        message = tr("Type a number from %1 to %2.").arg(format.minimumText, format.maximumText);
    else if (const std::optional<double> number = numberOf(entry, format.locale, format.decimals)) {
        message = tr("%1 is outside the range %2 to %3 and was not taken.").arg(entry, format.minimumText, format.maximumText);
        if (*number > format.maximum && !format.maximumNote.isEmpty())
            message += QLatin1Char(' ') + format.maximumNote;
    } else if (format.decimals == 0)
        message = tr("\"%1\" is not a whole number and was not taken. Type one from %2 to %3.")
                      .arg(quoted(entry), format.minimumText, format.maximumText);
    else
        message = tr("\"%1\" is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.")
                      .arg(quoted(entry), format.locale.toString(format.decimals), format.minimumText, format.maximumText);
    // A field that goes because its page or panel goes (and so loses the focus) says nothing.
    if (m_notice && m_field->isVisible())
        m_notice->showText(message);
}

bool TaDeviceEntry::showDeviceValue(double value)
{
    if (m_on && m_entered) {
        m_heldValue = value;
        return false;
    }
    // A field that kept the focus after an entry keeps its whole number selected, as it was left.
    const TaFieldFormat format = m_format();
    const bool wholeSelected = m_field->hasFocus() && m_edit->hasSelectedText()
        && m_edit->selectionStart() <= format.prefix.size()
        && m_edit->selectionEnd() >= m_edit->text().size() - format.suffix.size();
    const QSignalBlocker blocker(m_field);
    m_showValue(value);
    if (wholeSelected)
        m_field->selectAll();
    return true;
}

bool TaDeviceEntry::isBeingEdited() const
{
    return m_on && m_entered && m_changed;
}

QString TaDeviceEntry::refusal() const
{
    return m_notice && !m_notice->isHidden() ? m_notice->text() : QString();
}
