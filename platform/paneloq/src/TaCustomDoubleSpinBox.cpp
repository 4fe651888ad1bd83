#include "TaCustomDoubleSpinBox.h"

#include "SpinBoxBehaviour.h"

#include <QDynamicPropertyChangeEvent>

namespace {

// More decimals than a double holds would only show noise.
constexpr int kMaxDecimals = 15;

} // namespace

TaCustomDoubleSpinBox::TaCustomDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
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
