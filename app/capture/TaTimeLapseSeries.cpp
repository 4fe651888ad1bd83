/*
 * Runs a time-lapse series on a clock, through hooks that take the stills and show the messages.
 * startStop arms the delay, startSeries prepares folder and settings, and each tick schedules its
 * successor before it asks for a still. The still comes back through saveStill or stillFailed,
 * which set m_readyForShot again so that a later tick may take another. A stop during the series
 * only changes flags and the next tick ends it. Each ending goes through finish, which restores
 * the settings and clears the state.
 */
#include "TaTimeLapseSeries.h"

#include "TimeLapseMode.h"
#include "ZuAppSettings.h"
#include "ZuDebugLines.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuImage.h"
#include "ZuMachineTime.h"
#include "ZuMediaInfo.h"
#include "ZuNestedWait.h"
#include "ZuPendingWrite.h"
#include "ZuSignalCenter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QTime>

const QString TaTimeLapseSeries::kMetadataElement = QStringLiteral("TimeLapse");

namespace {

const QString kShowImage = QStringLiteral("ST_ShowImage");
const QString kReviewDuration = QStringLiteral("ST_RevDuration");

void debugTick()
{
    qCDebug(zuDebugLines).noquote() << "TaCameraHandler::slotTimelapseShot" << ZuMachineTime::logStamp(QTime::currentTime());
}

void logSkippedTick(const QString& why)
{
    // A message passes any log limit: a series that lost a still says so in the log.
    ZuAppStatus::logMessage(why);
}

} // namespace

TaTimeLapseSeries::TaTimeLapseSeries(TimeLapseMode* panel, Hooks hooks, std::unique_ptr<TaSeriesClock> clock)
    : m_panel(panel)
    , m_hooks(std::move(hooks))
    , m_clock(clock ? std::move(clock) : std::make_unique<TaSteadySeriesClock>())
{
}

TaTimeLapseSeries::~TaTimeLapseSeries() = default;

// One press does one of three things: it stops a series, cancels a delay that still runs, or
// starts a new delay. The confirmation or a switched-off AutoSave can end the press before that.
void TaTimeLapseSeries::startStop()
{
    // Asked at every press in time-lapse mode, also before a stop.
    if (ZuAppSettings::value(QStringLiteral("SB_Settings_ConfirmCalibration"), false).toBool()
        && !m_hooks.confirmCalibration())
        return;
    if (m_timeLapseRunning || m_stopping) {
        // Before its first still too: a second series never starts over a running one. A press
        // while a stop waits stops again; the series ends at its next tick either way.
        m_timeLapseRunning = false;
        // Stays set until finish, so a press between the stop and the next tick lands in this
        // branch again and starts no second series.
        m_stopping = true;
        m_hooks.stopping();
        return;
    }
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() < 1) {
        m_hooks.warn(QCoreApplication::translate("TaCameraHandler", "Starting Timelapse failed"),
                     QCoreApplication::translate("TaCameraHandler",
                                                 "Starting Timelapse not possible because AutoSave is not activated!"));
        return;
    }
    // Only the delay is running here: no folder was made and no setting changed. finish still
    // runs, so that the finished hook answers the delayStarted one.
    if (m_timeLapseDelayPending) {
        m_clock->cancel();
        m_timeLapseDelayPending = false;
        finish();
        return;
    }
    m_hooks.delayStarted();
    m_timeLapseDelayPending = true;
    // A negative delay counts as none.
    m_clock->callAt(m_clock->nowMs() + qMax(0, m_panel->getDelay()), [this] { startSeries(); });
}

void TaTimeLapseSeries::startSeries()
{
    // The folder is named after the moment the delay ends, not after the button press.
    m_timeLapseFolder = ZuMachineTime::fileStamp(QDateTime::currentDateTime());
    const QString mediaPath = ZuAppSettings::value(QStringLiteral("MediaPath"), ZuAppSettings::getUserImagesPath()).toString();
    m_folderPath = QDir::toNativeSeparators(mediaPath + QLatin1Char('/') + m_timeLapseFolder);
    m_timeLapseDelayPending = false;
    // Made with its parents: a media folder that does not exist yet is no reason to fail. One that
    // cannot be made is refused with the reason (the disk is full or read-only, access is denied).
    const QString notMade = ZuFileError::makeFolder(m_folderPath);
    if (!notMade.isEmpty()) {
        const QString refusal = ZuFileError::cannotCreateFolder(m_folderPath, notMade);
        ZuAppStatus(ZuAppStatus::Error, -1, ZuDisplayText::plain(refusal), QStringLiteral("TaTimeLapseSeries::startSeries"))
            .logStatus();
        m_hooks.warn(QCoreApplication::translate("TaCameraHandler", "Starting Timelapse failed"), refusal);
        finish();
        return;
    }
    m_hooks.seriesStarted();
    m_panel->updateResolution();
    m_timeLapseRunning = true;
    overrideSettings();
    m_timeLapseCounter = 0;
    m_readyForShot = true;
    m_imageCount = m_panel->getImageCount();
    // At least 1 ms: with an interval of 0 the loop in tick that skips missed due times would
    // never end.
    m_intervalMs = qMax(1, m_panel->getInterval());
    // Every due time is counted from this one moment, so late ticks do not add up to a drift.
    m_startMs = m_clock->nowMs();
    m_tickIndex = 0;
    registerWithTheEnd();
    debugTick();
    // The first still is asked for at once, as tick 0, without waiting an interval.
    tick();
}

void TaTimeLapseSeries::registerWithTheEnd()
{
    m_taken = std::make_shared<std::atomic<int>>(0);
    const QString folder = m_folderPath;
    const int wanted = m_imageCount;
    // The callback captures copies and the shared counter, nothing of this object, so its answer
    // does not depend on the series' own members. It reports a cut only while fewer stills are
    // taken than wanted.
    m_cutByTheEnd = std::make_unique<ZuPendingWrite>(folder, [folder, wanted, taken = m_taken](qint64) {
        ZuPendingWrite::Outcome outcome;
        if (*taken < wanted)
            outcome.cut << QCoreApplication::translate("TaCameraHandler", "%1 (%2 of %3 stills taken)")
                               .arg(folder)
                               .arg(taken->load())
                               .arg(wanted);
        return outcome;
    });
}

void TaTimeLapseSeries::tick()
{
    if (m_tickIndex > 0)
        debugTick();
    // A complete or stopped series ends here, one tick after its last still or the stop. An image
    // count of 0 ends it at tick 0, before any still.
    if (m_timeLapseCounter >= m_imageCount || !m_timeLapseRunning) {
        finish();
        return;
    }
    // The next tick is due one interval after this one's due time, not after this one ran.
    const qint64 now = m_clock->nowMs();
    qint64 next = m_tickIndex + 1;
    // With an interval of 1000 ms, a tick 1 that runs only 3200 ms after the start skips ticks 2
    // and 3, due at 2000 and 3000, and schedules tick 4 for 4000.
    while (m_startMs + next * m_intervalMs <= now) {
        logSkippedTick(QStringLiteral("Time-lapse tick %1 came too late and is skipped").arg(next));
        ++next;
    }
    m_tickIndex = next;
    // Scheduled before the still is asked for, so a refused or slow still does not break the
    // rhythm.
    m_clock->callAt(m_startMs + next * m_intervalMs, [this] { tick(); });
    // The counter does not move here, so a missed tick makes the series longer, not shorter by a
    // still.
    if (!m_readyForShot) {
        logSkippedTick(QStringLiteral("Time-lapse tick %1 takes no still: the still before has not arrived")
                           .arg(m_tickIndex - 1));
        return;
    }
    // Cleared before the hook runs, so that an answer arriving inside it can set the flag again
    // without being overwritten.
    m_readyForShot = false;
    if (m_hooks.takeStill())
        return;
    const QString refusal = m_hooks.stillRefusal ? m_hooks.stillRefusal() : QString();
    stillFailed(QCoreApplication::translate("TaCameraHandler", "Take picture failed"),
                refusal.isEmpty()
                    ? QCoreApplication::translate("TaCameraHandler", "Take picture failed. The camera did not take the still.")
                    : refusal);
}

// Hands one still to the saver and returns true when it was the last of the series. The name is
// the series folder and the running number, starting at 0.
bool TaTimeLapseSeries::saveStill(const ZuImage* image, ZuMediaInfo record)
{
    // A member of an image sequence: the saver names it within the series folder.
    record.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaImageSequence));
    const QString name = QDir::toNativeSeparators(m_timeLapseFolder + QLatin1Char('/')
                                                  + QString::number(m_timeLapseCounter));
    bool handled = false;
    ZuAppStatus status;
    emit ZuSignalCenter::getInstance()->signalImageSaveRequest(image, record, name, handled, status,
                                                               ZuMediaInfo::QualityDefault);
    {
        // The program's close waits for this round of events to return.
        ZuNestedWait nested;
        // User input is held back, so no press of start or stop gets in between the save and the
        // counting below.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!status.isOk() || !handled)
        warnOnce(QCoreApplication::translate("TaCameraHandler", "Take picture failed"),
                 QCoreApplication::translate("TaCameraHandler", "Take picture failed. Cannot write image."));
    // A still that could not be written counts too, so the series keeps its planned length even
    // when every save fails.
    ++m_timeLapseCounter;
    // Publishes the count to the callback made in registerWithTheEnd.
    if (m_taken)
        *m_taken = m_timeLapseCounter;
    m_readyForShot = true;
    m_panel->updateTimeLeft(m_timeLapseCounter);
    qCDebug(zuDebugLines).noquote() << "TimelapseCounter =" << m_timeLapseCounter;
    if (m_timeLapseCounter < m_imageCount)
        return false;
    // The series is whole but stays open until its next tick calls finish. Until then a press
    // counts as a stop, and a lost camera ends it without a message.
    m_timeLapseRunning = false;
    m_stopping = true;
    return true;
}

void TaTimeLapseSeries::stillFailed(const QString& title, const QString& text)
{
    if (cameraGone()) {
        // No still comes any more: one box that says so, not one per tick.
        endWithoutCamera();
        return;
    }
    // The next tick may try again; the failed still was not counted.
    m_readyForShot = true;
    // Title and text are captured by value because the call may come after this method has
    // returned. The camera is asked for again, as its loss may show only by then.
    const auto tell = [this, title, text] {
        if (cameraGone())
            endWithoutCamera();
        else
            warnOnce(title, text);
    };
    if (m_hooks.later)
        m_hooks.later(tell);
    else
        tell();
}

void TaTimeLapseSeries::endWithoutCamera()
{
    // A report put off by the later hook can arrive when the series has already ended.
    if (!isActive())
        return;
    if (m_stopping) {
        // Whole, or stopped by the operator: it only waited for its last tick.
        finish();
        return;
    }
    // False while the delay still runs. The image count is then not yet set for this series, so
    // the log gives 0 as planned.
    const bool started = m_timeLapseRunning;
    const int kept = m_timeLapseCounter;
    const int planned = m_imageCount;
    const QString folder = m_folderPath;
    const QString reason = m_hooks.cameraGoneReason ? m_hooks.cameraGoneReason() : QString();
    ZuAppStatus::logMessage(QStringLiteral("The time-lapse series ended without its camera; stills kept: %1 of %2")
                                .arg(kept)
                                .arg(started ? planned : 0));
    // Comes before the message, so the series is already closed while the box is open. The values
    // it names were copied above because finish sets the counter to zero.
    finish();
    // The next series starts from the whole count and duration.
    m_panel->updateTimeLeft(0);
    const QString title = QCoreApplication::translate("TaCameraHandler", "Time-lapse ended");
    if (!started) {
        m_hooks.warn(title, QCoreApplication::translate("TaCameraHandler",
                                                        "The time-lapse series has ended before its first still. %1")
                                .arg(reason));
        return;
    }
    m_hooks.warn(title, QCoreApplication::translate("TaCameraHandler",
                                                    "The time-lapse series has ended. %1\nStills kept: %2 of %3 in %4")
                            .arg(reason, QString::number(kept), QString::number(planned), ZuDisplayText::path(folder)));
}

void TaTimeLapseSeries::warnOnce(const QString& title, const QString& text)
{
    ZuAppStatus(ZuAppStatus::Warning, -1, text, QStringLiteral("TaTimeLapseSeries")).logStatus();
    // The series goes on behind an open box; a further failure meanwhile is only logged.
    if (m_warning)
        return;
    // Set only while the hook runs; a failure after it returns gets a box of its own.
    m_warning = true;
    m_hooks.warn(title, text);
    m_warning = false;
}

// Also called when no series has begun, after a cancelled delay or a folder that could not be
// made; restoreSettings then does nothing.
void TaTimeLapseSeries::finish()
{
    m_cutByTheEnd.reset();
    m_clock->cancel();
    restoreSettings();
    m_timeLapseCounter = 0;
    m_timeLapseRunning = false;
    m_timeLapseDelayPending = false;
    m_stopping = false;
    m_readyForShot = false;
    // Called last, so the hook finds the series idle and its settings restored.
    m_hooks.finished();
}

void TaTimeLapseSeries::addMetadata(QDomDocument& doc, QDomElement& element) const
{
    if (!m_timeLapseRunning || element.isNull())
        return;
    // An element left from before is replaced, so that the record does not carry two.
    const QDomElement existing = element.firstChildElement(kMetadataElement);
    if (!existing.isNull())
        element.removeChild(existing);
    QDomElement timeLapse = doc.createElement(kMetadataElement);
    // "delay" carries the interval between the stills.
    timeLapse.setAttribute(QStringLiteral("delay"), m_intervalMs);
    element.appendChild(timeLapse);
}

void TaTimeLapseSeries::overrideSettings()
{
    // Saved only once until restored; a second call would otherwise take the series' own values
    // for the operator's.
    if (!m_overriding) {
        m_savedShowImage = ZuAppSettings::value(kShowImage, true).toBool();
        m_savedReviewDuration = ZuAppSettings::value(kReviewDuration, 3).toInt();
        m_overriding = true;
    }
    ZuAppSettings::setValue(kShowImage, true);
    ZuAppSettings::setValue(kReviewDuration, 0);
}

void TaTimeLapseSeries::restoreSettings()
{
    if (!m_overriding)
        return;
    ZuAppSettings::setValue(kReviewDuration, m_savedReviewDuration);
    ZuAppSettings::setValue(kShowImage, m_savedShowImage);
    m_overriding = false;
}
