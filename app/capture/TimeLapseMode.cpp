/*
 * Keeps the image count, duration and interval of a time-lapse series consistent and stores them,
 * with a start delay, under the active device set. A radio button holds one of the three fixed;
 * when another is edited, recalcValues checks the entries and one of the adjust methods computes
 * the third. The show methods update member, fields and stored setting together, and the adjust
 * methods calculate from those members, so a value has to be shown before a rule may use it. The
 * delay stands apart: it lives only in its fields and the settings. Activating the tool restores
 * the stored values.
 */
#include "TimeLapseMode.h"

#include "TaAppLook.h"
#include "TaCameraIds.h"
#include "TaCameraParamAccess.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaPanelFont.h"
#include "TaCaptureWarning.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuDebugLines.h"
#include "ZuPhotoDevice.h"

#include <QDebug>
#include <QSignalBlocker>

using namespace TaCameraIds;

const QString TimeLapseMode::kGroup = QStringLiteral("Timelapse_parameters");

namespace {

// Reads and writes one key of the time-lapse group of the active device set.
class SeriesSettings
{
public:
    // Opens the nested settings groups for as long as the object lives, so it has to be a named
    // local that outlasts the read or write. Without an active device set the middle level is left
    // out.
    SeriesSettings()
    {
        ZuAppSettings::beginGroup(TaDeviceSetManager::kKeyDeviceSets);
        const QString set =
            TaDeviceSetManager::hasInstance() ? TaDeviceSetManager::getInstance()->getActiveDeviceSetName() : QString();
        m_setGroup = !set.isEmpty();
        if (m_setGroup)
            ZuAppSettings::beginGroup(set);
        ZuAppSettings::beginGroup(TimeLapseMode::kGroup);
    }
    // Closes exactly as many groups as the constructor opened; a group left open would shift the
    // path of every later settings access.
    ~SeriesSettings()
    {
        ZuAppSettings::endGroup();
        if (m_setGroup)
            ZuAppSettings::endGroup();
        ZuAppSettings::endGroup();
    }
    // A copy would close the same groups a second time.
    SeriesSettings(const SeriesSettings&) = delete;
    SeriesSettings& operator=(const SeriesSettings&) = delete;

private:
    // Remembers whether the device set level was opened, so that the destructor does not depend on
    // the set still being active.
    bool m_setGroup = false;
};

void store(const char* key, const QVariant& value)
{
    SeriesSettings group;
    ZuAppSettings::setValue(QString::fromLatin1(key), value);
}

// The stored number, bounded to the field's range; the default when it is missing or no number.
qint64 storedNumber(const char* key, qint64 defaultValue, qint64 minimum, qint64 maximum)
{
    SeriesSettings group;
    bool ok = false;
    const qint64 value = ZuAppSettings::value(QString::fromLatin1(key)).toLongLong(&ok);
    return ok ? qBound(minimum, value, maximum) : defaultValue;
}

// A negative time shows as zero, and the upper bound keeps the cast to int from overflowing.
QString timeText(qint64 ms)
{
    const QList<int> parts = TaAppLook::splitMilliseconds(int(qBound<qint64>(0, ms, std::numeric_limits<int>::max())));
    return QStringLiteral("%1:%2:%3:%4")
        .arg(parts.at(0), 2, 10, QLatin1Char('0'))
        .arg(parts.at(1), 2, 10, QLatin1Char('0'))
        .arg(parts.at(2), 2, 10, QLatin1Char('0'))
        .arg(parts.at(3), 3, 10, QLatin1Char('0'));
}

} // namespace

// The position in each list below becomes the id. The spin box order has to follow SpinBoxId_t,
// because later code tests ranges such as DurationHours to DurationMSecs and walks neighbouring
// ids; the radio order gives 0 for image count, 1 for duration and 2 for interval, which is also
// the number stored as ButtonChecked.
TimeLapseMode::TimeLapseMode(QObject* mainWindow)
    : m_mainWindow(qobject_cast<TaGuiMainWindow*>(mainWindow))
    , m_cameraParams(nullptr)
{
    setupUi(this);
    useCompactPanelFont(this);
    const QList<TaCustomSpinBox*> boxes{theImgCountSpinBox,     theDurationHoursSpinBox, theDurationMinsSpinBox,
                                        theDurationSecsSpinBox, theDurationMSecsSpinBox, theIntervalMinsSpinBox,
                                        theIntervalSecsSpinBox, theIntervalMSecsSpinBox, theDelayMinsSpinBox,
                                        theDelaySecsSpinBox,    theDelayMSecsSpinBox};
    for (int id = 0; id < boxes.size(); ++id) {
        m_spinBoxes.insert(SpinBoxId_t(id), boxes.at(id));
        // editingFinished comes when the entry is complete, so half-typed numbers do not trigger a
        // recalculation.
        connect(boxes.at(id), &QAbstractSpinBox::editingFinished, this, [this, id] { slotSpinBoxChanged(id); });
        if (id != ImgCount) {
            updatePrefix(SpinBoxId_t(id));
            // Room for the digits a field shows, leading zeros included.
            const bool milliseconds = id == DurationMSecs || id == IntervalMSecs || id == DelayMSecs;
            const QFontMetrics digits(QFont(boxes.at(id)->font().family(), 8));
            boxes.at(id)->setFixedWidth(
                digits.horizontalAdvance(milliseconds ? QStringLiteral("000") : QStringLiteral("00")) + 12);
        }
    }
    const QList<QRadioButton*> radios{theImgCountRadioBtn, theDurationRadioBtn, theIntervalRadioBtn};
    for (int id = 0; id < radios.size(); ++id) {
        m_radioButtons.insert(id, radios.at(id));
        connect(radios.at(id), &QAbstractButton::clicked, this, [this, id] { slotRadioButtonClicked(id); });
    }
    for (QFrame* separator : {line, line_2, line_3, line_4})
        separator->setFixedWidth(136);
    m_tool = new TaToolBase(qobject_cast<TaGuiMainWindowBase*>(mainWindow), QStringLiteral("timelapse"),
                            tr("Timelapse"), QStringLiteral("Timelapse"), true);
    m_tool->blockDeactivationByButton(true);
    connect(m_tool, &TaToolBase::guiExpanded, this, &TimeLapseMode::slotGuiExpanded);
    connect(m_tool, &TaToolBase::toolActivated, this, &TimeLapseMode::slotToolActivated);
    connect(m_tool, &TaToolBase::resetButtonClicked, this, &TimeLapseMode::slotResetClicked);
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileAboutToChange, this,
            &TimeLapseMode::updateResolution);
}

// Only the pointer is kept, so the object has to stay alive while it is set here. With null,
// exposure and resolution are read through a TaDeviceCameraParams instead.
void TimeLapseMode::setCameraParams(TaCameraParamAccess* params)
{
    m_cameraParams = params;
}

int TimeLapseMode::getDelay() const
{
    return int(fieldsValue(DelayMins, 3));
}

void TimeLapseMode::slotGuiExpanded(bool)
{
    updateResolution();
}

// Restores the stored series. Each number is bounded when read and written back by its show
// method, so an out-of-range setting is replaced by the bounded one.
void TimeLapseMode::slotToolActivated()
{
    showImageCount(int(storedNumber("ImageCount", kDefaultImageCount, 2, kMaxImageCount)));
    showDuration(storedNumber("Duration", kDefaultDurationMs, 1, kMaxDurationMs));
    showInterval(int(storedNumber("Interval", kDefaultIntervalMs, 1, kMaxMinuteFieldMs)));
    setDelay(int(storedNumber("Delay", kDefaultDelayMs, 0, kMaxMinuteFieldMs)));
    int id = int(storedNumber("ButtonChecked", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // A number that matches no radio button falls back to 0, the fixed image count; value(id)
    // would otherwise give a null button.
    if (!m_radioButtons.contains(id)) {
        ZuAppStatus(ZuAppStatus::Warning, 0, QStringLiteral("Value of key %1 is invalid!").arg(QStringLiteral("ButtonChecked")),
                    QStringLiteral("TimeLapseMode::slotToolActivated"))
            .logStatus();
        id = 0;
    }
    m_radioButtons.value(id)->setChecked(true);
    // setChecked does not emit clicked, so the fields are enabled and the choice stored by a
    // direct call.
    slotRadioButtonClicked(id);
    updateResolution();
}

void TimeLapseMode::slotResetClicked()
{
    showImageCount(kDefaultImageCount);
    showDuration(kDefaultDurationMs);
    showInterval(kDefaultIntervalMs);
    setDelay(kDefaultDelayMs);
    theImgCountRadioBtn->setChecked(true);
    slotRadioButtonClicked(0);
}

// Disables the fields of the fixed quantity and enables all the others; the delay fields match no
// case and stay editable.
void TimeLapseMode::slotRadioButtonClicked(int aId)
{
    for (auto it = m_spinBoxes.cbegin(); it != m_spinBoxes.cend(); ++it) {
        const int id = it.key();
        const bool fixed = (aId == 0 && id == ImgCount) || (aId == 1 && id >= DurationHours && id <= DurationMSecs)
                           || (aId == 2 && id >= IntervalMins && id <= IntervalMSecs);
        it.value()->setEnabled(!fixed);
    }
    store("ButtonChecked", aId);
}

void TimeLapseMode::slotSpinBoxChanged(int aId)
{
    TaCustomSpinBox* box = m_spinBoxes.value(SpinBoxId_t(aId));
    if (!box)
        return;
    // The edited box stays blocked through the whole recalculation, so losing the focus to a
    // warning cannot start a second one. The blockers nested further down restore this blocked
    // state, not an unblocked one.
    const QSignalBlocker blocker(box);
    updatePrefix(SpinBoxId_t(aId));
    recalcValues(SpinBoxId_t(aId));
}

// Gives -1 when no button is checked; no adjust rule in recalcValues matches that.
int TimeLapseMode::fixedId() const
{
    for (auto it = m_radioButtons.cbegin(); it != m_radioButtons.cend(); ++it) {
        if (it.value()->isChecked())
            return it.key();
    }
    return -1;
}

// Validates image count, duration and interval in that order, then derives the third quantity from
// the edited and the fixed one. The first two checks end the method on failure, while a too short
// interval is raised to the exposure time and the calculation goes on.
void TimeLapseMode::recalcValues(SpinBoxId_t aId)
{
    if (theImgCountSpinBox->value() < 2) {
        showWarning(QObject::tr("Image count must be greater than 1!"));
        showImageCount(2);
        return;
    }
    showImageCount(theImgCountSpinBox->value());
    const qint64 duration = fieldsValue(DurationHours, 4);
    if (duration < 1 || duration > kMaxDurationMs) {
        showWarning(duration < 1 ? QObject::tr("Duration must be greater than 0!")
                                 : QObject::tr("Duration must not exceed 24h!"));
        showDuration(duration);
        return;
    }
    // Writing the total back normalises the fields: 0 min 75 s becomes 1 min 15 s. It also
    // refreshes m_duration, which the rules below use.
    showDuration(duration);
    const int exposure = m_cameraParams ? m_cameraParams->get(kParamExposureTimeMs).toInt()
                                        : TaDeviceCameraParams().get(kParamExposureTimeMs).toInt();
    int interval = int(fieldsValue(IntervalMins, 3));
    if (interval < exposure) {
        showWarning(QObject::tr("Interval must be greater than expTime!"));
        interval = exposure;
    }
    showInterval(qMax(1, interval));

    const int fixed = fixedId();
    bool applied = false;
    if (aId == ImgCount && fixed == 1) {
        qCDebug(zuDebugLines) << "imgCount changed, duration fixed, adjust interval";
        applied = adjustInterval(exposure);
    } else if (aId == ImgCount && fixed == 2) {
        qCDebug(zuDebugLines) << "imgCount changed, interval fixed, adjust duration";
        applied = adjustDuration();
    } else if (aId >= DurationHours && aId <= DurationMSecs && fixed == 0) {
        qCDebug(zuDebugLines) << "duration changed, fixed imagecount, adjust interval";
        applied = adjustInterval(exposure);
    } else if (aId >= DurationHours && aId <= DurationMSecs && fixed == 2) {
        qCDebug(zuDebugLines) << "duration changed, fixed interval, adjust image count";
        applied = adjustImageCount();
    } else if (aId >= IntervalMins && aId <= IntervalMSecs && fixed == 0) {
        qCDebug(zuDebugLines) << "interval changed, fixed imagecount, adjust duration";
        applied = adjustDuration();
    } else if (aId >= IntervalMins && aId <= IntervalMSecs && fixed == 1) {
        qCDebug(zuDebugLines) << "interval changed, fixed duration, adjust image count";
        applied = adjustImageCount();
    } else if (aId >= DelayMins) {
        // The delay affects none of the other values. The return matters: the fallback below takes
        // every id above DurationMSecs for an interval edit and would reset the interval.
        storeDelay();
        return;
    }
    if (applied)
        return;
    // The edited quantity falls back; what a rule computed for the others stays.
    if (aId == ImgCount)
        showImageCount(2);
    else if (aId <= DurationMSecs)
        showDuration(kDefaultDurationMs);
    else
        showInterval(kDefaultIntervalMs);
}

// Divides the duration by the image count, rounding down: 60000 ms for 7 images gives 8571 ms. If
// the result is shorter than the exposure, the interval becomes the exposure and the caller resets
// the edited value. With 10000 ms, 30 images and 500 ms exposure, 333 is too short, so the
// interval shows 500 and an edited count returns to 2.
bool TimeLapseMode::adjustInterval(int exposureMs)
{
    const qint64 interval = m_duration / qMax(1, m_imageCount);
    if (interval < exposureMs) {
        showWarning(QObject::tr("Duration too low or ImageCount too high!"));
        showInterval(qMax(1, exposureMs));
        return false;
    }
    showInterval(int(qBound<qint64>(1, interval, kMaxMinuteFieldMs)));
    return true;
}

bool TimeLapseMode::adjustDuration()
{
    // Widened before multiplying, since 1800000 ms times 2000 images already exceeds an int.
    const qint64 duration = qint64(m_interval) * m_imageCount;
    showDuration(duration);
    if (duration < 1) {
        showWarning(QObject::tr("Duration must be greater than 0!"));
        return false;
    }
    if (duration > kMaxDurationMs) {
        showWarning(QObject::tr("Duration must not exceed 24h!"));
        return false;
    }
    return true;
}

// Counts the whole intervals that fit in the duration: 60000 ms at 7000 ms gives 8. At 10000 ms
// and 6000 ms only 1 fits, so 2 is shown and false makes the caller reset the edited value.
bool TimeLapseMode::adjustImageCount()
{
    const qint64 count = m_duration / qMax(1, m_interval);
    if (count < 2) {
        showWarning(QObject::tr("Duration too low or Interval too high!"));
        showImageCount(2);
        return false;
    }
    showImageCount(int(qMin<qint64>(count, kMaxImageCount)));
    return true;
}

void TimeLapseMode::showImageCount(int count)
{
    m_imageCount = count;
    const QSignalBlocker blocker(theImgCountSpinBox);
    theImgCountSpinBox->setValue(count);
    store("ImageCount", count);
}

void TimeLapseMode::showDuration(qint64 durationMs)
{
    m_duration = durationMs;
    showSplit(durationMs, DurationHours, 4);
    store("Duration", durationMs);
}

void TimeLapseMode::showInterval(int intervalMs)
{
    m_interval = intervalMs;
    showSplit(intervalMs, IntervalMins, 3);
    store("Interval", intervalMs);
}

void TimeLapseMode::setDelay(int delayMs)
{
    showSplit(delayMs, DelayMins, 3);
    storeDelay();
}

void TimeLapseMode::storeDelay()
{
    store("Delay", getDelay());
}

// Spreads a time over consecutive fields ending with milliseconds. 3725250 ms gives 1, 2, 5 and
// 250; with three fields the index starts at the minutes, so the hour is dropped.
void TimeLapseMode::showSplit(qint64 ms, SpinBoxId_t first, int fields)
{
    // Hours wrap at a day, minutes at an hour: an out-of-range duration shows as entered, modulo.
    const qint64 parts[] = {(ms / 3600000) % 24, (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000};
    for (int i = 0; i < fields; ++i) {
        const SpinBoxId_t id = SpinBoxId_t(first + i);
        TaCustomSpinBox* box = m_spinBoxes.value(id);
        const QSignalBlocker blocker(box);
        box->setValue(int(parts[4 - fields + i]));
        // The padding depends on the new value, so it has to follow setValue.
        updatePrefix(id);
    }
}

// The inverse of showSplit: sums the fields in milliseconds, with the unit table aligned to its
// end in the same way.
qint64 TimeLapseMode::fieldsValue(SpinBoxId_t first, int fields) const
{
    static const qint64 unitMs[] = {3600000, 60000, 1000, 1};
    qint64 total = 0;
    for (int i = 0; i < fields; ++i)
        total += qint64(m_spinBoxes.value(SpinBoxId_t(first + i))->value()) * unitMs[4 - fields + i];
    return total;
}

// Pads with leading zeros through the prefix, as a spin box shows plain numbers: 7 reads 07, or
// 007 in a milliseconds field.
void TimeLapseMode::updatePrefix(SpinBoxId_t id)
{
    TaCustomSpinBox* box = m_spinBoxes.value(id);
    if (!box || id == ImgCount)
        return;
    const int value = box->value();
    const bool milliseconds = id == DurationMSecs || id == IntervalMSecs || id == DelayMSecs;
    QString prefix;
    if (milliseconds)
        prefix = value < 10 ? QStringLiteral("00") : value < 100 ? QStringLiteral("0") : QString();
    else
        prefix = value < 10 ? QStringLiteral("0") : QString();
    box->setPrefix(prefix);
}

// After 3 shots of a series of 7 images, 60000 ms and an interval of 8571 ms, it shows 4 images
// and 34287 ms left.
void TimeLapseMode::updateTimeLeft(int shotsTaken)
{
    theImageLeftValLbl->setText(QString::number(m_imageCount - shotsTaken));
    theTimeLeftValLbl->setText(timeText(m_duration - qint64(shotsTaken) * m_interval));
}

// Looks up the size whose id equals the current still resolution. The label keeps its text when
// the parameter is invalid or no entry matches.
void TimeLapseMode::updateResolution()
{
    // Declared outside the conditional so that the reference stays valid to the end of the method.
    TaDeviceCameraParams device;
    TaCameraParamAccess& params = m_cameraParams ? *m_cameraParams : device;
    const QVariant still = params.get(kParamStillResolution);
    if (!still.isValid())
        return;
    for (const auto& entry : params.resolutionSizes(ZuPhotoDevice::ResModeStill)) {
        if (entry.second == still.toInt()) {
            theResolutionValLbl->setText(
                QStringLiteral("%1 x %2").arg(entry.first.width()).arg(entry.first.height()));
            return;
        }
    }
}

void TimeLapseMode::showWarning(const QString& message)
{
    showCaptureWarning(tr("Warning"), message, parentWidget(), QMessageBox::Information);
}
