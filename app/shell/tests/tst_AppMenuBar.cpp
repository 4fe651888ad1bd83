/*
 * Checks the menu bar through its actions, signals and static helpers, with settings and profiles
 * kept in a temporary data folder. The test object holds one main window, and nearly all tests
 * build a short-lived menu bar on it, so a setting one test leaves behind reaches the next. Setup
 * replaces the question boxes with two lambdas: one records the message and accepts it, the other
 * records the title and takes the typed answer from a queue. The records and the queue are emptied
 * before each run, so a test first writes its profiles, then builds the bar, fills the queue,
 * triggers an action and compares what was asked with what is on disk.
 */
#include "TaAppMenuBar.h"

#include "QtAdvancedStylesheet.h"
#include "TaGuiChBoxDialog.h"
#include "TaGuiMainWindowBase.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuProfileSettings.h"
#include "ZuSignalCenter.h"

#include <QDesktopServices>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes the addresses the desktop would open, so that nothing is opened for real.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so it has to stay a
    // slot called "open" that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Compares the exact text of the menu's direct entries and does not descend into submenus. The
// first match wins and null means there is no such entry, which the delete test uses to see that a
// profile has left the list. The menu itself must not be null.
QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Looks the submenu up by its caption, so the two must change together; null when the entry is
// missing.
QMenu* userProfiles(TaAppMenuBar& bar)
{
    QAction* submenu = entry(bar.profileMenu(), "User Profiles");
    return submenu ? submenu->menu() : nullptr;
}

// Sorted, so that a comparison does not depend on the order in the menu. Expected lists must be
// written in sorted order too, digits before letters.
QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    texts.sort();
    return texts;
}

// Renders at one fixed size and pixel format, so that two icons made separately compare equal when
// they look the same.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Writes a profile file directly, without the program's own store. The base name is stored as the
// theme, so "phase.ini" holds "phase" and a test can tell from the theme which profile was loaded.
// An empty digest makes the profile unprotected. The settings object writes the file out when it
// is destroyed, so it is on disk when this returns.
void writeProfile(const QString& path, const QByteArray& digest)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue("ver.2.3/StyleTheme", QFileInfo(path).baseName());
    file.setValue("ver.2.3/protected", digest);
}

} // namespace

class TestAppMenuBar : public QObject
{
    Q_OBJECT

private:
    // Declared before the window, so the folder is removed only after the window has been
    // destroyed.
    QTemporaryDir m_dataDir;
    TaGuiMainWindowBase m_window;
    QStringList m_questions;
    QStringList m_textQuestions;
    // Typed answers, taken from the front, one for each text question. An empty list means the
    // user cancels.
    QStringList m_textAnswers;

    QString profileFolder() const { return ZuAppSettings::getProfilePath(); }

    // Stores the media in the kernel data before announcing it, so a receiver finds the same media
    // there as in the signal. Only the kind differs between calls.
    void showMedia(int kind)
    {
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(8, 8), 1.0, QString());
        info.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        ZuKernelData::getInstance()->setMediaInfo(info);
        bool handled = false;
        emit ZuSignalCenter::getInstance()->signalNewMediaReady(info, handled);
    }

private slots:
    void initTestCase()
    {
        // Set before the settings are initialized and the profile folder is made, so that these
        // work in the temporary folder and not in the user's own.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle("WindowsStyle");
        QDir().mkpath(TaProfileStore::profilesFolder());
        TaProfileStore::replaceWorkingProfile(QString(), false);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.text;
            // Accepts whatever is asked: OK where the box offers it, otherwise Yes. An overwrite
            // question is therefore agreed to without a user.
            return question.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
        });
        TaQuestionBox::setTextAnswerer([this](const TaQuestionBox::TextQuestion& question, QString& text) {
            m_textQuestions << question.title;
            if (m_textAnswers.isEmpty())
                return false;
            text = m_textAnswers.takeFirst();
            return true;
        });
    }

    // Qt Test runs this before each test function and each data row. Every run thus starts with an
    // unprotected last session on disk, no recorded questions and no answers left over from the
    // run before.
    void init()
    {
        writeProfile(TaProfileStore::lastSessionPath(), QByteArray());
        m_questions.clear();
        m_textQuestions.clear();
        m_textAnswers.clear();
    }

    void mediaEntriesFollowTheMedia_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("print");
        QTest::newRow("no media") << int(ZuMediaInfo::MediaNone) << false << false << false;
        QTest::newRow("camera still") << int(ZuMediaInfo::MediaCameraStill) << true << true << true;
        QTest::newRow("video") << int(ZuMediaInfo::MediaVideo) << false << true << true;
        QTest::newRow("tiled big image") << int(ZuMediaInfo::MediaTiledBigImage) << false << false << false;
    }

    // Save, Save As and Print start disabled and follow the media kind; while the split view is
    // shown, Save is off and Save As stays as it was.
    void mediaEntriesFollowTheMedia()
    {
        QFETCH(int, kind);
        QFETCH(bool, save);
        QFETCH(bool, saveAs);
        QFETCH(bool, print);
        TaAppMenuBar bar(&m_window);
        QVERIFY(!bar.saveAction()->isEnabled() && !bar.saveAsAction()->isEnabled() && !bar.printAction()->isEnabled());

        showMedia(kind);
        QCOMPARE(bar.saveAction()->isEnabled(), save);
        QCOMPARE(bar.saveAsAction()->isEnabled(), saveAs);
        QCOMPARE(bar.printAction()->isEnabled(), print);

        emit m_window.signalSplitViewChanged(true);
        // Leaves Save off whatever the kind; for a camera still this is a change from on to off,
        // for a video it was off already.
        QVERIFY(!bar.saveAction()->isEnabled());
        QCOMPARE(bar.saveAsAction()->isEnabled(), saveAs);
        // New media arriving during the split view must not switch Save on again.
        showMedia(kind);
        QVERIFY(!bar.saveAction()->isEnabled());
        emit m_window.signalSplitViewChanged(false);
        // Save comes back from the media kind and is not simply switched on: a camera still gives
        // true, a video false.
        QCOMPARE(bar.saveAction()->isEnabled(), save);
        QCOMPARE(bar.saveAsAction()->isEnabled(), saveAs);
    }

    void gridAndCrossFromTheProfile_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("cross");
        QTest::newRow("grid") << 1 << true << false;
        QTest::newRow("cross") << 2 << false << true;
        // Never both: the window takes 3 as out of range, and so does its menu.
        QTest::newRow("both") << 3 << false << false;
    }

    // The marks start from "ST_GridMode"; triggering the unmarked entry takes the other's mark.
    void gridAndCrossFromTheProfile()
    {
        QFETCH(int, stored);
        QFETCH(bool, grid);
        // Stored before the bar is made, since the bar takes its marks from the setting when it is
        // built.
        ZuAppSettings::setValue("ST_GridMode", stored);
        TaAppMenuBar bar(&m_window);
        QCOMPARE(bar.gridAction()->isChecked(), grid);
        // QTEST compares with the "cross" column of the current row, so that column needs no
        // QFETCH.
        QTEST(bar.crossAction()->isChecked(), "cross");
        QSignalSpy gridSignal(&bar, &TaAppMenuBar::gridModeTriggered);
        QSignalSpy crossSignal(&bar, &TaAppMenuBar::crossModeTriggered);
        // Picks an entry that is not marked yet. With 1 stored, grid is marked and cross is
        // triggered; with 2 or 3 stored, grid is triggered.
        QAction* triggered = grid ? bar.crossAction() : bar.gridAction();
        QAction* other = grid ? bar.gridAction() : bar.crossAction();
        triggered->trigger();
        QVERIFY(triggered->isChecked());
        QVERIFY(!other->isChecked());
        // Only the triggered entry may signal. The other one losing its mark must stay silent, or
        // a listener would be told of both modes for one click.
        QCOMPARE(gridSignal.count(), grid ? 0 : 1);
        QCOMPARE(crossSignal.count(), grid ? 1 : 0);
        // Back to no overlay, because the setting outlives this test and later menu bars would
        // start with a mark.
        ZuAppSettings::setValue("ST_GridMode", 0);
    }

    // The View entries belong to the window too: F11 and F work while the menu bar is hidden.
    void presentationKeysWithTheMenuBarHidden()
    {
        // Uses its own window, since it is shown, activated and given a menu bar that is then
        // hidden; the shared window stays as it was.
        TaGuiMainWindowBase window;
        auto* bar = new TaAppMenuBar(&window);
        window.setMenuBar(bar);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt matches window shortcuts only in the active window, so keys sent earlier could be
        // lost.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bar->hide();
        QSignalSpy presentation(bar, &TaAppMenuBar::presentationModeTriggered);
        QTest::keyClick(&window, Qt::Key_F11);
        QTest::keyClick(&window, Qt::Key_F);
        // One signal for each of the two keys.
        QCOMPARE(presentation.count(), 2);
    }

    void showHiddenDialogs_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("from the main group") << "";
        QTest::newRow("from inside a group") << "Camera/Page";
    }

    // Every check-box dialog's flag becomes false, those of the default profile too, and the
    // settings stay in the group that was current.
    void showHiddenDialogs()
    {
        QFETCH(QString, current);
        ZuAppSettings::beginGroupAbsolute(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
        // Both flags start as true, so a false read later can only come from the reset.
        ZuAppSettings::setValue("GridDeletion", true);
        ZuAppSettings::setValue("PriorZActivation", true);
        ZuAppSettings::endGroup();
        ZuAppSettings::resetToMainGroup();
        if (!current.isEmpty())
            ZuAppSettings::beginGroupAbsolute(current);

        TaAppMenuBar bar(&m_window);
        bar.slotResetDialogs();
        QCOMPARE(ZuAppSettings::group(), current);
        ZuAppSettings::resetToMainGroup();
        ZuAppSettings::beginGroupAbsolute(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
        // The keys must still be there: the reset stores false and does not remove them.
        QCOMPARE(ZuAppSettings::childKeys(), QStringList({"GridDeletion", "PriorZActivation"}));
        // The default is true on purpose. A missing key would read as true and fail, so only a
        // stored false passes.
        QCOMPARE(ZuAppSettings::value("GridDeletion", true).toBool(), false);
        QCOMPARE(ZuAppSettings::value("PriorZActivation", true).toBool(), false);
        ZuAppSettings::resetToMainGroup();
    }

    void linksOpenOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://help.example.org/orvanta?page=1" << true;
        // QUrl turns the scheme into lower case, so this is an ordinary http address.
        QTest::newRow("http in capitals") << "HTTP://www.example.org/" << true;
        QTest::newRow("local program") << "file:///usr/bin/xterm" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("other scheme") << "smb://server/share/run.exe" << false;
        // A web scheme alone is not enough; the host between the slashes is empty here.
        QTest::newRow("no host") << "https:///etc/passwd" << false;
        QTest::newRow("empty") << "" << false;
    }

    void linksOpenOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        // The refused schemes get the handler too, so an address opened by mistake lands in the
        // catcher and is counted.
        const QStringList schemes{"http", "https", "file", "smb"};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        ZuAppSettings::setValue("help_url", address);
        // The function takes the name of the setting that holds the address, not the address. Its
        // result and the number of addresses caught are checked separately, so it cannot report
        // one thing and do another.
        QCOMPARE(TaAppMenuBar::openWebAddress("help_url"), opened);
        QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.opened.first(), QUrl(address, QUrl::TolerantMode));
        // The catcher is local to this run, so no scheme may keep pointing at it afterwards.
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // A data folder with "#" and "%" in its name is still the log's folder.
    void logFileOfAnyFolder()
    {
        // In a URL "#" starts the fragment and "%" an escape, so a path pasted in as URL text
        // would be cut or changed. A URL made properly from the path gives the same path back.
        QTemporaryDir odd(QDir::tempPath() + "/log #1 100%-XXXXXX");
        qputenv("ORVANTA_DATA_DIR", odd.path().toUtf8());
        const QUrl url = TaAppMenuBar::logFileUrl();
        // Put back before the checks, because a failed check returns at once and the following
        // tests would then work in a folder that is already removed.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), odd.path() + "/errlog.txt");
    }

    void licensesNameTheRunningQt()
    {
        const QString text = TaAppMenuBar::licensesText();
        // qVersion() is the version of the Qt library loaded at run time, which can differ from
        // the one the program was built with. Only the first 200 characters of the text go into a
        // failure message.
        QVERIFY2(text.contains("Qt " + QString::fromLatin1(qVersion())), qPrintable(text.left(200)));
        QVERIFY(text.contains("FreeImage") && text.contains("FFmpeg") && text.contains("DejaVu"));
        // A placeholder left in the text would mean that an argument was not filled in.
        QVERIFY(!text.contains("%1") && !text.contains("%2"));
    }

    // Stored profiles are listed by base name with their lock marks, those of subfolders after
    // moving up; the menu then reads "Last Session" with "Delete" disabled.
    void menuListsTheStoredProfiles()
    {
        writeProfile(profileFolder() + "/locked.ini", TaProfileStore::passwordDigest("pw"));
        writeProfile(profileFolder() + "/open.ini", QByteArray());
        writeProfile(profileFolder() + "/old/x.ini", QByteArray());
        writeProfile(profileFolder() + "/2.3/x.ini", QByteArray());
        TaAppMenuBar bar(&m_window);
        // The folder name becomes a prefix and loses its dot: "old/x.ini" is listed as "old_x" and
        // "2.3/x.ini" as "23_x". The two files called x therefore do not collide when they move
        // up.
        QCOMPARE(entryTexts(userProfiles(bar)), QStringList({"23_x", "locked", "old_x", "open"}));
        QCOMPARE(bar.profileMenu()->title(), QString("User Profile: Last Session"));
        QVERIFY(bar.lastSessionAction()->isChecked());
        QVERIFY(!bar.deleteAction()->isEnabled());
        const QImage lock = iconImage(acss::createIcon(acss::AppIcons, "Lock-red.svg", QSize(24, 24)));
        QVERIFY(!lock.isNull());
        // Icons are compared by their pixels, the expected one being made at the size iconImage
        // renders.
        QCOMPARE(iconImage(entry(userProfiles(bar), "locked")->icon()), lock);
        QVERIFY(iconImage(entry(userProfiles(bar), "open")->icon()) != lock);
        // The moved files are removed under their new names, directly in the profile folder.
        for (const char* name : {"locked.ini", "open.ini", "old_x.ini", "23_x.ini"})
            QFile::remove(profileFolder() + "/" + name);
    }

    void profileListIsWrittenOnlyUnderDebug_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("a run without the debug flag") << false;
        QTest::newRow("a run with it") << true;
    }

    // The list of stored profiles is a debug line: written in a run with the debug flag, never
    // into the output of a bench or a test that makes the menu bar.
    void profileListIsWrittenOnlyUnderDebug()
    {
        QFETCH(bool, debug);
        // Static, because a message handler is a plain function pointer and its lambda can capture
        // nothing. It therefore survives from row to row and has to be cleared.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
        const auto initializeWith = [](bool debugFlag) {
            ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", debugFlag);
        };
        // Runs on every way out, a failed check included, so later tests get back both a run
        // without the debug flag and the usual message handler.
        const auto restore = qScopeGuard([previous, initializeWith] {
            initializeWith(false);
            qInstallMessageHandler(previous);
        });
        initializeWith(debug);
        {
            TaAppMenuBar bar(&m_window);
        }
        // Filtered by the prefix, since other messages may reach the handler in the same run.
        QCOMPARE(lines.filter("profileList: ").size(), debug ? 1 : 0);
    }

    // Choosing a stored profile loads it and enables "Delete" for it; "Default" disables it again.
    void deleteOnlyForAStoredProfile()
    {
        // Written before the bar is made, so that the new bar already lists it.
        writeProfile(profileFolder() + "/phase.ini", QByteArray());
        TaAppMenuBar bar(&m_window);
        entry(userProfiles(bar), "phase")->trigger();
        QCOMPARE(ZuAppSettings::value("StyleTheme").toString(), QString("phase"));
        QCOMPARE(bar.profileMenu()->title(), QString("User Profile: phase"));
        QVERIFY(bar.deleteAction()->isEnabled());
        // The action carries the file name with its extension, while the title shows the base
        // name. Choosing "Default" below clears it to an invalid value.
        QCOMPARE(bar.deleteAction()->data().toString(), QString("phase.ini"));
        entry(bar.profileMenu(), "Default")->trigger();
        QCOMPARE(bar.profileMenu()->title(), QString("User Profile: Default"));
        QVERIFY(!bar.deleteAction()->isEnabled());
        QVERIFY(!bar.deleteAction()->data().isValid());
        QFile::remove(profileFolder() + "/phase.ini");
    }

    void deleteAsksForThePassword_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("wrong password") << QStringList{"guess"} << false;
        QTest::newRow("cancelled") << QStringList() << false;
        QTest::newRow("right password") << QStringList{"pw"} << true;
    }

    void deleteAsksForThePassword()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, deleted);
        const QString file = profileFolder() + "/guarded.ini";
        writeProfile(file, TaProfileStore::passwordDigest("pw"));
        TaAppMenuBar bar(&m_window);
        entry(userProfiles(bar), "guarded")->trigger();
        // Choosing the profile may have asked questions of its own; only those raised by deleting
        // are to be counted.
        m_questions.clear();
        m_textAnswers = answers;

        bar.deleteAction()->trigger();
        QCOMPARE(m_textQuestions, QStringList{"Password for protected profile?"});
        QCOMPARE(QFileInfo::exists(file), !deleted);
        // The file and its menu entry must go together or stay together.
        QCOMPARE(bool(entry(userProfiles(bar), "guarded")), !deleted);
        if (deleted) {
            // The last session was loaded first, with its overwrite question.
            QVERIFY(m_questions.first().startsWith("Current settings wil be overwritten"));
            QVERIFY(bar.lastSessionAction()->isChecked());
            QVERIFY(!bar.deleteAction()->isEnabled());
        } else {
            QCOMPARE(m_questions, QStringList{"Couldn't delete profile because of wrong password!"});
            // After a refusal the profile is still the current one, so it can be tried again.
            QVERIFY(bar.deleteAction()->isEnabled());
        }
        // Needed for the rows where the deletion was refused; after a successful one there is
        // nothing left to remove.
        QFile::remove(file);
    }

    void saveAsRefusesHostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("up a folder") << "../../evil";
        QTest::newRow("into a folder") << "a/b";
        QTest::newRow("hidden") << ".x";
    }

    void saveAsRefusesHostileNames()
    {
        QFETCH(QString, name);
        TaAppMenuBar bar(&m_window);
        // Taken after the bar is built, so that anything its construction creates does not count
        // as a change. Hidden files are listed too, for the sake of the ".x" row.
        const QStringList before = QDir(m_dataDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The password is queued although it must not be asked for. If it were, it would be
        // answered and its title would show up in the comparison below.
        m_textAnswers = QStringList{name, "pw"};
        bar.saveProfileAs();
        QCOMPARE(m_textQuestions, QStringList{"Profile name settings"});
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(QDir(m_dataDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        // Relies on the other tests removing the profiles they write.
        QVERIFY(QDir(profileFolder()).entryList({"*.ini"}, QDir::Files).isEmpty());
    }

    // Over a protected profile nothing is stored, and no password is asked first.
    void saveAsOverAProtectedProfile()
    {
        const QString file = profileFolder() + "/kept.ini";
        writeProfile(file, TaProfileStore::passwordDigest("pw"));
        // Reads the bytes before the attempt and closes the file at once, so the later comparison
        // covers the whole file and not just the digest.
        const QByteArray stored = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        TaAppMenuBar bar(&m_window);
        m_textAnswers = QStringList{"kept", "new password"};
        bar.saveProfileAs();
        QCOMPARE(m_textQuestions, QStringList{"Profile name settings"});
        QCOMPARE(m_questions, QStringList{"Couldn't overwrite protected profile!"});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), stored);
        // Closed before removal, since Windows does not remove a file that is still open.
        f.close();
        QFile::remove(file);
    }

    void saveAsStoresAndListsTheProfile()
    {
        // Marks the current settings, so the saved file can be recognised as a copy of them.
        ZuAppSettings::setValue("StyleTheme", "stored");
        TaAppMenuBar bar(&m_window);
        m_textAnswers = QStringList{"Night shift", "pw"};
        bar.saveProfileAs();
        QCOMPARE(m_textQuestions, QStringList({"Profile name settings", "Password for profile?"}));
        const QString file = profileFolder() + "/Night shift.ini";
        // The file holds the digest of the password that was typed.
        QCOMPARE(TaProfileStore::storedDigest(file), TaProfileStore::passwordDigest("pw"));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("ver.2.3/StyleTheme").toString(), QString("stored"));
        // The password belongs to the stored copy only; the working settings stay unprotected.
        QVERIFY(ZuAppSettings::value("protected").toByteArray().isEmpty());
        // The same bar lists the new profile, without being built again.
        QVERIFY(entry(userProfiles(bar), "Night shift"));
        QFile::remove(file);
    }
};

QTEST_MAIN(TestAppMenuBar)
#include "tst_AppMenuBar.moc"
