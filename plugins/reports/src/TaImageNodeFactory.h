#pragma once

#include "TaBaseEditorNodeFactory.h"

// The node type "Image View": a fixed picture from a file, kept inside the template.
class TaImageNodeFactory : public TaBaseEditorNodeFactory
{
public:
    TaImageNodeFactory();
    ~TaImageNodeFactory() override;

    static QString typeName();

    // A TaImageWidget for an image configuration; null for any other configuration.
    TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) override;
    // No picture, centred, 75 % wide, unrotated.
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override;
    bool displaysShowOtherBlocks() const override { return true; }
};
