// A device-driver plug-in lying among the tool plug-ins: the tool loader must pass it over.
#include "ZuDeviceDriverPluginInterface.h"

#include <QObject>

class ForeignPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZuDeviceDriverPluginInterface_iid)
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    QStringList getPhotoDeviceDriverNames() override { return {}; }
    QStringList getAccessoryDriverNames() override { return {}; }
    bool createPhotoDeviceDriver(const QString&, ZuPhotoDeviceDriver*&) override { return false; }
    bool createAccessoryDriver(const QString&, ZuAccessoryDriver**, ZuAppStatus&) override { return false; }
};

#include "ForeignPlugin.moc"
