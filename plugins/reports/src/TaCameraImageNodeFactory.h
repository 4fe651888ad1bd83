#pragma once

#include "TaBaseEditorNodeFactory.h"

// The node type "Camera Image View": the picture the image editor shows, from the measurement
// data source.
class TaCameraImageNodeFactory : public TaBaseEditorNodeFactory
{
public:
    TaCameraImageNodeFactory();
    ~TaCameraImageNodeFactory() override;

    static QString typeName();

    // A TaCameraImageWidget for a camera image configuration; null for any other configuration.
    TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) override;
    // Centred, 75 % wide, unrotated, with measurements.
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override;
    bool displaysShowOtherBlocks() const override { return true; }
};
