#pragma once

#include "TaBaseEditorNodeFactory.h"

// The node type "Text Document": a block of rich text.
class TaTextDocumentNodeFactory : public TaBaseEditorNodeFactory
{
public:
    TaTextDocumentNodeFactory();
    ~TaTextDocumentNodeFactory() override;

    static QString typeName();

    // A TaTextDocumentNodeWidget for a text configuration; null for any other configuration.
    TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) override;
    // A configuration with empty text.
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override;
    bool displaysShowOtherBlocks() const override { return true; }
};
