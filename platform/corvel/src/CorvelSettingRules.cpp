#include "CorvelSettingRules.h"

#include "ZuGsManipMeasure.h"
#include "ZuMagnifierSettings.h"

#include <QtGlobal>

namespace {

// The most significant digits a number's text holds before the mantissa runs out.
constexpr int kMostSignificantDigits = 9;

} // namespace

QList<ZuSettingRule> corvelSettingRules()
{
    return {
        ZuSettingRule::real(QStringLiteral("MagnifierScale"), ZuMagnifierSettings::kMinScale,
                            ZuMagnifierSettings::kMaxScale),
        ZuSettingRule::size(QStringLiteral("MagnifierSize"), ZuMagnifierSettings::kMinSidePx,
                            ZuMagnifierSettings::kMaxSidePx),
        // Read as decimals by the measurement labels (which take at most kMaxLabelDecimals of
        // them) and as significant digits by the statistics and reports (at most
        // kMostSignificantDigits): the wider use bounds what is stored.
        ZuSettingRule::whole(QStringLiteral("Measurement/MeasurementLabelsSignDigits"), 0,
                             qMax(ZuGsManipMeasure::kMaxLabelDecimals, kMostSignificantDigits)),
        // The still quality of a request that names none: 1 to 3.
        ZuSettingRule::choice(QStringLiteral("ST_ImgQuality"), 1, 3),
    };
}
