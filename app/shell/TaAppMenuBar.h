#pragma once

#include "TaProfileStore.h"

#include <QMenuBar>
#include <QStringList>

class QAction;
class QActionGroup;
class QIcon;
class QMenu;
class QUrl;
class ZuMediaInfo;

// The main window's menu bar: File (preference pages, save, save as, print, quit), View
// (presentation mode, grid, cross), Service (links, log file, hidden dialogs, About, service
// mode) and UserProfile (the settings profiles: defaults, last session, the operator's stored
// profiles, storing under a new name, deleting). Most entries only emit a signal that the main
// window handles; Save and Save As hand the current media to the export handlers of the signal
// bus. The profile file operations are the static operations it inherits from the profile store.
class TaAppMenuBar : public QMenuBar, public TaProfileStore
{
    Q_OBJECT

public:
    explicit TaAppMenuBar(QWidget* mainWindow);

    // Fills the Preferences submenu with the catalogue pages that the loaded tools name, in
    // catalogue order; entry i emits prefActionsTriggered(i).
    void addPreferenceActions(const QStringList& toolNames);
    QMenu* preferencesMenu() const { return m_preferencesMenu; }
    QAction* saveAction() const { return m_saveAction; }
    QAction* saveAsAction() const { return m_saveAsAction; }
    QAction* printAction() const { return m_printAction; }
    QAction* gridAction() const { return m_gridAction; }
    QAction* crossAction() const { return m_crossAction; }
    QMenu* profileMenu() const { return m_profileMenu; }
    QAction* lastSessionAction() const { return m_lastSessionAction; }
    QAction* deleteAction() const { return m_deleteAction; }

    // Rebuilds the UserProfile menu: "Default", "Last Session", the stored profiles (those of
    // subfolders moved up first) with their lock marks, "Save As" and "Delete". Afterwards
    // "Last Session" has the check mark and "Delete" is disabled.
    void buildProfileMenu();
    // The menu title "User Profile: " and the name the profile file is shown by.
    void setProfileTitle(const QString& profileFile);

    // The address of a link setting, opened only when it is an http or https address: a profile
    // could otherwise make the menu run a local program. False (and a logged warning) otherwise.
    static bool openWebAddress(const QString& settingKey);
    // The log file of the data folder as a local-file address.
    static QUrl logFileUrl();
    // The licence notes of the third-party parts: "../licenses/licenses.html" beside the program
    // folder, %1 replaced by the running Qt version and %2 by the licence folder, or an error text
    // when the file cannot be read.
    static QString licensesText();

signals:
    void prefActionsTriggered(int index);
    void quitTriggered();
    void printImgTriggered();
    void gridModeTriggered();
    void crossModeTriggered();
    void presentationModeTriggered();

public slots:
    void slotSaveFileAs();
    void slotSaveImgCopy();
    void slotAboutDlg();
    // The licence notes of the third-party parts ("Licenses ..." in About).
    void slotLicensesDlg();
    void slotResetDialogs();
    // Stores the working profile under a name the operator types (refusing names that leave the
    // profile folder or name the session's own profiles), optionally with a password.
    void saveProfileAs();
    // Deletes the stored profile that has the check mark, after its password when protected.
    void deleteProfile();

    // The mark of checkable entries: an empty box, or a ticked one while checked.
    static QIcon checkIcon(int side);
    // The View menu's title in the program's language; others find the menu by it.
    static QString viewMenuTitle();

private:
    void buildMenus(QWidget* mainWindow);
    void toggleServiceMode();
    void slotNewMediaReady(const ZuMediaInfo& info, bool& handled);
    void slotSplitViewChanged(bool shown);
    // Save for a still while the split view is hidden; Save As for a still or a video.
    void updateSaveEntries(int mediaKind);
    // Disables "Delete", or enables it for a stored profile's file name.
    void setDeletableProfile(const QString& fileName);
    void addUserProfileEntries(QMenu* userProfiles, QActionGroup* group, const QIcon& check);

    QMenu* m_preferencesMenu = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_presentationAction = nullptr;
    QAction* m_gridAction = nullptr;
    QAction* m_crossAction = nullptr;
    QMenu* m_profileMenu = nullptr;
    QAction* m_lastSessionAction = nullptr;
    QAction* m_deleteAction = nullptr;
    bool m_splitView = false;
};
