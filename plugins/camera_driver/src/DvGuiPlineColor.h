#pragma once

#include "DvCameraPage.h"
#include "DvGuiPlineColorUi.h"

// The network camera's colour page: contrast, saturation, gamma, a colour balance of three
// components (cyan-red, magenta-green, yellow-blue) or two (cyan-red, yellow-blue), and the
// camera's automatic white balance. Built by the driver (createColorGui); the colour tool shows it.
//
// A colour balance whose value or default holds fewer than two numbers cannot be mapped: its rows
// stay disabled and the page sends no balance.
class DvGuiPlineColor : public DvCameraPage, public DvGuiPlineColorUi
{
    Q_OBJECT

public:
    explicit DvGuiPlineColor(DvPlineCamera* camera);
    ~DvGuiPlineColor() override;

    bool isTwoComponentBalance() const { return m_twoComponentBalance; }
    bool isBalanceUsable() const { return m_balanceUsable; }

public slots:
    // Shows the camera's values; sends nothing.
    void slotUpdateWithCameraSettings();

private slots:
    void slotContrastSliderChanged(int aValue);
    void slotContrastBoxChanged(double aValue);
    void slotSaturationSliderChanged(int aValue);
    void slotSaturationBoxChanged(double aValue);
    void slotGammaSliderChanged(int aValue);
    void slotGammaBoxChanged(double aValue);
    void slotColorAdjusted();
    void slotAwbToggled(bool aChecked);

private:
    // Through the minimum, the default and the maximum.
    static DvSliderCoefficients coefficientsOf(const QPair<QVariant, QVariant>& minMax, const QVariant& def);
    void setupBalance();
    void showBalance(bool monochrome);
    void setBalanceSlidersEnabled(bool enabled);
    bool isMonochrome() const;

    bool m_twoComponentBalance = false;
    bool m_balanceUsable = false;
    DvSliderCoefficients m_contrast;
    DvSliderCoefficients m_saturation;
    DvSliderCoefficients m_balance;
};
