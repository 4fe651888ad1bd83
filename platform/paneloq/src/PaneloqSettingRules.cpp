/*
 * Returns a new list on each call, taking GridSize's upper limit and the dialogs' section name
 * from their classes.
 */
#include "PaneloqSettingRules.h"

#include "TaGsGrid.h"
#include "TaGuiChBoxDialog.h"

QList<ZuSettingRule> paneloqSettingRules()
{
    return {
        ZuSettingRule::whole(QStringLiteral("GridSize"), 1, TaGsGrid::kMaxGridSizeUm),
        ZuSettingRule::truth(QStringLiteral("SB_DescToImage")),
        ZuSettingRule::truth(TaGuiChBoxDialog::kChBoxDialogSettingsSection + QStringLiteral("/*")),
    };
}
