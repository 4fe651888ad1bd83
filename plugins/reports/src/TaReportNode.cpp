/*
 * Ties a block's type, configuration and display widget together. The factory makes the
 * configuration in the constructor and the display widget at the first request for it.
 * widgetCount() and createWrapperWidget() go through displayWidget(), so a display widget that
 * died with its page is made again from the same configuration.
 */
#include "TaReportNode.h"

#include "TaBaseDisplayWidget.h"
#include "TaBaseEditorNodeCfg.h"
#include "TaBaseEditorNodeFactory.h"
#include "TaEditorDragPayload.h"
#include "TaNodeWrapperWidget.h"

namespace {
const QString kEntryNameKey = QStringLiteral("name");
const QString kEntryConfigKey = QStringLiteral("config");
} // namespace

TaReportNode::TaReportNode(QWidget* widgetParent, TaBaseEditorNodeFactory* factory, TaTemplateContext* context)
    : m_widgetParent(widgetParent)
    , m_factory(factory)
    , m_context(context)
{
    if (m_factory)
        m_config = m_factory->createConfig(context);
}

TaReportNode::~TaReportNode()
{
    // The pointer is cleared and the connection cut before the delete, or the destroyed signal
    // would call back into a node that is being torn down. The configuration goes last because the
    // display widget was made with it.
    if (TaBaseDisplayWidget* widget = m_displayWidget) {
        m_displayWidget = nullptr;
        QObject::disconnect(widget->widgetSignals(), nullptr, this, nullptr);
        delete widget;
    }
    delete m_config;
}

TaBaseDisplayWidget* TaReportNode::displayWidget()
{
    if (!m_displayWidget && m_factory) {
        m_displayWidget = m_factory->createDisplayWidget(nullptr, m_config);
        if (m_displayWidget) {
            // Direct delivery clears the pointer at the moment of destruction, before a later
            // request could return a dead widget.
            connect(m_displayWidget->widgetSignals(), &QObject::destroyed, this,
                    [this] { m_displayWidget = nullptr; }, Qt::DirectConnection);
        }
    }
    return m_displayWidget;
}

int TaReportNode::widgetCount()
{
    TaBaseDisplayWidget* widget = displayWidget();
    return widget ? widget->widgetCount() : 0;
}

TaNodeWrapperWidget* TaReportNode::createWrapperWidget(int index)
{
    TaBaseDisplayWidget* display = displayWidget();
    return wrapWidget(display ? display->widget(index) : nullptr);
}

TaNodeWrapperWidget* TaReportNode::wrapWidget(QWidget* part)
{
    if (!part)
        return nullptr;
    auto* wrapper = new TaNodeWrapperWidget(m_widgetParent, this, m_context);
    wrapper->setContentWidget(part);
    // The selector also matches the widgets inside the wrapper, so the content gets a white ground
    // too.
    wrapper->setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    return wrapper;
}

bool TaReportNode::saveToJson(QJsonArray& nodes) const
{
    QJsonObject config;
    if (m_config)
        m_config->saveToJson(config);
    QJsonObject entry;
    entry.insert(kEntryNameKey, m_factory ? m_factory->name() : QString());
    entry.insert(kEntryConfigKey, config);
    nodes.append(entry);
    return true;
}

bool TaReportNode::loadConfig(const QJsonObject& json)
{
    return m_config && m_config->loadFromJson(json);
}

QMimeData* TaReportNode::createMimeData(int index)
{
    return TaEditorDragPayload::nodeIndexMimeData(index);
}
