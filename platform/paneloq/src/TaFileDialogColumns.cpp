#include "TaFileDialogColumns.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// The name column takes what the others leave: in a language whose sizes, types and dates are
// long it is left too narrow for the names ("cur…ini"), and the dialog grows by what it lacks, as
// far as its screen allows.
void widenForNames(QFileDialog& dialog, QTreeView& view)
{
    const int names = static_cast<const QAbstractItemView&>(view).sizeHintForColumn(0);
    const int shortfall = names - view.header()->sectionSize(0);
    if (shortfall <= 0)
        return;
    const QScreen* screen = dialog.screen();
    const int widest = screen ? screen->availableGeometry().width() : dialog.width() + shortfall;
    dialog.resize(std::min(dialog.width() + shortfall, std::max(dialog.width(), widest)), dialog.height());
}

} // namespace

void TaFileDialogColumns::fitToContents(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // What the dialog gains goes to its list, not to the places beside it.
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    // The names are measured again once what the list shows has changed (names come in, then
    // icons, sizes and dates), once for each batch of changes: a large folder is not measured for
    // every file. The dialog only grows, so this comes to rest.
    auto* measure = new QTimer(&dialog);
    measure->setSingleShot(true);
    measure->setInterval(0);
    QObject::connect(measure, &QTimer::timeout, &dialog, [&dialog, view] { widenForNames(dialog, *view); });
    const auto remeasure = [measure] {
        if (!measure->isActive())
            measure->start();
    };
    QAbstractItemModel* model = view->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, measure, remeasure);
    QObject::connect(model, &QAbstractItemModel::dataChanged, measure, remeasure);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, measure, remeasure);
    QObject::connect(header, &QHeaderView::sectionResized, measure, remeasure);
}
