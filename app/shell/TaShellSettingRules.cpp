/*
 * Builds the rules for the program's own settings, one for each key, which tie it to a number
 * range, a truth value, a colour or a listed name. Limits for scaling and the dialog size come
 * from the classes that define them, and the language choices from languages(), so a changed limit
 * or name reaches its rule without an edit here. The numbered order keys are appended in a loop
 * because their count follows kFields.
 */
#include "TaShellSettingRules.h"

#include "PrefStorageIndividualOptions.h"
#include "TaDisplayScaling.h"

QList<ZuSettingRule> TaShellSettingRules::rules()
{
    // The dialog scale has the one-number range 100 to 100, with 0 admitted beside it, so 50 is
    // outside the rule.
    QList<ZuSettingRule> rules {
        // 0 leaves the scaling to Qt.
        ZuSettingRule::whole(QStringLiteral("GuiScalingFactor"), TaDisplayScaling::kMinPercent,
                             TaDisplayScaling::kMaxPercent)
            .orExactly(0),
        ZuSettingRule::truth(QStringLiteral("UseGPU")),
        ZuSettingRule::truth(QStringLiteral("ServiceMode")),
        ZuSettingRule::truth(QStringLiteral("MW_maximized")),
        ZuSettingRule::truth(QStringLiteral("ShowToolbar")),
        ZuSettingRule::choice(QStringLiteral("GEN_Language"), languages()),
        ZuSettingRule::colour(QStringLiteral("ES_Grid_Color")),
        ZuSettingRule::truth(QStringLiteral("ST_IndividualSet")),
        ZuSettingRule::whole(QStringLiteral("SIO_Dialog_Width"), 0, PrefStorageIndividualOptions::kMaxDialogSide),
        ZuSettingRule::whole(QStringLiteral("SIO_Dialog_Height"), 0, PrefStorageIndividualOptions::kMaxDialogSide),
        // The stored size applies at 100 % scaling only.
        ZuSettingRule::choice(QStringLiteral("SIO_Dialog_Scale"), 100, 100).orExactly(0),
        ZuSettingRule::whole(QStringLiteral("SIO_StartNumber"), 1, 999),
        ZuSettingRule::choice(QStringLiteral("SIO_ImageType"), 0, 3),
        ZuSettingRule::truth(QStringLiteral("SIO_ShowDialog")),
        ZuSettingRule::truth(QStringLiteral("SIO_CreateFolder")),
    };
    // The name parts in the order chosen: 0 none, else the part's number.
    for (int field = 1; field <= PrefStorageIndividualOptions::kFields; ++field)
        rules.append(ZuSettingRule::choice(QStringLiteral("SIO_Order%1").arg(field), 0,
                                           PrefStorageIndividualOptions::kFields));
    // Each order rule concerns a single key, so nothing here stops two fields from naming the same
    // part.
    return rules;
}

// These names are also used unchanged to build translation file names and as exact lookup keys for
// Qt's own files, so a changed spelling must be changed there too.
const QStringList& TaShellSettingRules::languages()
{
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const QStringList names {
        QStringLiteral("auto"),    QStringLiteral("English"),       QStringLiteral("German"),
        QStringLiteral("French"),  QStringLiteral("Italian"),       QStringLiteral("Polish"),
        QStringLiteral("Russian"), QStringLiteral("Slovakian"),     QStringLiteral("Spanish"),
        QStringLiteral("Hindi"),   QStringLiteral("Japanese"),      QStringLiteral("Korean"),
        QStringLiteral("Arabic"),  QStringLiteral("ChineseSimple"), QStringLiteral("ChineseTraditional"),
    };
    return names;
}
