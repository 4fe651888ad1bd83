#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class TaGuiMainWindowBase;

// The "Device Configuration" page of the preferences dialog: the cameras the device library
// knows, the active one shown. Choosing a camera activates its device set (the set named after
// the camera) and live video. The page follows the camera map and the device set. GUI thread.
class TaDeviceConfigurationPage : public QWidget
{
    Q_OBJECT

public:
    explicit TaDeviceConfigurationPage(QWidget* parent = nullptr);

    // Adds the page to the window's preferences dialog once the tool plug-ins are loaded
    // (ZuSignalCenter::signalPluginsLoaded); once per window, however often it is asked.
    static void addWhenPluginsLoaded(TaGuiMainWindowBase* mainWindow);

private slots:
    void slotRefresh();
    void slotCameraChosen(int index);

private:
    QLabel* m_description;
    QLabel* m_cameraLabel;
    QComboBox* m_cameraCB;
};
