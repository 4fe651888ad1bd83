#include "TaFileDialogColumns.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

void TaFileDialogColumns::fitToContents(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}
