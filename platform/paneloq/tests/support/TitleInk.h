#pragma once

#include "QShadowLabel.h"

#include <QImage>
#include <QRect>

// Where a drawn title leaves ink, for the tests of the tool panels' titles.
namespace TitleInk {

// The smallest rectangle that holds every pixel but the background's (the top-left one's).
inline QRect bounds(const QImage& image)
{
    const QColor background = image.pixelColor(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The ink of a title as drawn.
inline QRect of(QWidget& title)
{
    return bounds(title.grab().toImage());
}

// The ink of the same text on one line with room on every side, in the title's font and direction.
inline QRect withRoom(const QShadowLabel& title)
{
    QShadowLabel free(title.text());
    free.setFont(title.font());
    free.setLayoutDirection(title.layoutDirection());
    free.setMargin(20);
    free.resize(free.sizeHint());
    return of(free);
}

} // namespace TitleInk
