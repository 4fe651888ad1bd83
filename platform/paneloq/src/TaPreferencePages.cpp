#include "TaPreferencePages.h"

#include "TaGuiMainWindowBase.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QStackedLayout>

namespace TaPreferencePages {

QWidget* add(TaGuiMainWindowBase* mainWindow, const QString& title, const QString& whatsThis,
             const std::function<QWidget*(QDialog*)>& makePage, Placement placement)
{
    if (!mainWindow)
        return nullptr;
    QListWidget* pageList = mainWindow->getPreferencesPageList();
    QStackedLayout* pageStack = mainWindow->getPreferencesPageStack();
    QDialog* dialog = mainWindow->getPreferencesDialog();
    if (!pageList || !pageStack || !dialog)
        return nullptr;

    auto* item = new QListWidgetItem(title);
    // A new item has no size hint of its own, and an invalid one would drop the height too.
    item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), kItemHeight));
    item->setWhatsThis(whatsThis);
    const int row = placement == Placement::First ? 0 : pageList->count();
    pageList->insertItem(row, item);
    if (QMenu* menu = mainWindow->getPreferencesMenu()) {
        QAction* action = menu->addAction(title);
        action->setShortcut(QKeySequence());
        QObject::connect(action, &QAction::triggered, dialog, [pageList, item, dialog] {
            pageList->setCurrentItem(item);
            dialog->show();
        });
    }
    // List row and stack index go together: the dialog pairs them so.
    QWidget* page = makePage(dialog);
    pageStack->insertWidget(row, page);
    return page;
}

} // namespace TaPreferencePages
