/*
 * Shows sharpening, dynamic and noise reduction and sends the user's changes to the camera. The
 * slots for user input only send; they do not touch the partner box or the captions. Those are set
 * by slotUpdateWithCameraSettings(), which runs once at construction and then at each
 * signalSettingsChanged of the camera.
 */
#include "DvGuiPlineEffect.h"

#include "DvPlineCamera.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaSliderMapping.h"

#include <QFrame>
#include <QLabel>

namespace {

using Cam = ZuPhotoDeviceDriver;

} // namespace

DvGuiPlineEffect::DvGuiPlineEffect(DvPlineCamera* camera) : DvCameraPage(camera)
{
    setupUi(this);
    effectToolline_2->setFixedWidth(136);
    effectToolline->setFixedWidth(136);
    connect(theSLSharpen, SIGNAL(valueChanged(int)), this, SLOT(slotSharpenSliderChanged(int)));
    connect(theSBSharpen, SIGNAL(valueChanged(double)), this, SLOT(slotSharpenSpinboxChanged(double)));
    connect(theSLDynamic, SIGNAL(valueChanged(int)), this, SLOT(slotDynamicSliderChanged(int)));
    connect(theSLNoiseRed, SIGNAL(valueChanged(int)), this, SLOT(slotNoiseSliderChanged(int)));
    if (camera)
        connect(camera, SIGNAL(signalSettingsChanged()), this, SLOT(slotUpdateWithCameraSettings()));
    slotUpdateWithCameraSettings();
}

DvGuiPlineEffect::~DvGuiPlineEffect() = default;

QString DvGuiPlineEffect::levelCaption(int level)
{
    switch (level) {
    case 0:
        return tr("off");
    case 1:
        return tr("soft");
    case 2:
        return tr("middle");
    case 3:
        return tr("strong");
    default:
        // The empty text tells showLevel() that the level has no caption.
        return QString();
    }
}

void DvGuiPlineEffect::slotUpdateWithCameraSettings()
{
    if (!getCamera())
        return;
    const double sharpen = param(Cam::CamParamSharpen).toDouble();
    // The position depends on the slider's own maximum, and the sending slot passes the same
    // maximum for the way back.
    setFromCode(theSLSharpen, TaSliderMapping::sharpeningPosition(sharpen, theSLSharpen->maximum()));
    setFromCode(theSBSharpen, sharpen);
    showLevel(theSLDynamic, theLBDynamicState, param(Cam::CamParamDynamic).toInt());
    showLevel(theSLNoiseRed, theLBNoiseState, param(Cam::CamParamNoiseReduction).toInt());
}

void DvGuiPlineEffect::showLevel(MySlider* slider, QLabel* caption, int level)
{
    {
        // Blocks the sending slots while the range and the level are set. A level of 5 puts the
        // slider at 3, its upper end, and leaves the caption as it was.
        const QSignalBlocker blocker(slider);
        slider->setRange(0, 3);
        slider->setValue(level);
    }
    const QString text = levelCaption(level);
    if (!text.isEmpty())
        caption->setText(text);
}

void DvGuiPlineEffect::slotSharpenSliderChanged(int aValue)
{
    sendParam(Cam::CamParamSharpen, TaSliderMapping::sharpeningFromPosition(aValue, theSLSharpen->maximum()));
}

void DvGuiPlineEffect::slotSharpenSpinboxChanged(double aValue)
{
    // The typed number goes out as it is, without being rounded to a slider position.
    sendParam(Cam::CamParamSharpen, aValue);
}

void DvGuiPlineEffect::slotDynamicSliderChanged(int aValue)
{
    sendParam(Cam::CamParamDynamic, aValue);
}

void DvGuiPlineEffect::slotNoiseSliderChanged(int aValue)
{
    sendParam(Cam::CamParamNoiseReduction, aValue);
}
