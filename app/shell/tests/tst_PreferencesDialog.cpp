#include "PreferencesDialog.h"

#include "TaProfileStore.h"
#include "ZuAppSettings.h"

#include <QtTest>
#include <QSettings>
#include <QTemporaryDir>

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

private slots:
    void init()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        QDir().mkpath(TaProfileStore::profilesFolder());
        ZuAppSettings::getInstance()->blockSignals(true);
        ZuAppSettings::setProfile(new QSettings(TaProfileStore::workingProfilePath(), QSettings::IniFormat));
        ZuAppSettings::getInstance()->blockSignals(false);
        ZuAppSettings::setValue("StyleTheme", "light");
        ZuAppSettings::setValue("ST_AutoSave", 1);
    }

    void cancelUndoesThePagesChanges()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        QSignalSpy reloaded(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged);
        dialog.openExclusive();
        QVERIFY(dialog.isVisible());
        QVERIFY(QFileInfo::exists(PreferencesDialog::tempProfilePath()));
        ZuAppSettings::setValue("StyleTheme", "dark");
        reloaded.clear();

        dialog.reject();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("light"));
        QVERIFY(!reloaded.isEmpty());
        QVERIFY(!QFileInfo::exists(PreferencesDialog::tempProfilePath()));
    }

    void cancelWithoutChangesLeavesTheProfile()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        dialog.openExclusive();
        QSettings* working = ZuAppSettings::getProfile();
        dialog.reject();
        QCOMPARE(ZuAppSettings::getProfile(), working);
        QVERIFY(!QFileInfo::exists(PreferencesDialog::tempProfilePath()));
    }

    void okKeepsTheChanges()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        dialog.openExclusive();
        ZuAppSettings::setValue("StyleTheme", "dark");
        dialog.accept();
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("dark"));
        QVERIFY(!QFileInfo::exists(PreferencesDialog::tempProfilePath()));
        QCOMPARE(ZuAppSettings::value("ST_IndividualSet", true).toBool(), false);
    }

    void preventedUserActionsKeepItOpen()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        dialog.openExclusive();
        dialog.setProperty("preventUserActions", true);
        dialog.reject();
        dialog.accept();
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        dialog.setProperty("preventUserActions", false);
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestPreferencesDialog)
#include "tst_PreferencesDialog.moc"
