/*
 * Turns the device set manager's signal into a notice: a camera name shows the text, which then
 * stays until an empty name clears it.
 */
#include "TaCameraAwaitedNotice.h"

#include "TaDeviceSetManager.h"
#include "ZuDisplayText.h"

TaCameraAwaitedNotice::TaCameraAwaitedNotice(QWidget* imageArea)
    : TaPanelNotice(imageArea, QStringLiteral("theCameraNotice"))
{
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalCameraAwaited, this,
            &TaCameraAwaitedNotice::slotCameraAwaited);
}

void TaCameraAwaitedNotice::slotCameraAwaited(const QString& cameraName)
{
    if (cameraName.isEmpty())
        clear();
    else
        showText(TaDeviceSetManager::cameraAwaitedText(ZuDisplayText::isolated(cameraName)), kUntilCleared);
}
