#include "CorvelSettingRules.h"

#include "ZuGsManipMeasure.h"
#include "ZuMagnifierSettings.h"

QList<ZuSettingRule> corvelSettingRules()
{
    return {
        ZuSettingRule::real(QStringLiteral("MagnifierScale"), ZuMagnifierSettings::kMinScale,
                            ZuMagnifierSettings::kMaxScale),
        ZuSettingRule::size(QStringLiteral("MagnifierSize"), ZuMagnifierSettings::kMinSidePx,
                            ZuMagnifierSettings::kMaxSidePx),
        ZuSettingRule::whole(QStringLiteral("Measurement/MeasurementLabelsSignDigits"), 0,
                             ZuGsManipMeasure::kMaxLabelDecimals),
        // The still quality of a request that names none: 1 to 3.
        ZuSettingRule::choice(QStringLiteral("ST_ImgQuality"), 1, 3),
    };
}
