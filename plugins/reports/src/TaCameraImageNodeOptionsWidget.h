#pragma once

#include "TaPictureBlockOptionsWidget.h"

class QCheckBox;

// The options pane of a camera image block: width, rotation, alignment and whether the picture
// shows the measurements.
class TaCameraImageNodeOptionsWidget : public TaPictureBlockOptionsWidget
{
    Q_OBJECT

public:
    explicit TaCameraImageNodeOptionsWidget(QWidget* parent);
    ~TaCameraImageNodeOptionsWidget() override;

    // Shows a camera image configuration without emitting; other configurations are ignored.
    void setConfig(const TaBaseEditorNodeCfg* cfg) override;

    QCheckBox* renderMeasurementsCheckBox() const { return m_renderMeasurements; }

signals:
    void signalRenderMeasurementsStateChanged(int aState);

private:
    QCheckBox* m_renderMeasurements = nullptr;
};
