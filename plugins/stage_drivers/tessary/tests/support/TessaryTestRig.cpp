/*
 * Brings the simulated controller, the settings profile and the log to a known start before a test
 * and clears them away afterwards. renew begins with finish, so a connection or calibration left
 * by the last test is gone before the new profile is put in place. Log lines may come from pool
 * threads, so m_log is reached under its mutex.
 */
#include "TessaryTestRig.h"

#include "SimStage.h"
#include "SimStageChoice.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"

#include <QFile>
#include <QSettings>
#include <QThreadPool>
#include <QtTest>

TessaryTestRig::TessaryTestRig()
{
    qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("TessaryTest"), 2, 3, 0, 1, QString(), false);
    ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
    // Captures this, so the destructor has to take the callback back before the rig is gone.
    ZuAppStatus::setLogCB([this](ZuAppStatus status) {
        QMutexLocker locker(&m_logMutex);
        m_log.append(status.fullStatusMsg());
    });
    TaTangoXYDevice::setCalibrationTimeoutMs(kCalibrationTimeoutMs);
}

TessaryTestRig::~TessaryTestRig()
{
    finish();
    ZuAppStatus::setLogCB(nullptr);
    ZuAppSettings::setProfile(nullptr);
}

void TessaryTestRig::finish()
{
    // Must come before waitForDone: a calibration still held would keep the pool busy for good.
    controller().setCalibrationNeverEnds(false);
    TaTangoDevice::closeInstance();
    controller().reset();
    QThreadPool::globalInstance()->waitForDone();
}

void TessaryTestRig::renew()
{
    finish();
    // The old profile is detached before its file is removed, so the new QSettings starts on no
    // stored values.
    ZuAppSettings::setProfile(nullptr);
    const QString file = m_dataDir.filePath(QStringLiteral("current.ini"));
    QFile::remove(file);
    ZuAppSettings::setProfile(new QSettings(file, QSettings::IniFormat));
    ZuAppSettings::resetToMainGroup();
    SimStageChoice::choose(SimStageChoice::Controller::Tango);
    SimStage& stage = SimStage::instance();
    stage.reset();
    stage.setTravelLimits(SimAxis::X, 0.0, kXYTravelUm);
    stage.setTravelLimits(SimAxis::Y, 0.0, kXYTravelUm);
    controller().reset();
    TaTangoXYDevice::setCalibrationTimeoutMs(kCalibrationTimeoutMs);
    ZuCloseRequest::reset();
    QMutexLocker locker(&m_logMutex);
    m_log.clear();
}

QVariant TessaryTestRig::setting(const QString& key)
{
    ZuAppSettings::beginGroupAbsolute(TaTangoDevice::kSettingsGroup);
    const QVariant value = ZuAppSettings::value(key);
    ZuAppSettings::endGroup();
    return value;
}

void TessaryTestRig::setSetting(const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroupAbsolute(TaTangoDevice::kSettingsGroup);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

QStringList TessaryTestRig::log() const
{
    QMutexLocker locker(&m_logMutex);
    return m_log;
}

QStringList TessaryTestRig::logWith(const QString& text) const
{
    return log().filter(text);
}

// Counts from the moment of the call: with 10 calls taken and 4 more asked for, it waits for the
// 14th.
bool TessaryTestRig::waitForCalls(const char* call, int more) const
{
    const QString name = QString::fromLatin1(call);
    const int before = controller().callCount(name);
    return QTest::qWaitFor([this, &name, before, more] { return controller().callCount(name) >= before + more; },
                           kSignalWaitMs);
}
