#pragma once

#include "TaReportNode.h"

#include <QGraphicsProxyWidget>
#include <QMetaObject>
#include <QPointer>

class TaBaseDisplayWidget;

// Embeds a widget in a report page's scene: a block's wrapper, a header, a footer or a page
// number. It knows the block's node (none for the page's own sections) and the display interface
// of the embedded widget, which it forgets when that display widget goes away.
class TaReportProxyWidgetItem : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    explicit TaReportProxyWidgetItem(QGraphicsItem* parent = nullptr);
    ~TaReportProxyWidgetItem() override;

    TaReportNode* node() const { return m_node; }
    void setNode(TaReportNode* node) { m_node = node; }
    bool hasNode() const { return m_node != nullptr; }

    TaBaseDisplayWidget* displayWidget() const { return m_displayWidget; }
    // Stores display and clears it again when display's signals object is destroyed.
    void setDisplayWidget(TaBaseDisplayWidget* display);

private:
    QPointer<TaReportNode> m_node;
    TaBaseDisplayWidget* m_displayWidget = nullptr;
    QMetaObject::Connection m_displayGone;
};
