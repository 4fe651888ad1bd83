#include "TaReportPrintedPart.h"

#include "TaBaseDisplayWidget.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportNode.h"

#include <QPainter>

TaReportPrintedPart::TaReportPrintedPart(TaReportNode* node, int part, TaNodeWrapperWidget* wrapper, bool refill,
                                         const QSizeF& size)
    : m_node(node)
    , m_part(part)
    , m_wrapper(wrapper)
    , m_refill(refill)
    , m_size(size)
{
}

TaReportPrintedPart::~TaReportPrintedPart() = default;

QRectF TaReportPrintedPart::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void TaReportPrintedPart::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (!m_wrapper)
        return;
    if (m_refill) {
        TaBaseDisplayWidget* display = m_node ? m_node->displayWidget() : nullptr;
        if (!display || !display->refillPart(m_wrapper->contentWidget(), m_part))
            return;
        m_wrapper->updateSize();
    }
    m_wrapper->render(painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}
