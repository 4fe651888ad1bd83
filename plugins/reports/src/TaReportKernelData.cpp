/*
 * Collects the measured values of the kernel's objects as rows and keeps a camera picture with and
 * without the measurements drawn in, as long as somebody has activated it. The first activation
 * connects the sources, builds both at once and starts the camera timer; the last deactivation
 * undoes the connections and stops that timer. Object, unit and settings changes do not rebuild
 * the rows directly but start a single-shot timer, whose wait follows the time the last rebuild
 * took. Camera pictures are requested at a fixed interval and arrive either with the answer or
 * later under a tag.
 */
#include "TaReportKernelData.h"

#include "TaTemplateContext.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuGsManipulator.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QMetaMethod>
#include <QTransform>
#include <algorithm>
#include <chrono>
#include <memory>

namespace {

const QString kSignDigitsKey = QStringLiteral("MeasurementLabelsSignDigits");

// A steady clock, since only differences are taken: setting the computer's time during a rebuild
// must not distort the measured duration.
qint64 steadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool reportsValues(ZuGsManipulator* manipulator)
{
    return manipulator && (manipulator->getGsObjectFlags(nullptr) & ZuGsManipulator::FlagMeasured);
}

} // namespace

// An empty clock is replaced by the steady one. A clock handed in must count in milliseconds, as
// its differences are compared with the update delays.
TaReportKernelData::TaReportKernelData(Clock clock)
    : m_kernel(ZuKernelData::getInstance())
    , m_clock(clock ? std::move(clock) : Clock(steadyClockMs))
{
    m_updateTimer.setSingleShot(true);
    connect(&m_updateTimer, &QTimer::timeout, this, &TaReportKernelData::slotDelayedMeasurementsUpdate);
    m_cameraImageTimer.setInterval(kCameraImageIntervalMs);
    connect(&m_cameraImageTimer, &QTimer::timeout, this, &TaReportKernelData::slotDelayedPrepareCameraImage);
}

TaReportKernelData::~TaReportKernelData()
{
    if (m_activeCount > 0)
        disconnectSources();
}

void TaReportKernelData::getCameraImage(QPixmap& image, bool withMeasurements) const
{
    image = withMeasurements ? m_cameraImageWithData : m_cameraImage;
}

void TaReportKernelData::setTemplateContext(TaTemplateContext* context)
{
    m_templateContext = context;
}

TaTemplateContext* TaReportKernelData::templateContext() const
{
    return m_templateContext;
}

// With two activations the first deactivation leaves the count at 1 and everything running; the
// second one brings it to 0 and shuts the sources off.
void TaReportKernelData::setActive(bool active)
{
    if (!active) {
        if (m_activeCount == 0) {
            // A count below zero would keep the next activation from connecting anything.
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Warning, -1,
                                   QStringLiteral("Deactivated without an activation; ignored"),
                                   QStringLiteral("TaReportKernelData::setActive"));
            return;
        }
        if (--m_activeCount == 0) {
            m_cameraImageTimer.stop();
            disconnectSources();
        }
        return;
    }
    if (m_activeCount++ > 0)
        return;
    // Must come before the first picture request below: following the kernel image clears the
    // pending tags and connects the signal by which a tagged picture arrives.
    connectSources();
    // The result is not needed, since the rows are rebuilt next anyway. The call sets the value
    // that later settings changes are compared with.
    readSignDigits();
    slotDelayedMeasurementsUpdate();
    slotDelayedPrepareCameraImage();
    if (!m_cameraImageTimer.isActive())
        m_cameraImageTimer.start();
}

int TaReportKernelData::pendingUpdateWaitMs() const
{
    // The whole interval the running timer was started with, not the time left; -1 when no update
    // is waiting.
    return m_updateTimer.isActive() ? m_updateTimer.interval() : -1;
}

qint64 TaReportKernelData::adaptedUpdateDelay(qint64 delayMs, qint64 rebuildMs)
{
    // Between the two conditions the delay stays as it is, so small variations do not move it.
    // From a delay of 500, a rebuild of 800 raises it to 800, one of 100 lowers it to 200 and one
    // of 300 leaves 500, as far as the two limits allow.
    if (rebuildMs > delayMs)
        return std::min(rebuildMs, kMaxUpdateDelayMs);
    if (2 * rebuildMs < delayMs)
        return std::max(2 * rebuildMs, kMinUpdateDelayMs);
    return delayMs;
}

float TaReportKernelData::fetchScale(int contentWidth, int imageWidth)
{
    if (imageWidth <= 0)
        return 1.0f;
    // Never enlarges: for a content width of 700 an image 2800 wide is fetched at 0.5, while one
    // 1000 wide would give 1.4 and stays at 1. The check above keeps a width of 0 out of the
    // division.
    return std::min(1.0f, float(2 * contentWidth) / float(imageWidth));
}

const QMap<int, QVector<int>>& TaReportKernelData::valueIndexTable()
{
    // Graphics object types of the measurement manipulators; 66741 are the counting tool's marks,
    // whose first value is a counter's count (index 1) and second its share of the total (2).
    static const QMap<int, QVector<int>> table = {
        {66651, {3, 4}}, {66653, {7}}, {66655, {8, 7}}, {66656, {5, 6}},
        {66658, {7}},    {66659, {7}}, {66741, {1, 2}}, {66755, {7}},
    };
    return table;
}

int TaReportKernelData::valueIndexOf(int objectType, const QStringList& valueNames, const QString& name)
{
    const auto entry = valueIndexTable().constFind(objectType);
    if (entry == valueIndexTable().constEnd())
        return 0;
    // The table's lists run parallel to the value names: for type 66655 the second name gives 7. A
    // name that is not found (position -1) or lies past the end of the list gives 0, the same as
    // an unknown type.
    return entry->value(valueNames.indexOf(name), 0);
}

int TaReportKernelData::valueIndexOf(ZuGsManipulator* manipulator, const QString& name) const
{
    return valueIndexOf(manipulator->getGsObjectType(), manipulator->getValueNames(), name);
}

// ---- Rows ------------------------------------------------------------------------------------

void TaReportKernelData::slotDelayedMeasurementsUpdate()
{
    const qint64 startedMs = m_clock();
    // Cleared, not freed: the next list is mostly as long as this one.
    m_measuredValues.clear();
    // A shallow copy, so that nothing a manipulator does while it is asked can move the maps
    // being walked.
    const QMap<int, QMap<int, ZuKernelObjectData*>> objects = m_kernel->getObjects();
    // The outer key is the object type and the inner one the object's index; both maps are sorted,
    // so the rows come out by type and then by index.
    for (auto type = objects.cbegin(); type != objects.cend(); ++type) {
        const ZuKernelObjectDataDescr* descriptor = m_kernel->getDataDescriptor(type.key());
        ZuGsManipulator* manipulator = m_kernel->getGsManipulator(type.key());
        if (!reportsValues(manipulator))
            continue;
        for (auto object = type->cbegin(); object != type->cend(); ++object)
            appendObjectValues(object.key(), manipulator, object.value(), descriptor);
    }
    emit signalMeasuredValuesChanged();
    // Measured after the signal, so the work of directly connected receivers counts as part of the
    // rebuild and lengthens the wait as well.
    m_updateDelayMs = adaptedUpdateDelay(m_updateDelayMs, m_clock() - startedMs);
}

void TaReportKernelData::appendObjectValues(int index, ZuGsManipulator* manipulator,
                                            const ZuKernelObjectData* objectData,
                                            const ZuKernelObjectDataDescr* descriptor)
{
    // The descriptor is tested for presence and not used further; without it or the data the
    // object adds no rows.
    if (!objectData || !descriptor)
        return;
    const ZuGsObject* gsObject = manipulator->getGsObject(index);
    const QStringList valueNames = manipulator->getValueNames();
    for (const QString& name : valueNames) {
        if (!manipulator->getIsValueAvailable(name, gsObject))
            continue;
        TaMeasuredValue row;
        row.text = manipulator->getCalculatedValueAsString(name, objectData);
        // A value without text gets no row, so an object can have fewer rows than its manipulator
        // has value names.
        if (row.text.isEmpty())
            continue;
        row.value = manipulator->getCalculatedBaseValue(name, objectData, row.unit);
        row.valueIndex = valueIndexOf(manipulator, name);
        row.objectIndex = index;
        row.objectName = manipulator->getObjectName(index);
        row.typeName = manipulator->getObjectTypeName(index);
        row.objectType = manipulator->getGsObjectType();
        row.valueName = name;
        m_measuredValues.append(row);
    }
}

void TaReportKernelData::scheduleMeasurementsUpdate()
{
    // A running timer is not restarted. Changes that keep coming, as while an object is dragged,
    // therefore share one rebuild after the wait instead of pushing it ever further away.
    if (!m_updateTimer.isActive())
        m_updateTimer.start(int(kUpdateWaitFactor * m_updateDelayMs));
}

bool TaReportKernelData::readSignDigits()
{
    // Absolute: the change of the key is announced while its writer still has its group open.
    ZuAppSettings::beginGroupAbsolute(QStringLiteral("Measurement"));
    bool ok = false;
    quint32 digits = ZuAppSettings::value(kSignDigitsKey, 0u).toUInt(&ok);
    ZuAppSettings::endGroup();
    if (!ok)
        digits = 0;
    // The result tells the callers whether the digits really changed, so that rewriting the same
    // value does not cost a rebuild. A setting that cannot be read as a number counts as 0.
    if (digits == m_signDigits)
        return false;
    m_signDigits = digits;
    return true;
}

void TaReportKernelData::objectChanged(int type)
{
    // The same test that slotDelayedMeasurementsUpdate() applies to a type, so objects that cannot
    // add rows do not trigger a rebuild either.
    if (reportsValues(m_kernel->getGsManipulator(type)))
        scheduleMeasurementsUpdate();
}

void TaReportKernelData::slotObjectCreated(int aType, int, const ZuKernelObjectData*)
{
    objectChanged(aType);
}

void TaReportKernelData::slotObjectChanged(int aType, int, const ZuKernelObjectData*)
{
    objectChanged(aType);
}

void TaReportKernelData::slotObjectRemoved(int aType, int)
{
    // The type is enough, because the list is rebuilt as a whole and the removed object is simply
    // no longer in it.
    objectChanged(aType);
}

void TaReportKernelData::slotSettingsModified(QStringList aKeys, QVariantList)
{
    // The settings are read only when the key is among the changed ones; readSignDigits() also
    // stores the new value, so it must not run just as a test.
    if (aKeys.contains(kSignDigitsKey) && readSignDigits())
        scheduleMeasurementsUpdate();
}

void TaReportKernelData::slotProfileChanged()
{
    // This signal names no keys, so the digits are read each time.
    if (readSignDigits())
        scheduleMeasurementsUpdate();
}

void TaReportKernelData::slotLengthUnitChanged()
{
    scheduleMeasurementsUpdate();
}

void TaReportKernelData::slotAngleUnitChanged()
{
    scheduleMeasurementsUpdate();
}

// ---- Connections -----------------------------------------------------------------------------

void TaReportKernelData::connectSources()
{
    // Runs on the step from 0 to 1 activations only. A second run without disconnectSources()
    // between would double these connections, and each change would be handled twice.
    ZuSignalCenter* center = ZuSignalCenter::getInstance();
    connect(center, &ZuSignalCenter::signalObjectCreated, this, &TaReportKernelData::slotObjectCreated);
    connect(center, &ZuSignalCenter::signalObjectChanged, this, &TaReportKernelData::slotObjectChanged);
    connect(center, &ZuSignalCenter::signalObjectRemoved, this, &TaReportKernelData::slotObjectRemoved);
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    connect(settings, &ZuAppSettings::signalValuesModified, this, &TaReportKernelData::slotSettingsModified);
    connect(settings, &ZuAppSettings::signalProfileChanged, this, &TaReportKernelData::slotProfileChanged);
    // A new medium brings a new kernel image: its fragments are the ones to follow from then on.
    connect(m_kernel, &ZuKernelData::signalImageChanged, this, &TaReportKernelData::slotKernelImageChanged);
    followKernelImage(m_kernel->getImage());
}

void TaReportKernelData::disconnectSources()
{
    ZuSignalCenter::getInstance()->disconnect(this);
    ZuAppSettings* settings = ZuAppSettings::getInstance();
    disconnect(settings, &ZuAppSettings::signalValuesModified, this, &TaReportKernelData::slotSettingsModified);
    disconnect(settings, &ZuAppSettings::signalProfileChanged, this, &TaReportKernelData::slotProfileChanged);
    disconnect(m_kernel, &ZuKernelData::signalImageChanged, this, &TaReportKernelData::slotKernelImageChanged);
    // Null stops following the image and forgets the tags still waiting.
    followKernelImage(nullptr);
}

void TaReportKernelData::slotKernelImageChanged()
{
    followKernelImage(m_kernel->getImage());
}

void TaReportKernelData::followKernelImage(iZUKernelImage* image)
{
    // Tags count per kernel image: those asked of another image mean nothing to this one.
    m_pendingTags.clear();
    // The tags are gone even if the image is the same one; returning here keeps its connection
    // from being made twice.
    if (image == m_followedImage)
        return;
    if (m_followedImage)
        disconnect(m_followedImage, &iZUKernelImage::signalImageCompleted, this,
                   &TaReportKernelData::slotImageFragmentReady);
    m_followedImage = image;
    if (image)
        connect(image, &iZUKernelImage::signalImageCompleted, this, &TaReportKernelData::slotImageFragmentReady);
}

// ---- Camera image ----------------------------------------------------------------------------

int TaReportKernelData::contentWidth() const
{
    return m_templateContext ? m_templateContext->contentWidth() : kContentWidthWithoutContext;
}

void TaReportKernelData::slotDelayedPrepareCameraImage()
{
    static const QMetaMethod plainSignal = QMetaMethod::fromSignal(&TaReportKernelData::signalCameraImageChanged);
    static const QMetaMethod withDataSignal =
        QMetaMethod::fromSignal(&TaReportKernelData::signalCameraImageWithDataChanged);
    // Kept in a member because showFragment() needs it too, and for a tagged picture that may run
    // long after this method has returned.
    m_drawMeasurements = isSignalConnected(withDataSignal);
    if (!m_drawMeasurements && !isSignalConnected(plainSignal))
        return;
    iZUKernelImage* image = m_kernel->getImage();
    if (!image || image->isNull() || !image->isValid())
        return;
    const float scale = fetchScale(contentWidth(), image->getImageSize().width());
    const iZUKernelImage::ProxyData answer =
        image->getImageFragment(QRect(), double(scale), m_kernel->getDisplayMode() == 1);
    // A picture in the answer is shown at once. Otherwise a positive tag announces one that
    // slotImageFragmentReady() will recognise; an answer with neither is dropped, and the next
    // tick asks again.
    if (answer.image) {
        FrameData fragment = answer.toFrameData();
        fragment.frame = m_kernel->getCurrentFrameNumber();
        showFragment(fragment);
    } else if (answer.tag > 0) {
        // The picture follows by signalImageCompleted, from the image followed since activation
        // or since it became current.
        m_pendingTags.append(answer.tag);
        // One tag is added per call, so removing one is enough to keep the bound. The oldest goes,
        // and its picture is ignored should it still arrive.
        if (m_pendingTags.size() > kMaxPendingFragments)
            m_pendingTags.removeFirst();
    }
}

void TaReportKernelData::slotImageFragmentReady(FrameData aFrameData, bool& aHandled)
{
    // A fragment that an earlier receiver took is no longer there to take.
    if (aHandled)
        return;
    // With 5, 6 and 7 waiting, the arrival of 6 removes 5 and 6 and leaves 7. A late 5 is then not
    // found and cannot replace the newer picture.
    const int position = m_pendingTags.indexOf(aFrameData.tag);
    if (position < 0)
        return;
    // Requests older than this one would only bring an older picture.
    m_pendingTags.remove(0, position + 1);
    // The tag is used up even without a picture, but aHandled stays false, as nothing was taken.
    if (!aFrameData.image)
        return;
    showFragment(aFrameData);
    // showFragment() has deleted the image by now, so later receivers must learn that it is gone.
    aHandled = true;
}

void TaReportKernelData::showFragment(const FrameData& fragment)
{
    // Takes ownership: the fragment's image is deleted when this method returns, and the caller
    // must not use it afterwards.
    const std::unique_ptr<ZuImage> image(fragment.image);
    // Made before the measurements are drawn, because they are painted into this same image and
    // would otherwise show in the plain picture too.
    m_cameraImage = QPixmap::fromImage(image->getQImage(QRect()));
    emit signalCameraImageChanged();
    if (m_drawMeasurements) {
        const double scale = fragment.scale;
        // Scales first and then shifts by the region's corner, which is thus in scaled pixels: at
        // scale 0.5 and a region starting at x 100, the image point x 400 lands at 200 - 100 =
        // 100.
        const QTransform toFragment(scale, 0.0, 0.0, scale, -fragment.region.x(), -fragment.region.y());
        ZuImageTools::drawEditorObjectsOnImage(image.get(), toFragment, {}, {});
        m_cameraImageWithData = QPixmap::fromImage(image->getQImage(QRect()));
    } else {
        // Nobody listened for the picture with measurements at the last check, so the drawing is
        // saved and getCameraImage() gives the plain picture for both.
        m_cameraImageWithData = m_cameraImage;
    }
    emit signalCameraImageWithDataChanged();
}
