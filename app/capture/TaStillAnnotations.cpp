/*
 * Walks the objects on the main editor to learn whether there are annotations to show and whether
 * all of them are grey, leaving out hidden and burned ones. The search ends at the first coloured
 * object, as that settles both answers.
 */
#include "TaStillAnnotations.h"

#include "TaCaptureRules.h"
#include "ZuGsEditor.h"
#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"

TaStillAnnotations::Found TaStillAnnotations::find(bool withCaptureFrame)
{
    Found found;
    if (!ZuGsEditor::hasInstance())
        return found;
    ZuKernelData* kernel = ZuKernelData::getInstance();
    for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects()) {
        const bool captureFrame = object->type() == kCaptureFrameType;
        // Objects at or above the overlay level are left out; the capture frame is exempt from
        // that and counts just when asked for.
        if ((object->zValue() >= ZuGsEditor::kOverlayZ && !captureFrame) || (captureFrame && !withCaptureFrame))
            continue;
        ZuGsManipulator* manipulator = object->getManipulator();
        if (!manipulator)
            continue;
        bool visible = object->isVisible();
        if (ZuKernelObjectData* data =
                kernel->getObject(manipulator->getGsObjectType(), manipulator->getObjectIdx(object))) {
            if (data->getParameter(ZuKernelObjectData::ParamBurned).toBool())
                continue;
            // Where a kernel record exists, its visibility overrides that of the graphics object.
            visible = data->getParameter(ZuKernelObjectData::ParamVisible).toBool();
        }
        if (!visible)
            continue;
        found.any = true;
        const QColor colour = object->getColor();
        if (!TaCaptureRules::isGrey(colour.red(), colour.green(), colour.blue())) {
            found.allGrey = false;
            break;
        }
    }
    return found;
}
