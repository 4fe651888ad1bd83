#pragma once

#include "DvCameraPage.h"
#include "DvGuiPlineExposureUi.h"
#include "TaGsManipWBalance.h"
#include "TaToolBase.h"

#include <QPointer>
#include <QRect>

// The network camera's exposure page. Auto mode sets the target intensity of the camera's
// automatic exposure and shows the time it chose; expert mode sets exposure time, gain and black
// level. Both show "Ocular view" and balance pipettes: a pipette button puts the balance pipette in
// front of the image editor's manipulator, and the rectangle the operator marks becomes the
// camera's white, grey or black balance area. At most one pipette exists at a time, and the mode
// names the buttons that are checked. The page hooks itself to the reset button of the tool entry
// that shows it.
class DvGuiPlineExposure : public DvCameraPage, public DvGuiPlineExposureUi
{
    Q_OBJECT

public:
    enum PipetteMode { PipetteNone = 0, PipetteWhite = 1, PipetteGray = 2, PipetteBlack = 3 };

    explicit DvGuiPlineExposure(DvPlineCamera* camera);
    ~DvGuiPlineExposure() override;

    // Switches the pipette on (the calling handler has set the mode) or off.
    void setPipetteActive(bool on);
    int getPipetteMode() const { return m_pipetteMode; }
    TaGsManipWBalance* getPipette() const { return m_pipette; }
    // The slider position of a black level under the parameter's limits.
    int blackLevelSliderPosition(int parameter, int steps, double value) const;

public slots:
    // Shows the camera's values; sends nothing but an "Ocular view" that the slider rounds.
    void slotUpdateWithCameraSettings();

private slots:
    void slotAutoButtonToggled(bool aToggled);
    void slotExpertButtonToggled(bool aToggled);
    void slotIntensityChanged(int aValue);
    void slotExposureSliderChanged(int aValue);
    void slotGainSliderChanged(int aValue);
    void slotExposureBoxChanged(double aValue);
    void slotGainBoxChanged(int aValue);
    void slotGrayBalanceToggled(bool aToggled);
    void slotBalanceFinished(const QRect& aRect);
    void slotWhiteBalanceToggled(bool);
    void slotBlackBalanceToggled(bool);
    void slotResetBalanceClicked();
    void slotResetGrayBalanceClicked();
    void slotIntensityBoxChanged(int aValue);
    void slotToolResetClicked();
    void slotColorSkewSliderChanged(int value);
    void slotColorSkewSpinBoxChanged(double value);
    void slotColorSkewSlider2Changed(int value);
    void slotColorSkewSpinBox2Changed(double value);
    void slotBlackPtChanged(int aValue);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupRanges();
    void setupPipetteButtons();
    void setupColorSkew();
    void setupBlackLevel();
    void setupIcons();
    void showExposureTime(double timeMs);
    // The pipette buttons of a mode.
    QList<QToolButton*> pipetteButtons(int mode) const;
    // Unchecks the buttons of the other modes, their handlers running, and takes the mode.
    void choosePipette(int mode);
    void uncheckPipetteButtons(int mode);
    void setSkewControls(int position, QWidget* except);

    QPointer<TaGsManipWBalance> m_pipette;
    int m_pipetteMode = PipetteNone;
    QPointer<TaToolBase> m_resetTool;
    DvSliderCoefficients m_intensity;
};
