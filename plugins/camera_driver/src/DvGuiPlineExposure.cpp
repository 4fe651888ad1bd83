/*
 * Connects the exposure form to the camera's parameters in both directions. A change by the
 * operator runs a slot that brings the partner control in step through setFromCode() and sends one
 * parameter, while slotUpdateWithCameraSettings() carries the camera's values back into the
 * controls. The balance pipettes share one manipulator and one mode: a button's handler sets the
 * mode, setPipetteActive() puts the manipulator into the editor or takes it out, and
 * slotBalanceFinished() sends the marked rectangle to the parameter of that mode. The mode has to
 * be set before the pipette is switched on and read before it is switched off, since switching off
 * clears it.
 */
#include "DvGuiPlineExposure.h"

#include "DvPlineCamera.h"
#include "MySlider.h"
#include "QtAdvancedStylesheet.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"
#include "TaGsManipWBalance.h"
#include "TaProgressIndicator.h"
#include "TaSliderMapping.h"
#include "TaToolBase.h"
#include "ZuGsEditor.h"
#include "ZuLanguageNumbers.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <cmath>

namespace {

using Cam = ZuPhotoDeviceDriver;
using TaSliderMapping::truncatedInt;

// The top position of the black level slider; the box beside it shows the same 0 to 100.
constexpr int kBlackLevelSteps = 100;
constexpr int kIconStyleMode = 1;
const QSize kIconSize(24, 24);

// The reset groups of the expert reset button by pipette mode.
constexpr int kExpertResetGroups[] = {
    Cam::ResetBlackLevel | Cam::ResetWhiteBalance | Cam::ResetIntensity, // none
    Cam::ResetIntensity,                                                 // white
    Cam::ResetWhiteBalance,                                              // grey
    Cam::ResetBlackLevel                                                 // black
};
// The parameter a marked rectangle goes to by pipette mode.
constexpr int kAreaParams[] = {-1, Cam::CamParamWhiteBalanceArea, Cam::CamParamGrayBalanceArea,
                               Cam::CamParamBlackBalanceArea};

// The exposure limits in ms: the parameter's minimum and maximum, or else the two numbers of its
// value.
QPair<double, double> exposureLimitsOf(const QPair<QVariant, QVariant>& minMax, const QVariant& value)
{
    // Both ends must be valid; with only one of them the value's list is used instead.
    if (minMax.first.isValid() && minMax.second.isValid())
        return {DvCameraPage::scalarOf(minMax.first), DvCameraPage::scalarOf(minMax.second)};
    // A list that is too short gives 0.0 for the absent number, so an absent parameter yields the
    // limits 0 and 0.
    const QVariantList list = value.toList();
    return {list.value(0).toDouble(), list.value(1).toDouble()};
}

// A short exposure time is told more finely.
int exposureDecimals(double timeMs)
{
    // For example 9.5 ms gets two decimals, 10 ms one and 100 ms none; a negative time gets none
    // either.
    return timeMs >= 0.0 && timeMs < 10.0 ? 2 : timeMs >= 10.0 && timeMs < 100.0 ? 1 : 0;
}

} // namespace

// The order matters: the form must exist before anything else, and the ranges are set before the
// signals are connected, so that a value moved by a new range is not sent to the camera. The first
// refresh comes after the optional controls have been connected or hidden.
DvGuiPlineExposure::DvGuiPlineExposure(DvPlineCamera* camera) : DvCameraPage(camera)
{
    setupUi(this);
    setupRanges();
    theSBExpTime->setDeviceDecimals(exposureDecimals);
    connect(thePBAuto, SIGNAL(toggled(bool)), this, SLOT(slotAutoButtonToggled(bool)));
    connect(thePBExpert, SIGNAL(toggled(bool)), this, SLOT(slotExpertButtonToggled(bool)));
    connect(theSLIntensity, SIGNAL(valueChanged(int)), this, SLOT(slotIntensityChanged(int)));
    connect(theSBIntensity, SIGNAL(valueChanged(int)), this, SLOT(slotIntensityBoxChanged(int)));
    connect(theSLExposure, SIGNAL(valueChanged(int)), this, SLOT(slotExposureSliderChanged(int)));
    connect(theSLGain, SIGNAL(valueChanged(int)), this, SLOT(slotGainSliderChanged(int)));
    connect(theSBGain, SIGNAL(valueChanged(int)), this, SLOT(slotGainBoxChanged(int)));
    connect(theSBExpTime, SIGNAL(valueChanged(double)), this, SLOT(slotExposureBoxChanged(double)));
    setupPipetteButtons();
    if (camera)
        connect(camera, SIGNAL(signalSettingsChanged()), this, SLOT(slotUpdateWithCameraSettings()));
    setupColorSkew();
    setupBlackLevel();
    slotUpdateWithCameraSettings();
    setupIcons();
}

// The pipette may still sit in the editor when the page goes away, so it is taken out before it is
// deleted. The guarded pointer is null if the pipette is already gone, and then there is nothing
// to do.
DvGuiPlineExposure::~DvGuiPlineExposure()
{
    if (!m_pipette)
        return;
    // The override is lifted only if this pipette is the active manipulator; otherwise the call
    // would remove someone else's.
    if (ZuGsEditor::hasInstance() && ZuGsEditor::getInstance()->getActiveManipulator() == m_pipette)
        ZuGsEditor::getInstance()->restoreOverrideManipulator();
    delete m_pipette.data();
}

void DvGuiPlineExposure::setupRanges()
{
    // The limits are in milliseconds. The box takes them as they are, while the slider takes them
    // as positions on a logarithmic scale, which slotExposureSliderChanged() turns back into a
    // time.
    const QPair<double, double> limits =
        exposureLimitsOf(paramMinMax(Cam::CamParamExposureLimits), param(Cam::CamParamExposureLimits));
    theSLExposure->setRange(TaSliderMapping::exposurePositionFromMs(limits.first),
                            TaSliderMapping::exposurePositionFromMs(limits.second));
    theSBExpTime->setRange(limits.first, limits.second);

    const QPair<QVariant, QVariant> gain = paramMinMax(Cam::CamParamGain);
    // Slider and box know whole numbers only, so the gain limits lose their fraction.
    const int gainMin = truncatedInt(scalarOf(gain.first));
    const int gainMax = truncatedInt(scalarOf(gain.second));
    theSLGain->setRange(gainMin, gainMax);
    theSBGain->setRange(gainMin, gainMax);

    theSLIntensity->setRange(0, 100);
    theSBIntensity->setRange(0, 100);
    const QPair<QVariant, QVariant> intensity = paramMinMax(Cam::CamParamIntensity);
    // Intensity runs over positions 0 to 100, tied to the camera's minimum, default and maximum.
    // The refresh reads it with position() and the two intensity slots write it with value(), so
    // both directions must use these same coefficients.
    m_intensity = DvSliderCoefficients::through(scalarOf(intensity.first), paramDefault(Cam::CamParamIntensity).toDouble(),
                                                scalarOf(intensity.second));
}

// Connects the pipette and reset buttons whose parameter the camera has and hides the others. Both
// reset buttons depend on the grey balance area, so they appear and vanish together with the grey
// pipettes.
void DvGuiPlineExposure::setupPipetteButtons()
{
    if (hasParam(Cam::CamParamGrayBalanceArea)) {
        connect(theTBGrayBalanceAuto, SIGNAL(toggled(bool)), this, SLOT(slotGrayBalanceToggled(bool)));
        connect(theTBGrayBalanceExpert, SIGNAL(toggled(bool)), this, SLOT(slotGrayBalanceToggled(bool)));
        connect(theTBResetBalanceAuto, SIGNAL(clicked()), this, SLOT(slotResetGrayBalanceClicked()));
        connect(theTBResetBalanceExpert, SIGNAL(clicked()), this, SLOT(slotResetBalanceClicked()));
    } else {
        for (QToolButton* button :
             {theTBGrayBalanceAuto, theTBGrayBalanceExpert, theTBResetBalanceAuto, theTBResetBalanceExpert})
            button->hide();
    }
    if (hasParam(Cam::CamParamWhiteBalanceArea))
        connect(theTBWhiteBalance, SIGNAL(toggled(bool)), this, SLOT(slotWhiteBalanceToggled(bool)));
    else
        theTBWhiteBalance->hide();
    if (hasParam(Cam::CamParamBlackBalanceArea))
        connect(theTBBlackBalance, SIGNAL(toggled(bool)), this, SLOT(slotBlackBalanceToggled(bool)));
    else
        theTBBlackBalance->hide();
}

// Both stacked pages carry a slider and a box for the same skew value, so four controls are
// connected to one parameter, or all of them are hidden with their labels.
void DvGuiPlineExposure::setupColorSkew()
{
    if (hasParam(Cam::CamParamColorSkew)) {
        connect(theColorSkewSlider, SIGNAL(valueChanged(int)), this, SLOT(slotColorSkewSliderChanged(int)));
        connect(theColorSkewSlider2, SIGNAL(valueChanged(int)), this, SLOT(slotColorSkewSlider2Changed(int)));
        connect(theColorSkewSpinBox, SIGNAL(valueChanged(double)), this, SLOT(slotColorSkewSpinBoxChanged(double)));
        connect(theColorSkewSpinBox2, SIGNAL(valueChanged(double)), this, SLOT(slotColorSkewSpinBox2Changed(double)));
        return;
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{labelColorSkew, labelColorSkew2, theColorSkewSlider,
                                                           theColorSkewSlider2, theColorSkewSpinBox,
                                                           theColorSkewSpinBox2})
        widget->hide();
}

void DvGuiPlineExposure::setupBlackLevel()
{
    // Holds until the end of the method, so neither the new range nor setValue() below reaches
    // slotBlackPtChanged(), although the slider is connected in between.
    const QSignalBlocker blocker(theSlBlackPt);
    theSlBlackPt->setRange(0, kBlackLevelSteps);
    if (!hasParam(Cam::CamParamBlackLevel)) {
        for (QWidget* widget : std::initializer_list<QWidget*>{labelBlackPt, theSlBlackPt, theSbBlackPt})
            widget->hide();
        return;
    }
    connect(theSlBlackPt, SIGNAL(valueChanged(int)), this, SLOT(slotBlackPtChanged(int)));
    // The box delivers a double and the slot takes a slider position, so the fraction is cut off
    // on the way.
    connect(theSbBlackPt, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { slotBlackPtChanged(truncatedInt(value)); });
    const int position =
        blackLevelSliderPosition(Cam::CamParamBlackLevel, kBlackLevelSteps, param(Cam::CamParamBlackLevel).toDouble());
    theSlBlackPt->setValue(position);
    // The box is connected by now; without the blocker its range and first value would be sent to
    // the camera as a change.
    const QSignalBlocker boxBlocker(theSbBlackPt);
    theSbBlackPt->setRange(0.0, 100.0);
    theSbBlackPt->setValue(position);
}

void DvGuiPlineExposure::setupIcons()
{
    const auto icon = [](const char* name) {
        return acss::createIcon(kIconStyleMode, QString::fromLatin1(name), kIconSize);
    };
    const QIcon grey = icon("pipette-grey");
    const QIcon reset = icon("reset");
    theTBGrayBalanceAuto->setIcon(grey);
    theTBGrayBalanceExpert->setIcon(grey);
    theTBWhiteBalance->setIcon(icon("pipette-white"));
    theTBBlackBalance->setIcon(icon("pipette-black"));
    theTBResetBalanceAuto->setIcon(reset);
    theTBResetBalanceExpert->setIcon(reset);
    for (QToolButton* button : {theTBGrayBalanceAuto, theTBGrayBalanceExpert, theTBWhiteBalance, theTBBlackBalance,
                                theTBResetBalanceAuto, theTBResetBalanceExpert})
        button->setIconSize(kIconSize);
}

// The parameter's own limits define the scale. The argument steps only caps the result, so a value
// outside the limits ends at 0 or at steps.
int DvGuiPlineExposure::blackLevelSliderPosition(int parameter, int steps, double value) const
{
    const QPair<QVariant, QVariant> minMax = paramMinMax(parameter);
    const int position = TaSliderMapping::blackLevelPosition(value, scalarOf(minMax.first), scalarOf(minMax.second));
    return qBound(0, position, steps);
}

// Most controls are filled through setFromCode(), which keeps a shown value from being sent back
// as a change. Without a camera the controls stay as they are.
void DvGuiPlineExposure::slotUpdateWithCameraSettings()
{
    if (!getCamera())
        return;
    showExposureTime(param(Cam::CamParamExposureTime).toDouble());
    const int intensity = m_intensity.position(param(Cam::CamParamIntensity).toDouble());
    setFromCode(theSLIntensity, intensity);
    setFromCode(theSBIntensity, intensity);
    const int gain = truncatedInt(param(Cam::CamParamGain).toDouble());
    setFromCode(theSLGain, gain);
    setFromCode(theSBGain, gain);
    // Automatic exposure cannot be chosen while the dynamic parameter is above 0.
    thePBAuto->setEnabled(!(param(Cam::CamParamDynamic).toInt() > 0));

    const bool automatic = param(Cam::CamParamAutoExposure).toBool();
    {
        QPushButton* button = automatic ? thePBAuto : thePBExpert;
        // The blocker keeps the checked button from sending the mode it was just told. The other
        // button is unchecked by the exclusive group and does signal, but its slot returns at once
        // on false.
        const QSignalBlocker blocker(button);
        button->setChecked(true);
    }
    // The page is switched here because the slot that normally does it is blocked.
    theStWStack->setCurrentWidget(automatic ? thePageAuto : thePageExpert);

    // Either sign is enough to rule colour out: the monochrome capability bit or the monochrome
    // parameter being on. Grey balance and skew are then disabled but stay visible.
    const bool colorCapable =
        !((param(Cam::CamParamCapabilities).toInt() & Cam::CamCapMonochrome) || param(Cam::CamParamMonochrome).toBool());
    theTBGrayBalanceAuto->setEnabled(colorCapable);
    theTBGrayBalanceExpert->setEnabled(colorCapable);
    // Only the first slider is set. If its position changes, slotColorSkewSliderChanged() brings
    // the other three controls in step.
    if (hasParam(Cam::CamParamColorSkew)) {
        // Signals flow: a value the slider cannot show exactly goes back to the camera rounded.
        theColorSkewSlider->setValue(TaSliderMapping::skewPosition(param(Cam::CamParamColorSkew).toDouble()));
        for (QWidget* widget : std::initializer_list<QWidget*>{theColorSkewSlider, theColorSkewSlider2,
                                                               theColorSkewSpinBox, theColorSkewSpinBox2,
                                                               labelColorSkew, labelColorSkew2})
            widget->setEnabled(colorCapable);
    }
    if (hasParam(Cam::CamParamBlackLevel)) {
        const int position = blackLevelSliderPosition(Cam::CamParamBlackLevel, kBlackLevelSteps,
                                                      param(Cam::CamParamBlackLevel).toDouble());
        setFromCode(theSlBlackPt, position);
        setFromCode(theSbBlackPt, double(position));
    }
}

void DvGuiPlineExposure::showExposureTime(double timeMs)
{
    setFromCode(theSLExposure, TaSliderMapping::exposurePositionFromMs(timeMs));
    setFromCode(theSBExpTime, timeMs);
    const int whole = truncatedInt(timeMs);
    QString number;
    if (whole >= 0 && whole <= 9)
        number = QString::number(timeMs, 'f', 2);
    else if (whole >= 10 && whole <= 99)
        number = QString::number(timeMs, 'f', 1);
    else
        number = QString::number(whole);
    // In the decimal sign of the program's language, as the field beside it.
    theTLAutoExpTime->setText(tr("%1\u00A0ms").arg(ZuLanguageNumbers::written(number)));
}

// The tool entry is looked up at each showing, by comparing its widget with this page, so it need
// not exist when the page is built.
void DvGuiPlineExposure::showEvent(QShowEvent* event)
{
    for (TaToolBase* tool : TaToolBase::getToolsList()) {
        if (tool->getGuiWidget() != this)
            continue;
        // The tool is remembered so that showing the page again does not add a second connection,
        // which would run the reset twice for one click. The guarded pointer turns null when the
        // tool is destroyed, and a new tool is then connected.
        if (tool != m_resetTool) {
            m_resetTool = tool;
            connect(tool, SIGNAL(resetButtonClicked()), this, SLOT(slotToolResetClicked()));
        }
        break;
    }
    QWidget::showEvent(event);
}

// A pipette must not stay in the editor while its buttons are out of sight, so hiding the page
// switches it off and unchecks them.
void DvGuiPlineExposure::hideEvent(QHideEvent* event)
{
    setPipetteActive(false);
    QWidget::hideEvent(event);
}

// Switching modes makes both buttons signal. Only the one that becomes checked acts, so one switch
// sends one parameter.
void DvGuiPlineExposure::slotAutoButtonToggled(bool aToggled)
{
    if (!aToggled)
        return;
    theStWStack->setCurrentWidget(thePageAuto);
    sendParam(Cam::CamParamAutoExposure, true);
}

void DvGuiPlineExposure::slotExpertButtonToggled(bool aToggled)
{
    if (!aToggled)
        return;
    theStWStack->setCurrentWidget(thePageExpert);
    sendParam(Cam::CamParamAutoExposure, false);
}

// The box follows first without a signal of its own, so the change is sent once. The camera gets
// the value from the intensity coefficients, not the position.
void DvGuiPlineExposure::slotIntensityChanged(int aValue)
{
    setFromCode(theSBIntensity, aValue);
    sendParam(Cam::CamParamIntensity, m_intensity.value(aValue));
}

void DvGuiPlineExposure::slotIntensityBoxChanged(int aValue)
{
    setFromCode(theSLIntensity, aValue);
    sendParam(Cam::CamParamIntensity, m_intensity.value(aValue));
}

// Turns a slider position into a time. The limits are read anew for each move, so a changed limit
// counts even though the slider's range dates from setupRanges().
void DvGuiPlineExposure::slotExposureSliderChanged(int aValue)
{
    const QPair<double, double> limits =
        exposureLimitsOf(paramMinMax(Cam::CamParamExposureLimits), param(Cam::CamParamExposureLimits));
    // The position is ten times the natural logarithm of the time in microseconds, rounded here to
    // a whole number: position 69 gives exp(6.9) = 992.27, so 992 microseconds or 0.992 ms.
    double microseconds = std::trunc(std::exp(aValue / 10.0) + 0.5);
    // The right end stands for the exact upper limit, which whole positions usually miss: with a
    // limit of 500 ms and a maximum of 131 the formula alone would stop at 488.942 ms.
    if (aValue == theSLExposure->maximum())
        microseconds = std::trunc(1000.0 * limits.second);
    // A low position may fall short of the lower limit and is raised to it: with 0.03 ms, position
    // 33 gives 27 microseconds and becomes 30.
    if (1000.0 * limits.first > microseconds)
        microseconds = std::trunc(1000.0 * limits.first);
    const double timeMs = microseconds / 1000.0;
    setFromCode(theSBExpTime, timeMs);
    sendParam(Cam::CamParamExposureTime, timeMs);
}

// The time from the box is sent as it is. Only the slider moves to its coarser scale, and it does
// not send its rounded time back.
void DvGuiPlineExposure::slotExposureBoxChanged(double aValue)
{
    setFromCode(theSLExposure, TaSliderMapping::exposurePositionFromMs(aValue));
    sendParam(Cam::CamParamExposureTime, aValue);
}

// The gain parameter is sent as a double although both controls count in whole numbers.
void DvGuiPlineExposure::slotGainSliderChanged(int aValue)
{
    setFromCode(theSBGain, aValue);
    sendParam(Cam::CamParamGain, double(aValue));
}

void DvGuiPlineExposure::slotGainBoxChanged(int aValue)
{
    setFromCode(theSLGain, aValue);
    sendParam(Cam::CamParamGain, double(aValue));
}

// Brings the skew controls of both pages to one position. The control being operated is passed as
// except and left alone, so a number being typed is not overwritten; nullptr updates all four.
void DvGuiPlineExposure::setSkewControls(int position, QWidget* except)
{
    for (MySlider* slider : {theColorSkewSlider, theColorSkewSlider2}) {
        if (slider != except)
            setFromCode(slider, position);
    }
    for (TaCustomDoubleSpinBox* box : {theColorSkewSpinBox, theColorSkewSpinBox2}) {
        if (box != except)
            setFromCode(box, double(position));
    }
}

void DvGuiPlineExposure::slotColorSkewSliderChanged(int value)
{
    sendParam(Cam::CamParamColorSkew, TaSliderMapping::skewFromPosition(value));
    setSkewControls(value, theColorSkewSlider);
}

void DvGuiPlineExposure::slotColorSkewSlider2Changed(int value)
{
    sendParam(Cam::CamParamColorSkew, TaSliderMapping::skewFromPosition(value));
    setSkewControls(value, theColorSkewSlider2);
}

// The box holds ten times the skew, so 37 is sent as 3.7. A fraction goes to the camera but is cut
// off for the sliders and the other box.
void DvGuiPlineExposure::slotColorSkewSpinBoxChanged(double value)
{
    sendParam(Cam::CamParamColorSkew, value / 10.0);
    setSkewControls(truncatedInt(value), theColorSkewSpinBox);
}

void DvGuiPlineExposure::slotColorSkewSpinBox2Changed(double value)
{
    sendParam(Cam::CamParamColorSkew, value / 10.0);
    setSkewControls(truncatedInt(value), theColorSkewSpinBox2);
}

// Serves slider and box alike and therefore sets both; the one that started the change already has
// the value. The position is converted with the parameter's current limits.
void DvGuiPlineExposure::slotBlackPtChanged(int aValue)
{
    setFromCode(theSbBlackPt, double(aValue));
    setFromCode(theSlBlackPt, aValue);
    const QPair<QVariant, QVariant> minMax = paramMinMax(Cam::CamParamBlackLevel);
    sendParam(Cam::CamParamBlackLevel,
              TaSliderMapping::blackLevelFromPosition(aValue, scalarOf(minMax.first), scalarOf(minMax.second)));
}

// The reset does nothing unless the dynamic parameter is 0. Otherwise it resets four groups in one
// call, lets go of a pipette in use and sets the skew to 0 with a parameter of its own.
void DvGuiPlineExposure::slotToolResetClicked()
{
    if (param(Cam::CamParamDynamic).toInt() != 0)
        return;
    resetSettings(Cam::ResetExposure | Cam::ResetBlackLevel | Cam::ResetWhiteBalance | Cam::ResetIntensity);
    if (m_pipetteMode != PipetteNone)
        setPipetteActive(false);
    sendParam(Cam::CamParamColorSkew, 0.0);
    setSkewControls(0, nullptr);
}

// The grey mode has a button on each stacked page; white and black exist on the expert page only.
// With no mode the list is empty, so loops over it do nothing.
QList<QToolButton*> DvGuiPlineExposure::pipetteButtons(int mode) const
{
    switch (mode) {
    case PipetteWhite:
        return {theTBWhiteBalance};
    case PipetteGray:
        return {theTBGrayBalanceAuto, theTBGrayBalanceExpert};
    case PipetteBlack:
        return {theTBBlackBalance};
    default:
        return {};
    }
}

// Switching on creates the pipette if there is none and puts it into the editor; the mode is left
// as the caller set it. Switching off removes the pipette, unchecks the buttons of the current
// mode and clears the mode, and it may be called when nothing is active.
void DvGuiPlineExposure::setPipetteActive(bool on)
{
    if (on) {
        if (!m_pipette) {
            m_pipette = new TaGsManipWBalance(getCamera(), this, nullptr, nullptr);
            connect(m_pipette, &TaGsManipWBalance::signalWBFinished, this, &DvGuiPlineExposure::slotBalanceFinished);
        }
        ZuGsEditor::getInstance()->setOverrideManipulator(m_pipette);
        return;
    }
    if (TaGsManipWBalance* pipette = m_pipette) {
        // The page lets go first: the pipette's deactivation calls back here and must find none.
        m_pipette = nullptr;
        disconnect(pipette, &TaGsManipWBalance::signalWBFinished, this, &DvGuiPlineExposure::slotBalanceFinished);
        if (ZuGsEditor::hasInstance() && ZuGsEditor::getInstance()->getActiveManipulator() == pipette)
            ZuGsEditor::getInstance()->restoreOverrideManipulator();
        // Deletion waits for the event loop, because this can run inside the pipette's own
        // finished signal or its deactivation.
        pipette->deleteLater();
    }
    // The buttons are unchecked silently; otherwise their handlers would call this method again.
    // The mode is cleared afterwards because it selects the buttons.
    for (QToolButton* button : pipetteButtons(m_pipetteMode)) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    m_pipetteMode = PipetteNone;
}

// Signals are left on here, unlike in setPipetteActive(), so the handler of a checked button runs
// and switches its pipette off.
void DvGuiPlineExposure::uncheckPipetteButtons(int mode)
{
    for (QToolButton* button : pipetteButtons(mode))
        button->setChecked(false);
}

// The mode is taken only after the loop, since an unchecked button's handler ends in
// setPipetteActive(false), which clears it. Going from white to black, the white handler drops the
// old pipette and sets mode 0, then the mode becomes 3 and the black handler creates a new
// pipette.
void DvGuiPlineExposure::choosePipette(int mode)
{
    for (int other : {int(PipetteWhite), int(PipetteGray), int(PipetteBlack)}) {
        if (other != mode)
            uncheckPipetteButtons(other);
    }
    m_pipetteMode = mode;
}

void DvGuiPlineExposure::slotWhiteBalanceToggled(bool)
{
    if (theTBWhiteBalance->isChecked())
        choosePipette(PipetteWhite);
    setPipetteActive(theTBWhiteBalance->isChecked());
}

// Shared by the grey buttons of both pages. Choosing grey does not uncheck its twin, but switching
// off unchecks both.
void DvGuiPlineExposure::slotGrayBalanceToggled(bool aToggled)
{
    if (aToggled)
        choosePipette(PipetteGray);
    setPipetteActive(aToggled);
}

void DvGuiPlineExposure::slotBlackBalanceToggled(bool)
{
    if (theTBBlackBalance->isChecked())
        choosePipette(PipetteBlack);
    setPipetteActive(theTBBlackBalance->isChecked());
}

// Called when the operator has marked a rectangle. Without a current pipette the call is ignored.
void DvGuiPlineExposure::slotBalanceFinished(const QRect& aRect)
{
    if (!m_pipette)
        return;
    // Kept in a local because the next call clears the member, and the mode decides which
    // parameter gets the rectangle.
    const int mode = m_pipetteMode;
    setPipetteActive(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TaProgressIndicator::getInstance()->startProgress(0u, false);
    // The check protects the table index and keeps out mode 0, whose entry of -1 is no parameter.
    if (mode > PipetteNone && mode <= PipetteBlack)
        sendParam(kAreaParams[mode], aRect);
    TaProgressIndicator::getInstance()->breakProgress(true);
    QGuiApplication::restoreOverrideCursor();
    m_pipetteMode = PipetteNone;
}

// What is reset depends on the pipette in use: with white chosen only the intensity group, with
// none chosen black level, white balance and intensity together.
void DvGuiPlineExposure::slotResetBalanceClicked()
{
    // Copied first, because unchecking the buttons below clears the member. The range check
    // protects the index into the reset table.
    const int mode = m_pipetteMode;
    if (mode < PipetteNone || mode > PipetteBlack)
        return;
    resetSettings(kExpertResetGroups[mode]);
    if (mode != PipetteNone) {
        uncheckPipetteButtons(mode);
        // If the button's handler has already switched the pipette off, this finds no pipette and
        // no mode and changes nothing.
        setPipetteActive(false);
    }
}

// The auto page has only the grey pipette, so its button resets the white balance group whatever
// the mode, and leaves a pipette in use alone.
void DvGuiPlineExposure::slotResetGrayBalanceClicked()
{
    resetSettings(Cam::ResetWhiteBalance);
}
