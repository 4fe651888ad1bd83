#pragma once

#include "NxScanParameters.h"
#include "TaGuiAutomationXYUi.h"
#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"
#include "ZuSettingRule.h"
#include "iZuExclusiveDeviceControler.h"

#include <QIcon>
#include <QMap>
#include <QPointer>
#include <QWidget>

class NxScanHandler;
class TaGuiMainWindowBase;
class TaGuiStagePreview;
class TaToolBase;
class QToolButton;
class ZuAccessoryDriver;
class ZuXYDriver;

// The panel of the tool "XY Scan": the operator sets rows, columns, overlap margin, smooth seams
// and devignetting, or takes the top-left and bottom-right corners from the stage's position, on a
// stage preview. While the tool is active the main window's live button starts a scan ("rec") and
// stops it ("stop"); the panel holds the camera under shared control while active and under full
// control while a scan runs, answers the scan's questions, and once the scan has finished has the
// mosaic saved as "Panorama_" and ends the tool.
//
// Settings: group "AutomationXY" (startX, startY, rows, cols, margs, smoothSeams, devignetting).
// The tool entry adopts the panel; the panel owns the scan handler. GUI thread only.
class TaGuiAutomationXY : public QWidget, public Ui::TaGuiAutomationXYUi, public iZuExclusiveDeviceControler
{
    Q_OBJECT

public:
    static const QString kSettingsGroup;
    // The margin between tiles, in percent of a tile: 0 to 45.
    static constexpr int kMaxMarginPercent = 45;

    // What the scan tool's settings may hold. The start lies within the stage's travel, which is
    // known only once a stage is active: stored, it is any stage position.
    static QList<ZuSettingRule> settingRules();

    explicit TaGuiAutomationXY(TaGuiMainWindowBase* mainWindow);
    ~TaGuiAutomationXY() override;

    TaToolBase* tool() const { return m_tool; }
    TaGuiStagePreview* stagePreview() const { return m_stagePreview; }
    const NxScanParameters& parameters() const { return m_params; }
    NxScanHandler* handler() const { return m_handler; }
    // The scan handlers' time factors (NxScanHandler::setTimeScale; 1.0 in the program).
    void setScanTimeScale(double waits, double timeOuts)
    {
        m_scanWaitScale = waits;
        m_scanTimeOutScale = timeOuts;
    }

    void exclusiveControlLost() override;

public slots:
    void slotToolActivated(bool anActivated);
    void slotUpdateParamsFromGui();
    void slotXYPosition(int aX, int aY);
    void slotTLButtonPressed();
    void slotBRButtonPressed();
    void slotScanStatus(ZuAppStatus aStatus, bool& aContinue);
    void slotScanStateChanged();
    void slotRowsChanged(double aRows);
    void slotColsChanged(double aCols);
    void slotMarginsChanged(double aMargins);
    void slotCameraButtonClicked();
    void slotCameraStateChanged(int aFlags);
    void slotDeviceSetModified(int aFlags);
    void slotNewMediaReady(ZuMediaInfo aInfo, bool& aCleanedUp);
    void slotDeviceXYActivated(ZuAppStatus st);

private:
    ZuAppStatus checkDevicesAvailable();
    bool prepareScan();
    void setGuiEnabled(bool enabled);
    // The accessory drivers of the camera's side: the remote map when it sits behind a camera server.
    QMap<int, ZuAccessoryDriver*> accessoryDrivers() const;
    void loadSettings();
    void storeSettings();
    void showCounts();
    void updateRanges();
    QString countMaximumNote(bool columns) const;
    void showGrid();
    void setLiveIcon(const QIcon& icon);
    void connectLiveButton(bool on);
    void deleteHandler();
    // The XY stage's present position; (startX, startY) without a driver.
    QPoint stagePosition() const;
    static void warn(const QString& title, const QString& text);

    TaGuiStagePreview* m_stagePreview = nullptr;
    NxScanParameters m_params;
    QPointer<ZuXYDriver> m_xyDriver;
    QPointer<ZuAccessoryDriver> m_shutterDriver;
    bool m_active = false;
    bool m_starting = false;
    bool m_liveConnected = false;
    QPointer<QToolButton> m_liveButton; // connected while the tool is active
    TaGuiMainWindowBase* m_mainWindow;
    NxScanHandler* m_handler = nullptr;
    QIcon m_recordIcon;
    QIcon m_stopIcon;
    TaToolBase* m_tool = nullptr;
    double m_scanWaitScale = 1.0;
    double m_scanTimeOutScale = 1.0;
};
