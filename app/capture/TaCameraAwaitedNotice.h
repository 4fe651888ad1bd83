#pragma once

#include "TaPanelNotice.h"

// Over the image area: the camera the program waits for (the profile's camera, a camera server
// not heard yet), from the moment its device set found it missing until the wait ends, when the
// camera is found and its live image comes, or another camera is chosen. Without it the operator
// would see only a black image. GUI thread only; a child of the image area.
class TaCameraAwaitedNotice : public TaPanelNotice
{
    Q_OBJECT

public:
    explicit TaCameraAwaitedNotice(QWidget* imageArea);

private:
    void slotCameraAwaited(const QString& cameraName);
};
