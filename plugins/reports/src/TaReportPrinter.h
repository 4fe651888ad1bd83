#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QVector>

class QGraphicsScene;
class QPainter;
class TaReportPage;
class TaTemplateModel;

// Turns a report template into a PDF file: the whole report is laid out first on print-mode
// pages, one scene per page, stacked as the page view stacks them; then every scene becomes one
// page of a PDF at 600 dots per inch on A4 with zero margins (the report's margins are its own).
//
// A block that does not fit below the last one starts the next page. A block taller than a page's
// content area stays where it is when it is the first of its page (and runs past the bottom; only
// that one page of it is printed, which is logged with its node type); the block after it starts
// another page.
//
// The PDF is written to a temporary file beside the target and put in its place only when every
// page was written without error: a failed print leaves the file that was there.
//
// One printer serves one print and is deleted afterwards; deleting it deletes the scenes with the
// pages, the items and the widgets in them (the nodes then make their display widgets anew).
// GUI thread only.
class TaReportPrinter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kResolutionDpi = 600;

    explicit TaReportPrinter(TaTemplateModel* model);
    ~TaReportPrinter() override;

    // Lays the report out (unless done already) and writes the PDF; false when the file cannot be
    // written (nothing then changed at the path).
    bool print(const QString& pdfPath);

    // Lays the report out once; later calls do nothing.
    void layout();
    const QVector<QGraphicsScene*>& scenes() const { return m_scenes; }
    const QVector<TaReportPage*>& pages() const { return m_pages; }

    // The area of a PDF page that a report page fills, in device pixels at 600 dots per inch.
    static QRect pdfTargetRect();
    // Draws page index into target as print() draws it onto a PDF page: the page rectangle scaled
    // into target keeping its proportions.
    void renderPage(int index, QPainter* painter, const QRectF& target) const;

private:
    QRect newPage();

    TaTemplateModel* m_model;
    QVector<QGraphicsScene*> m_scenes;
    QVector<TaReportPage*> m_pages;
    bool m_laidOut = false;
};
