#pragma once

#include "ZuDeviceDriverPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QObject>
#include <QVariant>

// The Prior stage drivers as a device-driver plug-in: no camera, an XY stage and a focus drive
// that share one connection to the controller. It keeps its dialogs' translation in step with
// "GEN_Language" once it has created its first driver. One instance per process; GUI thread.
class TaHalvecPlugin : public QObject, public ZuDeviceDriverPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TaHalvecPlugin")
    Q_INTERFACES(ZuDeviceDriverPluginInterface)

public:
    static const QString kXYDriverName;
    static const QString kZDriverName;

    TaHalvecPlugin();
    ~TaHalvecPlugin() override;

    QStringList getPhotoDeviceDriverNames() override;
    QStringList getAccessoryDriverNames() override;
    // Creates nothing: the plug-in has no camera.
    bool createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver) override;
    // A new driver for the exact name; false, with the constructor's failure as cause, when the
    // controller cannot be reached; false and nothing else for any other name.
    bool createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status) override;
    bool setMainWindow(TaGuiMainWindowBase* mainWindow) override;

    const ZuPluginTranslator& translation() const { return m_translation; }

private slots:
    void slotSettingsProfileChanged();
    void slotValueSetToSettings(QString key, QVariant value);

private:
    ZuPluginTranslator m_translation;
    bool m_followsSettings = false;
    bool m_absenceReported = false;
};
