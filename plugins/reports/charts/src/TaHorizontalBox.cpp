/*
 * Draws one box with its whiskers and value labels from positions already converted to scene
 * units. draw() adds the shapes first, then places each label centred under its mark, and finally
 * spreads labels that collide. It takes colours from the themes object on each call, so a redraw
 * picks up the current theme.
 */
#include "TaHorizontalBox.h"

#include "TaChartItems.h"
#include "TaChartThemes.h"
#include "TaFontSubstitution.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace taCharts {

TaHorizontalBox::TaHorizontalBox(double minimumPosition, const QString& minimumLabel, double lowerQuartilePosition,
                                 const QString& lowerQuartileLabel, double medianPosition, const QString& medianLabel,
                                 double upperQuartilePosition, const QString& upperQuartileLabel,
                                 double maximumPosition, const QString& maximumLabel, double top, double bottom)
    : m_marks{{{minimumPosition, minimumLabel},
               {lowerQuartilePosition, lowerQuartileLabel},
               {medianPosition, medianLabel},
               {upperQuartilePosition, upperQuartileLabel},
               {maximumPosition, maximumLabel}}}
    , m_top(top)
    , m_bottom(bottom)
    , m_outlinePen(thinPen(QColor(QStringLiteral("#FFFFFF"))))
    , m_fillBrush(Qt::SolidPattern)
    , m_labelFont(TaFontSubstitution::reportFont(11.0))
{
}

TaHorizontalBox::~TaHorizontalBox() = default;

void TaHorizontalBox::setFillColor(const QColor& color)
{
    m_fillBrush.setColor(color);
}

void TaHorizontalBox::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    const auto x = [this](int mark) { return m_marks[mark].position; };
    m_outlinePen.setColor(themes->currentColors()[6]);
    // The filled box goes in first: items of equal depth stack in the order they are added, so the
    // median line stays visible on top of it.
    scene->addRect(QRectF(QPointF(x(LowerQuartile), m_top), QPointF(x(UpperQuartile), m_bottom)), m_outlinePen,
                   m_fillBrush);
    for (int mark : {Minimum, Median, Maximum})
        scene->addLine(x(mark), m_top, x(mark), m_bottom, m_outlinePen);
    const double middle = (m_top + m_bottom) / 2;
    scene->addLine(x(Minimum), middle, x(LowerQuartile), middle, m_outlinePen);
    scene->addLine(x(UpperQuartile), middle, x(Maximum), middle, m_outlinePen);

    struct Label
    {
        QGraphicsTextItem* item;
        QPointF anchor;
    };
    QVector<Label> labels;
    for (const Mark& mark : m_marks) {
        // An empty label takes no room in the row, but its mark is still drawn.
        if (mark.label.isEmpty())
            continue;
        QGraphicsTextItem* item = addChartText(scene, mark.label, m_labelFont, themes->currentColors()[1]);
        item->setPos(mark.position - item->boundingRect().width() / 2, m_bottom + 11);
        // The anchor lies 3 units below the box and the text 11, which leaves room for a leader
        // line between them.
        labels.append({item, QPointF(mark.position, m_bottom + 3)});
    }

    // Spread: each label starts at least 6 units right of the one before; the last push decides
    // how far all of them move back.
    double shift = 0.0;
    double right = 0.0;
    for (int i = 0; i < labels.size(); ++i) {
        QGraphicsTextItem* item = labels[i].item;
        // Labels 40 wide starting at 100, 120 and 200: the second is pushed by 26 to 146 and ends
        // at 186, the third stays at 200. All then move back by 13, to 87, 133 and 187.
        if (i > 0 && right + 6 > item->x()) {
            shift = right + 6 - item->x();
            item->setX(right + 6);
        }
        right = item->x() + item->boundingRect().width();
    }
    // Nothing was pushed, so every label is still centred under its mark and needs no leader line.
    if (shift <= 0)
        return;
    for (const Label& label : qAsConst(labels)) {
        label.item->moveBy(-shift / 2, 0);
        const QPointF top(label.item->x() + label.item->boundingRect().width() / 2, label.item->y() - 2);
        scene->addLine(QLineF(top, label.anchor), m_outlinePen);
    }
}

} // namespace taCharts
