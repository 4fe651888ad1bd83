#pragma once

#include "RigsmithExport.h"

#include <QPointer>

class TaDeviceSetManager;
class ZuPhotoDevice;

// A holder of camera control. Holders ask TaDeviceSetManager for shared or full control; when
// another holder takes full control the others hear exclusiveControlLost, and when it gives the
// control back, exclusiveControlRestored. Both hooks run on the GUI thread.
//
// The device library fills the two members while control is held: the camera the control was
// granted on and the manager that keeps the holders. Both are guarded pointers, so a holder that
// outlives the device library holds nothing dangling. Destroying a holder gives its control back.
class RIGSMITH_EXPORT iZuExclusiveDeviceControler
{
public:
    iZuExclusiveDeviceControler();
    virtual ~iZuExclusiveDeviceControler();

    // Another holder took full control.
    virtual void exclusiveControlLost();
    // Control came back.
    virtual void exclusiveControlRestored();
    // The holder's request was granted (full or shared control).
    virtual void exclusiveControlGranted(bool full);
    // The holder's request was refused: another holder has full control.
    virtual void exclusiveControlRefused();

protected:
    QPointer<ZuPhotoDevice> m_exclusiveCamera;
    QPointer<TaDeviceSetManager> m_exclusiveManager;

private:
    friend class TaDeviceSetManager;
};
