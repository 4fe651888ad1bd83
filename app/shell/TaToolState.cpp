/*
 * Carries the active tools, the folded panels and the colour dialog's custom colours from one run
 * to the next. store reads them from the live tools and the dialog; restore replays them through
 * the tools' own slots, finding each tool by its id name, so the tools must exist before it is
 * called. The colours are kept outside the tools' settings group.
 */
#include "TaToolState.h"

#include "TaToolBase.h"
#include "ZuAppSettings.h"

#include <QColor>
#include <QColorDialog>
#include <QMap>

namespace {

const QString kActive = QStringLiteral("active");
const QString kCollapsed = QStringLiteral("collapsed");
const QString kCustomColors = QStringLiteral("ColorDlgCustomColors");

// An empty string stored for "nothing folded" can be read back as a list with one empty name, so
// checking the size alone is not enough.
bool hasNames(const QStringList& names)
{
    return !names.isEmpty() && !names.first().isEmpty();
}

} // namespace

void TaToolState::store()
{
    // The map sorts by tool index: tools 5 and 2 are stored as 2, 5, and restore, going backwards,
    // activates 5 first and 2 last.
    QMap<int, QString> active;
    QStringList collapsed;
    const QList<TaToolBase*> tools = TaToolBase::getToolsList();
    for (TaToolBase* tool : tools) {
        if (!tool->isEnabled())
            continue;
        if (tool->isActive())
            active.insert(tool->getToolIndex(), tool->getToolIdName());
        if (!tool->isExpanded())
            collapsed << tool->getToolIdName();
    }
    ZuAppSettings::beginGroup(TaToolBase::kKeyTools);
    if (!active.isEmpty())
        ZuAppSettings::setValue(kActive, QStringList(active.values()));
    // Written even when nothing is folded; otherwise the panels of an earlier store would be
    // folded again.
    if (collapsed.isEmpty())
        ZuAppSettings::setValue(kCollapsed, QString());
    else
        ZuAppSettings::setValue(kCollapsed, collapsed);
    ZuAppSettings::endGroup();

    QVariantList colours;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colours << QColorDialog::customColor(i);
    ZuAppSettings::setValue(kCustomColors, colours);
}

void TaToolState::restore()
{
    ZuAppSettings::beginGroup(TaToolBase::kKeyTools);
    const QStringList active = ZuAppSettings::value(kActive).toStringList();
    const QStringList collapsed = ZuAppSettings::value(kCollapsed).toStringList();
    ZuAppSettings::endGroup();

    if (hasNames(active)) {
        for (int i = active.size() - 1; i >= 0; --i) {
            if (TaToolBase* tool = TaToolBase::getTool(active.at(i)))
                tool->slotActivate(true);
        }
    }
    if (hasNames(collapsed)) {
        for (const QString& name : collapsed) {
            TaToolBase* tool = TaToolBase::getTool(name);
            if (!tool)
                continue;
            // The panel folds at once, without animation, and the tool then gets its own setting
            // back.
            const bool animated = tool->isAnimated();
            tool->setAnimated(false);
            tool->slotExpandGui(false);
            tool->setAnimated(animated);
        }
    }
    const QVariantList colours = ZuAppSettings::value(kCustomColors).toList();
    for (int i = 0; i < colours.size() && i < QColorDialog::customCount(); ++i) {
        const QVariant& entry = colours.at(i);
        // An entry may come back as a colour or as its text, depending on how the settings kept
        // it.
        QColor colour = entry.canConvert<QColor>() ? entry.value<QColor>() : QColor(entry.toString());
        QColorDialog::setCustomColor(i, colour);
    }
}
