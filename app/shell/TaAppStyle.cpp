/*
 * Answers two style queries itself, the shift of a pressed button's contents and the pixmap of a
 * disabled icon, and hands other metrics and icon modes to the base style.
 */
#include "TaAppStyle.h"

TaAppStyle::TaAppStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
{
}

TaAppStyle::~TaAppStyle() = default;

int TaAppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QPixmap TaAppStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    if (mode == QIcon::Disabled)
        return pixmap;
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}
