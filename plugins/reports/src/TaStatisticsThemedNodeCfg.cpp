/*
 * Holds the colour theme in a themes object and carries it to and from JSON by name, so theme
 * names are part of the stored format.
 */
#include "TaStatisticsThemedNodeCfg.h"

namespace {
const QString kThemeKey = QStringLiteral("theme");
}

TaStatisticsThemedNodeCfg::TaStatisticsThemedNodeCfg(TaTemplateContext* context)
    : TaBaseEditorNodeCfg(context)
{
}

TaStatisticsThemedNodeCfg::~TaStatisticsThemedNodeCfg() = default;

bool TaStatisticsThemedNodeCfg::saveToJson(QJsonObject& json) const
{
    json.insert(kThemeKey, m_themes.themeName());
    return true;
}

bool TaStatisticsThemedNodeCfg::loadFromJson(const QJsonObject& json)
{
    // Without this check a missing key would hand setTheme() an empty name.
    if (json.contains(kThemeKey))
        m_themes.setTheme(json.value(kThemeKey).toString());
    return true;
}

bool TaStatisticsThemedNodeCfg::setTheme(taCharts::TaChartThemes::ThemeType theme)
{
    return m_themes.setTheme(theme);
}
