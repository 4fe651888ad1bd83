/*
 * Holds the dark and light colour tables and tells listeners when the choice between them changes.
 * Both setTheme() forms end in the one that compares, stores and signals; readers then fetch
 * currentColors() afresh.
 */
#include "TaChartThemes.h"

#include <QMetaEnum>

namespace taCharts {

namespace {

TaChartThemes::ColorSet colorSet(const std::array<const char*, TaChartThemes::kColorCount>& names)
{
    TaChartThemes::ColorSet colors;
    // A list with fewer names would still compile and leave its last slots as invalid colours.
    for (int slot = 0; slot < TaChartThemes::kColorCount; ++slot)
        colors[slot] = QColor(QLatin1String(names[slot]));
    return colors;
}

} // namespace

TaChartThemes::TaChartThemes()
    : m_dark(colorSet({"#262626", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#872222", "#226a25", "#DCDCDC", "#373737",
                       "#4D4D4D", "#4D4D4D", "#F0F0F1"}))
    , m_light(colorSet({"#FFFFFF", "#313131", "#313131", "#313131", "#d55959", "#60bd65", "#373737", "#DCDCDC",
                        "#DDDDDD", "#DDDDDD", "#141414"}))
{
}

TaChartThemes::~TaChartThemes() = default;

QString TaChartThemes::themeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<ThemeType>().valueToKey(m_theme));
}

void TaChartThemes::setTheme(const QString& name)
{
    setTheme(ThemeType(QMetaEnum::fromType<ThemeType>().keyToValue(name.toLatin1().constData())));
}

bool TaChartThemes::setTheme(ThemeType theme)
{
    if (theme == m_theme)
        return false;
    // Stored before the signal, because slots such as TaChart::slotThemeChanged() read
    // currentColors() while it is being emitted.
    m_theme = theme;
    emit signalThemeChanged();
    return true;
}

const TaChartThemes::ColorSet& TaChartThemes::currentColors() const
{
    return m_theme == Light ? m_light : m_dark;
}

} // namespace taCharts
