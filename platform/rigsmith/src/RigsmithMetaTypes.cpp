#include "TransferData.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "iZuExclusiveDeviceControler.h"

#include <QMetaType>
#include <QVariant>
#include <QVector>

Q_DECLARE_METATYPE(ZuImage*)
Q_DECLARE_METATYPE(TransferData*)
Q_DECLARE_METATYPE(iZuExclusiveDeviceControler*)

namespace {

// Receivers connect to the device signals by signature and across threads (a camera server's
// node, a test's spy); queued delivery needs the argument types registered by name.
void registerRigsmithMetaTypes()
{
    qRegisterMetaType<ZuImage*>("ZuImage*");
    qRegisterMetaType<TransferData*>("TransferData*");
    qRegisterMetaType<iZuExclusiveDeviceControler*>("iZuExclusiveDeviceControler*");
    qRegisterMetaType<QVector<QVariant>>("QVector<QVariant>");
    qRegisterMetaType<ZuAppStatus>("ZuAppStatus");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRigsmithMetaTypes)
