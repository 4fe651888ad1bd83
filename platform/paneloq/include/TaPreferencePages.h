#pragma once

#include "PaneloqExport.h"

#include <QString>
#include <functional>

class QDialog;
class QWidget;
class TaGuiMainWindowBase;

// Adds a page to the main window's preferences dialog as plug-ins and libraries do it: a list
// item with the title (kItemHeight high, the help text as What's This), an entry in the
// "Preferences" menu (when the window has one) that shows the dialog on that item, and the page,
// made with the dialog as parent, at the same index of the page stack. GUI thread.
namespace TaPreferencePages {

constexpr int kItemHeight = 25;

// Where the page goes in the list. Pages are added when the tool plug-ins have loaded, in the order
// in which their owners happened to connect to that news; a library's own page asks for the top so
// that the list reads the same whichever driver plug-in came first.
enum class Placement { Last, First };

// The page that `makePage` made; null, and nothing added, when the window offers no dialog with
// page list and stack.
PANELOQ_EXPORT QWidget* add(TaGuiMainWindowBase* mainWindow, const QString& title, const QString& whatsThis,
                            const std::function<QWidget*(QDialog*)>& makePage,
                            Placement placement = Placement::Last);

} // namespace TaPreferencePages
