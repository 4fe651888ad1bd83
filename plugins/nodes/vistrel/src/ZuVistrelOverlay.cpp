/*
 * Builds one text label per call, with font, outline and place set; the text itself is left for
 * the caller to fill in.
 */
#include "ZuVistrelOverlay.h"

#include <QApplication>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace {

const QColor kOutline(128, 128, 128, 255);
constexpr int kPixelSize = 16;

} // namespace

QGraphicsSimpleTextItem* makeVistrelOverlay(QGraphicsItem* parent, const QPointF& pos)
{
    auto* label = new QGraphicsSimpleTextItem(parent);
    label->setPen(QPen(kOutline));
    QFont font = QApplication::font();
    font.setPixelSize(kPixelSize);
    label->setFont(font);
    // Measured from the parent's origin.
    label->setPos(pos);
    return label;
}
