#pragma once

#include <QFont>
#include <QString>

// Report and chart texts ask for the family "Segoe UI". Where it is not installed, the same
// packaged family stands in for it on every machine, so that texts measure alike everywhere
// (label spreading, legend wrapping and table pagination depend on text widths).
class TaFontSubstitution
{
public:
    static QString reportFamily();
    static QString substituteFamily();

    // Registers the substitute once per process; later calls do nothing. GUI thread.
    static void install();

    // The report family at that point size and weight, with the substitute installed.
    static QFont reportFont(qreal pointSize, int weight = QFont::Normal);
};
