#pragma once

#include "TaProfileStore.h"

#include <QMenuBar>
#include <QStringList>

class QAction;
class QMenu;
class ZuMediaInfo;

// The main window's menu bar: File (preference pages, save, print, quit), View (presentation
// mode, grid, cross) and Service (links, log file, About, service mode). Most entries only emit a
// signal that the main window handles. The profile file operations are the static operations it
// inherits from the profile store.
//
// Not built yet: the UserProfile menu, Save and Save As, the Licenses dialog and "Show hidden
// dialogs"; their entries come with the menu-bar work.
class TaAppMenuBar : public QMenuBar, public TaProfileStore
{
    Q_OBJECT

public:
    explicit TaAppMenuBar(QWidget* mainWindow);

    // Fills the Preferences submenu with the catalogue pages that the loaded tools name, in
    // catalogue order; entry i emits prefActionsTriggered(i).
    void addPreferenceActions(const QStringList& toolNames);
    QMenu* preferencesMenu() const { return m_preferencesMenu; }
    QAction* gridAction() const { return m_gridAction; }
    QAction* crossAction() const { return m_crossAction; }

signals:
    void prefActionsTriggered(int index);
    void quitTriggered();
    void printImgTriggered();
    void gridModeTriggered();
    void crossModeTriggered();
    void presentationModeTriggered();

public slots:
    void slotAboutDlg();

private:
    void buildMenus(QWidget* mainWindow);
    void toggleServiceMode();
    void slotNewMediaReady(const ZuMediaInfo& info, bool& handled);
    void slotSplitViewChanged(bool shown);
    // Save for a still while the split view is hidden; Save As for a still or a video.
    void updateSaveEntries(int mediaKind);

    QMenu* m_preferencesMenu = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_presentationAction = nullptr;
    QAction* m_gridAction = nullptr;
    QAction* m_crossAction = nullptr;
    bool m_splitView = false;
};
