#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

class QMimeData;
class QWidget;
class TaBaseDisplayWidget;
class TaBaseEditorNodeCfg;
class TaBaseEditorNodeFactory;
class TaNodeWrapperWidget;
class TaTemplateContext;

// One block of a template: its type (factory, not owned), its configuration (owned) and its
// display widget, made when first needed and owned. A display widget destroyed elsewhere (with
// the page that showed it) is forgotten and made again at the next request.
class TaReportNode : public QObject
{
    Q_OBJECT

public:
    // widgetParent: the parent of the wrappers; the configuration is the factory's for context
    // (none with a null factory: such a node must not be asked for widgets or saved).
    TaReportNode(QWidget* widgetParent, TaBaseEditorNodeFactory* factory, TaTemplateContext* context);
    ~TaReportNode() override;

    TaBaseDisplayWidget* displayWidget();
    int widgetCount();
    // A new wrapper around part index of the display widget, or null when there is no such part.
    TaNodeWrapperWidget* createWrapperWidget(int index);
    // A new wrapper around part, a widget of this node's type, as the node's own parts are
    // wrapped; null for a null part.
    TaNodeWrapperWidget* wrapWidget(QWidget* part);

    // Appends {"name": type, "config": {...}} to nodes; always true.
    bool saveToJson(QJsonArray& nodes) const;
    // The configuration's loadFromJson.
    bool loadConfig(const QJsonObject& json);
    // The payload of a block moved within the page view; owned by the caller.
    static QMimeData* createMimeData(int index);

    TaBaseEditorNodeFactory* factory() const { return m_factory; }
    TaBaseEditorNodeCfg* config() const { return m_config; }
    TaTemplateContext* context() const { return m_context; }

private:
    QWidget* m_widgetParent;
    TaBaseEditorNodeFactory* m_factory;
    TaBaseDisplayWidget* m_displayWidget = nullptr;
    TaBaseEditorNodeCfg* m_config = nullptr;
    TaTemplateContext* m_context;
};
