#pragma once

#include "DvCameraPage.h"
#include "DvGuiPlineEffectUi.h"

class QLabel;

// The network camera's effect page: sharpening 0.0 to 1.0, dynamic range enhancement and noise
// reduction in the levels "off", "soft", "middle" and "strong". Each change sets one parameter;
// the refresh that follows brings the partner control in step.
class DvGuiPlineEffect : public DvCameraPage, public DvGuiPlineEffectUi
{
    Q_OBJECT

public:
    explicit DvGuiPlineEffect(DvPlineCamera* camera);
    ~DvGuiPlineEffect() override;

    // The caption of a level 0..3; empty for any other.
    static QString levelCaption(int level);

public slots:
    void slotUpdateWithCameraSettings();

private slots:
    void slotSharpenSliderChanged(int aValue);
    void slotDynamicSliderChanged(int aValue);
    void slotNoiseSliderChanged(int aValue);
    void slotSharpenSpinboxChanged(double aValue);

private:
    // Slider 0..3 and caption; a level outside 0..3 keeps the caption.
    void showLevel(MySlider* slider, QLabel* caption, int level);
};
