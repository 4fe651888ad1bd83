/*
 * Hooks a test executable into the settings, log and dialog code through process-wide callbacks.
 * The constructor installs these once and they fill the members that tests read; the destructor
 * takes them out again. The working profile is set in renew(), not in the constructor, so renew()
 * has to run before a test stores settings.
 */
#include "HalvecTestRig.h"

#include "SimStage.h"
#include "SimStageChoice.h"
#include "TaGuiChBoxDialog.h"
#include "TaPriorXYDevice.h"
#include "TaPriorZDevice.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"

#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QtTest>

HalvecTestRig::HalvecTestRig() : answer(QDialog::Accepted)
{
    qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("HalvecTest"), 2, 3, 0, 1, QString(), false);
    ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
    ZuAppStatus::setLogCB([this](ZuAppStatus status) {
        QMutexLocker locker(&m_logMutex);
        m_log.append(status.fullStatusMsg());
    });
    TaPriorXYDevice::setHomeRunTimeoutMs(kHomeRunTimeoutMs);
    TaPriorZDevice::setWaitTimeoutMs(kZWaitTimeoutMs);
    TaQuestionBox::setDialogAnswerer([this](QDialog& dialog) {
        dialogTitles.append(dialog.windowTitle());
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts.append(label->text());
        dialogTexts.append(texts.join(QLatin1Char('\n')));
        if (handler)
            handler(dialog);
        // Read after the handler has run, so a handler can still change the answer for the dialog
        // it was given.
        return answer;
    });
}

HalvecTestRig::~HalvecTestRig()
{
    // Both callbacks capture this, so they must be gone before the members are destroyed.
    TaQuestionBox::setDialogAnswerer(nullptr);
    ZuAppStatus::setLogCB(nullptr);
    ZuAppSettings::setProfile(nullptr);
}

void HalvecTestRig::renew()
{
    // The old profile is detached before its file is removed, and the new one opens on a missing
    // file.
    ZuAppSettings::setProfile(nullptr);
    const QString file = m_dataDir.filePath(QStringLiteral("current.ini"));
    QFile::remove(file);
    ZuAppSettings::setProfile(new QSettings(file, QSettings::IniFormat));
    ZuAppSettings::resetToMainGroup();
    SimStageChoice::choose(SimStageChoice::Controller::Prior);
    SimStage::instance().reset();
    controller().reset();
    ZuCloseRequest::reset();
    answer = QDialog::Accepted;
    handler = nullptr;
    dialogTitles.clear();
    dialogTexts.clear();
    // Locked only here because the log callback takes the same non-recursive mutex: a warning
    // logged by a step above would otherwise deadlock. Clearing last also drops such warnings.
    QMutexLocker locker(&m_logMutex);
    m_log.clear();
}

void HalvecTestRig::storeAnswer(const QString& key)
{
    setSetting(TaGuiChBoxDialog::kChBoxDialogSettingsSection, key, true);
}

QVariant HalvecTestRig::setting(const QString& group, const QString& key)
{
    ZuAppSettings::beginGroupAbsolute(group);
    const QVariant value = ZuAppSettings::value(key);
    ZuAppSettings::endGroup();
    return value;
}

void HalvecTestRig::setSetting(const QString& group, const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroupAbsolute(group);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

QStringList HalvecTestRig::log() const
{
    QMutexLocker locker(&m_logMutex);
    return m_log;
}

QStringList HalvecTestRig::logWith(const QString& text) const
{
    return log().filter(text);
}

bool HalvecTestRig::waitForCalls(const char* call, int more) const
{
    const QString name = QString::fromLatin1(call);
    // Calls made earlier do not count: with 3 so far and more = 2, the wait ends at 5, or returns
    // false after kSignalWaitMs.
    const int before = controller().callCount(name);
    return QTest::qWaitFor([this, &name, before, more] { return controller().callCount(name) >= before + more; },
                           kSignalWaitMs);
}
