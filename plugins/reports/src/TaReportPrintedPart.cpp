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
    return QRectF(QPointF(0, 0), m_size);
}

void TaReportPrintedPart::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    // The type's display is the wrapper's content and lives as long as it.
    if (!m_wrapper || !m_wrapper->contentWidget())
        return;
    if (m_filling == Filling::RefillPart) {
        TaBaseDisplayWidget* display = m_node ? m_node->displayWidget() : nullptr;
        if (!display || !display->refillPart(m_wrapper->contentWidget(), m_part))
            return;
        m_wrapper->updateSize();
    } else if (m_filling == Filling::ShowBlock) {
        if (!m_node || !m_typeDisplay || !m_typeDisplay->showConfig(m_node->config()))
            return;
        m_wrapper->updateSize();
    }
    m_wrapper->render(painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}
