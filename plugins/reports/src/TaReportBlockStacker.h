#pragma once

#include <QPointF>
#include <QRect>
#include <functional>

class QGraphicsItem;

// Stacks the items of a report down the content areas of its pages, one below the other with the
// block gap between them. An item that does not fit below the one before it starts the next page;
// an item taller than a page's content area stays where it is when it is the first of its page
// (it runs past the bottom, and the item after it starts another page). The printer and the page
// view stack with this one rule, so the editor shows the pages the printer prints.
class TaReportBlockStacker
{
public:
    // The content rectangle of the page with that index, made when it does not exist yet.
    using PageContent = std::function<QRect(int pageIndex)>;

    TaReportBlockStacker(const QRect& firstContent, PageContent pageContent);

    // Where a block of that height goes: at the cursor, or at the top of the next page; the
    // cursor moves below it, leaving gap. overflows: the block runs past the bottom of its page's
    // content area.
    struct Spot
    {
        QPointF pos;
        bool overflows;
    };
    Spot place(qreal height, qreal gap);
    // The same for an item, which is moved to its place; true when it overflows.
    bool place(QGraphicsItem* item, qreal height, qreal gap);

    int pageIndex() const { return m_pageIndex; }
    QPointF cursor() const { return m_cursor; }
    QRect content() const { return m_content; }

private:
    PageContent m_pageContent;
    QRect m_content;
    QPointF m_cursor;
    int m_pageIndex = 0;
    bool m_pageHasItem = false;
};
