#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>

// What the panels' spin boxes share.
namespace SpinBoxBehaviour {

// True when the box may take the wheel; otherwise the event is left to the panel (it scrolls).
inline bool takesWheel(const QAbstractSpinBox* box, QWheelEvent* event)
{
    if (box->hasFocus())
        return true;
    event->ignore();
    return false;
}

// Selects the text after the focus change has settled (a mouse press would clear it at once).
inline void selectTextLater(QAbstractSpinBox* box)
{
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

} // namespace SpinBoxBehaviour
