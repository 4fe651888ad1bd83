#pragma once

#include "TaBaseAxis.h"

#include <QStringList>

namespace taCharts {

// A horizontal category axis: one band of equal width per category, its label centred below it.
class TaAxisXCategories : public TaBaseAxisX
{
    Q_OBJECT

public:
    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;
    void setGridVisible(bool visible) override;
    void setCategories(const QStringList& categories);
    const QStringList& categories() const { return m_categories; }

private:
    QStringList m_categories;
    bool m_gridVisible = false;
};

} // namespace taCharts
