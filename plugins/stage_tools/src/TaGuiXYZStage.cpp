/*
 * Builds the stage panel, connects its controls and follows the life of the two drivers behind it,
 * the XY stage's and the Z drive's. Each drive has a guarded driver pointer, a course and the
 * flags activated and pending; forgetXYDriver and forgetZDriver reset these together, both when a
 * remote device set goes away and when a driver is destroyed. slotDeviceSetModified switches the
 * controls by the activated flags, while the camera's live state switches the tool entry as a
 * whole. The constructor's order matters: widgets first, then the tool entry, then the
 * connections.
 */
#include "TaGuiXYZStage.h"

#include "QtAdvancedStylesheet.h"
#include "QtThumbWheel.h"
#include "TaCustomSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaProgressIndicator.h"
#include "TaStageValues.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace {

// The LEDs and stop icons: 16 x 16 device-independent pixels, drawn at the screen's pixel ratio.
QPixmap stageImage(const QString& name)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At a ratio of 1.5 the pixmap has 24 x 24 raw pixels and shows as 16 x 16. The ratio is set
    // on the pixmap only after drawing, so the painter works in raw pixels and the image fills it.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QPixmap pixmap(qRound(16 * ratio), qRound(16 * ratio));
    // A new pixmap has undefined content, which would show around the drawing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(acss::getPathSVG(acss::StageIcons, name));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

void TaGuiXYZStage::setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

const QStringList TaGuiXYZStage::kPositionKeys = {QStringLiteral("XYStagePosition1"), QStringLiteral("XYStagePosition2"),
                                                  QStringLiteral("XYStagePosition3")};

TaGuiXYZStage::TaGuiXYZStage(TaGuiMainWindowBase* mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setupUi(this);
    // The thumb wheels stay hidden; the panel keeps their ranges and values current all the same.
    theTWXPos->hide();
    theTWYPos->hide();
    theTWZPos->hide();
    disableUntilActivated();
    // Not connected yet, so the toggle does not reach slotBasicChecked and the page is set
    // separately.
    thePbBasic->setChecked(true);
    theStackWidget->setCurrentIndex(0);

    m_tool = new TaToolBase(mainWindow, QStringLiteral("xyz"), tr("XYZ Stage"), QStringLiteral("XYZ"), false);
    // Needs m_tool, whose signals it connects along with those of the widgets.
    connectControls();
    setXYHomeTexts(tr("Init"));
    setZHomeTexts(tr("Init"));
    prepareImages();

    m_tool->setGuiWidget(this);
    m_tool->setEnabled(false, false);
}

// The tool entry and the drivers are not the panel's: the entry keeps the panel, the device
// library the drivers.
TaGuiXYZStage::~TaGuiXYZStage() = default;

// The four home buttons are not in the list: they are left as they are while the controls of a
// drive go off.
void TaGuiXYZStage::disableUntilActivated()
{
    setControlsEnabled({theLBXPos, theLBYPos, theLBZPos, theChBXRev, theChBYRev, theSLXSpeed, theSLYSpeed, theSLZSpeed,
                theSbXVel, theSbYVel, theSbZVel, theSbXPos, theSbYPos, theSbZPos, thePBCalibrate, thePbPos1, thePbPos2,
                thePbPos3, thePbPosCent, thePbPosSet},
               false);
}

void TaGuiXYZStage::connectControls()
{
    connect(thePbBasic, &QPushButton::toggled, this, &TaGuiXYZStage::slotBasicChecked);
    connect(thePbExpert, &QPushButton::toggled, this, &TaGuiXYZStage::slotExpertChecked);
    connect(m_tool, &TaToolBase::toolActivated, this, &TaGuiXYZStage::slotToolActivated);
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    connect(devices, &TaDeviceSetManager::signalDeviceSetModified, this, &TaGuiXYZStage::slotDeviceSetModified);
    connect(devices, &TaDeviceSetManager::signalCameraStatePermanentlyChanged, this,
            &TaGuiXYZStage::slotCameraStateChanged);

    connect(theTWZPos, &QtThumbWheel::valueChanged, this, &TaGuiXYZStage::slotSetZ);
    // The position fields report only a finished entry, so typing 1200 does not send the drive to
    // 1, 12 and 120 first. The velocity fields call their slots at every change.
    connect(theSbZPos, &TaCustomSpinBox::editingFinished, this, &TaGuiXYZStage::slotSetZAdv);
    connect(theSbZVel, SIGNAL(valueChanged(int)), this, SLOT(slotSetZVel(int)));
    connect(theSLZSpeed, &QSlider::valueChanged, this, &TaGuiXYZStage::slotSetSpeedZ);
    connect(theTWXPos, &QtThumbWheel::valueChanged, this, &TaGuiXYZStage::slotSetXY);
    connect(theTWYPos, &QtThumbWheel::valueChanged, this, &TaGuiXYZStage::slotSetXY);
    // Both axes lead to one slot, because the stage takes a whole XY target.
    connect(theSbXPos, &TaCustomSpinBox::editingFinished, this, &TaGuiXYZStage::slotSetXYAdv);
    connect(theSbYPos, SIGNAL(editingFinished()), this, SLOT(slotSetXYAdv()));
    // The position fields take and step only numbers of the operator's own.
    theSbXPos->setCourse([this] { return xyFieldCourse(XYAxis::X); });
    theSbYPos->setCourse([this] { return xyFieldCourse(XYAxis::Y); });
    theSbZPos->setCourse([this] { return zFieldCourse(); });
    connect(theSbXVel, SIGNAL(valueChanged(int)), this, SLOT(slotSetXVel(int)));
    connect(theSbYVel, SIGNAL(valueChanged(int)), this, SLOT(slotSetYVel(int)));
    connect(theSLXSpeed, &QSlider::valueChanged, this, &TaGuiXYZStage::slotSetSpeedX);
    connect(theSLYSpeed, &QSlider::valueChanged, this, &TaGuiXYZStage::slotSetSpeedY);
    for (QSlider* slider : {theSLXSpeed, theSLYSpeed, theSLZSpeed})
        connect(slider, &QSlider::sliderReleased, this, &TaGuiXYZStage::slotSpeedSliderReleased);
    connect(thePBCalibrate, &QPushButton::clicked, this, &TaGuiXYZStage::slotCalibrate);
    connect(thePBHomeXY, &QPushButton::clicked, this, &TaGuiXYZStage::slotHomeXY);
    connect(thePbHomeXYAdv, &QPushButton::clicked, this, &TaGuiXYZStage::slotHomeXY);
    connect(thePBHomeZ, &QPushButton::clicked, this, &TaGuiXYZStage::slotHomeZ);
    connect(thePbHomeZAdv, &QPushButton::clicked, this, &TaGuiXYZStage::slotHomeZ);
    connect(theTbStopXY, &QToolButton::clicked, this, &TaGuiXYZStage::slotStopXY);
    connect(theTbStopZ, &QToolButton::clicked, this, &TaGuiXYZStage::slotStopZ);
    connect(theTbStopXYe, &QToolButton::clicked, this, &TaGuiXYZStage::slotBreakXY);
    connect(theTbStopZe, &QToolButton::clicked, this, &TaGuiXYZStage::slotBreakZ);
    connect(theChBXRev, &QCheckBox::stateChanged, this, &TaGuiXYZStage::slotRevXChanged);
    connect(theChBYRev, &QCheckBox::stateChanged, this, &TaGuiXYZStage::slotRevYChanged);
    connect(m_tool, &TaToolBase::resetButtonClicked, this, &TaGuiXYZStage::slotResetToolClicked);
    for (QPushButton* target : positionButtons())
        connect(target, &QPushButton::pressed, this, &TaGuiXYZStage::slotCustomPosPressed);
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged, this,
            &TaGuiXYZStage::slotProfileChanged);
}

void TaGuiXYZStage::prepareImages()
{
    m_ledGrey = stageImage(QStringLiteral("greyled.svg"));
    m_ledGreen = stageImage(QStringLiteral("greenled.svg"));
    m_ledOrange = stageImage(QStringLiteral("orangeled.svg"));
    m_ledRed = stageImage(QStringLiteral("redled.svg"));
    for (QLabel* status : {theLBXPosStatus, theLBYPosStatus, theLBZPosStatus})
        status->setPixmap(m_ledGrey);

    const QPixmap stop = stageImage(QStringLiteral("stop.svg"));
    const QPixmap breakStop = stageImage(QStringLiteral("e_stop.svg"));
    for (QToolButton* button : {theTbStopXY, theTbStopZ, theTbStopXYe, theTbStopZe}) {
        const QPixmap& image = (button == theTbStopXY || button == theTbStopZ) ? stop : breakStop;
        button->setIcon(QIcon(image));
        button->setIconSize(image.size());
        // Hidden at first; slotDeviceSetModified shows the buttons of an activated drive.
        button->hide();
    }
}

// Null when the device library lists no driver of that type. The driver stays the library's.
ZuAccessoryDriver* TaGuiXYZStage::findAccessoryDriver(bool remote, int type) const
{
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    const QMap<int, ZuAccessoryDriver*>& drivers =
        remote ? director->getRemoteAccessoryDrivers() : director->getLocalAccessoryDrivers();
    return drivers.value(type, nullptr);
}

bool TaGuiXYZStage::isRemoteCamera() const
{
    // An invalid value converts to 0, and the camera then counts as local.
    const int capabilities = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt();
    return (capabilities & ZuPhotoDeviceDriver::CamCapRemote) != 0;
}

// One connected drive is enough, so an XY stage without a Z drive, or a Z drive alone, still gets
// the panel. It asks the device library and not m_xyDriver or m_zDriver, so it also answers before
// the panel has taken up a driver.
bool TaGuiXYZStage::isStageConnected() const
{
    const bool remote = isRemoteCamera();
    ZuAccessoryDriver* xy = findAccessoryDriver(remote, ZuAccessoryDriver::AccTypeXY);
    if (xy && xy->isDeviceConnected())
        return true;
    ZuAccessoryDriver* z = findAccessoryDriver(remote, ZuAccessoryDriver::AccTypeZ);
    return z && z->isDeviceConnected();
}

void TaGuiXYZStage::showEvent(QShowEvent* event)
{
    fitHeightToContents();
    QWidget::showEvent(event);
}

void TaGuiXYZStage::changeEvent(QEvent* event)
{
    // The base class goes first, so that the height below is measured after it has handled the
    // change.
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::StyleChange || type == QEvent::FontChange || type == QEvent::LanguageChange)
        fitHeightToContents();
}

// The limit is the larger of kFormHeight and what the layout needs: a large font raises it, a
// small one does not take it below kFormHeight.
void TaGuiXYZStage::fitHeightToContents()
{
    // One height for both pages: the tool area keeps the panel's height when the page changes.
    if (layout())
        setMaximumHeight(qMax(kFormHeight, layout()->minimumSize().height()));
}

// An unchecked button changes nothing; the page follows the button that becomes checked.
void TaGuiXYZStage::slotBasicChecked(bool aChecked)
{
    if (aChecked)
        theStackWidget->setCurrentIndex(0);
}

void TaGuiXYZStage::slotExpertChecked(bool aChecked)
{
    if (aChecked)
        theStackWidget->setCurrentIndex(1);
}

void TaGuiXYZStage::slotToolActivated(bool)
{
}

// Deactivation comes first, so that a call with both flags lets go of the old drivers before it
// looks at the new set. Only remote drivers are forgotten: a local one keeps its pointer and its
// activated flag, and the next activated set switches its controls on again by that flag.
void TaGuiXYZStage::slotDeviceSetModified(int aFlags)
{
    if (aFlags & TaDeviceSetManager::DeviceSetDeactivated) {
        m_tool->setEnabled(false, true);
        if (m_zDriver && m_zDriver->isRemote())
            forgetZDriver();
        if (m_xyDriver && m_xyDriver->isRemote())
            forgetXYDriver();
    }
    if (!(aFlags & TaDeviceSetManager::DeviceSetActivated) || !isStageConnected())
        return;
    m_tool->setEnabled(true, true);
    // The drives are switched separately: with XY activated and Z not, the XY fields and stop
    // buttons come on and the Z ones stay off.
    setControlsEnabled({theLBXPos, theLBYPos, theChBXRev, theChBYRev, theSLXSpeed, theSLYSpeed, thePBCalibrate, theSbXVel,
                theSbYVel, theSbXPos, theSbYPos},
               m_xyActivated);
    setControlsEnabled({theLBZPos, theSLZSpeed, theSbZVel, theSbZPos}, m_zActivated);
    for (QLabel* status : {theLBXPosStatus, theLBYPosStatus, theLBZPosStatus})
        status->setPixmap(m_ledGrey);
    theTbStopXY->setVisible(m_xyActivated);
    theTbStopXYe->setVisible(m_xyActivated);
    theTbStopZ->setVisible(m_zActivated);
    theTbStopZe->setVisible(m_zActivated);
}

// Being connected is enough; the activated flags are not asked, so the tool can be used while a
// drive still waits for its activation.
void TaGuiXYZStage::slotCameraStateChanged(int aFlags)
{
    if (isStageConnected() && (aFlags & ZuPhotoDeviceDriver::CamStateLive))
        m_tool->setEnabled(true, false);
    else
        m_tool->setEnabled(false, true);
}

// The pointer is cleared before the driver is switched off, so panel code reached during letGo
// finds no driver. After the driver's destruction the pointer is null already, and letGo then
// resets only the flags, the progress and the button texts.
void TaGuiXYZStage::forgetXYDriver()
{
    ZuXYDriver* driver = m_xyDriver;
    m_xyDriver = nullptr;
    m_xyCourse.reset();
    letGo(driver, m_xyActivated, m_xyActivationPending, &TaGuiXYZStage::setXYHomeTexts);
}

// Leaves the XY stage alone: one drive can be lost while the other goes on working.
void TaGuiXYZStage::forgetZDriver()
{
    ZuZDriver* driver = m_zDriver;
    m_zDriver = nullptr;
    m_zCourse.reset();
    letGo(driver, m_zActivated, m_zActivationPending, &TaGuiXYZStage::setZHomeTexts);
}

// The driver is switched off without the panel listening: the abandoned activation is no
// failure to report.
void TaGuiXYZStage::letGo(ZuAccessoryDriver* driver, bool& activated, bool& pending, HomeTextSetter setHomeTexts)
{
    if (driver) {
        disconnect(driver, nullptr, this, nullptr);
        driver->activateDevice(false);
    }
    // Must be read before it is cleared below: activated and pending are references to the panel's
    // own flags for this drive.
    if (pending)
        TaProgressIndicator::getInstance()->breakProgress(true);
    activated = false;
    pending = false;
    (this->*setHomeTexts)(tr("Init"));
}

// A destroyed driver has nulled its guarded pointer already; its connections went with it.
void TaGuiXYZStage::xyDriverDestroyed()
{
    // A driver held here is a different one, taken up before the end of the old one was reported,
    // and must not be forgotten.
    if (m_xyDriver)
        return;
    forgetXYDriver();
    disableXYControls();
}

void TaGuiXYZStage::zDriverDestroyed()
{
    if (m_zDriver)
        return;
    forgetZDriver();
    disableZControls();
}

void TaGuiXYZStage::disableXYControls()
{
    setControlsEnabled({theLBXPos, theTWXPos, theLBYPos, theTWYPos, theSLYSpeed, theSLXSpeed}, false);
    // Once the driver is gone there is nothing left to stop.
    theTbStopXY->hide();
    theTbStopXYe->hide();
}

void TaGuiXYZStage::disableZControls()
{
    setControlsEnabled({theLBZPos, theTWZPos, theSLZSpeed}, false);
    theTbStopZ->hide();
    theTbStopZe->hide();
}

// The basic and the expert page each have a home button, and both must say the same. letGo calls
// this through a member function pointer, so its signature has to stay equal to that of
// setZHomeTexts.
void TaGuiXYZStage::setXYHomeTexts(const QString& text)
{
    thePBHomeXY->setText(text);
    thePbHomeXYAdv->setText(text);
}

void TaGuiXYZStage::setZHomeTexts(const QString& text)
{
    thePBHomeZ->setText(text);
    thePbHomeZAdv->setText(text);
}

// Reloads the stored positions with the present travel limits. Without both corners of the XY
// range nothing is loaded. Z stays 0 to 0 while no Z drive is active: an XY range from (0, 0) to
// (100000, 75000) then gives {0, 0, 0} and {100000, 75000, 0}.
void TaGuiXYZStage::slotProfileChanged()
{
    // A profile only detached (to be written elsewhere) holds no positions: reading them now
    // would empty the entries, and the next store would remove their keys.
    if (!m_xyDriver || !ZuAppSettings::getProfile())
        return;
    const QPair<QVariant, QVariant>& xyRange = m_xyDriver->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
    const std::optional<QPoint> minimum = TaStageValues::xyPointOf(xyRange.first);
    const std::optional<QPoint> maximum = TaStageValues::xyPointOf(xyRange.second);
    if (!minimum || !maximum)
        return;
    int zMin = 0;
    int zMax = 0;
    if (m_zDriver && m_zDriver->isDeviceActivated()) {
        const QPair<QVariant, QVariant>& zRange = m_zDriver->getParamMinMax(ZuAccessoryDriver::AccParamZPos);
        zMin = zRange.first.toInt();
        zMax = zRange.second.toInt();
    }
    loadCustomPositions({float(minimum->x()), float(minimum->y()), float(zMin)},
                        {float(maximum->x()), float(maximum->y()), float(zMax)});
}

// Each drive is reset on its own, and one without a driver is skipped.
void TaGuiXYZStage::slotResetToolClicked()
{
    if (m_xyDriver)
        m_xyDriver->resetDevice();
    if (m_zDriver)
        m_zDriver->resetDevice();
}
