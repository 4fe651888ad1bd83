#include "TaPie.h"

#include "TaChartItems.h"
#include "TaChartThemes.h"
#include "TaFontSubstitution.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainterPath>

#include <cmath>

namespace taCharts {

TaPie::TaPie(const QString& label, double startAngle, double spanAngle, const QPen& outlinePen,
             const QBrush& fillBrush)
    : m_label(label)
    , m_startAngle(startAngle)
    , m_spanAngle(spanAngle)
    , m_outlinePen(outlinePen)
    , m_fillBrush(fillBrush)
{
}

TaPie::~TaPie() = default;

QPainterPath TaPie::wedge() const
{
    const QRectF circle(50, 50, 900, 900);
    QPainterPath path;
    // The outline of a wedge runs along both its radii: a whole pie would carry one from the
    // centre to three o'clock, and a slice of nothing would draw that line over its neighbour.
    if (std::fabs(m_spanAngle) >= 360.0) {
        path.addEllipse(circle);
        return path;
    }
    if (m_spanAngle == 0.0)
        return path;
    // Qt's arc angles run counter-clockwise, so both are negated for a clockwise pie.
    path.moveTo(500, 500);
    path.arcTo(circle, -m_startAngle, -m_spanAngle);
    path.lineTo(500, 500);
    return path;
}

void TaPie::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    scene->addPath(wedge(), m_outlinePen, m_fillBrush);

    QGraphicsTextItem* label =
        addChartText(scene, m_label, TaFontSubstitution::reportFont(12.0), themes->currentColors()[1]);
    const QRectF box = label->boundingRect();
    const double bisector = m_startAngle + m_spanAngle / 2;
    // Turned onto the bisector and back, so the text moves along it but stays upright.
    QTransform turnBack;
    turnBack.rotate(-bisector);
    QTransform turn;
    turn.rotate(bisector);
    label->setTransform(turnBack * QTransform::fromTranslate((450 - box.width()) / 2, -box.height() / 2) * turn *
                        QTransform::fromTranslate(500, 500));
    label->setZValue(1);
}

} // namespace taCharts
