#include "TaDeviceEntry.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace {

constexpr int kNoticeMinWidth = 140;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TaEntryNotice::TaEntryNotice(QAbstractSpinBox* field) : QLabel(field->window()), m_field(field)
{
    setObjectName(QStringLiteral("theEntryNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    if (watched == m_field && !isHidden()) {
        if (event->type() == QEvent::Hide)
            clear();
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            place();
    }
    return false;
}

// Under the field, as wide as the field at least, inside the window; above the field when the
// window ends below it.
void TaEntryNotice::place()
{
    ensurePolished();
    const QWidget* window = parentWidget();
    const int width = qMin(qMax(m_field->width(), kNoticeMinWidth), window->width());
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const QPoint fieldAt = m_field->mapTo(window, QPoint(0, 0));
    const int x = qBound(0, fieldAt.x(), qMax(0, window->width() - width));
    int y = fieldAt.y() + m_field->height();
    if (y + height > window->height())
        y = qMax(0, fieldAt.y() - height);
    setGeometry(x, y, width, height);
}

TaDeviceEntry::TaDeviceEntry(QAbstractSpinBox* field, QLineEdit* edit) : m_field(field), m_edit(edit) {}

// The notice lives in the window, not in the field: it goes with the field.
TaDeviceEntry::~TaDeviceEntry()
{
    delete m_notice.data();
}

void TaDeviceEntry::setOn(bool on)
{
    m_on = on;
    // A device gets the number once it is whole, not each digit on the way to it.
    m_field->setKeyboardTracking(!on);
    if (on && !m_notice) {
        m_notice = new TaEntryNotice(m_field);
        QObject::connect(m_edit, &QLineEdit::textEdited, m_notice.data(), &TaEntryNotice::clear);
    }
}

bool TaDeviceEntry::isWellFormedNumber(const QString& number, const QLocale& locale, int decimals)
{
    int at = 0;
    if (at < number.size()
        && (number.at(at) == QLatin1Char('-') || number.at(at) == QLatin1Char('+') || number.at(at) == locale.negativeSign()
            || number.at(at) == locale.positiveSign()))
        ++at;
    int digits = 0;
    while (at < number.size() && isDigit(number.at(at)) && digits <= kMaxDigits) {
        ++at;
        ++digits;
    }
    if (digits == 0 || digits > kMaxDigits)
        return false;
    if (at < number.size() && decimals > 0 && number.at(at) == locale.decimalPoint()) {
        ++at;
        int fraction = 0;
        while (at < number.size() && isDigit(number.at(at)) && fraction <= decimals) {
            ++at;
            ++fraction;
        }
        if (fraction > decimals)
            return false;
    }
    return at == number.size();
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

QValidator::State TaDeviceEntry::widened(QValidator::State state, const QString& number, const QLocale& locale,
                                         int decimals) const
{
    if (!m_on || state != QValidator::Invalid)
        return state;
    // A sign the range has no room for is kept too: dropped, it would turn -600 into 600.
    const bool signOnly =
        number.size() == 1 && !isDigit(number.at(0)) && isWellFormedNumber(number + QLatin1Char('0'), locale, decimals);
    return signOnly || isWellFormedNumber(number, locale, decimals) ? QValidator::Intermediate : QValidator::Invalid;
}

bool TaDeviceEntry::isAcceptable() const
{
    QString text = m_field->text();
    int position = m_edit->cursorPosition();
    return m_field->validate(text, position) == QValidator::Acceptable;
}

bool TaDeviceEntry::refusesConfirmation(QKeyEvent* event, const TaFieldEntry& entry)
{
    if (!m_on || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || isAcceptable())
        return false;
    refuse(entry);
    m_field->selectAll();
    // Taken here: neither a dialog's default button nor a window's shortcut acts on it.
    event->accept();
    return true;
}

bool TaDeviceEntry::refusesOnLeaving(const TaFieldEntry& entry)
{
    if (!m_on || isAcceptable())
        return false;
    refuse(entry);
    return true;
}

void TaDeviceEntry::refuse(const TaFieldEntry& entry)
{
    const QString message = entry.wellFormed
        ? tr("%1 is outside the range %2 to %3 and was not taken.").arg(entry.number, entry.minimum, entry.maximum)
        : tr("Type a number from %1 to %2.").arg(entry.minimum, entry.maximum);
    // A field that goes because its page or panel goes (and so loses the focus) says nothing.
    if (m_notice && m_field->isVisible())
        m_notice->showText(message);
}

bool TaDeviceEntry::isBeingEdited() const
{
    return m_on && m_field->hasFocus() && m_edit->isModified();
}

QString TaDeviceEntry::refusal() const
{
    return m_notice && !m_notice->isHidden() ? m_notice->text() : QString();
}
