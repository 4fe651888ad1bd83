#include "TaReportProxyWidgetItem.h"

#include "TaBaseDisplayWidget.h"
#include "TaReportNode.h"

TaReportProxyWidgetItem::TaReportProxyWidgetItem(QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent)
{
}

TaReportProxyWidgetItem::~TaReportProxyWidgetItem()
{
    // The embedded widget (and with it the display widget) dies with this item: no slot of a
    // half-destroyed item may hear about it.
    disconnect(m_displayGone);
}

void TaReportProxyWidgetItem::setDisplayWidget(TaBaseDisplayWidget* display)
{
    disconnect(m_displayGone);
    m_displayWidget = display;
    if (display && display->widgetSignals()) {
        m_displayGone = connect(display->widgetSignals(), &QObject::destroyed, this,
                                [this] { m_displayWidget = nullptr; }, Qt::DirectConnection);
    }
}
