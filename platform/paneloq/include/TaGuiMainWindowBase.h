#pragma once

#include "PaneloqExport.h"

#include <QMainWindow>

class QDialog;
class QDockWidget;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QStackedLayout;
class QToolButton;
class QUndoStack;
class QVBoxLayout;
class TaGuiStatusBar;
class TaZuGsView;

// The main window as plug-ins and the program's own parts see it: a QMainWindow that hands out
// its layouts, widgets, dialogs and undo stack. The program's main window answers every accessor;
// the defaults here answer null (and displayHelp shows nothing), so that a window without some
// part (a test window, a window without title-bar strip) needs to answer only what it has.
//
// GUI thread only, except displayHelp, which implementations make safe from any thread.
class PANELOQ_EXPORT TaGuiMainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    explicit TaGuiMainWindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TaGuiMainWindowBase() override;

    virtual QHBoxLayout* getMainLayout();
    virtual QGridLayout* getGridLayout();
    virtual TaZuGsView* getGsView();
    // Reserved; answers null.
    virtual QWidget* getReservedWidget();
    // The tool bar's column of tool panels.
    virtual QVBoxLayout* getToolsLayout();
    // The tool bar's grid of tool buttons.
    virtual QGridLayout* getToolButtonsLayout();
    // The tool bar's row of capture-mode buttons.
    virtual QHBoxLayout* getModeButtonsLayout();
    virtual QHBoxLayout* getHeaderLayout();
    virtual TaGuiStatusBar* getStatusBar();
    virtual QLabel* getLiveFpsLabel();
    virtual QSplitter* getSplitter();
    virtual QDialog* getStorageOptionsDialog();
    virtual QToolButton* getLiveButton();
    virtual QWidget* getTitleBarStrip();
    virtual QDockWidget* getGalleryDock();
    virtual QDockWidget* getToolbarDock();
    virtual QDialog* getPreferencesDialog();
    virtual QMenu* getPreferencesMenu();
    virtual QListWidget* getPreferencesPageList();
    virtual QStackedLayout* getPreferencesPageStack();
    // Shows a help text in the help line for the given number of seconds.
    virtual void displayHelp(const QString& text, int seconds);
    virtual QWidget* getStatusBarWidget();
    virtual QDockWidget* getHeaderDock();
    virtual QUndoStack* getUndoStack();

signals:
    void signalDisplayOnSecondaryView(const QString& aFilePath);
    void signalPresentationModeChanged(bool anOn);
    void signalSplitViewChanged(bool aShown);
};
