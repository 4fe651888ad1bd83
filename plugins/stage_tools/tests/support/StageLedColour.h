/*
 * Turns the picture in a label into a colour word that tests can compare. It averages the nearly
 * opaque pixels and classes the mean by saturation first, then by hue.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

// The colour an LED label shows, as a word: "grey", "green", "orange", "red", or "none".
inline QString ledColour(const QLabel* label)
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return QStringLiteral("none");
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    long long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 200)
                continue;
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    }
    if (count == 0)
        return QStringLiteral("none");
    const QColor mean(int(red / count), int(green / count), int(blue / count));
    // This test must come before the hue tests: a pure grey has hue -1, which would pass as red
    // through hue < 15.
    if (mean.hsvSaturation() < 60)
        return QStringLiteral("grey");
    const int hue = mean.hsvHue();
    if (hue >= 90 && hue <= 150)
        return QStringLiteral("green");
    if (hue >= 20 && hue <= 50)
        return QStringLiteral("orange");
    if (hue < 15 || hue > 345)
        return QStringLiteral("red");
    // Hues between the bands, such as 60, come back as a number, so a failed comparison shows what
    // was drawn.
    return QStringLiteral("hue %1").arg(hue);
}
