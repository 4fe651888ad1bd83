/*
 * Opens PreferencesDialog, changes settings while it is up, closes it by Cancel or OK and checks
 * what is left of the changes. init() lays down a working profile with the light theme before each
 * test, so a test that switches StyleTheme to dark can tell from its final value whether the
 * change was kept. The dialog's copy of the profile at tempProfilePath() must be gone once the
 * dialog is closed. Questions to the operator are answered with OK and their texts collected in
 * m_questions. Further tests follow the header during camera state changes, the form's named
 * parts, the width of the page list and a block on closing.
 */
#include "PreferencesDialog.h"

#include "FileSizeLimit.h"
#include "QtAdvancedStylesheet.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaProfileStore.h"
#include "TaProgramTranslator.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "support/EditorViewFixture.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <QSettings>
#include <QTemporaryDir>

// All tests use the same profile file below m_dataDir, so values written by one are still there
// for the next unless init() writes them anew.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

    // Emptied by init(), so a count in a test covers that test alone.
    QStringList m_questions;

private slots:
    void initTestCase()
    {
        // The folder has to be set first, since setCurrentStyle() looks for the style below it.
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle(QStringLiteral("WindowsStyle"));
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.text;
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        QDir().mkpath(TaProfileStore::profilesFolder());
        // Putting the test's profile in place is not announced to listeners. The block is lifted
        // at once, because the tests watch signalProfileChanged on this same object.
        ZuAppSettings::getInstance()->blockSignals(true);
        ZuAppSettings::setProfile(new QSettings(TaProfileStore::workingProfilePath(), QSettings::IniFormat));
        ZuAppSettings::getInstance()->blockSignals(false);
        ZuAppSettings::setValue("StyleTheme", "light");
        ZuAppSettings::setValue("ST_AutoSave", 1);
        // Comes last, so that a question raised while the settings are being prepared does not
        // count.
        m_questions.clear();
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
        // Drops what opening and the change itself may have sent, so the check below sees only
        // signals from reject().
        reloaded.clear();

        dialog.reject();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("light"));
        // The values went back from dark to light, so listeners have to be told to read them
        // again.
        QVERIFY(!reloaded.isEmpty());
        QVERIFY(!QFileInfo::exists(PreferencesDialog::tempProfilePath()));
    }

    // Nothing changed: nobody hears of a profile change, neither when the dialog copies the profile
    // nor at Cancel (a listener told of a change to no profile loads the defaults).
    void cancelWithoutChangesLeavesTheProfile()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        QSignalSpy changed(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged);
        dialog.openExclusive();
        // Compares the object and not its contents: after Cancel the very same QSettings must
        // still be the profile.
        QSettings* working = ZuAppSettings::getProfile();
        dialog.reject();
        QCOMPARE(ZuAppSettings::getProfile(), working);
        QVERIFY(!QFileInfo::exists(PreferencesDialog::tempProfilePath()));
        QCOMPARE(changed.count(), 0);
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
        // The default of true would show through if the key were missing, so false can only come
        // from a stored value.
        QCOMPARE(ZuAppSettings::value("ST_IndividualSet", true).toBool(), false);
    }

    // Cancel cannot put the old settings back (the disk is full): the operator hears that the
    // changes stay in force.
    void cancelThatCannotRestoreSaysSo()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        dialog.openExclusive();
        ZuAppSettings::setValue("StyleTheme", "dark");
        {
            // The block keeps the limit to the reject() call, so that the checks after it and the
            // later tests can write files again.
            const FileSizeLimit full(0);
            dialog.reject();
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("dark"));
        // Also guards the next line: on an empty list the test ends here, before first() is
        // called.
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains("stay in force"), qPrintable(m_questions.first()));
    }

    // While open, the header's live button and status page follow the live (1) and offline (0)
    // states and nothing else; once closed, the dialog leaves the header to others.
    void headerFollowsTheCameraWhileOpen()
    {
        EditorViewFixture view(QSize(400, 300), QSize(800, 600));
        QWidget mainWindow;
        auto* header = new TaGuiHeaderWindow(view.view, &view.undo, &mainWindow);
        PreferencesDialog dialog(&mainWindow);
        // Starts from the stop icon and the recording page, which neither state 1 nor state 0
        // leads to, so that each change by the dialog shows.
        header->m_recStopLiveButton->setIcon(header->m_stopIcon);
        header->theStWStack->setCurrentWidget(header->theRecWidget);
        // Null icons share one cache key, so with them the comparisons below could pass without
        // telling the icons apart.
        QVERIFY(!header->m_recIcon.isNull() && !header->m_liveIcon.isNull());

        // One camera state sent to the header and what must be seen right after it. The icon is a
        // reference to the header's own member, so the header has to outlive the steps.
        struct Step
        {
            int state;
            bool open;
            const QIcon& icon;
            QWidget* page;
        };
        // The steps build on each other. State 4 leaves the starting look alone, 1 brings the
        // recording icon and the live page, 5 and then 4 change nothing, and 0 brings the live
        // icon and the offline page. The last 1 comes after closing and must leave the offline
        // look standing.
        const Step steps[] = {
            {4, true, header->m_stopIcon, header->theRecWidget},   {1, true, header->m_recIcon, header->theLiveWidget},
            {5, true, header->m_recIcon, header->theLiveWidget},   {4, true, header->m_recIcon, header->theLiveWidget},
            {0, true, header->m_liveIcon, header->theOffLineWidget}, {1, false, header->m_liveIcon, header->theOffLineWidget},
        };
        dialog.openExclusive();
        for (const Step& step : steps) {
            // Closes the dialog once, just before the first step that wants it closed.
            if (!step.open && dialog.isVisible())
                dialog.reject();
            emit TaDeviceSetManager::getInstance()->signalCameraStateChanged(step.state);
            // QIcon has no comparison of its own; copies of one icon share its cache key.
            QCOMPARE(header->m_recStopLiveButton->icon().cacheKey(), step.icon.cacheKey());
            QCOMPARE(header->theStWStack->currentWidget(), step.page);
        }
    }

    // The form's parts carry the names that style sheets and tests address them by; with the
    // program's English translation the buttons read "OK" and "Cancel", and they do what they say.
    void theFormsPartsAreNamed()
    {
        initOrvantaTranslationResources();
        TaProgramTranslator english;
        QVERIFY(english.setLanguage("English"));
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        QCOMPARE(dialog.objectName(), QString("PreferencesDialogUi"));
        auto* grid = dialog.findChild<QGridLayout*>("gridLayout");
        QVERIFY(grid);
        QCOMPARE(dialog.layout(), grid);
        auto* buttons = dialog.findChild<QHBoxLayout*>("horizontalLayout");
        QVERIFY(buttons);
        QVERIFY(dialog.findChild<QListWidget*>("theListPreference"));
        QVERIFY(dialog.findChild<QFrame*>("theFrPrefWidgets"));
        auto* ok = dialog.findChild<QPushButton*>("thePbOk");
        auto* cancel = dialog.findChild<QPushButton*>("thePbCancel");
        QVERIFY(ok && cancel);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        // indexOf() gives -1 for a widget that is not in the layout, so this checks both that the
        // buttons are in it and that OK comes before Cancel.
        QVERIFY(buttons->indexOf(ok) >= 0 && buttons->indexOf(cancel) > buttons->indexOf(ok));

        // The same dialog is opened again after Cancel, so it must be fit for use more than once.
        dialog.openExclusive();
        cancel->click();
        QVERIFY(!dialog.isVisible());
        dialog.openExclusive();
        ok->click();
        QVERIFY(!dialog.isVisible());
    }

    // The list keeps its usual width for short titles and grows for a long one, whenever it is
    // added, so that no title is cut off.
    void pageListFitsItsTitles()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        QListWidget* list = dialog.pageList();
        list->addItem(QStringLiteral("General"));
        // Measured before the dialog is shown: the width has to be settled when the item is added,
        // not at opening.
        QCOMPARE(list->width(), 175);
        const QString longTitle = QStringLiteral("Gerätekonfiguration und Verbindungseinstellungen");
        list->addItem(longTitle);
        const int textWidth = QFontMetrics(list->font()).horizontalAdvance(longTitle);
        // The frame takes room on both sides, so a list just as wide as the text would still cut
        // it off.
        QVERIFY2(list->width() > textWidth + 2 * list->frameWidth(), qPrintable(QString::number(list->width())));
        dialog.openExclusive();
        // Once shown, the room the item really gets is checked, which can be less than the width
        // of the list.
        QVERIFY(list->visualItemRect(list->item(1)).width() > textWidth);
        dialog.reject();
    }

    // While the property is set, Cancel, OK and closing the window must all leave the dialog open.
    // Each way is tried, since each enters the dialog by a different method.
    void preventedUserActionsKeepItOpen()
    {
        QWidget mainWindow;
        PreferencesDialog dialog(&mainWindow);
        dialog.openExclusive();
        dialog.setProperty("preventUserActions", true);
        dialog.reject();
        dialog.accept();
        // close() returns false when the dialog refuses the close event.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        // With the property cleared the same reject() works, which shows that the property alone
        // had held the dialog open.
        dialog.setProperty("preventUserActions", false);
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestPreferencesDialog)
#include "tst_PreferencesDialog.moc"
