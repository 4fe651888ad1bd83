#include "TaCustomSpinBox.h"

#include "SpinBoxBehaviour.h"

TaCustomSpinBox::TaCustomSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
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
