#pragma once

#include "TaBaseChartPart.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QString>

namespace taCharts {

// One slice of a pie centred at (500, 500) with radius 450, running clockwise from startAngle
// (degrees, 0 at three o'clock) over spanAngle, with its label upright along the slice's bisector.
// A slice of 360 degrees or more is the whole disc, without a seam.
class TaPie : public TaBaseChartPart
{
    Q_OBJECT

public:
    TaPie(const QString& label, double startAngle, double spanAngle, const QPen& outlinePen, const QBrush& fillBrush);
    ~TaPie() override;

    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;

private:
    // The slice's area: a full disc for a slice of the whole pie, nothing for a slice of nothing.
    QPainterPath wedge() const;

    QString m_label;
    double m_startAngle;
    double m_spanAngle;
    QPen m_outlinePen;
    QBrush m_fillBrush;
};

} // namespace taCharts
