/*
 * Tints one SVG drawing into four images, one for each button state, and paints the one that fits.
 * setSvgIcon() renders them all with the colours set so far, so the colours have to be set first.
 * Painting then just picks an image and renders no SVG.
 */
#include "TaBaseButtonIcon.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QSvgRenderer>

TaBaseButtonIcon::TaBaseButtonIcon(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(false);
    setFlat(true);
    setAutoFillBackground(false);
}

TaBaseButtonIcon::~TaBaseButtonIcon() = default;

void TaBaseButtonIcon::setSvgIcon(const QString& path)
{
    m_svgPath = path;
    m_normalImage.reset(renderState(m_normalColor));
    m_hoverImage.reset(renderState(m_hoverColor));
    m_pressedImage.reset(renderState(m_pressedColor));
    m_disabledImage.reset(renderState(m_disabledColor));
    update();
}

// White parts of the drawing take the state colour exactly, darker parts darker shades of it;
// transparency stays.
QImage* TaBaseButtonIcon::renderState(QRgb color) const
{
    QSvgRenderer renderer(m_svgPath);
    auto* image = new QImage(m_iconSize, m_iconSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; zero makes them transparent, so areas the drawing
    // leaves open stay clear.
    image->fill(0);
    {
        // The inner scope ends the painter before the pixels are changed through scanLine().
        QPainter painter(image);
        renderer.render(&painter);
    }
    const int red = qRed(color);
    const int green = qGreen(color);
    const int blue = qBlue(color);
    for (int y = 0; y < image->height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            const QRgb pixel = line[x];
            // Each channel is scaled by the state colour in whole numbers: with a state red of
            // 200, a pixel red of 255 gives 200 and one of 128 gives 128 * 200 / 255 = 100.
            line[x] = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                            qAlpha(pixel));
        }
    }
    return image;
}

void TaBaseButtonIcon::paintEvent(QPaintEvent* event)
{
    if (m_svgPath.isEmpty() || !m_normalImage || !m_hoverImage || !m_pressedImage || !m_disabledImage)
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QImage* image = m_disabledImage.get();
    if (option.state & QStyle::State_Enabled)
        image = (option.state & QStyle::State_MouseOver) ? m_hoverImage.get() : m_normalImage.get();
    // Tested last so that pressed wins over hover.
    if (isDown())
        image = m_pressedImage.get();

    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int x = (width() - m_iconSize) / 2;
    // Near the top rather than centred: a button 22 pixels high gives 22 * 16 / 100 = 3.
    const int y = height() * 16 / 100;
    painter.drawImage(QRect(x, y, m_iconSize, m_iconSize), *image);
}

TaTransparentIconButton::TaTransparentIconButton(QWidget* parent)
    : TaBaseButtonIcon(parent)
{
    setFixedSize(22, 22);
}
