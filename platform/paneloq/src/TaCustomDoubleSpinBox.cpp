#include "TaCustomDoubleSpinBox.h"

#include "SpinBoxBehaviour.h"
#include "TaDeviceEntry.h"

#include <QDynamicPropertyChangeEvent>
#include <QSignalBlocker>

namespace {

// More decimals than a double holds would only show noise.
constexpr int kMaxDecimals = 15;

} // namespace

TaCustomDoubleSpinBox::TaCustomDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_deviceEntry(std::make_unique<TaDeviceEntry>(this, lineEdit()))
{
    setFocusPolicy(Qt::StrongFocus);
}

TaCustomDoubleSpinBox::~TaCustomDoubleSpinBox() = default;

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

QValidator::State TaCustomDoubleSpinBox::validate(QString& text, int& pos) const
{
    SpinBoxBehaviour::takeTypedDigits(this, text);
    return m_deviceEntry->widened(QDoubleSpinBox::validate(text, pos),
                                  TaDeviceEntry::numberPart(text, prefix(), suffix()), locale(), decimals());
}

TaFieldEntry TaCustomDoubleSpinBox::entry() const
{
    TaFieldEntry described;
    described.number = cleanText();
    described.wellFormed = TaDeviceEntry::isWellFormedNumber(described.number, locale(), decimals());
    described.minimum = textFromValue(minimum());
    described.maximum = textFromValue(maximum());
    return described;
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
    SpinBoxBehaviour::selectTextLater(this);
}

void TaCustomDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (m_deviceEntry->refusesOnLeaving(entry())) {
        // The field shows its value again; editingFinished would send that value anew.
        const QSignalBlocker blocker(this);
        QDoubleSpinBox::focusOutEvent(event);
        return;
    }
    QDoubleSpinBox::focusOutEvent(event);
}

void TaCustomDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_deviceEntry->refusesConfirmation(event, entry()))
        QDoubleSpinBox::keyPressEvent(event);
}
