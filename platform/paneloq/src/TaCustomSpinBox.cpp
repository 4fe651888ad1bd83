#include "TaCustomSpinBox.h"

#include "SpinBoxBehaviour.h"
#include "TaDeviceEntry.h"

#include <QSignalBlocker>

TaCustomSpinBox::TaCustomSpinBox(QWidget* parent)
    : QSpinBox(parent)
    , m_deviceEntry(std::make_unique<TaDeviceEntry>(this, lineEdit()))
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

QString TaCustomSpinBox::refusal() const
{
    return m_deviceEntry->refusal();
}

bool TaCustomSpinBox::showDeviceValue(int value)
{
    if (m_deviceEntry->isBeingEdited())
        return false;
    const QSignalBlocker blocker(this);
    setValue(value);
    return true;
}

QValidator::State TaCustomSpinBox::validate(QString& text, int& pos) const
{
    SpinBoxBehaviour::takeTypedDigits(this, text);
    return m_deviceEntry->widened(QSpinBox::validate(text, pos), TaDeviceEntry::numberPart(text, prefix(), suffix()),
                                  locale(), 0);
}

TaFieldEntry TaCustomSpinBox::entry() const
{
    TaFieldEntry described;
    described.number = cleanText();
    described.wellFormed = TaDeviceEntry::isWellFormedNumber(described.number, locale(), 0);
    described.minimum = textFromValue(minimum());
    described.maximum = textFromValue(maximum());
    return described;
}

void TaCustomSpinBox::wheelEvent(QWheelEvent* event)
{
    if (SpinBoxBehaviour::takesWheel(this, event))
        QSpinBox::wheelEvent(event);
}

void TaCustomSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    SpinBoxBehaviour::selectTextLater(this);
}

void TaCustomSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (m_deviceEntry->refusesOnLeaving(entry())) {
        // The field shows its value again; editingFinished would send that value as a new target.
        const QSignalBlocker blocker(this);
        QSpinBox::focusOutEvent(event);
        return;
    }
    QSpinBox::focusOutEvent(event);
}

void TaCustomSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_deviceEntry->refusesConfirmation(event, entry()))
        QSpinBox::keyPressEvent(event);
}
