#include "TaFontSubstitution.h"

QString TaFontSubstitution::reportFamily()
{
    return QStringLiteral("Segoe UI");
}

// From the Debian package fonts-dejavu-core, which the set-up scripts install.
QString TaFontSubstitution::substituteFamily()
{
    return QStringLiteral("DejaVu Sans");
}

void TaFontSubstitution::install()
{
    // A local static is initialised only once, so repeated calls add no second entry.
    static const bool installed = [] {
        QFont::insertSubstitution(reportFamily(), substituteFamily());
        return true;
    }();
    Q_UNUSED(installed);
}

QFont TaFontSubstitution::reportFont(qreal pointSize, int weight)
{
    install();
    QFont font(reportFamily());
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}
