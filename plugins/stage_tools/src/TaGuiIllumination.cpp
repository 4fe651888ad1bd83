/*
 * Shows the LEDs of the current illumination driver as rows of controls and sends the operator's
 * changes to it. An activated device set picks the driver; once that is active, the rows are
 * rebuilt and filled, and opening the tool fills them again. The maps from LED index to widget are
 * the shared state: updateRows walks them, and the slots search them for the sender to learn which
 * LED is meant. The driver keeps one selected LED, so no code may count on the selection an
 * earlier call left behind.
 */
#include "TaGuiIllumination.h"

#include "MySlider.h"
#include "TaCustomSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaToolBase.h"
#include "ZuDeviceDirector.h"
#include "ZuLightDriver.h"
#include "ZuPhotoDeviceDriver.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Sizes in pixels. kRowHeight already counts a slider of kSliderHeight, so buildRows adds only
// what a slider is higher than that.
constexpr int kRowHeight = 35;
constexpr int kSliderHeight = 12;
constexpr int kChoiceLineHeight = 30;
constexpr int kPanelWidth = 152;
constexpr int kPanelMaxWidth = 158;

// The source names that the illumination drivers of this system give (the simulated microscope's
// LEDs, also behind a camera server), for the translation files; a name that is not among them
// is shown as the driver gives it.
[[maybe_unused]] const char* const kKnownSourceNames[] = {
    QT_TRANSLATE_NOOP("TaGuiIllumination", "White"), QT_TRANSLATE_NOOP("TaGuiIllumination", "Red"),
    QT_TRANSLATE_NOOP("TaGuiIllumination", "Green"), QT_TRANSLATE_NOOP("TaGuiIllumination", "Blue"),
    QT_TRANSLATE_NOOP("TaGuiIllumination", "Warm white")};

// Sets the value with the control's signals blocked. The slider and the field of an LED follow
// each other through this; with signals on, the second one would call slotSetIllumination and send
// the value again.
template <typename Control>
void setValueQuietly(Control* control, int value)
{
    const QSignalBlocker blocker(control);
    control->setValue(value);
}

// Linear search for the LED a control belongs to. The keys are LED indexes from 0, so -1 can stand
// for a control that is not in the map, a null sender included.
template <typename Control>
int keyOf(const QMap<int, Control*>& controls, QObject* control)
{
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        if (it.value() == control)
            return it.key();
    }
    return -1;
}

TaCustomSpinBox* makeIntensityField(QWidget* parent)
{
    auto* field = new TaCustomSpinBox(parent);
    field->setFrame(false);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Holds until updateRows finds limits given by the driver.
    field->setRange(0, 100);
    field->setProperty("decimals", 0);
    field->setDrivesDevice(true);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return field;
}

MySlider* makeIntensitySlider(QWidget* parent)
{
    auto* slider = new MySlider(parent);
    slider->setOrientation(Qt::Horizontal);
    // Never lower than the style's own slider: its handle reaches past the groove, and a lower
    // slider cuts the handle off at top and bottom.
    slider->ensurePolished();
    // The style is applied by now, so sizeHint already counts the handle it draws.
    const int height = qMax(kSliderHeight, slider->sizeHint().height());
    slider->setMinimumSize(QSize(0, height));
    slider->setMaximumSize(QSize(65535, height));
    slider->setPageStep(1);
    slider->setValue(0);
    slider->setInvertedAppearance(false);
    slider->setInvertedControls(false);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(10);
    return slider;
}

QHBoxLayout* lineOf(int spacing)
{
    auto* line = new QHBoxLayout();
    line->setSpacing(spacing);
    return line;
}

} // namespace

TaGuiIllumination::TaGuiIllumination(TaGuiMainWindowBase* mainWindow) : QWidget(nullptr), m_mainWindow(mainWindow)
{
    m_tool = new TaToolBase(mainWindow, QStringLiteral("illumination"), tr("Illumination"),
                            QStringLiteral("Illumination"), false);
    connect(m_tool, &TaToolBase::toolActivated, this, &TaGuiIllumination::slotToolActivated);
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    connect(devices, &TaDeviceSetManager::signalDeviceSetModified, this, &TaGuiIllumination::slotDeviceSetModified);
    connect(devices, &TaDeviceSetManager::signalCameraStatePermanentlyChanged, this,
            &TaGuiIllumination::slotCameraStateChanged);
    m_tool->setGuiWidget(this);
    m_tool->setEnabled(false, false);
}

// The tool entry keeps the panel; the driver is the device library's.
TaGuiIllumination::~TaGuiIllumination() = default;

// The driver is read anew at each opening, since the panel does not listen for changes the driver
// makes by itself.
void TaGuiIllumination::slotToolActivated(bool anActivated)
{
    if (anActivated)
        updateRows();
}

// One call can carry both flags. The deactivation is handled first, so the old driver is switched
// off and dropped before a new one is looked up.
void TaGuiIllumination::slotDeviceSetModified(int aFlags)
{
    if (aFlags & TaDeviceSetManager::DeviceSetDeactivated) {
        m_tool->setEnabled(false, true);
        if (m_lightDriver)
            m_lightDriver->activateDevice(false);
        m_lightDriver = nullptr;
    }
    if (!(aFlags & TaDeviceSetManager::DeviceSetActivated))
        return;
    const int capabilities =
        TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamCapabilities).toInt();
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    // The camera's remote bit decides which map is searched, so a remote camera is not paired with
    // a local light.
    const QMap<int, ZuAccessoryDriver*>& drivers = (capabilities & ZuPhotoDeviceDriver::CamCapRemote)
        ? director->getRemoteAccessoryDrivers()
        : director->getLocalAccessoryDrivers();
    auto* driver = qobject_cast<ZuLightDriver*>(drivers.value(ZuAccessoryDriver::AccTypeLight, nullptr));
    if (!driver || !driver->isDeviceConnected()) {
        m_tool->setEnabled(false, true);
        return;
    }
    m_lightDriver = driver;
    // A pending activation builds no rows: the camera's next live state enables the tool.
    if (m_lightDriver->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationDone) {
        m_tool->setEnabled(false, true);
        return;
    }
    m_tool->setEnabled(true, false);
    // The new driver may have another number of LEDs or other selectors, so the old rows go first.
    // buildRows only makes the widgets; updateRows gives them limits, values and connections.
    clearRows();
    buildRows();
    updateRows();
}

void TaGuiIllumination::slotCameraStateChanged(int aFlags)
{
    if (m_lightDriver && m_lightDriver->isDeviceActivated() && (aFlags & ZuPhotoDeviceDriver::CamStateLive))
        m_tool->setEnabled(true, false);
    else
        m_tool->setEnabled(false, true);
}

// The driver gives the highest index, not the count: a maximum of 3 means 4 LEDs. The sum is made
// in 64 bits because 2147483647 plus one would overflow an int.
qint64 TaGuiIllumination::reportedLedCount() const
{
    return qint64(m_lightDriver->getParamMinMax(ZuAccessoryDriver::AccParamLedIndex).second.toInt()) + 1;
}

// Bounded before it is narrowed to int: a maximum of 99 gives 100 and then 64, a maximum of -5
// gives -4 and then 0, which means no rows.
int TaGuiIllumination::ledCount() const
{
    return int(qBound<qint64>(0, reportedLedCount(), kMaxLeds));
}

bool TaGuiIllumination::selectLed(int led)
{
    return m_lightDriver->setParamValue(ZuAccessoryDriver::AccParamLedIndex, led).isOk();
}

// Reads whichever LED is selected, so the caller selects first. The result is still invalid when
// the default is invalid too, and callers check for that.
QVariant TaGuiIllumination::currentValue(int id) const
{
    const QVariant& value = m_lightDriver->getParamValue(id);
    return value.isValid() ? value : m_lightDriver->getParamDefault(id);
}

// Deleting the layout deletes the row layouts nested in it but not the widgets, which belong to
// the panel, so those are deleted through the maps. The layout pointer must be nulled because
// buildRows makes a new layout only then, and the maps cleared so that nothing finds a deleted
// control.
void TaGuiIllumination::clearRows()
{
    delete theMainVL;
    theMainVL = nullptr;
    qDeleteAll(m_ledLabels);
    qDeleteAll(m_intensitySpinBoxes);
    qDeleteAll(m_intensitySliders);
    qDeleteAll(m_colorBoxes);
    qDeleteAll(m_typeBoxes);
    m_ledLabels.clear();
    m_intensitySpinBoxes.clear();
    m_intensitySliders.clear();
    m_colorBoxes.clear();
    m_typeBoxes.clear();
}

// The item's data is the driver's value and its text only the translated name: the slots send the
// data, and showCurrentChoice finds the item by it.
QComboBox* TaGuiIllumination::makeSelector(int id)
{
    auto* selector = new QComboBox(this);
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const QPair<QString, QVariant>& named : m_lightDriver->getParamRange(id))
        selector->addItem(tr(named.first.toUtf8().constData()), named.second);
    return selector;
}

// Expects the maps empty, as clearRows leaves them; inserting over a key would lose the old
// widget's pointer. The height is summed row by row: with 4 LEDs, sliders 18 pixels high and
// selectors, a row counts 35 + 18 - 12 + 30 = 71 and the panel may be 284 high.
void TaGuiIllumination::buildRows()
{
    const int count = ledCount();
    if (reportedLedCount() > kMaxLeds) {
        // The LEDs past the cap get no controls: the log says so.
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0,
                               QStringLiteral("The illumination reports %1 LEDs; the first %2 are shown")
                                   .arg(reportedLedCount())
                                   .arg(kMaxLeds),
                               QStringLiteral("TaGuiIllumination::buildRows"));
    }
    setWindowModality(Qt::NonModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    if (!theMainVL) {
        theMainVL = new QVBoxLayout(this);
        theMainVL->setSpacing(2);
        theMainVL->setObjectName(QStringLiteral("theMainVL"));
        theMainVL->setContentsMargins(4, 4, 4, 4);
    }
    const bool hasColour = m_lightDriver->hasParam(ZuAccessoryDriver::AccParamSourceColor);
    const bool hasType = m_lightDriver->hasParam(ZuAccessoryDriver::AccParamSourceType);
    int height = 0;
    for (int led = 0; led < count; ++led) {
        selectLed(led);
        auto* row = new QVBoxLayout();
        row->setSpacing(2);

        QHBoxLayout* caption = lineOf(2);
        auto* label = new QLabel(tr("LED%1").arg(led + 1), this);
        TaCustomSpinBox* field = makeIntensityField(this);
        caption->addWidget(label);
        caption->addWidget(field);
        row->addLayout(caption);
        m_ledLabels.insert(led, label);
        m_intensitySpinBoxes.insert(led, field);

        QHBoxLayout* sliderLine = lineOf(4);
        MySlider* slider = makeIntensitySlider(this);
        sliderLine->addWidget(slider);
        row->addLayout(sliderLine);
        m_intensitySliders.insert(led, slider);

        // A slider made higher for the style's handle makes its row higher by as much.
        height += kRowHeight + slider->maximumHeight() - kSliderHeight;
        if (hasColour || hasType) {
            // The line of selectors needs its own height, whichever selectors it holds.
            height += kChoiceLineHeight;
            QHBoxLayout* choices = lineOf(4);
            if (hasColour) {
                QComboBox* colour = makeSelector(ZuAccessoryDriver::AccParamSourceColor);
                choices->addWidget(colour);
                m_colorBoxes.insert(led, colour);
            }
            if (hasType) {
                QComboBox* type = makeSelector(ZuAccessoryDriver::AccParamSourceType);
                choices->addWidget(type);
                m_typeBoxes.insert(led, type);
            }
            row->addLayout(choices);
        }
        theMainVL->addLayout(row);
    }
    setMinimumSize(kPanelWidth, 0);
    setMaximumSize(kPanelMaxWidth, height);
    resize(kPanelWidth, height);
}

// An invalid value leaves the selector as it is. A value that no item carries makes findData
// return -1, and the selector then shows no choice instead of a wrong one.
void TaGuiIllumination::showCurrentChoice(QComboBox* selector, int id)
{
    const QVariant current = currentValue(id);
    if (!current.isValid())
        return;
    const QSignalBlocker blocker(selector);
    selector->setCurrentIndex(selector->findData(current, Qt::UserRole));
}

// Connections are unique: re-reading the rows at every opening of the tool connects nothing twice.
void TaGuiIllumination::updateRows()
{
    if (!m_lightDriver)
        return;
    const int count = ledCount();
    for (int led = 0; led < count; ++led) {
        MySlider* slider = m_intensitySliders.value(led);
        TaCustomSpinBox* field = m_intensitySpinBoxes.value(led);
        // The count is asked of the driver again and may exceed the rows that were built; an LED
        // without controls is skipped.
        if (!slider || !field)
            continue;
        selectLed(led);
        const QPair<QVariant, QVariant>& limits = m_lightDriver->getParamMinMax(ZuAccessoryDriver::AccParamLightIntensity);
        if (limits.first.isValid() && limits.second.isValid()) {
            // setRange can push the old value into the new limits. Unblocked, that would reach
            // slotSetIllumination as if the operator had moved the control.
            const QSignalBlocker sliderBlocker(slider);
            const QSignalBlocker fieldBlocker(field);
            slider->setRange(limits.first.toInt(), limits.second.toInt());
            field->setRange(limits.first.toInt(), limits.second.toInt());
        }
        // Shown only after the limits are set, since setValue clamps to the range: 200 would
        // become 100 within the initial 0 to 100.
        const QVariant intensity = currentValue(ZuAccessoryDriver::AccParamLightIntensity);
        if (intensity.isValid()) {
            setValueQuietly(slider, intensity.toInt());
            setValueQuietly(field, intensity.toInt());
        }
        slider->setEnabled(intensity.isValid());
        field->setEnabled(intensity.isValid());
        connect(slider, &QSlider::valueChanged, this, &TaGuiIllumination::slotSetIllumination, Qt::UniqueConnection);
        connect(field, SIGNAL(valueChanged(int)), this, SLOT(slotSetIllumination(int)), Qt::UniqueConnection);

        if (QComboBox* colour = m_colorBoxes.value(led)) {
            showCurrentChoice(colour, ZuAccessoryDriver::AccParamSourceColor);
            // activated comes from the operator's choice alone; setting the index in code does not
            // emit it.
            connect(colour, SIGNAL(activated(int)), this, SLOT(slotSetSourceColor(int)), Qt::UniqueConnection);
        }
        if (QComboBox* type = m_typeBoxes.value(led)) {
            showCurrentChoice(type, ZuAccessoryDriver::AccParamSourceType);
            connect(type, SIGNAL(activated(int)), this, SLOT(slotSetSourceType(int)), Qt::UniqueConnection);
        }
    }
}

// Serves both controls of every LED; the sender tells which one changed, so a direct call does
// nothing. When the slider with key 1 moves to 40, index 1 is selected, 40 is sent, and the field
// beside it shows 40 without sending it again.
void TaGuiIllumination::slotSetIllumination(int aVal)
{
    if (!m_lightDriver)
        return;
    int led = keyOf(m_intensitySliders, sender());
    const bool fromSlider = led >= 0;
    if (!fromSlider)
        led = keyOf(m_intensitySpinBoxes, sender());
    if (led < 0)
        return;
    selectLed(led);
    m_lightDriver->setParamValue(ZuAccessoryDriver::AccParamLightIntensity, aVal);
    if (fromSlider)
        setValueQuietly(m_intensitySpinBoxes.value(led), aVal);
    else
        setValueQuietly(m_intensitySliders.value(led), aVal);
}

// A refusal (an error) puts the selector back on the driver's value; any other answer leaves it.
void TaGuiIllumination::sendChoice(QComboBox* selector, const QMap<int, QComboBox*>& selectors, int id,
                                   const QVariant& value)
{
    const int led = keyOf(selectors, selector);
    if (led < 0)
        return;
    ZuAppStatus status = m_lightDriver->setParamValue(ZuAccessoryDriver::AccParamLedIndex, led);
    // The value goes out only after the LED was selected; otherwise it would land on the LED
    // selected before.
    if (status.isOk())
        status = m_lightDriver->setParamValue(id, value);
    if (status.isError())
        showCurrentChoice(selector, id);
}

// aState is the index of the item. The colour is the item's data and goes out as an unsigned
// 64-bit number.
void TaGuiIllumination::slotSetSourceColor(int aState)
{
    auto* selector = qobject_cast<QComboBox*>(sender());
    if (!m_lightDriver || !selector)
        return;
    const qulonglong colour = selector->itemData(aState).toULongLong();
    sendChoice(selector, m_colorBoxes, ZuAccessoryDriver::AccParamSourceColor, QVariant::fromValue(colour));
}

void TaGuiIllumination::slotSetSourceType(int aType)
{
    auto* selector = qobject_cast<QComboBox*>(sender());
    if (!m_lightDriver || !selector)
        return;
    sendChoice(selector, m_typeBoxes, ZuAccessoryDriver::AccParamSourceType, QVariant(selector->itemData(aType).toInt()));
}
