#pragma once

#include <QGraphicsItemGroup>
#include <QPoint>
#include <QRect>

class QGraphicsLineItem;
class QGraphicsRectItem;
class TaFooterWidget;
class TaHeaderWidget;
class TaPageCountWidget;
class TaReportProxyWidgetItem;
class TaTemplateModel;

// One A4-proportioned page of a report: the sheet with the template's header, footer and page
// number, and the content area left for the blocks. The page view stacks the blocks over its
// pages; the printer builds its pages in print mode (at (0, 0), without sheet and separators), one
// scene each.
//
// Geometry in scene units: the page is the model's page width w wide and trunc(w x 1.4142) high;
// outside print mode page k starts at (20, 20 + k x (height + 20)). The content area is the page
// less 20 at the top and at the bottom, less the header and the footer. Header and footer are as
// wide as a block's content and keep its side margins. Rectangles have Qt's inclusive right and
// bottom edges.
//
// Every item of a page belongs to its group and dies with it; each embedded widget dies with its
// item. GUI thread only.
class TaReportPage : public QGraphicsItemGroup
{
public:
    static constexpr int kPageGap = 20;
    static constexpr int kSectionGap = 20;
    static constexpr int kBlockGap = 1;
    static constexpr double kHeightRatio = 1.4142;

    // Builds the page completely and publishes its content height to the model's context.
    TaReportPage(TaTemplateModel* model, int pageIndex, bool printMode);
    ~TaReportPage() override;

    // trunc(width x 1.4142).
    static int pageHeightOf(int pageWidth);
    // Where page pageIndex of that width lies in the scene.
    static QRect pageRectOf(int pageWidth, int pageIndex, bool printMode);

    QRect pageRect() const { return m_pageRect; }
    QRect contentRect() const { return m_contentRect; }
    bool isPrintMode() const { return m_printMode != 0; }
    int pageIndex() const { return m_pageIndex; }

    // The header item when the point lies in the header, else the footer item when it lies in the
    // footer, else null.
    TaReportProxyWidgetItem* sectionItemAt(const QPoint& scenePoint) const;
    // Shows "k/count" in the page number; nothing without page numbering.
    void setPageCount(int count);
    // Makes a print-mode page page pageIndex of count: all print-mode pages lie at (0, 0) and
    // differ only in their number, so a printer can print every page of a report on one. Nothing
    // outside print mode.
    void setPageNumber(int pageIndex, int count);
    // Measures header and footer again after one of them changed size.
    void relayoutSections();

    TaReportProxyWidgetItem* headerItem() const { return m_headerItem; }
    TaReportProxyWidgetItem* footerItem() const { return m_footerItem; }
    TaReportProxyWidgetItem* pageNumberItem() const { return m_pageNumberItem; }
    QGraphicsLineItem* headerSeparator() const { return m_headerSeparator; }
    QGraphicsLineItem* footerSeparator() const { return m_footerSeparator; }
    QGraphicsRectItem* sheetItem() const { return m_sheet; }
    QRect headerRect() const { return m_headerRect; }
    QRect footerRect() const { return m_footerRect; }

private:
    void buildHeader();
    void buildFooter();
    void buildPageNumber();
    // Where a section's top left goes at height y: within the side margins the blocks keep.
    QPoint sectionCorner(int y) const;
    TaReportProxyWidgetItem* embedSection(QWidget* widget, TaHeaderWidget* header, TaFooterWidget* footer);
    QGraphicsLineItem* newSeparator(const QPoint& at);
    void placePageNumber();
    void measureHeader();
    void measureFooter();
    void publishContentHeight();

    TaTemplateModel* m_model;
    int m_printMode;
    int m_pageIndex;
    QRect m_pageRect;
    QRect m_contentRect;
    QGraphicsRectItem* m_sheet = nullptr;
    TaHeaderWidget* m_headerWidget = nullptr;
    TaReportProxyWidgetItem* m_headerItem = nullptr;
    QGraphicsLineItem* m_headerSeparator = nullptr;
    QRect m_headerRect;
    TaFooterWidget* m_footerWidget = nullptr;
    TaReportProxyWidgetItem* m_footerItem = nullptr;
    QGraphicsLineItem* m_footerSeparator = nullptr;
    QRect m_footerRect;
    TaPageCountWidget* m_pageNumberWidget = nullptr;
    TaReportProxyWidgetItem* m_pageNumberItem = nullptr;
};
