#pragma once

#include "TaDeviceCourse.h"
#include "TaDriveMotion.h"
#include "TaGuiXYZStageUi.h"
#include "ZuAppStatus.h"
#include "ZuSettingRule.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class TaCalibrationMarker;
class TaCustomSpinBox;
namespace TaStageCalibration {
struct Move;
}
class TaGuiMainWindowBase;
class TaToolBase;
class ZuAccessoryDriver;
class ZuImage;
class ZuXYDriver;
class ZuZDriver;

// A place of the stage, in micrometres.
struct TaStagePoint
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The panel of the tool "XYZ Stage": the XY stage and the Z drive of the current device set.
// It finds their accessory drivers in the device library (the remote map while the camera is
// reached through a camera server, else the local map, chosen anew at every lookup), activates a
// drive when the operator presses its Home button, sets its controls up from the driver's
// parameter descriptions and sends the operator's targets, speeds and stops to the driver. The
// tool entry is enabled while a stage is connected and the camera shows live video.
//
// Each drive is Not active, Pending or Active; its two Home buttons read "Init", "Stop" and
// "Home". The drivers belong to the device library: the panel holds them through guarded
// pointers, so a driver destroyed by the library is gone for the panel (its drive back to Not
// active), never dangling. Remote drivers are deactivated and forgotten when the device set is
// deactivated; local ones stay active.
//
// The panel has no Qt parent of its own: its tool entry adopts it. GUI thread only.
class TaGuiXYZStage : public QWidget, public Ui::TaGuiXYZStageUi
{
    Q_OBJECT
    // How long the calibration waits at least after each stage move before it looks at the live
    // image, and when it gives up waiting for the stage to stand and be shown.
    Q_PROPERTY(int calibrationWaitMs READ calibrationWaitMs WRITE setCalibrationWaitMs)
    Q_PROPERTY(int calibrationTimeOutMs READ calibrationTimeOutMs WRITE setCalibrationTimeOutMs)

public:
    enum class XYAxis { X, Y };

    // The settings keys of the stored positions 1 to 3 in the stage's group.
    static const QStringList kPositionKeys;
    // What the stored positions may hold: x, y and z of a stage in its own group.
    static QList<ZuSettingRule> settingRules();
    static constexpr int kCalibrationWaitMs = 4000;
    // A stage that has not stood, or a camera that has not shown it standing, by then is not
    // waited for any longer: a generous bound that a busy computer stays well within.
    static constexpr int kCalibrationTimeOutMs = 60000;
    // The form's height: the panel's maximum height while its contents fit in it.
    static constexpr int kFormHeight = 350;

    explicit TaGuiXYZStage(TaGuiMainWindowBase* mainWindow);
    ~TaGuiXYZStage() override;

    TaToolBase* tool() const { return m_tool; }

    // The least wait is the program's 4000 ms; tests on a fast simulated stage shorten it (0 to
    // 60000). The wait goes on beyond it until the stage stands and a frame of it standing is shown.
    int calibrationWaitMs() const { return m_calibrationWaitMs; }
    void setCalibrationWaitMs(int waitMs);
    // The program's 60000 ms; tests of a stage or camera that never comes shorten it (100 to 600000).
    int calibrationTimeOutMs() const { return m_calibrationTimeOutMs; }
    void setCalibrationTimeOutMs(int timeOutMs);

public slots:
    void slotBasicChecked(bool aChecked);
    void slotExpertChecked(bool aChecked);
    void slotToolActivated(bool anActivated);
    void slotDeviceSetModified(int aFlags);
    void slotCameraStateChanged(int aFlags);
    void slotSetZ();
    void slotSetZAdv();
    void slotSetZVel(int aVelocity);
    void slotZPosition(int aPos);
    void slotZMoveFinished(int aPos, bool aBreak);
    void slotSetSpeedZ(int aZ);
    void slotSetXY();
    void slotSetXYAdv();
    void slotSetXVel(int aVelocity);
    void slotSetYVel(int aVelocity);
    void slotXYPosition(int aXPos, int aYPos);
    void slotXYMoveFinished(int aXPos, int aYPos, bool aBreak);
    void slotSetSpeedX(int aX);
    void slotSetSpeedY(int aY);
    void slotSpeedSliderReleased();
    void slotCalibrate();
    void slotHomeXY();
    void slotHomeZ();
    void slotStopXY();
    void slotStopZ();
    void slotBreakXY();
    void slotBreakZ();
    void slotRevXChanged(int aState);
    void slotRevYChanged(int aState);
    void slotResetToolClicked();
    void slotDeviceXYActivated(ZuAppStatus st);
    void slotDeviceZActivated(ZuAppStatus st);
    void slotCustomPosPressed();
    void slotProfileChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The form's 350 pixels hold the basic page; the expert page's two groups need more under
    // the program's style and fonts, and squeezed into 350 they cut off the XY group's Home
    // button. The panel may grow to the height its layout needs, never below the form's.
    void fitHeightToContents();
    // The driver of the type (1 XY stage, 2 Z drive) in the remote or the local map; null when
    // the map has none.
    ZuAccessoryDriver* findAccessoryDriver(bool remote, int type) const;
    // A connected XY or Z driver in the map the camera chooses.
    bool isStageConnected() const;
    // Whether the active camera is reached through a camera server (capability 0x40).
    bool isRemoteCamera() const;
    void checkXYAccessory();
    void checkZAccessory();
    // Reads the stored positions 1 to 3 of the stage's group; a point outside the XY bounds, or
    // not three numbers, leaves its entry empty.
    void loadCustomPositions(const TaStagePoint& minimum, const TaStagePoint& maximum);

    static void setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled);

    // Stored positions: the four target buttons in entry order (centre, 1, 2, 3).
    std::array<QPushButton*, 4> positionButtons() const;
    static void setCurrent(QPushButton* button, bool current);
    // "current" on this button, on none of the other target buttons.
    void markOnlyCurrent(QPushButton* current);
    void storeCustomPosition(int entry);
    void moveToCustomPosition(int entry);

    // Calibration: one move of the table, the shift of the live image it caused (pixels along
    // the move's axis); false when it could not be measured.
    bool measureShift(const ZuImage& templateImage, const QPoint& templatePos, const QVariantList& move,
                      QSize& shift);
    // The moves of a run with their shifts measured; false when one failed.
    bool measureAllShifts(const ZuImage& templateImage, QPoint templatePos, TaCalibrationMarker& marker,
                          QList<QSize>& shifts);
    // Sends the move and waits until the live image shows the stage at rest; false when the
    // drive refused the move, the stage or its image did not come in time, the move was broken
    // off or fell short, the program is closing or the XY drive is gone or switched off meanwhile.
    bool moveAndWaitForRest(const TaStageCalibration::Move& move);
    // Before anything moves: an active XY drive, and a travel that holds every move of the run
    // from where the stage stands (when the drive tells both).
    bool canCalibrateFromHere();
    // The pattern from the middle of the live image, ready for the search; null when there is none.
    std::unique_ptr<ZuImage> cutTemplate(const QRect& templateArea);
    // Notes the reason for the operator and logs it; false, for the caller to return.
    bool failCalibration(const QString& reason, const char* source, const ZuAppStatus& cause = ZuAppStatus());
    // "Calibration failed" with the reason, unless the program is closing.
    void reportCalibrationFailure();
    // The measured directions go to the XY driver and the reverse check boxes.
    void applyDirections(const QList<QSize>& shifts);
    // The operator names the objective; its calibration is stored and it becomes current.
    void storeCalibration(double umPerPixel);
    void warn(const QString& text);

    // Construction steps.
    void disableUntilActivated();
    void connectControls();
    void prepareImages();

    using ActivationSlot = void (TaGuiXYZStage::*)(ZuAppStatus);
    using HomeTextSetter = void (TaGuiXYZStage::*)(const QString&);
    // Activates the drive's driver; its result, at once or later, goes to the slot.
    void startActivation(ZuAccessoryDriver* driver, ActivationSlot slot, HomeTextSetter setHomeTexts, bool& pending,
                         const QString& failure, const QString& source);
    // Takes a drive's activation result: the wait ends; an error is reported (with the preferred
    // destination given) and the drive is Not active again. True for a success.
    bool takeActivationResult(ZuAccessoryDriver* driver, ActivationSlot slot, const ZuAppStatus& st, bool& pending,
                              bool& activated, HomeTextSetter setHomeTexts, const QString& source, int destination);

    // A drive whose driver is gone or forgotten: back to Not active, with its activation (if
    // one was pending) abandoned.
    void forgetXYDriver();
    void forgetZDriver();
    void letGo(ZuAccessoryDriver* driver, bool& activated, bool& pending, HomeTextSetter setHomeTexts);
    void xyDriverDestroyed();
    void zDriverDestroyed();
    void disableXYControls();
    void disableZControls();
    void setXYHomeTexts(const QString& text);
    void setZHomeTexts(const QString& text);

    void setUpXYRanges();
    void setUpZRanges();
    // Why a number for a drive cannot go now (TaDriveMotion): for the XY stage anything but a
    // target of the operator's or rest; for the Z drive, whose numbers are whole targets, its
    // reference run. Empty while it can go.
    QString xyBusyReason() const;
    QString zBusyReason() const;
    // Why a step of the Z field has no number of the operator's to start from.
    QString zNoStepStart() const;
    TaDeviceCourse xyFieldCourse(XYAxis axis) const;
    TaDeviceCourse zFieldCourse() const;
    // The whole XY target of a number for one axis; empty while the stage takes none.
    std::optional<QPoint> xyTargetFor(XYAxis axis, int value) const;
    // Sends the target as the value (a stored position's floats, else its whole numbers); the
    // field that confirmed it (null for a wheel or a button) says why when the driver refuses it.
    // True when the driver took it.
    bool sendXYTarget(const QPoint& target, TaCustomSpinBox* field, const QVariantList& value);
    bool sendZTarget(int target, TaCustomSpinBox* field);
    void tellDriverRefusal(TaCustomSpinBox* field, const QString& refusal, const ZuAppStatus& status,
                           const char* source);
    void showXYPosition(int x, int y);
    void showZPosition(int z);
    void showXYFinishLeds(int x, int y, bool broken);
    void markCurrentXY(int x, int y);
    void markCurrentZ(int z);
    void sendSpeed(ZuAccessoryDriver* driver, int speedId, int sliderValue);

    TaGuiMainWindowBase* m_mainWindow = nullptr;
    TaToolBase* m_tool = nullptr;
    QPointer<ZuXYDriver> m_xyDriver;
    QPointer<ZuZDriver> m_zDriver;
    bool m_xyActivated = false;
    bool m_zActivated = false;
    bool m_xyActivationPending = false;
    bool m_zActivationPending = false;
    QPixmap m_ledGrey;
    QPixmap m_ledGreen;
    QPixmap m_ledOrange;
    QPixmap m_ledRed;
    bool m_xFieldMove = false;
    bool m_yFieldMove = false;
    bool m_zFieldMove = false;
    // Who moves each drive, with the target the operator set it on its way to: a number confirmed
    // for one XY axis goes out with the other axis's target, and a step starts from the target.
    TaDriveCourse<QPoint> m_xyCourse;
    TaDriveCourse<int> m_zCourse;
    // The targets of the last moves started from the expert fields, to tell an end off target.
    QPoint m_xyFieldTarget;
    int m_zFieldTarget = 0;
    // Entry 0 the centre of the stage area, entries 1 to 3 the stored positions.
    QVector<std::optional<TaStagePoint>> m_positions;
    QString m_stageName;
    std::optional<int> m_pendingZ;
    int m_calibrationWaitMs = kCalibrationWaitMs;
    int m_calibrationTimeOutMs = kCalibrationTimeOutMs;
    // Why the running calibration failed, for the operator and the log.
    QString m_calibrationFailure;
};
