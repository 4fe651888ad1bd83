#pragma once

#include "TaBaseEditorNodeCfg.h"
#include "TaChartThemes.h"

// The base of the statistic blocks' configurations: the colour theme, stored under "theme" as
// "Dark" or "Light". The themes object lives exactly as long as the configuration, so it outlives
// every chart and table drawn with it. Derived configurations save and load this base first.
class TaStatisticsThemedNodeCfg : public TaBaseEditorNodeCfg
{
public:
    explicit TaStatisticsThemedNodeCfg(TaTemplateContext* context);
    ~TaStatisticsThemedNodeCfg() override;

    // "theme": the theme's name (empty for a theme of no name); always true.
    bool saveToJson(QJsonObject& json) const override;
    // Takes "theme" when present, announcing a change of theme only; always true.
    bool loadFromJson(const QJsonObject& json) override;

    taCharts::TaChartThemes::ThemeType theme() const { return m_themes.theme(); }
    taCharts::TaChartThemes* themes() { return &m_themes; }
    const taCharts::TaChartThemes* themes() const { return &m_themes; }
    // Whether the theme changed.
    bool setTheme(taCharts::TaChartThemes::ThemeType theme);

private:
    taCharts::TaChartThemes m_themes;
};
