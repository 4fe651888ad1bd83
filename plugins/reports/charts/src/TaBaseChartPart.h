#pragma once

#include <QObject>

class QGraphicsScene;

namespace taCharts {

class TaChartThemes;

// Anything drawn in a chart. A part keeps only its data; every redraw of its chart clears the scene
// and lets each part add fresh items in the colours of the themes at that moment.
class TaBaseChartPart : public QObject
{
    Q_OBJECT

public:
    TaBaseChartPart();
    ~TaBaseChartPart() override;

    virtual void draw(QGraphicsScene* scene, TaChartThemes* themes) = 0;

signals:
    // Data that the drawing depends on changed.
    void changed();
};

} // namespace taCharts
