// The two category axes: bands of equal size, one per category.
#include "TaAxisXCategories.h"
#include "TaAxisYCategories.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QVector>

#include <cmath>

namespace taCharts {

void TaAxisXCategories::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    // Must come first, as it sets the pens used below.
    TaBaseAxisX::draw(scene, themes);
    scene->addLine(0, 1000, 0, 1005, m_axisPen);
    // With no categories the loops do not run, and only the axis line and its first tick are
    // drawn.
    const int count = m_categories.size();
    const double band = 1000.0 / count;
    QVector<QGraphicsTextItem*> labels;
    labels.reserve(count);
    double widest = 0;
    for (int i = 0; i < count; ++i) {
        const double x = (i + 1) * band;
        scene->addLine(x, 1000, x, 1005, m_axisPen);
        if (m_gridVisible)
            scene->addLine(x, 0, x, 999, m_gridPen);
        QGraphicsTextItem* label = addLabel(scene, themes, m_categories[i]);
        // Centred on the band: with four categories, band 1 covers 250 to 500 and its label is
        // centred on 375.
        label->setPos((i * band + x) / 2 - label->boundingRect().width() / 2, 1005);
        widest = qMax(widest, label->boundingRect().width());
        labels.append(label);
    }
    // Labels wider than their bands would run into each other ("9101112"): then only every
    // step-th band keeps its label, the first always, so that the ones left stand apart.
    const int step = qMax(1, static_cast<int>(std::ceil(widest / band)));
    // With bands of 50 and a widest label of 120 the step is 3, so labels 0, 3, 6 and so on stay.
    // Deleting an item also takes it off the scene; ticks and grid lines remain.
    for (int i = 0; i < count; ++i) {
        if (i % step != 0)
            delete labels[i];
    }
}

void TaAxisXCategories::setGridVisible(bool visible)
{
    // An unchanged value emits nothing, which spares a needless redraw.
    if (visible == m_gridVisible)
        return;
    m_gridVisible = visible;
    emit changed();
}

void TaAxisXCategories::setCategories(const QStringList& categories)
{
    m_categories = categories;
    emit changed();
}

void TaAxisYCategories::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    TaBaseAxisY::draw(scene, themes);
    scene->addLine(-5, 1000, 0, 1000, m_axisPen);
    const int count = m_categories.size();
    const double band = 1000.0 / count;
    for (int i = 0; i < count; ++i) {
        // Ticks are placed from the bottom up but labels from the top down. As the bands are
        // equal, both still line up: with four categories the first tick is at 750, while label 0
        // is centred on 125, in the top band.
        const double y = 1000 - (i + 1) * band;
        scene->addLine(-5, y, 0, y, m_axisPen);
        if (m_gridVisible)
            scene->addLine(1, y, 1000, y, m_gridPen);
        QGraphicsTextItem* label = addLabel(scene, themes, m_categories[i]);
        const QRectF box = label->boundingRect();
        label->setPos(-5 - box.width(), (i + 0.5) * band - box.height() / 2);
    }
}

void TaAxisYCategories::setGridVisible(bool visible)
{
    if (visible == m_gridVisible)
        return;
    m_gridVisible = visible;
    emit changed();
}

void TaAxisYCategories::addCategory(const QString& category)
{
    // Signals once per category added, so filling a list of ten emits changed() ten times.
    m_categories.append(category);
    emit changed();
}

void TaAxisYCategories::clearCategories()
{
    m_categories.clear();
    emit changed();
}

} // namespace taCharts
