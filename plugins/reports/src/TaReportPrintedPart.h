#pragma once

#include <QGraphicsItem>
#include <QPointer>
#include <QSizeF>

class TaNodeWrapperWidget;
class TaReportNode;

class QRect;
class TaBaseDisplayWidget;

// A block part on a printed page: draws the part's wrapper widget (margins and content) in its
// place, as an embedded widget would show it, without embedding it. A wrapper that serves every
// part of its block (a long table printed page by page with one widget) is refilled as this part
// first; one that serves every block of a type shows this block's configuration first, through
// typeDisplay, the display in it. The wrapper is the printer's; the item only draws it. GUI
// thread only.
class TaReportPrintedPart : public QGraphicsItem
{
public:
    enum class Filling { AsMade, RefillPart, ShowBlock };

    TaReportPrintedPart(TaReportNode* node, int part, TaNodeWrapperWidget* wrapper, Filling filling,
                        TaBaseDisplayWidget* typeDisplay, const QSizeF& size);
    ~TaReportPrintedPart() override;

    TaReportNode* node() const { return m_node; }
    int part() const { return m_part; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Draws the part onto paper, the painter at the part's top left: the display draws the content
    // when it can (see TaBaseDisplayWidget::drawShown), else the wrapper is rendered as paint does.
    // Nothing beneath is covered but by the wrapper's own background.
    void drawOnPaper(QPainter* painter);
    // Draws holder onto paper at the painter's origin: its background, then display's content in
    // area (holder coordinates), or holder rendered whole when display is null or cannot draw.
    static void drawWidgetOnPaper(QPainter* painter, QWidget* holder, TaBaseDisplayWidget* display,
                                  const QRect& area);

private:
    // Shows this part in the wrapper (refilled or the block shown); false when it cannot.
    bool fillWrapper();
    static void renderWidget(QPainter* painter, QWidget* widget);

    QPointer<TaReportNode> m_node;
    int m_part;
    QPointer<TaNodeWrapperWidget> m_wrapper;
    Filling m_filling;
    TaBaseDisplayWidget* m_typeDisplay;
    QSizeF m_size;
};
