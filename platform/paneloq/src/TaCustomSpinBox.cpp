/*
 * The whole-number field for a device, built on QSpinBox around a TaDeviceEntry that works in
 * doubles. Values widen to double on the way in and are rounded to int on the way back, and
 * format() reports no decimals, so the entry itself turns fractions away. A course function can
 * also tell the entry whether the device is busy and where a step starts.
 */
#include "TaCustomSpinBox.h"

#include "SpinBoxBehaviour.h"
#include "TaDeviceEntry.h"

#include <QKeyEvent>

#include <utility>

// The callback that shows a number rounds rather than cuts, so 2.9999 from the entry is shown as
// 3.
TaCustomSpinBox::TaCustomSpinBox(QWidget* parent)
    : QSpinBox(parent)
    , m_deviceEntry(std::make_unique<TaDeviceEntry>(
          this, lineEdit(), [this] { return format(); }, [this](double value) { setValue(int(qRound64(value))); },
          [this] {
              // Needed when the operator confirms the number already held after the device has
              // moved: an unchanged value makes the spin box emit nothing.
              emit textChanged(text());
              emit valueChanged(value());
          }))
{
    setFocusPolicy(Qt::StrongFocus);
}

TaCustomSpinBox::~TaCustomSpinBox() = default;

void TaCustomSpinBox::setDrivesDevice(bool drives)
{
    m_deviceEntry->setOn(drives);
}

bool TaCustomSpinBox::drivesDevice() const
{
    return m_deviceEntry->isOn();
}

// The function is called anew whenever the entry needs the course, so it has to stay callable as
// long as the field uses it. An empty function is allowed and stands for a default course.
void TaCustomSpinBox::setCourse(std::function<TaDeviceCourse()> course)
{
    m_deviceEntry->setCourse(std::move(course));
}

QString TaCustomSpinBox::refusal() const
{
    return m_deviceEntry->refusal();
}

void TaCustomSpinBox::tellRefusal(const QString& message)
{
    m_deviceEntry->tellRefusal(message);
}

bool TaCustomSpinBox::showDeviceValue(int value)
{
    return m_deviceEntry->showDeviceValue(value);
}

// Returns false when the entry was refused, so work that depends on the number can stop there.
// With nothing waiting to be confirmed it returns true.
bool TaCustomSpinBox::confirmEntry()
{
    // The field's own Return, called here: the key goes on to no dialog's default button.
    QKeyEvent returnKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    return m_deviceEntry->confirmForWork([this, &returnKey] { QSpinBox::keyPressEvent(&returnKey); });
}

bool TaCustomSpinBox::isBeingEdited() const
{
    return m_deviceEntry->isBeingEdited();
}

TaFieldFormat TaCustomSpinBox::format() const
{
    // With 0 decimals the entry refuses "4.5" but reads "4.0" as 4, since zeros at the end of a
    // fraction are dropped before the count (with a point as the locale's decimal sign).
    return {prefix(), suffix(), locale(), 0, double(minimum()), double(maximum()), textFromValue(minimum()),
            textFromValue(maximum()), QString()};
}

QValidator::State TaCustomSpinBox::validate(QString& text, int& pos) const
{
    SpinBoxBehaviour::takeTypedDigits(this, text);
    return m_deviceEntry->isOn() ? m_deviceEntry->validate(text) : QSpinBox::validate(text, pos);
}

// A device field takes an entry as typed or not at all: the spin box's fix-up would strip what it
// reads as group separators and so turn "4.5" into 45.
void TaCustomSpinBox::fixup(QString& text) const
{
    if (!m_deviceEntry->isOn())
        QSpinBox::fixup(text);
}

int TaCustomSpinBox::valueFromText(const QString& text) const
{
    if (!m_deviceEntry->isOn())
        return QSpinBox::valueFromText(text);
    const std::optional<double> number = m_deviceEntry->valueOf(text);
    // Without a usable number the held value is returned, so half-typed or out-of-range text does
    // not change the field.
    return number ? int(qRound64(*number)) : value();
}

QAbstractSpinBox::StepEnabled TaCustomSpinBox::stepEnabled() const
{
    return m_deviceEntry->stepEnabled(QSpinBox::stepEnabled());
}

void TaCustomSpinBox::stepBy(int steps)
{
    // The entry may first set the value to the device's target: with 10 shown, a target of 50 and
    // a single step of 1, one step up gives 51, not 11.
    m_deviceEntry->step([this, steps] { QSpinBox::stepBy(steps); });
}

void TaCustomSpinBox::wheelEvent(QWheelEvent* event)
{
    if (SpinBoxBehaviour::takesWheel(this, event))
        QSpinBox::wheelEvent(event);
}

void TaCustomSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    if (!m_deviceEntry->enter(event))
        SpinBoxBehaviour::selectTextLater(this, event);
}

void TaCustomSpinBox::focusOutEvent(QFocusEvent* event)
{
    m_deviceEntry->leave(event, [this, event] { QSpinBox::focusOutEvent(event); });
}

void TaCustomSpinBox::keyPressEvent(QKeyEvent* event)
{
    // For a refused Return the base handler is not run, and the entry accepts the event itself.
    m_deviceEntry->keyPress(event, [this, event] { QSpinBox::keyPressEvent(event); });
}
