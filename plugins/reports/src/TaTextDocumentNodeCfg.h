#pragma once

#include "TaBaseEditorNodeCfg.h"

#include <QString>

// The configuration of a text block: its content as HTML, keywords unreplaced; empty for a new
// block and for an emptied document. In a template file: {"text": "<html>"}.
class TaTextDocumentNodeCfg : public TaBaseEditorNodeCfg
{
    Q_OBJECT

public:
    explicit TaTextDocumentNodeCfg(TaTemplateContext* context);
    ~TaTextDocumentNodeCfg() override;

    const QString& text() const { return m_text; }
    // Whether the text changed.
    bool setText(const QString& text);

    // Writes "text"; always true.
    bool saveToJson(QJsonObject& json) const override;
    // False, and the text kept, unless "text" is present and a string.
    bool loadFromJson(const QJsonObject& json) override;

private:
    QString m_text;
};
