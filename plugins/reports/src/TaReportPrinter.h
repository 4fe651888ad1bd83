#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <memory>
#include <vector>

class QGraphicsScene;
class QPainter;
class TaNodeWrapperWidget;
class TaReportNode;
class TaTemplateModel;

// Turns a report template into a PDF file: the whole report is laid out first, every block part
// stacked down print-mode pages as the page view stacks them; then the pages are printed one by
// one, each built in a scene of its own (the page with header, footer and page number, and the
// parts placed on it), rendered onto its page of a PDF at 600 dots per inch on A4 with zero
// margins (the report's margins are its own) and let go. So a report of thousands of pages
// holds one page's scene at a time.
//
// A block that does not fit below the last one starts the next page. A block taller than a page's
// content area stays where it is when it is the first of its page (and runs past the bottom; only
// that one page of it is printed, which is logged with its node type); the block after it starts
// another page.
//
// Every part is drawn from its wrapper widget, which the layout makes and measures. A block of
// many parts whose display can refill a part's widget (a long table) has one wrapper for all of
// them, refilled as each part when it is measured and when it is drawn: a table of many pages
// costs one widget, not one per page.
//
// The PDF is written to a temporary file beside the target and put in its place only when every
// page was written without error: a failed print leaves the file that was there.
//
// One printer serves one print and is deleted afterwards; deleting it deletes the wrappers and
// the widgets in them (the nodes then make their display widgets anew). GUI thread only.
class TaReportPrinter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kResolutionDpi = 600;

    // Where the layout put one part of a block.
    struct Placement
    {
        TaReportNode* node;
        int part;
        int page;
        QPointF pos;
        qreal height;
    };

    explicit TaReportPrinter(TaTemplateModel* model);
    ~TaReportPrinter() override;

    // Lays the report out (unless done already) and writes the PDF; false when the file cannot be
    // written (nothing then changed at the path).
    bool print(const QString& pdfPath);

    // Lays the report out once; later calls do nothing.
    void layout();
    int pageCount() const { return m_pageCount; }
    // The content area of every print-mode page: the page less its sections.
    QRect contentRect() const { return m_content; }
    // In page order, and in the order of the blocks on each page.
    const QVector<Placement>& placements() const { return m_placements; }
    // Page index as print() prints it, in a scene of its own that the caller owns: the
    // print-mode page with its sections and its page number "k/pageCount", and the block parts
    // placed on it. Null beyond the pages. The report must be laid out.
    std::unique_ptr<QGraphicsScene> buildPage(int index) const;

    // The area of a PDF page that a report page fills, in device pixels at 600 dots per inch.
    static QRect pdfTargetRect();
    // Draws page index into target as print() draws it onto a PDF page: the page rectangle scaled
    // into target keeping its proportions. The report must be laid out.
    void renderPage(int index, QPainter* painter, const QRectF& target) const;

private:
    // A wrapper the layout measured and the parts drawn from it.
    struct Wrapper
    {
        QPointer<TaNodeWrapperWidget> widget;
        int uses = 0;
    };


    TaTemplateModel* m_model;
    QVector<Placement> m_placements;
    // For each placement, the index of its wrapper in m_wrappers.
    QVector<int> m_wrapperOf;
    std::vector<Wrapper> m_wrappers;
    QRect m_content;
    int m_pageCount = 1;
    bool m_laidOut = false;
};
