/*
 * Builds one report page as a group of graphics items and works out the area left for the blocks.
 * The constructor works from the outside in: page rectangle, gaps, sheet, header, footer, page
 * number. Header and footer each cut their height off m_contentRect, and the remaining height is
 * then published to the template's context. Because these cuts add up, relayoutSections() starts
 * again from m_pageRect instead of correcting the last result.
 */
#include "TaReportPage.h"

#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateContext.h"
#include "TaTemplateModel.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPen>
#include <QTextDocument>

namespace {

// kPageZ puts the whole page below scene items of the default depth 0. The other values order the
// parts within the page's group, from the sheet at the bottom to the separators on top.
constexpr qreal kSheetZ = -2;
constexpr qreal kPageZ = -1;
constexpr qreal kSectionZ = 2;
constexpr qreal kPageNumberZ = 3;
constexpr qreal kSeparatorZ = 5;
// The page number's distance from the page's right and bottom edges.
constexpr qreal kPageNumberRight = 40;
constexpr qreal kPageNumberBottom = 30;

QPen separatorPen()
{
    QPen pen(QBrush(QColor(QStringLiteral("#00659D"))), 1.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // The pattern counts in pen widths: at width 1 it means 5 units drawn and 2 left free, before
    // the square caps lengthen each dash by half a unit at both ends.
    pen.setDashPattern({5, 2});
    return pen;
}

QSize itemSize(const QGraphicsItem* item)
{
    return item->boundingRect().size().toSize();
}

} // namespace

TaReportPage::TaReportPage(TaTemplateModel* model, int pageIndex, bool printMode)
    : m_model(model)
    , m_printMode(printMode ? 1 : 0)
    , m_pageIndex(pageIndex)
{
    // The blocks and sections take their own mouse and keyboard events.
    setHandlesChildEvents(false);
    setZValue(kPageZ);
    m_pageRect = pageRectOf(m_model->pageWidth(), pageIndex, printMode);
    m_contentRect = m_pageRect.adjusted(0, kSectionGap, 0, -kSectionGap);
    if (!printMode) {
        m_sheet = new QGraphicsRectItem(QRectF(m_pageRect));
        m_sheet->setPen(QPen(Qt::white));
        m_sheet->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        m_sheet->setZValue(kSheetZ);
        addToGroup(m_sheet);
    }
    buildHeader();
    buildFooter();
    buildPageNumber();
    publishContentHeight();
}

TaReportPage::~TaReportPage() = default;

int TaReportPage::pageHeightOf(int pageWidth)
{
    // A width of 800 gives 1131.36 and so a height of 1131.
    return int(pageWidth * kHeightRatio);
}

QRect TaReportPage::pageRectOf(int pageWidth, int pageIndex, bool printMode)
{
    const int height = pageHeightOf(pageWidth);
    if (printMode)
        return QRect(0, 0, pageWidth, height);
    // With width 800 the height is 1131, so page 0 starts at y 20 and page 1 at 20 + 1 x (1131 +
    // 20) = 1171.
    return QRect(kPageGap, kPageGap + pageIndex * (height + kPageGap), pageWidth, height);
}

QPoint TaReportPage::sectionCorner(int y) const
{
    return QPoint(m_contentRect.left() + m_model->context()->marginWidth(), y);
}

TaReportProxyWidgetItem* TaReportPage::embedSection(QWidget* widget, TaHeaderWidget* header, TaFooterWidget* footer)
{
    // Exactly one of header and footer is given, and widget is that same object. The cast gives
    // both branches a common type.
    TaTextDocumentNodeWidget* section = header ? static_cast<TaTextDocumentNodeWidget*>(header) : footer;
    section->setStyleSheet(QStringLiteral("QWidget { background-color: white; }"));
    // Header and footer keep the side margins of the blocks: text at the paper's very edge would
    // not be printed.
    const int width = m_model->context()->contentWidth();
    section->setFixedWidth(width);
    // A hidden widget hears of its new width only when shown; its text must wrap at that width
    // now, or the section would be measured at another.
    section->document()->setTextWidth(width);
    // Must follow the fixed width and the text width, since the height it settles on depends on
    // how the text wraps.
    section->adjustSize();
    auto* item = new TaReportProxyWidgetItem;
    item->setWidget(widget);
    item->setDisplayWidget(section);
    item->setZValue(kSectionZ);
    addToGroup(item);
    return item;
}

QGraphicsLineItem* TaReportPage::newSeparator(const QPoint& at)
{
    auto* line = new QGraphicsLineItem(0, 0, m_pageRect.width(), 0);
    line->setPen(separatorPen());
    line->setZValue(kSeparatorZ);
    addToGroup(line);
    // Set after the line has joined the group, so it counts in the group's coordinates. The group
    // itself stays at (0, 0), which makes them equal to scene coordinates.
    line->setPos(at);
    return line;
}

void TaReportPage::buildHeader()
{
    if (!m_model->isHeaderEnabled())
        return;
    m_headerWidget = m_model->createHeaderWidget();
    m_headerItem = embedSection(m_headerWidget, m_headerWidget, nullptr);
    measureHeader();
    // Comes after measureHeader(), when the top of the content area has moved down to the header's
    // lower edge.
    if (!m_printMode)
        m_headerSeparator = newSeparator(m_contentRect.topLeft());
}

void TaReportPage::buildFooter()
{
    if (!m_model->isFooterEnabled())
        return;
    m_footerWidget = m_model->createFooterWidget();
    m_footerItem = embedSection(m_footerWidget, nullptr, m_footerWidget);
    measureFooter();
    if (!m_printMode)
        m_footerSeparator = newSeparator(m_contentRect.bottomLeft());
}

void TaReportPage::measureHeader()
{
    // On page 0 the content area starts at y 40. A header 50 high covers rows 40 to 89, and the
    // content then starts at 90.
    m_headerRect = QRect(sectionCorner(m_contentRect.top()), itemSize(m_headerItem));
    m_headerItem->setPos(m_headerRect.topLeft());
    m_contentRect.setTop(m_contentRect.top() + m_headerRect.height());
}

void TaReportPage::measureFooter()
{
    const QSize size = itemSize(m_footerItem);
    // The footer grows upwards, so its height must be known before its corner. On page 0 at width
    // 800 the content area ends at 1130; a footer 30 high moves that edge to 1100 and is placed
    // there.
    m_contentRect.setBottom(m_contentRect.bottom() - size.height());
    m_footerRect = QRect(sectionCorner(m_contentRect.bottom()), size);
    m_footerItem->setPos(m_footerRect.topLeft());
}

void TaReportPage::buildPageNumber()
{
    if (!m_model->isPageNumberingEnabled())
        return;
    m_pageNumberWidget = m_model->createPageCountWidget(m_pageIndex);
    m_pageNumberItem = new TaReportProxyWidgetItem;
    m_pageNumberItem->setWidget(m_pageNumberWidget);
    m_pageNumberItem->setDisplayWidget(m_pageNumberWidget);
    m_pageNumberItem->setZValue(kPageNumberZ);
    addToGroup(m_pageNumberItem);
    placePageNumber();
}

void TaReportPage::placePageNumber()
{
    // The label's own size: an item that is hidden (the printer draws the number itself) does not
    // follow its widget's size.
    const QSize size = m_pageNumberWidget->size();
    // The position is that of the label's top left corner: on a page whose right edge is 819, a
    // label 30 wide starts at 819 - (30 + 40) = 749.
    m_pageNumberItem->setPos(m_pageRect.right() - int(size.width() + kPageNumberRight),
                             m_pageRect.bottom() - int(size.height() + kPageNumberBottom));
}

void TaReportPage::publishContentHeight()
{
    // All pages of a model write to the same context, so the page measured last decides the value.
    m_model->context()->setContentHeight(m_contentRect.height() - 2);
}

TaReportProxyWidgetItem* TaReportPage::sectionItemAt(const QPoint& scenePoint) const
{
    if (m_headerItem && m_headerRect.contains(scenePoint))
        return m_headerItem;
    if (m_footerItem && m_footerRect.contains(scenePoint))
        return m_footerItem;
    return nullptr;
}

void TaReportPage::setPageCount(int count)
{
    if (!m_pageNumberWidget)
        return;
    m_pageNumberWidget->setPageCount(count);
    // "k/N" is wider than the "k" the page was built with: it keeps its distance from the edge.
    placePageNumber();
}

void TaReportPage::setPageNumber(int pageIndex, int count)
{
    if (!m_printMode)
        return;
    // Stored before the check for a number label, so pageIndex() is right without page numbering
    // too.
    m_pageIndex = pageIndex;
    if (!m_pageNumberWidget)
        return;
    m_pageNumberWidget->setPage(pageIndex, count);
    placePageNumber();
}

void TaReportPage::relayoutSections()
{
    // m_pageRect is fixed at construction, so this handles changed section heights, while a new
    // page width needs new pages.
    m_contentRect = m_pageRect.adjusted(0, kSectionGap, 0, -kSectionGap);
    if (m_headerWidget) {
        m_headerWidget->update();
        m_headerWidget->adjustSize();
        // The header's item is not moved, since its corner does not depend on its height. The
        // footer's corner does, which is why measureFooter() places its item again.
        m_headerRect = QRect(sectionCorner(m_contentRect.top()), itemSize(m_headerItem));
        m_contentRect.setTop(m_contentRect.top() + m_headerRect.height());
        if (m_headerSeparator)
            m_headerSeparator->setPos(m_contentRect.topLeft());
    }
    if (m_footerWidget) {
        m_footerWidget->update();
        m_footerWidget->adjustSize();
        measureFooter();
        if (m_footerSeparator)
            m_footerSeparator->setPos(m_contentRect.bottomLeft());
    }
    publishContentHeight();
}
