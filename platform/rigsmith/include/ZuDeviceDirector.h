#pragma once

#include "RigsmithExport.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QUndoStack;
class TaGuiMainWindowBase;
class ZuAccessoryDriver;
class ZuDeviceDriverPluginInterface;
class ZuDriverPluginLoader;
class ZuPhotoDevice;
class ZuPhotoDeviceDriver;

// Loads the device-driver plug-ins and owns what they create: the camera drivers with one
// ZuPhotoDevice per camera they enumerate, and the accessory drivers, filed by accessory type
// (parameter 201) in a local and a remote map (bit 1 of parameter 203). Singleton of the GUI
// thread.
//
// Plug-ins are recognised by the interface identifier
// "com.Fennoria.plugin.PhotoDeviceDriverPluginInterface/1.0". They come, in this order, from the
// in-process plug-in objects (registerPlugin and Qt's static plug-ins), from the folder
// "DevicePlugins" beside the program and from each folder listed in the environment variable
// ORVANTA_DEVICE_PLUGIN_PATH (separated like PATH); files of a folder are taken in name order. A
// file that is no plug-in, cannot be loaded or offers another interface is skipped and logged.
//
// When several drivers share a type, the maps hold them all: iteration visits them newest first,
// and value(type) gives the newest.
class RIGSMITH_EXPORT ZuDeviceDirector : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kPluginPathVariable = "ORVANTA_DEVICE_PLUGIN_PATH";
    static constexpr const char* kPluginFolderName = "DevicePlugins";

    static ZuDeviceDirector* getInstance();
    // The main window hands itself over before the tool plug-ins load. The plug-ins not loaded
    // yet are loaded and their drivers created (cameras are enumerated by createPhotoDevices);
    // every plug-in gets the window through its setMainWindow. The window's preferences get the
    // "Device Configuration" page once the tool plug-ins are loaded. A null window only clears it.
    static void setMainWindow(TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack);
    static TaGuiMainWindowBase* getMainWindow();
    static QUndoStack* getUndoStack();
    // Switches off and destroys every camera and accessory driver, then the director itself.
    static void release();
    // An in-process plug-in object (it must implement ZuDeviceDriverPluginInterface); the caller
    // keeps it alive while the director may use it. False, logged, for any other object.
    static bool registerPlugin(QObject* plugin);
    static void unregisterPlugin(QObject* plugin);
    // The plug-in folders in the order they are read; only folders that exist.
    static QStringList getPluginFolders();

    // Loads the plug-ins not loaded yet, creates their drivers and enumerates the cameras of every
    // camera driver. Safe to call again: it only adds what is new and drops cameras that are gone
    // (unless active; a dropped camera leaves the map at once and is deleted from the event loop).
    // A fresh profile gets the name of the first camera of this computer (one
    // without the capability CamCapRemote) as "Active_device_set", never a camera server's.
    // A warning tells how many plug-in files were skipped since the last call.
    ZuAppStatus createPhotoDevices();

    // Camera name -> camera.
    const QMap<QString, ZuPhotoDevice*>& getPhotoDevices() const { return m_cameras; }
    ZuPhotoDevice* getPhotoDevice(const QString& name) const { return m_cameras.value(name); }
    const QList<ZuPhotoDeviceDriver*>& getPhotoDeviceDrivers() const { return m_cameraDrivers; }
    // Accessory type -> driver.
    const QMap<int, ZuAccessoryDriver*>& getLocalAccessoryDrivers() const { return m_localDrivers; }
    const QMap<int, ZuAccessoryDriver*>& getRemoteAccessoryDrivers() const { return m_remoteDrivers; }

signals:
    // Cameras were added to or removed from the camera map.
    void signalPhotoDevicesChanged();

private:
    struct LoadedPlugin
    {
        QObject* object;
        ZuDeviceDriverPluginInterface* driverPlugin;
    };

    ZuDeviceDirector();
    ~ZuDeviceDirector() override;

    void loadPlugins();
    void adoptPlugin(QObject* object);
    void createDrivers(ZuDeviceDriverPluginInterface* plugin);
    void addAccessoryDriver(ZuAccessoryDriver* driver);
    void enumerateCameras();
    bool enumerateCameras(ZuPhotoDeviceDriver* driver);
    void proposeActiveDeviceSet() const;
    void releaseDevices();

    std::unique_ptr<ZuDriverPluginLoader> m_loader;
    QList<LoadedPlugin> m_plugins;
    QList<ZuPhotoDeviceDriver*> m_cameraDrivers;
    QList<ZuAccessoryDriver*> m_accessoryDrivers;
    QMap<QString, ZuPhotoDevice*> m_cameras;
    QMultiMap<int, ZuAccessoryDriver*> m_localDrivers;
    QMultiMap<int, ZuAccessoryDriver*> m_remoteDrivers;
    // Files skipped while loading, not reported yet.
    int m_skippedFiles = 0;
    // Set while the devices are released: nothing is enumerated meanwhile.
    bool m_releasing = false;
};
