/*
 * Hands out series colours by index from one process-wide list that grows on demand, so an index
 * keeps its colour once it has been generated.
 */
#include "TaChartPalette.h"

#include <QRandomGenerator>

namespace taCharts {

QVector<QColor>& chartPalette()
{
    static QVector<QColor> palette = [] {
        QVector<QColor> colors;
        for (const char* name : {"#ff5722", "#4caf50", "#ffc107", "#2196f3", "#da90e6", "#009688", "#ff9800",
                                 "#673ab7", "#8de429", "#b2a429", "#8e98cf", "#cf8e8e", "#cfc38e", "#a3cf8e",
                                 "#8ebecf", "#9f8ecf"})
            colors.append(QColor(QLatin1String(name)));
        return colors;
    }();
    return palette;
}

const QColor& paletteColor(int index)
{
    Q_ASSERT(index >= 0);
    QVector<QColor>& palette = chartPalette();
    while (index >= palette.size()) {
        QRandomGenerator* random = QRandomGenerator::global();
        // The shift keeps the top 8 of 32 random bits, 0 to 255. Appending may move the list's
        // storage, so a reference returned earlier must not be kept across calls.
        palette.append(QColor(int(random->generate() >> 24), int(random->generate() >> 24),
                              int(random->generate() >> 24), 255));
    }
    return palette[index];
}

} // namespace taCharts
