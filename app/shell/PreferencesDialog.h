#pragma once

#include "iZuExclusiveDeviceControler.h"

#include <QDialog>

class QListWidget;
class QStackedLayout;
class QPushButton;
class QFrame;

// The "Preferences" window: a list of pages on the left, the selected page on the right, OK and
// Cancel below. Pages are added by others through the main window's accessors, list row and
// stack index going together. While open it holds full camera control.
//
// Not built yet: the profile copy that lets Cancel undo the pages' changes ("tempsettings.ini")
// and the one-time offer of the file-save options; they come with the preferences work.
class PreferencesDialog : public QDialog, public iZuExclusiveDeviceControler
{
    Q_OBJECT
    Q_PROPERTY(bool preventUserActions MEMBER m_preventUserActions)

public:
    explicit PreferencesDialog(QWidget* mainWindow);
    ~PreferencesDialog() override;

    QListWidget* pageList() const { return m_pageList; }
    QStackedLayout* pageStack() const { return m_pageStack; }
    void setCurrentPage(int row);
    // Shows the dialog (without blocking) once full camera control is granted.
    void openExclusive();

public slots:
    void slotSetCurrentIndex(int index);
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_preventUserActions = false;
    QListWidget* m_pageList = nullptr;
    QFrame* m_pageFrame = nullptr;
    QStackedLayout* m_pageStack = nullptr;
};
