#pragma once

#include "TaAppGlobals.h"
#include "TaGuiMainWindowBase.h"

#include <QPointer>
#include <QPrinter>

class PrefStorageIndividualOptions;
class PreferencesDialog;
class QDockWidget;
class QFrame;
class QGraphicsScene;
class QSplashScreen;
class QSplitter;
class QTranslator;
class QUndoStack;
class TaAppMenuBar;
class TaCameraHandler;
class TaGsGrid;
class TaGuiHeaderWindow;
class TaGuiTitleBarStrip;
class TaGuiToolBar;
class TaProgramTranslator;
class iZuExclusiveDeviceControler;

// The desktop program's main window and the owner of everything visible: the image view in the
// centre, the header in a top dock, the tool bar in a right dock, an empty gallery dock, the
// status bar, the menu bar, the dialogs, the camera handler and the main undo stack. Its
// constructor builds every part in a fixed order and loads the tool plug-ins; the devices start
// at the first show (or at the end of the constructor under -nogui), once per process.
//
// GUI thread only; other threads reach it through displayHelp and showStatusDialog, which post.
class TaGuiMainWindow : public TaGuiMainWindowBase, public TaStatusSink
{
    Q_OBJECT

public:
    TaGuiMainWindow(QSplashScreen* splash, QWidget* parent, Qt::WindowFlags flags);
    ~TaGuiMainWindow() override;

    QHBoxLayout* getMainLayout() override;
    QGridLayout* getGridLayout() override;
    TaZuGsView* getGsView() override;
    QWidget* getReservedWidget() override;
    QVBoxLayout* getToolsLayout() override;
    QGridLayout* getToolButtonsLayout() override;
    QHBoxLayout* getModeButtonsLayout() override;
    QHBoxLayout* getHeaderLayout() override;
    TaGuiStatusBar* getStatusBar() override;
    QLabel* getLiveFpsLabel() override;
    QSplitter* getSplitter() override;
    QDialog* getStorageOptionsDialog() override;
    QToolButton* getLiveButton() override;
    QWidget* getTitleBarStrip() override;
    QDockWidget* getGalleryDock() override;
    QDockWidget* getToolbarDock() override;
    QDialog* getPreferencesDialog() override;
    QMenu* getPreferencesMenu() override;
    QListWidget* getPreferencesPageList() override;
    QStackedLayout* getPreferencesPageStack() override;
    // Any thread: off the GUI thread the text is posted.
    void displayHelp(const QString& text, int seconds) override;
    QWidget* getStatusBarWidget() override;
    QDockWidget* getHeaderDock() override;
    QUndoStack* getUndoStack() override;

    // Any thread: off the GUI thread the status is posted.
    void showStatusDialog(ZuAppStatus status) override;

    // Set by the start-up in frameless mode.
    void setTitleBarStrip(TaGuiTitleBarStrip* strip);
    TaGuiToolBar* toolBar() const { return m_toolBar; }
    TaCameraHandler* cameraHandler() const { return m_cameraHandler; }
    bool isPresentationMode() const { return m_presentationMode; }
    quint8 gridMode() const { return m_gridMode; }

    // Devices, tool state, placeholder media, device set and live video; once per process.
    void deferredInitialize();
    // Deletes the editor's annotations, clears the main undo stack and the kernel objects.
    void clearEditorObjects();

public slots:
    void openPreferenceDlg(int index);
    void slotPrintImg();
    void slotMediaLoaded();
    void slotSettingsProfileAboutToChange();
    void slotNewIndividualFileName(QString name);
    void slotSettingsProfileChanged();
    void slotGridMode();
    void slotCrossMode();
    void slotSelectObjects();
    void slotChangePresentationMode();
    void slotResizeDone();
    void slotFullCameraControlGranted(iZuExclusiveDeviceControler* controller, bool granted);

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void showSplashMessage(const QString& text);
    void createGraphics();
    void setupLayout();
    void setupShortcuts();
    void loadPlugins();
    void toggleLivePause();
    void postGridMode(quint8 mode);
    void setGridState(quint8 mode);
    void showPlaceholderMedia();
    bool askCloseQuestion();
    QDockWidget* makeDock(const QString& title, const char* objectName, Qt::DockWidgetArea area);

    PreferencesDialog* m_preferencesDialog = nullptr;
    TaProgramTranslator* m_translator = nullptr;
    TaAppMenuBar* m_menuBar = nullptr;
    TaGuiHeaderWindow* m_headerWindow = nullptr;
    QDockWidget* m_headerDock = nullptr;
    QFrame* m_imageWindow = nullptr;
    QSplitter* m_splitter = nullptr;
    QHBoxLayout* m_mainLayout = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    QDockWidget* m_galleryDock = nullptr;
    TaGuiToolBar* m_toolBar = nullptr;
    QDockWidget* m_toolDock = nullptr;
    TaGuiStatusBar* m_statusBar = nullptr;
    TaZuGsView* m_view = nullptr;
    TaCameraHandler* m_cameraHandler = nullptr;
    bool m_presentationMode = false;
    quint8 m_gridMode = 0;
    QSplashScreen* m_splash = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QPrinter m_printer{QPrinter::ScreenResolution};
    QPointer<TaGuiTitleBarStrip> m_titleBarStrip;
    TaGsGrid* m_grid = nullptr;
    PrefStorageIndividualOptions* m_storageOptionsDialog = nullptr;
    // Set once the close has released the devices: a later close changes nothing.
    bool m_shutDown = false;
};
