/*
 * Draws one part of a report block from a wrapper widget that other parts may share. As the
 * wrapper may still show another part, it is filled again at every drawing, on screen or on paper,
 * and nothing is drawn when that fails. On paper the display is asked to draw the content itself,
 * and rendering the widget is the fallback.
 */
#include "TaReportPrintedPart.h"

#include "TaBaseDisplayWidget.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportNode.h"

#include <QPainter>

TaReportPrintedPart::TaReportPrintedPart(TaReportNode* node, int part, TaNodeWrapperWidget* wrapper, Filling filling,
                                         TaBaseDisplayWidget* typeDisplay, const QSizeF& size)
    : m_node(node)
    , m_part(part)
    , m_wrapper(wrapper)
    , m_filling(filling)
    , m_typeDisplay(typeDisplay)
    , m_size(size)
{
}

TaReportPrintedPart::~TaReportPrintedPart() = default;

QRectF TaReportPrintedPart::boundingRect() const
{
    // The size is the one given at construction: a shared wrapper may at this moment have the size
    // of another part.
    return QRectF(QPointF(0, 0), m_size);
}

void TaReportPrintedPart::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (fillWrapper())
        renderWidget(painter, m_wrapper);
}

void TaReportPrintedPart::drawOnPaper(QPainter* painter)
{
    if (fillWrapper())
        drawWidgetOnPaper(painter, m_wrapper, dynamic_cast<TaBaseDisplayWidget*>(m_wrapper->contentWidget()),
                          m_wrapper->contentArea());
}

void TaReportPrintedPart::drawWidgetOnPaper(QPainter* painter, QWidget* holder, TaBaseDisplayWidget* display,
                                            const QRect& area)
{
    // The holder's background first, as rendering it would paint it: a glyph's edge is smoothed
    // against it, and must come out as it did.
    painter->fillRect(holder->rect(), holder->palette().brush(holder->backgroundRole()));
    bool drawn = false;
    // The shift to the content area is undone before the fallback below, which must start at the
    // holder's own corner.
    if (display) {
        painter->save();
        painter->translate(area.topLeft());
        drawn = display->drawShown(painter, area.size());
        painter->restore();
    }
    if (!drawn)
        renderWidget(painter, holder);
}

bool TaReportPrintedPart::fillWrapper()
{
    // The type's display is the wrapper's content and lives as long as it.
    if (!m_wrapper || !m_wrapper->contentWidget())
        return false;
    // With AsMade neither branch applies: the wrapper already holds this part and is drawn as it
    // stands.
    if (m_filling == Filling::RefillPart) {
        TaBaseDisplayWidget* display = m_node ? m_node->displayWidget() : nullptr;
        if (!display || !display->refillPart(m_wrapper->contentWidget(), m_part))
            return false;
        // New content may need another height, so the wrapper is sized again before it is drawn,
        // as the printer does before measuring.
        m_wrapper->updateSize();
    } else if (m_filling == Filling::ShowBlock) {
        if (!m_node || !m_typeDisplay || !m_typeDisplay->showConfig(m_node->config()))
            return false;
        m_wrapper->updateSize();
    }
    return true;
}

void TaReportPrintedPart::renderWidget(QPainter* painter, QWidget* widget)
{
    widget->render(painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}
