/*
 * Drives a tiled stage scan from a tool panel: the operator sets rows, columns, margin and
 * top-left corner, and the live button starts or stops the scan. Edits in the spin boxes and
 * sliders, corner presses and stored settings all end in m_params, which the preview draws and
 * from which each scan handler is built. Activating the tool loads the settings, checks camera,
 * calibration and stage, takes control of the camera and then connects the live button. A scan
 * reports back through the handler's signals, which lock the panel, ask about failed commands and
 * close the tool at the end.
 */
#include "TaGuiAutomationXY.h"

#include "MySlider.h"
#include "NxScanGrid.h"
#include "NxScanHandler.h"
#include "QtAdvancedStylesheet.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaEntriesUnderWay.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiStagePreview.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"
#include "ZuXYDriver.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

namespace {

TaDeviceSetManager* deviceSets()
{
    return TaDeviceSetManager::getInstance();
}

const char* const kCheckSource = "TaGuiAutomationXY::checkDevicesAvailable";

QIcon liveButtonIcon(const QString& name)
{
    return QIcon(acss::createPixmap(acss::AppIcons, name, QSize(36, 24), acss::ButtonNormal));
}

// Anything but a two-element list becomes (0, 0), so a caller cannot tell a missing value from the
// origin. prepareScan() copes for the travel limits: two such points fail its high-above-low test
// and the default range stays.
QPoint xyOf(const QVariant& value)
{
    const QVariantList list = value.toList();
    return list.size() == 2 ? QPoint(list.at(0).toInt(), list.at(1).toInt()) : QPoint();
}

} // namespace

const QString TaGuiAutomationXY::kSettingsGroup = QStringLiteral("AutomationXY");

// The keys carry the group prefix because they are given in full here, while loadSettings() and
// storeSettings() use short names inside beginGroup(). The count and margin bounds must stay equal
// to those in loadSettings(). The corner gets the widest range of any stage here; prepareScan()
// narrows it to the travel of the connected one.
QList<ZuSettingRule> TaGuiAutomationXY::settingRules()
{
    const QString group = kSettingsGroup + QLatin1Char('/');
    // The scan's corner is a stage position.
    constexpr int kFarthest = ZuAccessoryDriver::kMaxStagePositionUm;
    return {
        ZuSettingRule::whole(group + QStringLiteral("rows"), 1, NxScanGrid::kMaxCount),
        ZuSettingRule::whole(group + QStringLiteral("cols"), 1, NxScanGrid::kMaxCount),
        ZuSettingRule::whole(group + QStringLiteral("margs"), 0, kMaxMarginPercent),
        ZuSettingRule::whole(group + QStringLiteral("startX"), -kFarthest, kFarthest),
        ZuSettingRule::whole(group + QStringLiteral("startY"), -kFarthest, kFarthest),
        ZuSettingRule::truth(group + QStringLiteral("smoothSeams")),
        ZuSettingRule::truth(group + QStringLiteral("devignetting")),
    };
}

TaGuiAutomationXY::TaGuiAutomationXY(TaGuiMainWindowBase* mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setupUi(this);
    m_recordIcon = liveButtonIcon(QStringLiteral("rec"));
    m_stopIcon = liveButtonIcon(QStringLiteral("stop"));

    // The preview takes the place of the form's placeholder at the top of the layout. The
    // placeholder is deleted by hand, so its pointer is cleared to keep the form's member from
    // dangling.
    m_stagePreview = new TaGuiStagePreview(this);
    m_stagePreview->setObjectName(QStringLiteral("theStagePreview"));
    m_stagePreview->setFixedSize(140, 140);
    m_stagePreview->setZoomable(true);
    verticalLayout->removeWidget(thePlXYDummy);
    delete thePlXYDummy;
    thePlXYDummy = nullptr;
    verticalLayout->insertWidget(0, m_stagePreview, 0, Qt::AlignHCenter);

    m_tool = new TaToolBase(mainWindow, acss::createIcon(acss::ScanIcons, QStringLiteral("scan"), QSize(32, 24)),
                            tr("XY Scan"), QStringLiteral("XYScan"), false);
    m_tool->setGuiWidget(this);

    connect(m_tool, &TaToolBase::toolActivated, this, &TaGuiAutomationXY::slotToolActivated);
    connect(theSbRows, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TaGuiAutomationXY::slotRowsChanged);
    connect(theSbCols, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TaGuiAutomationXY::slotColsChanged);
    connect(theSbMargins, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TaGuiAutomationXY::slotMarginsChanged);
    // Each slider and its spin box share one slot. The lambdas widen the slider's int to the
    // double the slot takes.
    connect(theSlRows, &QSlider::valueChanged, this, [this](int value) { slotRowsChanged(value); });
    connect(theSlCols, &QSlider::valueChanged, this, [this](int value) { slotColsChanged(value); });
    connect(theSlMargins, &QSlider::valueChanged, this, [this](int value) { slotMarginsChanged(value); });
    // clicked() comes from the operator only, not from setChecked(), so filling in the boxes from
    // code does not start an update.
    connect(theChbSmoothSeams, &QCheckBox::clicked, this, &TaGuiAutomationXY::slotUpdateParamsFromGui);
    connect(theChbDevignetting, &QCheckBox::clicked, this, &TaGuiAutomationXY::slotUpdateParamsFromGui);
    connect(thePbTl, &QPushButton::pressed, this, &TaGuiAutomationXY::slotTLButtonPressed);
    connect(thePbBr, &QPushButton::pressed, this, &TaGuiAutomationXY::slotBRButtonPressed);
    connect(deviceSets(), &TaDeviceSetManager::signalCameraStateChanged, this, &TaGuiAutomationXY::slotCameraStateChanged);
    connect(deviceSets(), &TaDeviceSetManager::signalDeviceSetModified, this, &TaGuiAutomationXY::slotDeviceSetModified);
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this, [this] {
        const QIcon icon = acss::createIcon(acss::ScanIcons, QStringLiteral("scan"), QSize(32, 24));
        if (QToolButton* button = m_tool->getToolButton())
            button->setIcon(icon);
    });

    // Sets the first state by asking directly, since the camera may have gone live before the
    // connections above existed. The call also hooks up the stage's activation signal.
    m_tool->setEnabled(checkDevicesAvailable().isOk(), false);
}

TaGuiAutomationXY::~TaGuiAutomationXY()
{
    // The handler waits for a running command to end; nothing of the panel reacts to it any more.
    if (m_handler) {
        // Disconnecting comes first because signals sent while the handler shuts down would
        // otherwise run slots of a half-destroyed panel. The plain delete, unlike deleteLater() in
        // deleteHandler(), makes sure the handler is gone before the panel is.
        disconnect(m_handler, nullptr, this, nullptr);
        delete m_handler;
        m_handler = nullptr;
    }
    // The connections go with the panel; the main window may already be half gone.
}

// The active camera decides which accessories count: one with the remote capability bit gets the
// director's remote drivers, any other the local ones. The map is keyed by accessory type.
QMap<int, ZuAccessoryDriver*> TaGuiAutomationXY::accessoryDrivers() const
{
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    const int capabilities = deviceSets()->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt();
    return (capabilities & ZuPhotoDeviceDriver::CamCapRemote) ? director->getRemoteAccessoryDrivers()
                                                              : director->getLocalAccessoryDrivers();
}

// Besides answering, this connects the signal for a finished stage activation, so
// slotDeviceXYActivated() can retry a set-up that was refused. It runs on many events, and
// UniqueConnection keeps repeated calls from stacking connections. A driver merely has to exist
// here; whether it is connected and activated is tested later, in prepareScan().
ZuAppStatus TaGuiAutomationXY::checkDevicesAvailable()
{
    const auto fail = [](const QString& message) {
        return ZuAppStatus(ZuAppStatus::Error, 0, message, QString::fromLatin1(kCheckSource));
    };
    if (!deviceSets()->getActiveCamera())
        return fail(tr("No active camera"));
    if (deviceSets()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() != 1)
        return fail(tr("Camera is not in live view"));
    bool found = false;
    const QMap<int, ZuAccessoryDriver*> drivers = accessoryDrivers();
    for (auto it = drivers.cbegin(); it != drivers.cend(); ++it) {
        if (it.key() != ZuAccessoryDriver::AccTypeXY || !it.value())
            continue;
        found = true;
        connect(it.value(), &ZuAccessoryDriver::signalDeviceActivated, this, &TaGuiAutomationXY::slotDeviceXYActivated,
                Qt::UniqueConnection);
    }
    return found ? ZuAppStatus() : fail(tr("No accessories found"));
}

void TaGuiAutomationXY::loadSettings()
{
    // Without the blockers, the first setValue() would reach slotUpdateParamsFromGui(), which
    // stores all the fields, and so would overwrite settings not yet shown with the old contents
    // of the widgets.
    const QSignalBlocker blockers[] = {QSignalBlocker(theChbSmoothSeams), QSignalBlocker(theChbDevignetting),
                                       QSignalBlocker(theSbRows),         QSignalBlocker(theSlRows),
                                       QSignalBlocker(theSbCols),         QSignalBlocker(theSlCols),
                                       QSignalBlocker(theSbMargins),      QSignalBlocker(theSlMargins)};
    ZuAppSettings::beginGroup(kSettingsGroup);
    theChbSmoothSeams->setChecked(ZuAppSettings::value(QStringLiteral("smoothSeams"), false).toBool());
    theChbDevignetting->setChecked(ZuAppSettings::value(QStringLiteral("devignetting"), false).toBool());
    const int rows = ZuAppSettings::boundedValue(QStringLiteral("rows"), 1, 1, NxScanGrid::kMaxCount);
    const int cols = ZuAppSettings::boundedValue(QStringLiteral("cols"), 1, 1, NxScanGrid::kMaxCount);
    const int margins = ZuAppSettings::boundedValue(QStringLiteral("margs"), 0, 0, kMaxMarginPercent);
    ZuAppSettings::endGroup();
    theSbRows->setValue(rows);
    theSlRows->setValue(rows);
    theSbCols->setValue(cols);
    theSlCols->setValue(cols);
    theSbMargins->setValue(margins);
    theSlMargins->setValue(margins);
}

// The corner is not among these values: slotTLButtonPressed() writes startX and startY itself when
// the operator sets them.
void TaGuiAutomationXY::storeSettings()
{
    ZuAppSettings::beginGroup(kSettingsGroup);
    ZuAppSettings::setValue(QStringLiteral("smoothSeams"), theChbSmoothSeams->isChecked());
    ZuAppSettings::setValue(QStringLiteral("devignetting"), theChbDevignetting->isChecked());
    ZuAppSettings::setValue(QStringLiteral("cols"), theSbCols->value());
    ZuAppSettings::setValue(QStringLiteral("rows"), theSbRows->value());
    ZuAppSettings::setValue(QStringLiteral("margs"), theSbMargins->value());
    ZuAppSettings::endGroup();
}

// May run again while already active, when slotDeviceXYActivated() repeats the set-up. If a step
// fails, the fields are disabled and the method returns before the live button is connected, but
// the tool itself is not closed, which is what makes that later retry possible.
void TaGuiAutomationXY::slotToolActivated(bool anActivated)
{
    if (!anActivated) {
        // The handler goes first, so that a running scan is told to finish before camera control
        // is given back.
        deleteHandler();
        connectLiveButton(false);
        deviceSets()->releaseExclusiveControl(this);
        m_active = false;
        storeSettings();
        return;
    }
    // Must precede prepareScan(), which ends by reading the widgets into m_params and storing
    // them. In the other order the stored counts and margin would be replaced by whatever the
    // widgets held before.
    loadSettings();
    if (!prepareScan()) {
        setGuiEnabled(false);
        return;
    }
    setGuiEnabled(true);
    if (!deviceSets()->requestExclusiveControl(this, false)) {
        warn(tr("Error"), tr("No access to the camera"));
        setGuiEnabled(false);
        return;
    }
    deviceSets()->startLiveVideo(true);
    m_active = true;
    connectLiveButton(true);
    setLiveIcon(m_recordIcon);
}

// m_liveConnected makes repeated calls harmless. If a second activation connected the button
// again, one click would run the slot twice, starting a scan and stopping it at once. The button
// is remembered in m_liveButton so that the disconnect goes to the same object as the connect.
void TaGuiAutomationXY::connectLiveButton(bool on)
{
    if (on && !m_liveConnected) {
        m_liveButton = m_mainWindow ? m_mainWindow->getLiveButton() : nullptr;
        if (m_liveButton)
            connect(m_liveButton, &QToolButton::clicked, this, &TaGuiAutomationXY::slotCameraButtonClicked);
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
                &TaGuiAutomationXY::slotNewMediaReady);
        m_liveConnected = true;
    } else if (!on && m_liveConnected) {
        if (m_liveButton)
            disconnect(m_liveButton, &QToolButton::clicked, this, &TaGuiAutomationXY::slotCameraButtonClicked);
        disconnect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
                   &TaGuiAutomationXY::slotNewMediaReady);
        m_liveConnected = false;
    }
}

void TaGuiAutomationXY::setLiveIcon(const QIcon& icon)
{
    if (QToolButton* button = m_mainWindow ? m_mainWindow->getLiveButton() : nullptr)
        button->setIcon(icon);
}

// Fills m_params from camera, calibration and stage, and returns false when a scan cannot be set
// up. With no stage connected it still returns true: the 640 x 480 tile and the 0 to 10000 range
// remain, and slotCameraButtonClicked() then ignores the button because m_xyDriver is null.
bool TaGuiAutomationXY::prepareScan()
{
    m_stagePreview->setEnabled(false);
    m_params.minX = 0;
    m_params.minY = 0;
    m_params.maxX = 10000;
    m_params.maxY = 10000;
    m_params.tileWidth = 640;
    m_params.tileHeight = 480;
    // Emptied first so that a size left from an earlier camera or resolution cannot pass the check
    // below when no listed size matches the current still resolution.
    m_params.tileSizePx = QSize(0, 0);

    const int stillResolution = deviceSets()->getCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution).toInt();
    const auto sizes = deviceSets()->getResolutionSizes(15);
    for (const auto& size : sizes) {
        if (size.second == stillResolution)
            m_params.tileSizePx = size.first;
    }
    if (m_params.tileSizePx.isEmpty()) {
        warn(tr("Wrong scan parameter"), tr("Cannot get current image size from the camera."));
        return false;
    }
    // A calibration of 0 is as unknown as a negative one: no tile size could follow from it.
    if (!(deviceSets()->getUmForPixels(100.0) > 0.0)) {
        // Written as "not greater than zero", the condition also catches a calibration that is not
        // a number, which a test for "zero or less" would let through.
        warn(tr("Wrong scan parameter"),
             tr("Current objective %0 not calibrated. Select calibrated objective or calibrate.")
                 .arg(deviceSets()->getCurrentObjective()));
        return false;
    }

    // The driver may differ from that of the last activation, so the old one is let go before the
    // search. Otherwise a stage no longer in use would go on moving the marker in the preview.
    if (m_xyDriver)
        disconnect(m_xyDriver, &ZuXYDriver::signalXYPosition, this, &TaGuiAutomationXY::slotXYPosition);
    m_xyDriver = nullptr;
    m_params.xyDriver = nullptr;
    const QMap<int, ZuAccessoryDriver*> drivers = accessoryDrivers();
    for (auto it = drivers.cbegin(); it != drivers.cend(); ++it) {
        ZuAccessoryDriver* driver = it.value();
        if (!driver || !driver->isDeviceConnected())
            continue;
        if (it.key() == ZuAccessoryDriver::AccTypeXY) {
            // A connected but not activated stage ends the set-up with tips on the preview instead
            // of a message box. Once it is activated, slotDeviceXYActivated() runs the whole
            // activation again, and the tips are cleared below.
            if (!driver->isDeviceActivated()) {
                m_stagePreview->setToolTip(tr("Not activated"));
                m_stagePreview->setStatusTip(
                    tr("XY stage not activated. Use XY tool to activate/home the stage before using the tool."));
                return false;
            }
            // The cast yields null if the driver is of another class; the stage part below is then
            // skipped.
            m_xyDriver = qobject_cast<ZuXYDriver*>(driver);
        } else if (it.key() == ZuAccessoryDriver::AccTypeShutter) {
            driver->activateDevice(true);
            m_shutterDriver = driver;
        }
    }
    m_stagePreview->setToolTip(QString());
    m_stagePreview->setStatusTip(QString());

    if (m_xyDriver) {
        m_params.xyDriver = m_xyDriver;
        m_stagePreview->setEnabled(true);
        connect(m_xyDriver, &ZuXYDriver::signalXYPosition, this, &TaGuiAutomationXY::slotXYPosition,
                Qt::UniqueConnection);
        const auto limits = m_xyDriver->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
        const QPoint low = xyOf(limits.first);
        const QPoint high = xyOf(limits.second);
        // Limits are taken only if both axes have a real extent. This also keeps minimum below
        // maximum, which qBound() in slotTLButtonPressed() relies on.
        if (high.x() > low.x() && high.y() > low.y()) {
            m_params.minX = low.x();
            m_params.minY = low.y();
            m_params.maxX = high.x();
            m_params.maxY = high.y();
        }
        m_stagePreview->setStageRange(m_params.minX, m_params.maxX, m_params.minY, m_params.maxY);
        const QPoint at = xyOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
        m_stagePreview->setCurrentPosition(at.x(), at.y());
        ZuAppSettings::beginGroup(kSettingsGroup);
        // The present stage position is the default for a corner that was never stored, and the
        // limits just read are the bounds, since a stored corner may come from a stage with longer
        // travel.
        m_params.startX = ZuAppSettings::boundedValue(QStringLiteral("startX"), at.x(), m_params.minX, m_params.maxX);
        m_params.startY = ZuAppSettings::boundedValue(QStringLiteral("startY"), at.y(), m_params.minY, m_params.maxY);
        ZuAppSettings::endGroup();
        const double umPerPixel = deviceSets()->getMeasurementCalibration(deviceSets()->getCurrentObjective(), stillResolution);
        // Tile size is pixels times micrometres per pixel, cut to a whole number: 1920 pixels at
        // 0.345 give 662.4, so 662, unless kMinTileUm is larger. The lower limit keeps a tiny
        // product from being cut to a zero tile size.
        m_params.tileWidth = qMax(NxScanGrid::kMinTileUm, int(m_params.tileSizePx.width() * umPerPixel));
        m_params.tileHeight = qMax(NxScanGrid::kMinTileUm, int(m_params.tileSizePx.height() * umPerPixel));
    }
    slotUpdateParamsFromGui();
    return true;
}

// setRange() can lower the value a field shows, and with signals blocked no slot hears of it. Both
// callers therefore read the counts back from the spin boxes after this call.
void TaGuiAutomationXY::updateRanges()
{
    const int maxCols = NxScanGrid::maxCount(m_params.maxX, m_params.startX, m_params.tileWidth, m_params.overlap);
    const int maxRows = NxScanGrid::maxCount(m_params.maxY, m_params.startY, m_params.tileHeight, m_params.overlap);
    const QSignalBlocker blockers[] = {QSignalBlocker(theSbRows), QSignalBlocker(theSlRows), QSignalBlocker(theSbCols),
                                       QSignalBlocker(theSlCols)};
    theSbCols->setRange(1, maxCols);
    theSlCols->setRange(1, maxCols);
    theSbRows->setRange(1, maxRows);
    theSlRows->setRange(1, maxRows);
    theSbCols->setMaximumNote(countMaximumNote(true));
    theSbRows->setMaximumNote(countMaximumNote(false));
}

// A count refused above the range says what ends it: the scan's most tiles, or the stage's travel
// beyond the top-left corner, with the figures the range comes from.
QString TaGuiAutomationXY::countMaximumNote(bool columns) const
{
    const int limit = columns ? m_params.maxX : m_params.maxY;
    const int start = columns ? m_params.startX : m_params.startY;
    const int tileSize = columns ? m_params.tileWidth : m_params.tileHeight;
    if (NxScanGrid::isCappedByCount(limit, start, tileSize, m_params.overlap))
        return columns ? tr("A scan has at most %1 columns.").arg(NxScanGrid::kMaxCount)
                       : tr("A scan has at most %1 rows.").arg(NxScanGrid::kMaxCount);
    const QLocale locale;
    // Three significant digits hide the rounding of the percent-to-fraction trip: a margin of 7 is
    // kept as 0.07, which times 100 gives 7.000000000000001, and prints as 7.
    const QString margin = locale.toString(m_params.overlap * 100.0, 'g', 3);
    if (columns)
        return tr("From the top-left corner at X\u00A0=\u00A0%1\u00A0\u00b5m, the stage's travel up to "
                  "X\u00A0=\u00A0%2\u00A0\u00b5m leaves room for no more columns of %3\u00A0\u00b5m at a margin of "
                  "%4\u00A0%. For more columns, set the top-left corner farther from that end.")
            .arg(start)
            .arg(limit)
            .arg(tileSize)
            .arg(margin);
    return tr("From the top-left corner at Y\u00A0=\u00A0%1\u00A0\u00b5m, the stage's travel up to "
              "Y\u00A0=\u00A0%2\u00A0\u00b5m leaves room for no more rows of %3\u00A0\u00b5m at a margin of "
              "%4\u00A0%. For more rows, set the top-left corner farther from that end.")
        .arg(start)
        .arg(limit)
        .arg(tileSize)
        .arg(margin);
}

void TaGuiAutomationXY::showGrid()
{
    m_stagePreview->setTileSize(m_params.tileWidth, m_params.tileHeight);
    m_stagePreview->setGrid(m_params.startX, m_params.startY, NxScanGrid::step(m_params.tileWidth, m_params.overlap),
                            NxScanGrid::step(m_params.tileHeight, m_params.overlap));
    m_stagePreview->setCounts(m_params.rows, m_params.cols);
}

// The path for edits made in the widgets: fields to m_params, then preview and settings.
// showCounts() is the opposite path, for counts worked out in code.
void TaGuiAutomationXY::slotUpdateParamsFromGui()
{
    updateRanges();
    m_params.overlap = theSbMargins->value() / 100.0;
    m_params.smoothSeams = theChbSmoothSeams->isChecked();
    m_params.devignetting = theChbDevignetting->isChecked();
    m_params.rows = NxScanGrid::boundedCount(theSbRows->value());
    m_params.cols = NxScanGrid::boundedCount(theSbCols->value());
    showGrid();
    // Written through as the operator changes them, like every other setting: a kill keeps them.
    storeSettings();
}

// Takes counts already in m_params to the widgets and back. The ranges are set first because
// setValue() cuts to the range in force. With 8 columns wanted and room for 5, the box ends up
// holding 5, and reading it back makes m_params.cols 5 too, so scan, preview and fields agree.
void TaGuiAutomationXY::showCounts()
{
    updateRanges();
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(theSbRows), QSignalBlocker(theSlRows),
                                           QSignalBlocker(theSbCols), QSignalBlocker(theSlCols)};
        theSbRows->setValue(m_params.rows);
        theSlRows->setValue(m_params.rows);
        theSbCols->setValue(m_params.cols);
        theSlCols->setValue(m_params.cols);
    }
    // The spin boxes hold the counts within the stage; the scan takes what they show.
    m_params.rows = NxScanGrid::boundedCount(theSbRows->value());
    m_params.cols = NxScanGrid::boundedCount(theSbCols->value());
    showGrid();
    storeSettings();
}

// Without a stage this answers with the corner already set, so pressing the top-left button then
// leaves the corner where it was.
QPoint TaGuiAutomationXY::stagePosition() const
{
    if (!m_xyDriver)
        return QPoint(m_params.startX, m_params.startY);
    return xyOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
}

void TaGuiAutomationXY::slotTLButtonPressed()
{
    const QPoint at = stagePosition();
    // The new corner is set before the counts are worked out, since countAfterNewStart() and the
    // ranges in showCounts() both take it. It is held within the travel because the scan's first
    // tile lies there.
    m_params.startX = qBound(m_params.minX, at.x(), m_params.maxX);
    m_params.startY = qBound(m_params.minY, at.y(), m_params.maxY);
    ZuAppSettings::beginGroup(kSettingsGroup);
    ZuAppSettings::setValue(QStringLiteral("startX"), m_params.startX);
    ZuAppSettings::setValue(QStringLiteral("startY"), m_params.startY);
    ZuAppSettings::endGroup();
    m_params.cols = NxScanGrid::countAfterNewStart(m_params.cols, m_params.startX, m_params.tileWidth,
                                                   m_params.overlap, m_params.maxX);
    m_params.rows = NxScanGrid::countAfterNewStart(m_params.rows, m_params.startY, m_params.tileHeight,
                                                   m_params.overlap, m_params.maxY);
    showCounts();
}

// The corner stays and only the counts change, taken from the distance between it and the present
// position. A position that would need more tiles than fit is dealt with in showCounts(), where
// the spin boxes limit the counts.
void TaGuiAutomationXY::slotBRButtonPressed()
{
    const QPoint at = stagePosition();
    m_params.cols = NxScanGrid::countToCorner(at.x(), m_params.startX, m_params.tileWidth, m_params.overlap);
    m_params.rows = NxScanGrid::countToCorner(at.y(), m_params.startY, m_params.tileHeight, m_params.overlap);
    showCounts();
}

void TaGuiAutomationXY::slotXYPosition(int aX, int aY)
{
    m_stagePreview->setCurrentPosition(aX, aY);
}

// Whichever of slider and spin box moved, both are set to the new value. The blockers stop each
// setValue() from calling this slot again, and they end with the inner block, before the
// parameters are updated.
void TaGuiAutomationXY::slotRowsChanged(double aRows)
{
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(theSbRows), QSignalBlocker(theSlRows)};
        theSlRows->setValue(int(aRows));
        theSbRows->setValue(aRows);
    }
    slotUpdateParamsFromGui();
}

void TaGuiAutomationXY::slotColsChanged(double aCols)
{
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(theSbCols), QSignalBlocker(theSlCols)};
        theSlCols->setValue(int(aCols));
        theSbCols->setValue(aCols);
    }
    slotUpdateParamsFromGui();
}

void TaGuiAutomationXY::slotMarginsChanged(double aMargins)
{
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(theSbMargins), QSignalBlocker(theSlMargins)};
        theSlMargins->setValue(int(aMargins));
        theSbMargins->setValue(aMargins);
    }
    slotUpdateParamsFromGui();
}

void TaGuiAutomationXY::slotCameraButtonClicked()
{
    if (!m_xyDriver || !m_xyDriver->isDeviceConnected())
        return;
    // An existing handler makes this a stop click, even if its scan has already aborted: the
    // handler is kept after an abort, so the next click only clears it and brings back live video,
    // and a further click starts a new scan. finishScan() is called here with m_handler still set,
    // so a state change reported during the call is acted on by slotScanStateChanged().
    if (m_handler) {
        if (m_handler->scanState() == NxScanHandler::StateRunning)
            m_handler->finishScan();
        deleteHandler();
        setLiveIcon(m_recordIcon);
        deviceSets()->startLiveVideo(true);
        return;
    }
    // The scan takes the counts and the margin as the fields hold them, a count typed and not yet
    // confirmed included; a count the field refuses starts nothing.
    if (!TaEntriesUnderWay::confirm(this))
        return;
    // Control is asked for with true for the scan and with false while the tool idles. The failure
    // path below and the abort case in slotScanStateChanged() release it and ask with false again.
    if (!deviceSets()->requestExclusiveControl(this, true)) {
        warn(tr("Error"), tr("No access to the camera"));
        return;
    }
    deviceSets()->startLiveVideo(false);
    // The handler works on its own copy of the parameters, so later changes to m_params do not
    // reach a scan under way. Its signals are connected before runScan(), because it may already
    // report from inside that call.
    m_handler = new NxScanHandler(m_params);
    m_handler->setTimeScale(m_scanWaitScale, m_scanTimeOutScale);
    connect(m_handler, &NxScanHandler::signalReportScanStatus, this, &TaGuiAutomationXY::slotScanStatus);
    connect(m_handler, &NxScanHandler::signalScanStateChanged, this, &TaGuiAutomationXY::slotScanStateChanged);
    setLiveIcon(m_stopIcon);
    // While this is set, slotNewMediaReady() ignores new media. Otherwise media announced during
    // runScan() would close the tool, and with it the handler that is just starting.
    m_starting = true;
    const ZuAppStatus status = m_handler->runScan();
    m_starting = false;
    if (status.isError()) {
        deviceSets()->releaseExclusiveControl(this);
        deviceSets()->requestExclusiveControl(this, false);
        warn(tr("Cannot start"), status.getMessage());
        deleteHandler();
        setLiveIcon(m_recordIcon);
    }
}

// m_handler is cleared before finishScan(), so slotScanStateChanged() returns at once for a state
// change caused here and the tool is not closed a second time. With no handler the call does
// nothing.
void TaGuiAutomationXY::deleteHandler()
{
    if (!m_handler)
        return;
    NxScanHandler* handler = m_handler;
    m_handler = nullptr;
    if (handler->scanState() == NxScanHandler::StateRunning)
        handler->finishScan();
    disconnect(handler, nullptr, this, nullptr);
    // Possibly inside one of the handler's own signals: it goes once that has returned.
    handler->deleteLater();
}

// The answer goes back to the handler through aContinue: success continues without a question, and
// after an error only Yes does. Cancel, or closing the box, leaves it false.
void TaGuiAutomationXY::slotScanStatus(ZuAppStatus aStatus, bool& aContinue)
{
    if (aStatus.isOk()) {
        aContinue = true;
        return;
    }
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = tr("Error");
    question.text = tr("Command: '%0' returned error. Repeat the command?").arg(aStatus.getMessage());
    question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
    aContinue = TaQuestionBox::ask(question) == QMessageBox::Yes;
}

void TaGuiAutomationXY::slotScanStateChanged()
{
    if (!m_handler)
        return;
    switch (m_handler->scanState()) {
    case NxScanHandler::StateRunning:
        setGuiEnabled(false);
        break;
    case NxScanHandler::StateFinished: {
        bool handled = false;
        ZuAppStatus status;
        // The save request goes out before the tool is deactivated, while the handler still
        // exists. A failed save is only logged, and the tool closes all the same.
        emit ZuSignalCenter::getInstance()->signalMediaSaveRequest(QStringLiteral("Panorama_"), handled, status,
                                                                   ZuMediaInfo::QualityDefault, true);
        if (!status.isOk())
            status.logStatus();
        emit ZuSignalCenter::getInstance()->signalMediaLoaded();
        m_tool->slotActivate(false);
        break;
    }
    // The tool stays open after an abort, with its fields usable again and camera control back at
    // the idle level.
    case NxScanHandler::StateAborted:
        setGuiEnabled(true);
        deviceSets()->releaseExclusiveControl(this);
        deviceSets()->requestExclusiveControl(this, false);
        break;
    default:
        break;
    }
}

// Ignored while the tool is active, because the tool itself starts and stops live video, and its
// own scan would otherwise disable it.
void TaGuiAutomationXY::slotCameraStateChanged(int aFlags)
{
    if (m_tool->isActive())
        return;
    m_tool->setEnabled(aFlags == 1 && checkDevicesAvailable().isOk(), false);
}

void TaGuiAutomationXY::slotDeviceSetModified(int aFlags)
{
    // Deactivation is tested first, so it wins if both flags arrive together.
    if (aFlags & TaDeviceSetManager::DeviceSetDeactivated)
        m_tool->setEnabled(false, true);
    else if ((aFlags & TaDeviceSetManager::DeviceSetActivated) && checkDevicesAvailable().isOk())
        m_tool->setEnabled(true, false);
}

// Still images and other media that are not live frames take over the view, so the tool closes and
// live video stops. aCleanedUp tells the sender that this has been done.
void TaGuiAutomationXY::slotNewMediaReady(ZuMediaInfo aInfo, bool& aCleanedUp)
{
    if (m_starting || aInfo.getMediaKind() == ZuMediaInfo::MediaLiveFrame)
        return;
    m_tool->slotActivate(false);
    deviceSets()->startLiveVideo(false);
    aCleanedUp = true;
}

void TaGuiAutomationXY::slotDeviceXYActivated(ZuAppStatus st)
{
    if (!st.isError() && m_tool->isActive())
        slotToolActivated(true);
}

void TaGuiAutomationXY::exclusiveControlLost()
{
    m_tool->slotActivate(false);
}

void TaGuiAutomationXY::setGuiEnabled(bool enabled)
{
    // The list type is spelled out because the widgets have different classes, from which no
    // common pointer type could be deduced. The preview is not in it; prepareScan() enables that
    // separately.
    for (QWidget* widget : std::initializer_list<QWidget*>{theSbRows, theSlRows, theSbCols, theSlCols, theSbMargins,
                                                           theSlMargins, theChbSmoothSeams, theChbDevignetting,
                                                           thePbTl, thePbBr})
        widget->setEnabled(enabled);
}

void TaGuiAutomationXY::warn(const QString& title, const QString& text)
{
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = title;
    question.text = text;
    TaQuestionBox::ask(question);
}
