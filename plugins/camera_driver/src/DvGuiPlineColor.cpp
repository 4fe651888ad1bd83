/*
 * Joins the colour form's widgets to the camera's parameters in both directions. Contrast,
 * saturation and balance appear as slider positions from 0 to 100, and coefficients fixed in the
 * constructor convert between these positions and the camera's own numbers; gamma goes through
 * TaSliderMapping instead. A user's change runs a slot that sends the parameter and, for the
 * paired widgets, brings the partner in line. The camera's signalSettingsChanged runs the refresh,
 * which must not set off the sending slots, or the page would answer the camera with its own
 * values.
 */
#include "DvGuiPlineColor.h"

#include "DvPlineCamera.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaSliderMapping.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using Cam = ZuPhotoDeviceDriver;

} // namespace

DvSliderCoefficients DvGuiPlineColor::coefficientsOf(const QPair<QVariant, QVariant>& minMax, const QVariant& def)
{
    return DvSliderCoefficients::through(scalarOf(minMax.first), def.toDouble(), scalarOf(minMax.second));
}

DvGuiPlineColor::DvGuiPlineColor(DvPlineCamera* camera) : DvCameraPage(camera)
{
    setupUi(this);
    for (QFrame* line : {colorToolline, colorToolline_2, colorToolline_3})
        line->setFixedWidth(136);
    // The ranges are set before the connections below, so a value they clamp sends nothing.
    for (MySlider* slider : {theSLContrast, theSLSaturation})
        slider->setRange(0, 100);
    for (TaCustomDoubleSpinBox* box : {theSBContrast, theSBSaturation})
        box->setRange(0.0, 100.0);

    connect(theSLSaturation, SIGNAL(valueChanged(int)), this, SLOT(slotSaturationSliderChanged(int)));
    connect(theSBSaturation, SIGNAL(valueChanged(double)), this, SLOT(slotSaturationBoxChanged(double)));
    connect(theSLContrast, SIGNAL(valueChanged(int)), this, SLOT(slotContrastSliderChanged(int)));
    connect(theSBContrast, SIGNAL(valueChanged(double)), this, SLOT(slotContrastBoxChanged(double)));
    connect(theSLGamma, SIGNAL(valueChanged(int)), this, SLOT(slotGammaSliderChanged(int)));
    connect(theSBGamma, SIGNAL(valueChanged(double)), this, SLOT(slotGammaBoxChanged(double)));
    for (MySlider* slider : {theSL_CR, theSL_MG, theSL_YB})
        connect(slider, SIGNAL(valueChanged(int)), this, SLOT(slotColorAdjusted()));
    if (camera)
        connect(camera, SIGNAL(signalSettingsChanged()), this, SLOT(slotUpdateWithCameraSettings()));

    // Read once: the refresh only uses these mappings, so limits or defaults that change later do
    // not alter them.
    m_contrast = coefficientsOf(paramMinMax(Cam::CamParamContrast), paramDefault(Cam::CamParamContrast));
    m_saturation = coefficientsOf(paramMinMax(Cam::CamParamSaturation), paramDefault(Cam::CamParamSaturation));

    if (!hasParam(Cam::CamParamGamma)) {
        for (QWidget* widget : std::initializer_list<QWidget*>{theSLGamma, theSBGamma, colorToolline_3, theLabelGamma})
            widget->hide();
    }
    if (!hasParam(Cam::CamParamAutoWhiteBalance))
        thePbAwb->hide();
    else
        connect(thePbAwb, SIGNAL(toggled(bool)), this, SLOT(slotAwbToggled(bool)));
    if (hasParam(Cam::CamParamColorBalance))
        setupBalance();
    // Comes last because the refresh needs the coefficients and the balance flags set above.
    slotUpdateWithCameraSettings();
}

DvGuiPlineColor::~DvGuiPlineColor() = default;

void DvGuiPlineColor::setupBalance()
{
    const QVariantList current = param(Cam::CamParamColorBalance).toList();
    QVariantList defaults = paramDefault(Cam::CamParamColorBalance).toList();
    // Without a default the current balance stands in: {1.2, 0.9} becomes the default pair. Only
    // two numbers are taken, even from a balance of three, as the mapping below needs just the
    // first.
    if (defaults.isEmpty() && current.size() >= 2)
        defaults = {current.at(0).toDouble(), current.at(1).toDouble()};
    // A balance of fewer than two numbers has no sliders to stand for it.
    m_balanceUsable = current.size() >= 2 && defaults.size() >= 2;
    const QPair<QVariant, QVariant> minMax = paramMinMax(Cam::CamParamColorBalance);
    // An empty balance lands here too, but it is not usable either, so nothing is sent for it.
    if (current.size() < 3) {
        m_twoComponentBalance = true;
        theFrMG->hide();
    }
    // One mapping serves all the balance sliders. With defaults {1.2, 1.0, 0.9} it is drawn
    // through 1.2 for each component.
    if (m_balanceUsable)
        m_balance = coefficientsOf(minMax, defaults.at(0));
    for (MySlider* slider : {theSL_CR, theSL_MG, theSL_YB})
        slider->setRange(0, 100);
}

// Either sign is enough, the capability bit or the parameter. Both are read on each call, so a
// switch of the parameter shows at the next refresh.
bool DvGuiPlineColor::isMonochrome() const
{
    return (param(Cam::CamParamCapabilities).toInt() & Cam::CamCapMonochrome) || param(Cam::CamParamMonochrome).toBool();
}

void DvGuiPlineColor::slotUpdateWithCameraSettings()
{
    if (!getCamera())
        return;
    // A dynamic level above 0 locks gamma and contrast; back at 0 they are enabled again.
    if (hasParam(Cam::CamParamDynamic)) {
        const bool dynamic = param(Cam::CamParamDynamic).toInt() > 0;
        for (QWidget* widget : std::initializer_list<QWidget*>{theSLGamma, theSBGamma, theLabelGamma, theSLContrast,
                                                               theSBContrast, theLabelContrast})
            widget->setEnabled(!dynamic);
    }
    if (hasParam(Cam::CamParamGamma)) {
        const double gamma = param(Cam::CamParamGamma).toDouble();
        {
            // Without the blocker, setting the range or the value could run slotGammaSliderChanged
            // and send a gamma computed from the slider position in place of the camera's exact
            // one.
            const QSignalBlocker blocker(theSLGamma);
            theSLGamma->setRange(0, 100);
            theSLGamma->setValue(TaSliderMapping::gammaPosition(gamma));
        }
        const QSignalBlocker blocker(theSBGamma);
        const QPair<QVariant, QVariant> minMax = paramMinMax(Cam::CamParamGamma);
        // The range goes first, because a spin box clamps a new value to the limits in force at
        // that moment.
        theSBGamma->setRange(minMax.first.toDouble(), minMax.second.toDouble());
        theSBGamma->setValue(gamma);
    }
    const int contrast = m_contrast.position(param(Cam::CamParamContrast).toDouble());
    setFromCode(theSLContrast, contrast);
    // The box shows the slider position, not the camera's number, so both widgets read the same.
    setFromCode(theSBContrast, double(contrast));

    const bool mono = isMonochrome();
    const int saturation = m_saturation.position(param(Cam::CamParamSaturation).toDouble());
    setFromCode(theSLSaturation, saturation);
    setFromCode(theSBSaturation, double(saturation));
    theSLSaturation->setEnabled(!mono);
    theSBSaturation->setEnabled(!mono);
    showBalance(mono);
}

void DvGuiPlineColor::showBalance(bool monochrome)
{
    const QVariantList balance = param(Cam::CamParamColorBalance).toList();
    if (!monochrome && m_balanceUsable) {
        const auto show = [this](MySlider* slider, const QVariant& value) {
            setFromCode(slider, m_balance.position(value.toDouble()));
        };
        // The layout chosen at construction decides first; the current size is checked as well
        // because the camera's list may have become shorter, and at() needs a valid index.
        if (!m_twoComponentBalance && balance.size() >= 3) {
            show(theSL_CR, balance.at(0));
            show(theSL_MG, balance.at(1));
            show(theSL_YB, balance.at(2));
        } else if (balance.size() >= 2) {
            // In a balance of two the second number belongs to yellow-blue, whereas in a balance
            // of three it is magenta-green.
            show(theSL_CR, balance.at(0));
            show(theSL_YB, balance.at(1));
        }
    }
    theLabelSaturation->setEnabled(!monochrome);
    theLabelColorBalance->setEnabled(!monochrome);

    if (hasParam(Cam::CamParamAutoWhiteBalance)) {
        const bool automatic = param(Cam::CamParamAutoWhiteBalance).toBool();
        {
            // Otherwise a changed check state would run slotAwbToggled and send the value back to
            // the camera.
            const QSignalBlocker blocker(thePbAwb);
            thePbAwb->setChecked(automatic);
        }
        setBalanceSlidersEnabled(!automatic);
    } else {
        setBalanceSlidersEnabled(!monochrome && !balance.isEmpty());
    }
}

void DvGuiPlineColor::setBalanceSlidersEnabled(bool enabled)
{
    // The usable flag overrides the caller's wish, so switching automatic white balance off cannot
    // enable sliders that have no mapping.
    for (MySlider* slider : {theSL_CR, theSL_MG, theSL_YB})
        slider->setEnabled(enabled && m_balanceUsable);
}

void DvGuiPlineColor::slotContrastSliderChanged(int aValue)
{
    // At position 40 the box shows 40 while the camera gets m_contrast.value(40).
    setFromCode(theSBContrast, double(aValue));
    sendParamQuietly(Cam::CamParamContrast, m_contrast.value(aValue));
}

void DvGuiPlineColor::slotContrastBoxChanged(double aValue)
{
    const int position = TaSliderMapping::truncatedInt(aValue);
    setFromCode(theSLContrast, position);
    // Read back from the slider rather than taken from the box, so the number sent fits the
    // position that is shown.
    sendParamQuietly(Cam::CamParamContrast, m_contrast.value(theSLContrast->value()));
}

void DvGuiPlineColor::slotSaturationSliderChanged(int aValue)
{
    setFromCode(theSBSaturation, double(aValue));
    sendParamQuietly(Cam::CamParamSaturation, m_saturation.value(aValue));
}

void DvGuiPlineColor::slotSaturationBoxChanged(double aValue)
{
    const int position = TaSliderMapping::truncatedInt(aValue);
    setFromCode(theSLSaturation, position);
    sendParamQuietly(Cam::CamParamSaturation, m_saturation.value(theSLSaturation->value()));
}

void DvGuiPlineColor::slotGammaSliderChanged(int aValue)
{
    const double gamma = TaSliderMapping::gammaFromPosition(aValue);
    setFromCode(theSBGamma, gamma);
    sendParam(Cam::CamParamGamma, gamma);
}

void DvGuiPlineColor::slotGammaBoxChanged(double aValue)
{
    // The slider only approximates the typed gamma with a whole position; the camera gets the
    // typed number itself.
    setFromCode(theSLGamma, TaSliderMapping::gammaPosition(aValue));
    sendParam(Cam::CamParamGamma, aValue);
}

void DvGuiPlineColor::slotColorAdjusted()
{
    if (!m_balanceUsable)
        return;
    QVariantList balance;
    // The order must match the one showBalance() reads. Moving one slider sends the complete list,
    // since the balance is a single parameter.
    const QList<MySlider*> sliders = m_twoComponentBalance ? QList<MySlider*>{theSL_CR, theSL_YB}
                                                           : QList<MySlider*>{theSL_CR, theSL_MG, theSL_YB};
    for (MySlider* slider : sliders)
        balance.append(m_balance.value(slider->value()));
    sendParamQuietly(Cam::CamParamColorBalance, balance);
}

void DvGuiPlineColor::slotAwbToggled(bool aChecked)
{
    sendParam(Cam::CamParamAutoWhiteBalance, aChecked);
    // The sliders are locked or released here directly, without waiting for the next refresh.
    setBalanceSlidersEnabled(!aChecked);
}
