#pragma once

#include "TaPictureBlockCfg.h"

// The configuration of a camera image block: the placement of its picture and whether the
// picture shows the measurements drawn in. In a template file:
// {"alignment": "132", "widthPercent": "75", "renderMeasurements": true, "rotationAngles": "0"}.
class TaCameraImageNodeCfg : public TaPictureBlockCfg
{
    Q_OBJECT

public:
    explicit TaCameraImageNodeCfg(TaTemplateContext* context);
    ~TaCameraImageNodeCfg() override;

    bool renderMeasurements() const { return m_renderMeasurements; }
    // Whether the choice changed.
    bool setRenderMeasurements(bool render);

    // Writes the four keys; always true.
    bool saveToJson(QJsonObject& json) const override;
    // False unless "alignment", "widthPercent" and "renderMeasurements" are present, the numbers
    // that are strings are numbers and "renderMeasurements" is a bool.
    bool loadFromJson(const QJsonObject& json) override;

private:
    bool m_renderMeasurements = true;
};
