#pragma once

#include "TaBaseAxis.h"

#include <QStringList>

namespace taCharts {

// A vertical category axis: one band of equal height per category, category 0 at the top.
class TaAxisYCategories : public TaBaseAxisY
{
    Q_OBJECT

public:
    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;
    void setGridVisible(bool visible) override;
    void addCategory(const QString& category);
    void clearCategories();
    const QStringList& categories() const { return m_categories; }

private:
    QStringList m_categories;
    bool m_gridVisible = false;
};

} // namespace taCharts
