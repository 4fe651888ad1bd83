/*
 * Lays out the legend rows and the title above the plot, whose top edge is at y 0. The rows are
 * built from the origin inside one group, and only when their full size is known is the group
 * centred and lifted; the title is then stacked on top. Each change to the items or the title
 * emits changed(), on which the owning chart redraws.
 */
#include "TaLegend.h"

#include "TaChartItems.h"
#include "TaChartThemes.h"
#include "TaFontSubstitution.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>

namespace taCharts {

namespace {
constexpr double kSwatchSize = 7.0;
}

TaLegend::TaLegend()
    : m_itemFont(TaFontSubstitution::reportFont(12.0))
    , m_titleFont(TaFontSubstitution::reportFont(14.0, QFont::Bold))
    , m_swatchPen(thinPen())
    , m_swatchBrush(Qt::SolidPattern)
{
}

TaLegend::~TaLegend() = default;

void TaLegend::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    const QColor textColor = themes->currentColors()[2];
    double base = 0.0;
    if (!m_items.isEmpty()) {
        auto* group = new QGraphicsItemGroup;
        scene->addItem(group);
        // Right to left the rows run from the right and each swatch stands right of its name, where
        // a reader of the language meets it first: the whole legend is mirrored.
        const double mirror = QGuiApplication::layoutDirection() == Qt::RightToLeft ? -1.0 : 1.0;
        const auto place = [mirror](QGraphicsItem* part, double left, double width, double top) {
            // A name 40 wide at left 16 goes to -56 when mirrored, so it covers -56 to -16 instead
            // of 16 to 56.
            part->setPos(mirror > 0 ? left : -(left + width), top);
        };
        double x = 0.0;
        double y = 0.0;
        for (const Item& item : m_items) {
            m_swatchPen.setColor(item.color);
            m_swatchBrush.setColor(item.color);
            QGraphicsRectItem* swatch = scene->addRect(0, 0, kSwatchSize, kSwatchSize, m_swatchPen, m_swatchBrush);
            place(swatch, x, kSwatchSize, y);
            group->addToGroup(swatch);
            QGraphicsTextItem* name = addChartText(scene, item.name, m_itemFont, textColor);
            const QRectF box = name->boundingRect();
            // Centres the name 4 units below the row's top, close to the middle of the swatch.
            place(name, x + 16, box.width(), y + 4 - box.height() / 2);
            group->addToGroup(name);
            x += box.width() + 16 + 32;
            // Checked after placing, so an item may itself run past 800. Names 150 wide advance x
            // by 198: four reach 792, so a fifth still joins the row.
            if (x > 800) {
                x = 0.0;
                y += box.height() + 10;
            }
        }
        const QRectF bounds = group->boundingRect();
        group->setPos(500 - bounds.center().x(), -bounds.height());
        // The title's bottom edge; without items it stays 0 and the title sits directly on the
        // plot.
        base = -6 - bounds.height();
    }
    if (!m_title.isEmpty()) {
        QGraphicsTextItem* title = addChartText(scene, m_title, m_titleFont, textColor);
        const QRectF box = title->boundingRect();
        title->setPos(500 - box.width() / 2, base - box.height());
    }
}

void TaLegend::addItem(const QString& name, const QColor& color)
{
    m_items.append({name, color});
    emit changed();
}

void TaLegend::clear()
{
    m_items.clear();
    emit changed();
}

void TaLegend::setTitle(const QString& title)
{
    m_title = title;
    emit changed();
}

} // namespace taCharts
