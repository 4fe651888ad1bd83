#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <map>
#include <memory>
#include <vector>

class QGraphicsScene;
class QPainter;
class TaBaseDisplayWidget;
class TaBaseEditorNodeFactory;
class TaNodeWrapperWidget;
class TaReportPage;
class TaReportPrintedPart;
class TaReportNode;
class TaTemplateModel;

// Turns a report template into a PDF file: the whole report is laid out first, every block part
// stacked down print-mode pages as the page view stacks them; then the pages are printed one by
// one onto a PDF at 600 dots per inch on A4 with zero margins (the report's margins are its
// own). Print-mode pages differ only in their number and their blocks, so one page with header,
// footer and page number serves them all: each page's parts are put on it, drawn and let go.
// So a report of thousands of pages holds one page at a time, and no page costs more than the
// one before it.
//
// A block that does not fit below the last one starts the next page. A block taller than a page's
// content area stays where it is when it is the first of its page (and runs past the bottom; only
// that one page of it is printed, which is logged with its node type); the block after it starts
// another page.
//
// Every part is drawn from its wrapper widget, which the layout makes and measures. On the PDF
// page, header, footer, page number and each part are drawn straight by their displays where the
// display can (texts, pictures, the number), else rendered from their widgets; no scene is used. A block of
// many parts whose display can refill a part's widget (a long table) has one wrapper for all of
// them, refilled as each part when it is measured and when it is drawn: a table of many pages
// costs one widget, not one per page. Likewise the blocks of a type whose display can show
// another block of its type (texts, pictures) share one display and one wrapper, shown as each
// block when it is measured and when it is drawn; they leave the nodes' own displays alone.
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
    // Draws page index into target as print() lays it out on a PDF page, rendered through its scene
    // (the page pictures): the page rectangle scaled into target keeping its proportions. The
    // report must be laid out.
    void renderPage(int index, QPainter* painter, const QRectF& target) const;

private:
    // A wrapper the layout measured and the parts drawn from it.
    struct Wrapper
    {
        QPointer<TaNodeWrapperWidget> widget;
        int uses = 0;
        // The display in the wrapper when it serves every block of a type, else null.
        TaBaseDisplayWidget* typeDisplay = nullptr;
    };

    // The wrapper shared by the blocks of node's type, showing node; -1 when the type's display
    // cannot show other blocks (the node's own display is used then).
    int sharedWrapperFor(TaReportNode* node);
    // A print-mode page at index in a new scene, numbered of the report's pages.
    std::unique_ptr<QGraphicsScene> newPageScene(int index, TaReportPage** page) const;
    // The parts of page index, each at its place on the page.
    std::vector<std::unique_ptr<TaReportPrintedPart>> makeParts(int index) const;
    // Puts the parts of page index onto scene, which owns them.
    void placeParts(QGraphicsScene* scene, int index) const;


    TaTemplateModel* m_model;
    QVector<Placement> m_placements;
    // For each placement, the index of its wrapper in m_wrappers.
    QVector<int> m_wrapperOf;
    std::vector<Wrapper> m_wrappers;
    // For each node type whose blocks share a wrapper, its index in m_wrappers (-1: they cannot).
    std::map<const TaBaseEditorNodeFactory*, int> m_typeWrappers;
    QRect m_content;
    int m_pageCount = 1;
    bool m_laidOut = false;
};
