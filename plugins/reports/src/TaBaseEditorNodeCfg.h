#pragma once

#include <QJsonObject>
#include <QObject>

class TaTemplateContext;

// The configuration of one report node: what a node type stores in the "config" object of its
// entry in a template file. Made without a Qt parent and owned by its node (or by the statistics
// window, which passes no template context).
class TaBaseEditorNodeCfg : public QObject
{
    Q_OBJECT

public:
    explicit TaBaseEditorNodeCfg(TaTemplateContext* context);
    ~TaBaseEditorNodeCfg() override;

    // Writes the node type's keys into json.
    virtual bool saveToJson(QJsonObject& json) const = 0;
    // Reads them; false when the configuration cannot be used and the node is refused.
    virtual bool loadFromJson(const QJsonObject& json) = 0;

    // Null for configurations of the statistics window.
    TaTemplateContext* context() const { return m_context; }

private:
    TaTemplateContext* m_context;
};
