#pragma once

#include "TaTextDocumentNodeCfg.h"

// The header, the footer or the page numbering of a template: a text with a switch. In a template
// file: {"text": "<html>", "enabled": bool}. The page numbering does not show its text; a new
// template writes it empty.
class TaPageSectionsCfg : public TaTextDocumentNodeCfg
{
    Q_OBJECT

public:
    explicit TaPageSectionsCfg(TaTemplateContext* context);
    ~TaPageSectionsCfg() override;

    bool isEnabled() const { return m_enabled; }
    // Whether the value changed.
    bool setEnabled(bool enabled);

    // Writes "text" and "enabled"; always true.
    bool saveToJson(QJsonObject& json) const override;
    // Without a string "text" the section keeps its text, is disabled and the reading fails;
    // otherwise "enabled" is taken when it is a bool, else false.
    bool loadFromJson(const QJsonObject& json) override;

private:
    bool m_enabled = false;
};
