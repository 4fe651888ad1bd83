/*
 * A double spin box that can act as the entry field of a device. Its overrides pass key presses,
 * focus loss and steps to a TaDeviceEntry together with the base class's own handling as a lambda,
 * which the entry runs or leaves out. The entry reaches back through the constructor's callbacks
 * to ask for the format, show a number or announce a value. While it is switched off, the base
 * handling runs directly.
 */
#include "TaCustomDoubleSpinBox.h"

#include "SpinBoxBehaviour.h"
#include "TaDeviceEntry.h"

#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>

namespace {

// More decimals than a double holds would only show noise.
constexpr int kMaxDecimals = 15;

} // namespace

TaCustomDoubleSpinBox::TaCustomDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_deviceEntry(std::make_unique<TaDeviceEntry>(
          this, lineEdit(), [this] { return format(); }, [this](double value) { showValue(value); },
          [this] {
              // Emitted by hand for a confirmed number that equals the value already held: the
              // spin box itself would stay silent, though the device has moved meanwhile.
              emit textChanged(text());
              emit valueChanged(value());
          }))
{
    // Unlike a spin box's default policy, this one does not give the field the focus when the
    // wheel turns over it.
    setFocusPolicy(Qt::StrongFocus);
}

TaCustomDoubleSpinBox::~TaCustomDoubleSpinBox() = default;

// Handed out by format() and added to the refusal of a number above the maximum.
void TaCustomDoubleSpinBox::setMaximumNote(const QString& note)
{
    m_maximumNote = note;
}

void TaCustomDoubleSpinBox::setDrivesDevice(bool drives)
{
    m_deviceEntry->setOn(drives);
}

bool TaCustomDoubleSpinBox::drivesDevice() const
{
    return m_deviceEntry->isOn();
}

QString TaCustomDoubleSpinBox::refusal() const
{
    return m_deviceEntry->refusal();
}

bool TaCustomDoubleSpinBox::showDeviceValue(double value)
{
    return m_deviceEntry->showDeviceValue(value);
}

void TaCustomDoubleSpinBox::setDeviceDecimals(std::function<int(double)> decimalsOf)
{
    m_decimalsOf = std::move(decimalsOf);
}

// The decimals have to be set first, since setValue rounds to those in force: with one decimal,
// 0.125 would be stored as 0.1.
void TaCustomDoubleSpinBox::showValue(double value)
{
    if (m_decimalsOf)
        setDecimals(qBound(0, m_decimalsOf(value), kMaxDecimals));
    setValue(value);
}

bool TaCustomDoubleSpinBox::confirmEntry()
{
    // The field's own Return, called here: the key goes on to no dialog's default button.
    QKeyEvent returnKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Calls the base handler by name, because this class's keyPressEvent would report the key to
    // the entry a second time. The result is false when the entry was refused.
    return m_deviceEntry->confirmForWork([this, &returnKey] { QDoubleSpinBox::keyPressEvent(&returnKey); });
}

bool TaCustomDoubleSpinBox::isBeingEdited() const
{
    return m_deviceEntry->isBeingEdited();
}

TaFieldFormat TaCustomDoubleSpinBox::format() const
{
    return {prefix(), suffix(), locale(), decimals(), minimum(), maximum(), textFromValue(minimum()),
            textFromValue(maximum()), m_maximumNote};
}

QValidator::State TaCustomDoubleSpinBox::validate(QString& text, int& pos) const
{
    // Comes first, so that either check below sees the text as this call leaves it.
    SpinBoxBehaviour::takeTypedDigits(this, text);
    return m_deviceEntry->isOn() ? m_deviceEntry->validate(text) : QDoubleSpinBox::validate(text, pos);
}

// As TaCustomSpinBox::fixup.
void TaCustomDoubleSpinBox::fixup(QString& text) const
{
    if (!m_deviceEntry->isOn())
        QDoubleSpinBox::fixup(text);
}

double TaCustomDoubleSpinBox::valueFromText(const QString& text) const
{
    if (!m_deviceEntry->isOn())
        return QDoubleSpinBox::valueFromText(text);
    // Text that is no number or lies outside the range reads as the value already held: with a
    // range of 0 to 10, "12" changes nothing.
    return m_deviceEntry->valueOf(text).value_or(value());
}

QAbstractSpinBox::StepEnabled TaCustomDoubleSpinBox::stepEnabled() const
{
    // The entry may enable both directions at a limit, so that a step still reaches stepBy and its
    // refusal can be told.
    return m_deviceEntry->stepEnabled(QDoubleSpinBox::stepEnabled());
}

void TaCustomDoubleSpinBox::stepBy(int steps)
{
    m_deviceEntry->step([this, steps] { QDoubleSpinBox::stepBy(steps); });
}

bool TaCustomDoubleSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "decimals") {
        bool ok = false;
        const int decimals = property("decimals").toInt(&ok);
        if (ok)
            setDecimals(qBound(0, decimals, kMaxDecimals));
    }
    return QDoubleSpinBox::event(event);
}

void TaCustomDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    if (SpinBoxBehaviour::takesWheel(this, event))
        QDoubleSpinBox::wheelEvent(event);
}

void TaCustomDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    // enter() returns false while the entry is off, and only then is the text selected as in a
    // plain field.
    if (!m_deviceEntry->enter(event))
        SpinBoxBehaviour::selectTextLater(this, event);
}

void TaCustomDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    // The base handler may not run at all: it would take or drop an entry that the operator is
    // still typing.
    m_deviceEntry->leave(event, [this, event] { QDoubleSpinBox::focusOutEvent(event); });
}

void TaCustomDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    m_deviceEntry->keyPress(event, [this, event] { QDoubleSpinBox::keyPressEvent(event); });
}
