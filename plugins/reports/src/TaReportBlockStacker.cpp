#include "TaReportBlockStacker.h"

#include <QGraphicsItem>

TaReportBlockStacker::TaReportBlockStacker(const QRect& firstContent, PageContent pageContent)
    : m_pageContent(std::move(pageContent))
    , m_content(firstContent)
    , m_cursor(firstContent.topLeft())
{
}

TaReportBlockStacker::Spot TaReportBlockStacker::place(qreal height, qreal gap)
{
    QPointF pos = m_cursor;
    qreal next = m_cursor.y() + height + gap;
    // The first item of a page stays even when it is taller than the page: a new page would only
    // leave this one empty.
    if (next > m_content.bottom() && m_pageHasItem) {
        m_content = m_pageContent(++m_pageIndex);
        pos = m_content.topLeft();
        next = m_content.top() + height + gap;
    }
    m_cursor.setY(next);
    m_pageHasItem = true;
    return {pos, pos.y() + height > m_content.bottom() + 1};
}

bool TaReportBlockStacker::place(QGraphicsItem* item, qreal height, qreal gap)
{
    const Spot spot = place(height, gap);
    item->setPos(spot.pos);
    return spot.overflows;
}
