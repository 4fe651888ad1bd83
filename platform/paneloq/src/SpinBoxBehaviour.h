#pragma once

#include "ZuLanguageNumbers.h"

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

// Selects the text of a box entered after the focus change has settled (a mouse press would clear
// it at once). Back from a popup (its context menu) the box was never left: its cursor and
// selection stay as they were.
inline void selectTextLater(QAbstractSpinBox* box, const QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

// A number typed in the digits of the Arabic script into a box that writes Western ones is taken
// in the box's digits (and the Arabic decimal separator as its decimal sign): the box shows and
// sends what was typed, in the one form of the program.
inline void takeTypedDigits(const QAbstractSpinBox* box, QString& text)
{
    const QLocale locale = box->locale();
    if (locale.zeroDigit() == QLatin1Char('0'))
        text = ZuLanguageNumbers::withWesternDigits(text, locale.decimalPoint());
}

} // namespace SpinBoxBehaviour
