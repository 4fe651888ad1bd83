#include "TaDeviceEntry.h"

#include "TaDeviceEntryWatcher.h"
#include "TaEntryNotice.h"
#include "TaRefusalText.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include <utility>

namespace {

using Happening = TaEntryState::Happening;

// A longer entry is quoted by its beginning: the message stays a few lines under a narrow field.
constexpr int kQuotedChars = 24;
// How much of the text's colour the device's number keeps while it stands for an empty entry.
constexpr double kPlaceholderOpacity = 0.45;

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

// What a key does to an entry: the keys that begin one in a field that follows the device, and
// those that end one.
enum class KeyRole { Confirms, Escapes, Begins, Other };

KeyRole roleOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return KeyRole::Confirms;
    if (key == Qt::Key_Escape)
        return KeyRole::Escapes;
    const bool movesCursor = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    const bool steps = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    const bool edits = (!event->text().isEmpty() && event->text().at(0).isPrint()) || key == Qt::Key_Backspace
        || key == Qt::Key_Delete || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    return movesCursor || steps || edits ? KeyRole::Begins : KeyRole::Other;
}

Happening focusInHappening(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return Happening::BackFromPopup;
    case Qt::ActiveWindowFocusReason:
        return Happening::BackWithWindow;
    default:
        return Happening::Entered;
    }
}

// Only the operator's own move to another control of the window leaves the field as he leaves it;
// the program moving the focus, or disabling or hiding the field, confirms nothing.
Happening focusOutHappening(Qt::FocusReason reason, const QWidget* field)
{
    switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return Happening::LeftForPopup;
    case Qt::ActiveWindowFocusReason:
        return Happening::LeftWithWindow;
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return field->isEnabled() && field->isVisible() ? Happening::LeftForControl : Happening::TakenAway;
    default:
        return Happening::TakenAway;
    }
}

} // namespace

TaDeviceEntry::TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit, FormatOf format, ValueSetter showValue,
                             Announce announce)
    : m_field(field)
    , m_edit(edit)
    , m_format(std::move(format))
    , m_showValue(std::move(showValue))
    , m_announce(std::move(announce))
    , m_watcher(std::make_unique<TaDeviceEntryWatcher>(*this, field, edit))
{
    QObject::connect(m_edit, &QLineEdit::textEdited, m_field, [this] {
        if (m_on)
            carryOut(m_state.on(Happening::Changed, false));
        else
            m_plainTyped = true;
    });
    QObject::connect(m_field, &QAbstractSpinBox::editingFinished, m_field, [this] { m_plainTyped = false; });
}

// The notice lives in the window, not in the field: it goes with the field.
TaDeviceEntry::~TaDeviceEntry()
{
    delete m_notice.data();
}

void TaDeviceEntry::setOn(bool on)
{
    if (m_on && !on)
        carryOut(m_state.on(Happening::SwitchedOff, false));
    m_on = on;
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

QValidator::State TaDeviceEntry::validate(QString& text) const
{
    if (m_emptying) {
        text.clear();
        return QValidator::Intermediate;
    }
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

bool TaDeviceEntry::isTakeable() const
{
    return isAcceptable() && course().busy.isEmpty();
}

TaDeviceCourse TaDeviceEntry::course() const
{
    return m_course ? m_course() : TaDeviceCourse();
}

void TaDeviceEntry::carryOut(Effect effect, const std::function<void()>& plain)
{
    switch (effect) {
    case Effect::Begin:
        m_heldValue.reset();
        m_valueAtStart = QVariant();
        empty();
        break;
    case Effect::KeepEmpty:
        empty();
        break;
    case Effect::StartChange:
        startChange();
        break;
    case Effect::ResumeByClick:
        m_cursorAfterText = true;
        break;
    case Effect::End:
        endWithoutTaking(plain);
        break;
    case Effect::Pass:
        if (plain)
            plain();
        break;
    default:
        break;
    }
}

void TaDeviceEntry::empty()
{
    if (m_edit->text().isEmpty())
        return;
    // Shown dimmed, in the text's colour of the theme as it is now: not the operator's text.
    QPalette palette = m_edit->palette();
    QColor dimmed = palette.color(QPalette::Text);
    dimmed.setAlphaF(kPlaceholderOpacity);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    m_edit->setPalette(palette);
    m_edit->setPlaceholderText(m_edit->text());
    m_emptying = true;
    {
        // The spin box reads nothing into its value from the empty text.
        const QSignalBlocker blocker(m_edit);
        m_edit->setText(QString());
    }
    m_emptying = false;
}

void TaDeviceEntry::startChange()
{
    m_valueAtStart = value();
    m_edit->setPlaceholderText(QString());
}

bool TaDeviceEntry::enter(const QFocusEvent* event)
{
    if (!m_on)
        return false;
    carryOut(m_state.on(focusInHappening(event->reason()), false));
    return true;
}

void TaDeviceEntry::keyPress(QKeyEvent* event, const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    const KeyRole role = roleOf(event);
    carryOut(m_state.on(role == KeyRole::Confirms || role == KeyRole::Begins ? Happening::Key : Happening::OtherKey, false));
    if (role == KeyRole::Escapes) {
        if (m_state.on(Happening::Escaped, false) == Effect::End) {
            endWithoutTaking({});
            // The next key begins a new entry that replaces the whole number: the cursor says so.
            putCursorAfterNumber();
            event->accept();
        } else {
            plain();
        }
        return;
    }
    // An empty entry has nothing to select; the spin box's selection would start before its text.
    if (event->matches(QKeySequence::SelectAll) && m_edit->text().isEmpty()) {
        event->accept();
        return;
    }
    if (role != KeyRole::Confirms) {
        plain();
        return;
    }
    switch (m_state.on(Happening::Confirmed, isTakeable())) {
    case Effect::Take:
        take(plain);
        break;
    case Effect::Refuse:
        refuse();
        m_field->selectAll();
        // Taken here: neither a dialog's default button nor a window's shortcut acts on it.
        event->accept();
        break;
    case Effect::End:
        endWithoutTaking(plain);
        break;
    default:
        plain();
        break;
    }
}

void TaDeviceEntry::leave(QFocusEvent* event, const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    switch (m_state.on(focusOutHappening(event->reason(), m_field), isTakeable())) {
    case Effect::Take:
        take(plain);
        break;
    case Effect::RefuseAndEnd:
        refuse();
        endWithoutTaking(plain);
        break;
    case Effect::End:
        endWithoutTaking(plain);
        break;
    default:
        // The spin box would take or drop the entry half typed: the operator is still in it.
        break;
    }
}

void TaDeviceEntry::happened(Happening happening)
{
    carryOut(m_state.on(happening, isAcceptable()));
}

void TaDeviceEntry::clickEnded()
{
    if (std::exchange(m_cursorAfterText, false))
        putCursorAfterNumber();
}

void TaDeviceEntry::putCursorAfterNumber()
{
    m_edit->deselect();
    m_edit->setCursorPosition(m_edit->text().size() - m_format().suffix.size());
}

// Without keyboard tracking the spin box emits a value only when it differs from the one it held
// before. When no number has left the field during the entry and the device reported meanwhile,
// the device stands elsewhere: the number confirmed goes out even when it equals the old one.
void TaDeviceEntry::take(const std::function<void()>& plain)
{
    const QVariant before = value();
    const bool deviceMoved = m_heldValue && before == m_valueAtStart;
    m_heldValue.reset();
    m_valueAtStart = QVariant();
    m_edit->setPlaceholderText(QString());
    plain();
    if (deviceMoved && value() == before)
        m_announce();
}

// The field shows where the device is: its report held meanwhile, else the value before the
// operator's change (the spin box's own handling may have read an entry of the range into its
// value), else the value it holds, which follows the device while nothing is changed.
void TaDeviceEntry::endWithoutTaking(const std::function<void()>& plain)
{
    // The spin box would emit editingFinished, which a position field sends as a new target.
    const QSignalBlocker blocker(m_field);
    const double shown = m_heldValue ? *m_heldValue : (m_valueAtStart.isValid() ? m_valueAtStart : value()).toDouble();
    m_heldValue.reset();
    m_valueAtStart = QVariant();
    m_cursorAfterText = false;
    m_edit->setPlaceholderText(QString());
    if (plain)
        plain();
    m_showValue(shown);
}

void TaDeviceEntry::showValueQuietly(double value)
{
    const QSignalBlocker blocker(m_field);
    m_showValue(value);
}

void TaDeviceEntry::step(const std::function<void()>& plain)
{
    if (!m_on) {
        plain();
        return;
    }
    const bool changed = isBeingEdited();
    const TaDeviceCourse headed = course();
    // The operator's own text steps whatever the device does; an unchanged entry needs a number
    // of his to start from.
    const QString noStart = headed.busy.isEmpty() ? headed.noStepStart : headed.busy;
    switch (m_state.on(Happening::Stepped, changed ? isAcceptable() : noStart.isEmpty())) {
    case Effect::Refuse:
        // The spin box would step from the value before the entry and so drop it without a word,
        // or from where the moving device happens to be.
        if (changed)
            refuse();
        else
            tell(noStart);
        return;
    case Effect::StepFromOwn: {
        // An unchanged entry is empty: the step starts from the device's target the operator set,
        // else from the number the field showed.
        const QVariant shown = value();
        showValueQuietly(headed.target.value_or(shown.toDouble()));
        startChange();
        // An entry that ends untaken shows the device's number, not its target.
        m_valueAtStart = shown;
        break;
    }
    default:
        break;
    }
    plain();
}

QAbstractSpinBox::StepEnabled TaDeviceEntry::stepEnabled(QAbstractSpinBox::StepEnabled plain) const
{
    const auto both = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (!m_on)
        return plain;
    if (isBeingEdited())
        return isAcceptable() ? plain : both;
    const TaDeviceCourse headed = course();
    if (!headed.busy.isEmpty() || !headed.noStepStart.isEmpty())
        return both;
    if (!headed.target)
        return plain;
    const TaFieldFormat format = m_format();
    QAbstractSpinBox::StepEnabled from = QAbstractSpinBox::StepNone;
    if (*headed.target < format.maximum)
        from |= QAbstractSpinBox::StepUpEnabled;
    if (*headed.target > format.minimum)
        from |= QAbstractSpinBox::StepDownEnabled;
    return from;
}

bool TaDeviceEntry::confirmForWork(const std::function<void()>& plain)
{
    if (!m_on) {
        if (std::exchange(m_plainTyped, false))
            plain();
        return true;
    }
    switch (m_state.on(Happening::Confirmed, isTakeable())) {
    case Effect::Take:
        take(plain);
        return true;
    case Effect::Refuse:
        refuse();
        return false;
    case Effect::End:
        endWithoutTaking({});
        return true;
    default:
        return true;
    }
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
        // A number of the range is refused only while the device takes none.
        if (*number >= format.minimum && *number <= format.maximum)
            message = TaRefusalText::withReason(tr("%1 was not taken.").arg(entry), course().busy);
        else
            message = tr("%1 is outside the range %2 to %3 and was not taken.").arg(entry, format.minimumText, format.maximumText);
        if (*number > format.maximum)
            message = TaRefusalText::withReason(message, format.maximumNote);
    } else if (format.decimals == 0)
        message = tr("\"%1\" is not a whole number and was not taken. Type one from %2 to %3.")
                      .arg(quoted(entry), format.minimumText, format.maximumText);
    else
        // The sign the field takes may not be the one of the computer's own language.
        message = TaRefusalText::withReason(
            tr("\"%1\" is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.")
                .arg(quoted(entry), format.locale.toString(format.decimals), format.minimumText, format.maximumText),
            tr("This field's decimal sign is \"%1\".").arg(format.locale.decimalPoint()));
    tell(message);
}

void TaDeviceEntry::tell(const QString& message)
{
    // A field that goes because its page or panel goes (and so loses the focus) says nothing.
    if (m_notice && m_field->isVisible())
        m_notice->showText(message);
}

bool TaDeviceEntry::showDeviceValue(double value)
{
    switch (m_state.on(Happening::Reported, false)) {
    case Effect::Hold:
        m_heldValue = value;
        return false;
    case Effect::ShowEmpty:
        showValueQuietly(value);
        empty();
        return true;
    default:
        break;
    }
    // A field that kept the focus after an entry keeps its whole number selected, as it was left.
    const TaFieldFormat format = m_format();
    const bool wholeSelected = m_field->hasFocus() && m_edit->hasSelectedText()
        && m_edit->selectionStart() <= format.prefix.size()
        && m_edit->selectionEnd() >= m_edit->text().size() - format.suffix.size();
    showValueQuietly(value);
    if (wholeSelected)
        m_field->selectAll();
    return true;
}

bool TaDeviceEntry::isBeingEdited() const
{
    return isUnderWay() && m_state.changed();
}

bool TaDeviceEntry::isUnderWay() const
{
    return m_on && !m_state.isFollowing();
}

QString TaDeviceEntry::refusal() const
{
    return m_notice && !m_notice->isHidden() ? m_notice->text() : QString();
}
