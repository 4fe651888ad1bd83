#include "TaEntriesUnderWay.h"

#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"

#include <QWidget>

bool TaEntriesUnderWay::confirm(const QWidget* widget)
{
    // A field of a window that another window or a box took the focus from is still its
    // window's focus widget, with its entry kept.
    QWidget* focus = widget ? widget->window()->focusWidget() : nullptr;
    // The line edit of a spin box answers for its box.
    for (QWidget* field : {focus, focus ? focus->parentWidget() : nullptr}) {
        if (auto* box = qobject_cast<TaCustomSpinBox*>(field))
            return box->confirmEntry();
        if (auto* box = qobject_cast<TaCustomDoubleSpinBox*>(field))
            return box->confirmEntry();
    }
    return true;
}
