#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <array>

namespace taCharts {

// The colour theme of one statistic block: the current theme and a fixed set of colours per theme.
// Readers take a fixed slot of currentColors() each time they draw:
//   0 chart background, 1 box value and pie labels, 2 legend texts, 3 axis tick labels,
//   4 and 5 unused, 6 axis lines, ticks and box outlines, 7 chart grid lines,
//   8 table grid lines, 9 table cell background, 10 table cell text.
// GUI thread only.
class TaChartThemes : public QObject
{
    Q_OBJECT

public:
    // Any other value (a stored name that names no theme reads as -1) draws dark.
    enum ThemeType : int { Dark = 0, Light = 1 };
    Q_ENUM(ThemeType)

    static constexpr int kColorCount = 11;
    using ColorSet = std::array<QColor, kColorCount>;

    TaChartThemes();
    ~TaChartThemes() override;

    ThemeType theme() const { return m_theme; }
    // "Dark" or "Light"; empty for a value without a name.
    QString themeName() const;
    // Takes the theme of that name (-1 for a name of no theme); announces a change only.
    void setTheme(const QString& name);
    // False, announcing nothing, when the theme is the current one.
    bool setTheme(ThemeType theme);
    const ColorSet& currentColors() const;

signals:
    void signalThemeChanged();

private:
    ThemeType m_theme = Dark;
    ColorSet m_dark;
    ColorSet m_light;
};

} // namespace taCharts
