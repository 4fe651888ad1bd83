#pragma once

#include "iZuExclusiveDeviceControler.h"

#include <QDialog>

class QListWidget;
class QStackedLayout;
class QPushButton;
class QFrame;

// The "Preferences" window: a list of pages on the left, the selected page on the right, OK and
// Cancel below. Pages are added by others through the main window's accessors, list row and
// stack index going together. While open it holds full camera control and keeps a copy of the
// working profile, "tempsettings.ini" in the data folder, from which Cancel restores every
// change the pages made; OK keeps them. While shown it keeps the header's live button and status
// page in step with the camera's live and offline states. Opening it starts live view, unless the
// image on screen holds unsaved work (a still with marks), which stays.
class PreferencesDialog : public QDialog, public iZuExclusiveDeviceControler
{
    Q_OBJECT
    Q_PROPERTY(bool preventUserActions MEMBER m_preventUserActions)

public:
    explicit PreferencesDialog(QWidget* mainWindow);
    ~PreferencesDialog() override;

    static QString tempProfilePath();

    QListWidget* pageList() const { return m_pageList; }
    QStackedLayout* pageStack() const { return m_pageStack; }
    void setCurrentPage(int row);
    // Shows the dialog (without blocking) once full camera control is granted.
    void openExclusive();

public slots:
    void slotSetCurrentIndex(int index);
    // Live (bit 1): the header's live button shows the record icon and the live page; off (0):
    // the live icon and the offline page; any other state leaves the header alone.
    void slotCameraStateChanged(int aState);
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void storeProfileInTemp();
    void followCameraState(bool follow);
    void offerFileSaveOptionsOnce();
    void fitPageListToTitles();

    bool m_preventUserActions = false;
    bool m_profileCopied = false;
    QWidget* m_mainWindow;
    QListWidget* m_pageList = nullptr;
    QFrame* m_pageFrame = nullptr;
    QStackedLayout* m_pageStack = nullptr;
};
