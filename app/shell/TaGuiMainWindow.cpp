/*
 * Builds the program's main window around the image view and runs its start and its close. The
 * constructor makes the parts in an order their dependencies dictate, and the devices start later,
 * at the first show. Work asked for on another thread, and changes of the grid, travel as posted
 * events to customEvent, which carries them out on the GUI thread. The undo stack made here is
 * shared by the editor, the header, the status bar, the camera handler and the tools. The close
 * first settles the operator's question, then completes the files, and after that lets go of the
 * devices.
 */
#include "TaGuiMainWindow.h"

#include "PrefStorageIndividualOptions.h"
#include "PreferencesDialog.h"
#include "TaAppLogCallback.h"
#include "TaAppLook.h"
#include "TaAppMenuBar.h"
#include "TaSplitViewHandler.h"
#include "TaCameraAwaitedNotice.h"
#include "TaCameraHandler.h"
#include "TaCloseCoordinator.h"
#include "TaCloseQuestion.h"
#include "TaEndOfRun.h"
#include "TaEditingKeyGuard.h"
#include "TaDeviceSetManager.h"
#include "TaGridOverlay.h"
#include "TaGsGrid.h"
#include "TaGuiCustomStatBox.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiStatusBar.h"
#include "TaGuiTitleBarStrip.h"
#include "TaGuiToolBar.h"
#include "TaMainWindowEvents.h"
#include "TaProgramLook.h"
#include "TaProgramTranslator.h"
#include "TaProgressIndicator.h"
#include "TaQtTranslations.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMediaSaver.h"
#include "TaToolPluginLoader.h"
#include "TaToolState.h"
#include "TaUndoKeys.h"
#include "TaZuGsView.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDeviceDirector.h"
#include "ZuGsEditor.h"
#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFrame>
#include <QGraphicsScene>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QShortcut>
#include <QSplashScreen>
#include <QSplitter>
#include <QStackedLayout>
#include <QThread>
#include <QUndoStack>

namespace {

// Set once for the process: the devices start at the first show of any main window.
bool s_firstShowPending = true;

constexpr int kGuiMainWindowCamParamState = 4;
constexpr int kGuiMainWindowStateLive = 1;
// This and kStatePaused are tested as bits of the camera state parameter: a state of 6 carries
// both, and the transfer bit then wins in toggleLivePause.
constexpr int kStateTransfer = 2;
constexpr int kStatePaused = 4;
// A parameter id for the manipulator of an editor object; it has nothing to do with the camera
// constants of the same value.
constexpr int kObjectParamPassedOver = 4;

// The camera parameters whose values the device set keeps, in the order they are applied.
constexpr int kOverrideParameters[] = {12, 13, 15, 8, 10, 39, 20, 19, 21, 22, 45, 24,
                                       11, 32, 35, 25, 18, 33, 34, 26, 36, 37, 27, 16};

// Decides in displayHelp and showStatusDialog whether widgets may be touched directly or an event
// has to be posted.
bool onTheGuiThread()
{
    return QThread::currentThread() == qApp->thread();
}

} // namespace

// The order is binding: the undo stack comes before the parts that are given it, the graphics
// before the layout, whose header takes the view, and the layout before the camera handler, the
// shortcuts and the plug-ins, which use the header, the tool bar and the menu.
TaGuiMainWindow::TaGuiMainWindow(QSplashScreen* splash, QWidget* parent, Qt::WindowFlags flags)
    : TaGuiMainWindowBase(parent, flags)
    , m_splash(splash)
{
    showSplashMessage(tr("Loading language translations..."));
    TaProgramLook::applyApplicationFont();
    initOrvantaTranslationResources();
    m_translator = new TaProgramTranslator;
    // Set before the menu, the header and the docks are built, as these fetch their texts during
    // construction.
    m_translator->setLanguage(TaQtTranslations::configuredLanguage());

    m_storageOptionsDialog = new PrefStorageIndividualOptions(this);
    m_storageOptionsDialog->setObjectName(QStringLiteral("thePrefStorageIndividualOptions"));
    m_undoStack = new QUndoStack(this);
    TaSnapshotMediaSaver::createInstance(m_undoStack, this);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    ZuDeviceDirector::setMainWindow(this, m_undoStack);
    // Made without a parent, because createGraphics needs it as the parent of the view before
    // there is a splitter; setupLayout adds it to the splitter, which then owns it.
    m_imageWindow = new QFrame;

    showSplashMessage(tr("Creating graphics..."));
    createGraphics();
    setupLayout();
    new TaSplitViewHandler(this, m_view, m_undoStack);
    new TaCameraAwaitedNotice(m_imageWindow);

    setContentsMargins(0, 0, 0, 0);
    if (layout())
        layout()->setContentsMargins(0, 0, 0, 0);
    if (centralWidget() && centralWidget()->layout())
        centralWidget()->layout()->setContentsMargins(0, 0, 0, 0);
    m_presentationMode = false;

    // Before the camera handler and the tool plug-ins connect theirs: the tool state is stored
    // first when the profile changes.
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileAboutToChange, this,
            &TaGuiMainWindow::slotSettingsProfileAboutToChange);
    m_cameraHandler = new TaCameraHandler(this, m_headerWindow, m_statusBar, m_undoStack);
    setupShortcuts();
    m_preferencesDialog = new PreferencesDialog(this);

    connect(m_menuBar, &TaAppMenuBar::prefActionsTriggered, this, &TaGuiMainWindow::openPreferenceDlg);
    connect(m_menuBar, &TaAppMenuBar::printImgTriggered, this, &TaGuiMainWindow::slotPrintImg);
    // Quitting from the menu goes through close(), so closeEvent with its question and its orderly
    // shutdown applies to it as well.
    connect(m_menuBar, &TaAppMenuBar::quitTriggered, this, &QWidget::close);
    connect(m_menuBar, &TaAppMenuBar::presentationModeTriggered, this, &TaGuiMainWindow::slotChangePresentationMode);
    connect(m_menuBar, &TaAppMenuBar::gridModeTriggered, this, &TaGuiMainWindow::slotGridMode);
    connect(m_menuBar, &TaAppMenuBar::crossModeTriggered, this, &TaGuiMainWindow::slotCrossMode);

    showSplashMessage(tr("Loading plugins..."));
    loadPlugins();

    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    // Done before deferredInitialize, which activates the stored device set.
    for (int id : kOverrideParameters)
        devices->setOverrideParameter(id, true);
    connect(devices, &TaDeviceSetManager::signalFullCameraControlGranted, this,
            &TaGuiMainWindow::slotFullCameraControlGranted);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoaded, this, &TaGuiMainWindow::slotMediaLoaded);

    // Never shown under -nogui, so the start-up of the devices cannot wait for a show.
    if (noGuiMode)
        deferredInitialize();
}

TaGuiMainWindow::~TaGuiMainWindow()
{
    // Read back by TaGridOverlay::storedMode when the next window sets up its layout.
    ZuAppSettings::setValue(QStringLiteral("ST_GridMode"), int(m_gridMode));
    // The handler gives back the camera control it holds, which the window and the other holders
    // hear: it goes while the window and its header are whole, before the children go.
    delete m_cameraHandler;
    m_cameraHandler = nullptr;
    // The dialog has no Qt parent; it goes with the window.
    delete m_preferencesDialog;
    // Made without a parent, so no other object deletes it.
    delete m_translator;
    // The global pointer is cleared only while it names this window; one that names another window
    // stays.
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
}

// Does nothing without a splash screen, which is also the case once deferredInitialize has deleted
// it.
void TaGuiMainWindow::showSplashMessage(const QString& text)
{
    if (m_splash)
        m_splash->showMessage(text, Qt::AlignLeft, Qt::black);
}

// Needs m_undoStack and m_imageWindow. The view becomes a child of the image window, and the scene
// a child of the main window.
void TaGuiMainWindow::createGraphics()
{
    ZuImageTools::setUndoStack(m_undoStack);
    m_scene = new QGraphicsScene(this);
    // The scene keeps no search tree of its items, which spares its upkeep when items move or
    // change often.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view = new TaZuGsView(m_scene, m_imageWindow);
    m_view->setObjectName(QStringLiteral("theGsView"));
    // The view's own height hint is ignored; its height comes from the space the layout has to
    // give.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    policy.setVerticalStretch(1);
    m_view->setSizePolicy(policy);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* imageLayout = new QHBoxLayout(m_imageWindow);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->addWidget(m_view);

    ZuGsEditor* editor = ZuGsEditor::getInstance();
    // The scene takes ownership of the editor, so the editor goes with the scene at the latest.
    // Later code therefore asks hasInstance() before it uses the editor.
    m_scene->addItem(editor);
    editor->setUndoStack(m_undoStack);
    editor->addEditorWindow();
    editor->setEditorWindowVariableSize(true);
}

// Makes an empty dock that the operator can neither move, float nor close; the caller sets the
// content.
QDockWidget* TaGuiMainWindow::makeDock(const QString& title, const char* objectName, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(title, this);
    // restoreState finds a dock by its object name, so a changed name would lose the position
    // stored for it.
    dock->setObjectName(QLatin1String(objectName));
    dock->setAllowedAreas(area);
    dock->setFloating(false);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // No title: an empty bar of no height. A bare frame has no size hint, and the dock would add
    // its -1 to the height it asks for, negative for a dock without content (the gallery's).
    auto* titleBar = new QFrame(dock);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    dock->setTitleBarWidget(titleBar);
    addDockWidget(area, dock);
    return dock;
}

// Needs the view from createGraphics. The grid layout ends up with the splitter in its stretching
// row and the status bar in row 2 below.
void TaGuiMainWindow::setupLayout()
{
    m_menuBar = new TaAppMenuBar(this);
    setMenuBar(m_menuBar);

    auto* central = new QWidget(this);
    central->setAutoFillBackground(false);
    setCentralWidget(central);
    setMinimumSize(TaAppLook::instance().minimumWindowSize());
    m_mainLayout = new QHBoxLayout(central);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout = new QGridLayout;
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("theSplitter"));
    m_splitter->setHandleWidth(0);
    m_imageWindow->setObjectName(QStringLiteral("theImgWindow"));
    QSizePolicy imagePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    imagePolicy.setHorizontalStretch(1);
    imagePolicy.setVerticalStretch(1);
    m_imageWindow->setSizePolicy(imagePolicy);
    m_imageWindow->setMinimumSize(0, 0);
    // Qt's largest widget size, which means no upper limit.
    m_imageWindow->setMaximumSize(16777215, 16777215);
    m_imageWindow->setFrameShape(QFrame::NoFrame);
    m_splitter->addWidget(m_imageWindow);
    // The split view places the splitter (row 1) and its title strips (row 0); the splitter takes
    // all the height the status bar leaves.
    m_gridLayout->setRowStretch(1, 1);

    m_headerDock = makeDock(tr("Header"), "theTopDock", Qt::TopDockWidgetArea);
    m_headerDock->setFixedHeight(TaAppLook::instance().headerHeight());
    m_headerDock->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_headerWindow = new TaGuiHeaderWindow(m_view, m_undoStack, m_headerDock);
    m_headerDock->setWidget(m_headerWindow);

    m_galleryDock = makeDock(QStringLiteral("Gallerybox"), "theGallerybarDock", Qt::LeftDockWidgetArea);
    m_galleryDock->setMouseTracking(true);
    m_galleryDock->setFocusPolicy(Qt::StrongFocus);
    m_galleryDock->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);

    m_toolDock = makeDock(QStringLiteral("Toolbox"), "theToolbarDock", Qt::RightDockWidgetArea);
    m_toolDock->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    m_toolDock->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new TaGuiToolBar(m_toolDock);
    m_toolDock->setWidget(m_toolBar);

    m_statusBar = new TaGuiStatusBar(this, m_undoStack);
    m_statusBar->setObjectName(QStringLiteral("theStatusBar"));
    // Called by hand for the name already set, since the signal connected next reports later
    // changes only. The status bar has to exist by now, because the slot writes to its box.
    slotNewIndividualFileName(m_storageOptionsDialog->getFileBaseName());
    connect(m_storageOptionsDialog, &PrefStorageIndividualOptions::signalNewIndividualFileName, this,
            &TaGuiMainWindow::slotNewIndividualFileName);
    // Row 2, column 0, one row high and three columns wide: the bar runs below the whole splitter
    // row.
    m_gridLayout->addWidget(m_statusBar, 2, 0, 1, 3);
    m_mainLayout->addLayout(m_gridLayout);
    // Taken over but not yet shown: the overlay appears when slotMediaLoaded posts this mode.
    m_gridMode = TaGridOverlay::storedMode();
}

void TaGuiMainWindow::setupShortcuts()
{
    // The window is the receiver of the connection, so an action cannot run after the window has
    // gone.
    auto shortcut = [this](const QKeySequence& key, auto action) {
        auto* made = new QShortcut(key, this);
        made->setContext(Qt::WindowShortcut);
        connect(made, &QShortcut::activated, this, action);
    };
    QToolButton* live = m_headerWindow->m_recStopLiveButton;
    // Return and Enter are different key codes, the second being on the keypad. click() has no
    // effect on a disabled button, so the keys obey the same lock as the mouse.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        shortcut(key, [live] { live->click(); });
    // Return in a tool panel's field confirms the field; it takes no still.
    new TaEditingKeyGuard(this);
    shortcut(QKeySequence(Qt::Key_F3), [this] { m_cameraHandler->slotStartLive(); });
    shortcut(QKeySequence(Qt::Key_F5), [this] { toggleLivePause(); });
    QToolButton* fit = m_headerWindow->m_fitToScreenButton;
    shortcut(QKeySequence(Qt::Key_Z), [fit] { fit->click(); });
    shortcut(QKeySequence(Qt::CTRL + Qt::Key_O), [this] { openPreferenceDlg(2); });
    shortcut(QKeySequence(Qt::CTRL + Qt::Key_T), [this] { m_toolBar->slotFold(); });
    // Escape leaves the presentation mode but never enters it.
    shortcut(QKeySequence(Qt::Key_Escape), [this] {
        if (m_presentationMode)
            slotChangePresentationMode();
    });
    TaUndoKeys::install(this, m_undoStack);
}

// The registered plug-ins are added before those in the folder. The signal goes out last, when the
// tools exist and the menu has their actions.
void TaGuiMainWindow::loadPlugins()
{
    TaToolPluginLoader loader;
    loader.addRegisteredInstances();
    loader.addFolder(TaToolPluginLoader::pluginFolder());
    m_menuBar->addPreferenceActions(loader.createTools(this, m_undoStack));
    emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
}

// Puts an "Empty" image of 640 by 480 into the kernel, so that there is something loaded to show
// when no device has delivered any.
void TaGuiMainWindow::showPlaceholderMedia()
{
    auto* placeholder = new ZuImage(640, 480, 3, ZuImage::Depth8);
    ZuImageTools::setImageAsNewMedia(placeholder, QPointF(0, 0), 0.0, QStringLiteral("Empty"));
    ZuKernelData* kernel = ZuKernelData::getInstance();
    ZuMediaInfo info = kernel->getMediaInfo();
    // Marks the image as no real media. The change is made on a copy: receivers of
    // signalNewMediaReady get it as an argument, and the kernel holds it only after setMediaInfo.
    info.setParameter(ZuMediaInfo::ParamMediaKind, ZuMediaInfo::MediaNone);
    bool handled = false;
    emit ZuSignalCenter::getInstance()->signalNewMediaReady(info, handled);
    kernel->setMediaInfo(info);
    // Reaches slotMediaLoaded too, which puts the grid overlay on the placeholder.
    emit ZuSignalCenter::getInstance()->signalMediaLoaded();
}

// Runs once per process, from the first show or, without a GUI, from the constructor. The devices
// are created before the tool state is restored and before the stored device set is activated.
void TaGuiMainWindow::deferredInitialize()
{
    if (!s_firstShowPending)
        return;
    // Cleared before the work starts, so a show event that arrives in the middle of it does not
    // start the devices again.
    s_firstShowPending = false;
    showSplashMessage(tr("Initializing cameras and devices..."));
    ZuDeviceDirector::setMainWindow(this, m_undoStack);
    ZuDeviceDirector::getInstance()->createPhotoDevices();
    showSplashMessage(tr("Finalizing..."));
    // Called directly, as no profile change announces the settings in force at the start.
    slotSettingsProfileChanged();
    // Nothing done during the start-up so far can be undone by the operator.
    m_undoStack->clear();
    // On a first run nothing is stored; Qt rejects the empty array and the docks stay as makeDock
    // placed them.
    restoreState(ZuAppSettings::value(QStringLiteral("Dock_layout"), QByteArray()).toByteArray(), 0);
    updateGeometry();
    if (!ZuKernelData::getInstance()->getMediaInfo().isMediaValid())
        showPlaceholderMedia();

    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    const QString deviceSet = ZuAppSettings::value(QStringLiteral("Active_device_set"), QString()).toString();
    // The stored set is used only if creating the devices has not already brought up an active
    // camera.
    if (!deviceSet.isEmpty() && !devices->getActiveCamera())
        devices->activateDeviceSet(deviceSet);
    // Asked anew, since activating the set may have provided a camera.
    if (devices->getActiveCamera())
        devices->startLiveVideo(true);
    // The start-up image counts as saved; askCloseQuestion passes this state on when it works out
    // its question.
    ZuKernelData::getInstance()->setSavedState(true);
    emit ZuSignalCenter::getInstance()->signalAppAboutToStart();
    if (m_splash) {
        m_splash->hide();
        delete m_splash;
        // Set to null for showSplashMessage, which tests the pointer.
        m_splash = nullptr;
    }
}

// Runs at every show; after the first one deferredInitialize returns at its flag.
void TaGuiMainWindow::showEvent(QShowEvent* event)
{
    TaGuiMainWindowBase::showEvent(event);
    deferredInitialize();
}

// Returns true when the close may go on. The question depends on the camera state, on whether the
// image is saved and on the objects in the editor; a refusal has changed nothing.
bool TaGuiMainWindow::askCloseQuestion()
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    // Without an active camera the state is an invalid QVariant, not 0.
    const QVariant state = devices->getActiveCamera() ? devices->getCameraParam(kGuiMainWindowCamParamState) : QVariant();
    QList<TaCloseQuestion::Object> objects;
    if (ZuGsEditor::hasInstance()) {
        const QList<ZuGsObject*> children = ZuGsEditor::getInstance()->getAllChildGsObjects();
        for (ZuGsObject* object : children) {
            ZuGsManipulator* manipulator = object->getManipulator();
            // An object without a manipulator counts as not passed over.
            const bool passedOver =
                manipulator && manipulator->getGsObjectParamValue(object, kObjectParamPassedOver).toBool();
            objects << TaCloseQuestion::Object{object->type(), passedOver};
        }
    }
    const TaCloseQuestion::Kind kind =
        TaCloseQuestion::ask(state, ZuKernelData::getInstance()->isSavedState(), objects);
    if (kind == TaCloseQuestion::Kind::None)
        return true;
    // A close requested by the system is not put to the operator: it goes on as with "Yes".
    if (ZuCloseRequest::isRequested()) {
        // The same step as after "Yes": a snapshot under way is broken off before the close
        // continues.
        devices->breakSnapshot();
        return true;
    }
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = TaCloseQuestion::title();
    question.text = TaCloseQuestion::text(kind);
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    // The Return key closes the program, while Escape answers "No" and keeps it open.
    question.defaultButton = QMessageBox::Yes;
    question.escapeButton = QMessageBox::No;
    question.parent = parentWidget();
    if (TaQuestionBox::ask(question) != QMessageBox::Yes)
        return false;
    devices->breakSnapshot();
    return true;
}

// The steps run from the revocable to the final: a wait or a "No" ends the method before anything
// is released. After that the files are completed, the tool state stored, live video stopped and
// the devices let go, in this order.
void TaGuiMainWindow::closeEvent(QCloseEvent* event)
{
    // A further close event after a finished shutdown must not release everything a second time.
    if (m_shutDown) {
        event->accept();
        return;
    }
    // Under a modal box the code that opened it still runs: the close waits until it has finished.
    if (TaCloseCoordinator::mustWait()) {
        event->ignore();
        // The close is decided: the end and its bound begin now, whatever the wait holds.
        TaEndOfRun::begin();
        // The event is ignored for now; the coordinator is left with the request for the close.
        TaCloseCoordinator::requestClose();
        return;
    }
    if (!askCloseQuestion()) {
        event->ignore();
        return;
    }
    // First of all, as at every end: what is being written is finished and named.
    TaEndOfRun::closing();
    TaProgressIndicator* progress = TaProgressIndicator::getInstance();
    progress->startProgress(0, 100, true, 0, false);
    // Stores the tool state before signalAppAboutToClose goes out and while the device set manager
    // still exists.
    slotSettingsProfileAboutToChange();
    emit ZuSignalCenter::getInstance()->signalAppAboutToClose();
    progress->slotSetProgress(25, true, 0);
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    // Live video is stopped through the manager, so this has to precede its release; the pointer
    // must not be used after that.
    if (devices->getActiveCamera())
        devices->startLiveVideo(false);
    progress->slotSetProgress(50, true, 0);
    TaDeviceSetManager::release();
    progress->slotSetProgress(85, true, 0);
    // The director goes after the manager.
    ZuDeviceDirector::release();
    progress->slotSetProgress(100, true, 0);
    progress->breakProgress(false);
    // Set only when everything has been released, for the test at the top.
    m_shutDown = true;
    event->accept();
}

// The receiving end of displayHelp, showStatusDialog and postGridMode. Posted events are delivered
// on the window's own thread, so the widgets may be used here.
void TaGuiMainWindow::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case ZuEventType::DisplayHelp: {
        auto* help = static_cast<TaDisplayHelpEvent*>(event);
        m_toolBar->setHelpText(help->text(), help->seconds());
        break;
    }
    case ZuEventType::DisplayStatusDialog:
        showStatusDialog(static_cast<TaDisplayStatusDialog*>(event)->status());
        break;
    case ZuEventType::GridMode: {
        // The data has to be a single quint8 made with new, because it is deleted below; another
        // sender of this event must keep to that.
        auto* mode = static_cast<quint8*>(static_cast<ZuEvent*>(event)->getData());
        setGridState(*mode);
        delete mode;
        break;
    }
    default: break;
    }
}

// A null menu tells QMainWindow to show no context menu, from which docks could otherwise be
// hidden.
QMenu* TaGuiMainWindow::createPopupMenu()
{
    return nullptr;
}

// May be called on any thread. postEvent takes over the event, so it is not deleted here.
void TaGuiMainWindow::displayHelp(const QString& text, int seconds)
{
    if (onTheGuiThread())
        m_toolBar->setHelpText(text, seconds);
    else
        QCoreApplication::postEvent(this, new TaDisplayHelpEvent(text, seconds));
}

// From another thread the status goes into an event; customEvent then calls this method again, and
// that second call is on the GUI thread and opens the box.
void TaGuiMainWindow::showStatusDialog(ZuAppStatus status)
{
    if (onTheGuiThread())
        showStatusMessageBox(status, this);
    else
        QCoreApplication::postEvent(this, new TaDisplayStatusDialog(status));
}

void TaGuiMainWindow::setTitleBarStrip(TaGuiTitleBarStrip* strip)
{
    m_titleBarStrip = strip;
}

void TaGuiMainWindow::clearEditorObjects()
{
    if (ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->slotDeleteAllGsItems();
    // Cleared after the items are deleted, so that no command about a deleted object stays behind.
    m_undoStack->clear();
    ZuKernelData::getInstance()->clearObjects(false);
}

// A state of 0 pauses and a state of 4 resumes; with the transfer bit set, as in 2 or 6, the key
// has no effect.
void TaGuiMainWindow::toggleLivePause()
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    if (!devices->getActiveCamera())
        return;
    const int state = devices->getCameraParam(kGuiMainWindowCamParamState).toInt();
    if (!(state & kStateTransfer))
        devices->pauseLiveVideo(!(state & kStatePaused));
}

void TaGuiMainWindow::slotGridMode()
{
    // From the cross (2) this gives (2 ^ 1) & 1 = 1, the grid alone; from the grid (1) it gives 0,
    // no overlay.
    m_gridMode = TaGridOverlay::toggleGrid(m_gridMode);
    postGridMode(m_gridMode);
}

void TaGuiMainWindow::slotCrossMode()
{
    // From the grid (1) this gives (1 ^ 2) & 2 = 2, the cross alone; a second call gives 0.
    m_gridMode = TaGridOverlay::toggleCross(m_gridMode);
    postGridMode(m_gridMode);
}

void TaGuiMainWindow::slotMediaLoaded()
{
    // The mode has not changed, but it is applied again for the new media; for the first media
    // this is what shows the stored mode.
    postGridMode(m_gridMode);
}

// Posted rather than called, so the overlay changes once control is back in the event loop and not
// in the middle of the signal that led here.
void TaGuiMainWindow::postGridMode(quint8 mode)
{
    // The receiver frees the byte.
    QCoreApplication::postEvent(this, new ZuEvent(ZuEventType::GridMode, new quint8(mode)));
}

void TaGuiMainWindow::setGridState(quint8 mode)
{
    // Without an editor there is nothing to draw on; m_gridMode keeps the choice for a later
    // event.
    if (!ZuGsEditor::hasInstance())
        return;
    // The overlay is made at the first event, even for mode 0, and is then merely hidden. Its
    // colour and size are set here once, from the settings of that moment.
    if (!m_grid) {
        m_grid = new TaGsGrid(nullptr, ZuGsEditor::getInstance(), QStringLiteral("Grid"));
        m_grid->setColor(QColor(ZuAppSettings::value(QStringLiteral("ES_Grid_Color"), QStringLiteral("red")).toString()));
        m_grid->setGridSize(TaGsGrid::currentGridSize());
        m_grid->setPenStyle(Qt::SolidLine, 1);
        m_grid->setZValue(0);
    }
    m_grid->setVisible(mode != 0);
    m_grid->setGridMode(mode);
}

void TaGuiMainWindow::slotChangePresentationMode()
{
    const bool on = !m_presentationMode;
    // Goes out before the parts change and before m_presentationMode does, so a receiver has to
    // rely on the argument for the new mode.
    emit signalPresentationModeChanged(on);
    for (QWidget* part : {static_cast<QWidget*>(m_galleryDock), static_cast<QWidget*>(m_toolDock),
                          static_cast<QWidget*>(m_headerDock), static_cast<QWidget*>(m_menuBar),
                          static_cast<QWidget*>(m_statusBar)})
        part->setVisible(!on);
    m_presentationMode = on;
    // The strip is optional: the pointer may be null until setTitleBarStrip has been called.
    if (m_titleBarStrip)
        m_titleBarStrip->setTitleBarMode(on ? 3 : 6);
}

// Called by the settings signal and directly by closeEvent; both need the tool state written while
// the old profile is still in force.
void TaGuiMainWindow::slotSettingsProfileAboutToChange()
{
    TaToolState::store();
    // Restores the new profile's tool state once it is loaded; one connection however often
    // the profile is stored.
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged, this,
            &TaGuiMainWindow::slotSettingsProfileChanged, Qt::UniqueConnection);
}

// Restores once per announced change: it disconnects itself at the end, and the next
// slotSettingsProfileAboutToChange connects it again.
void TaGuiMainWindow::slotSettingsProfileChanged()
{
    // Returns without disconnecting, so the restore is still pending for the next
    // signalProfileChanged.
    if (!ZuAppSettings::getProfile())
        return;
    m_statusBar->theCustomStatBox->loadSavedDescription();
    // The default of 1 leaves the selection alone; a stored 2 selects the entry for individual
    // names.
    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() == 2)
        m_statusBar->theCustomStatBox->setCurrentIndex(TaGuiCustomStatBox::EntryIndividualName);
    TaToolState::restore();
    disconnect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged, this,
               &TaGuiMainWindow::slotSettingsProfileChanged);
}

// Selects the name in the status bar's box and adds it if it is missing. An empty name selects the
// description entry, and five dashes stand for the base name from the storage dialog.
void TaGuiMainWindow::slotNewIndividualFileName(QString name)
{
    TaGuiCustomStatBox* box = m_statusBar->theCustomStatBox;
    if (name.isEmpty()) {
        box->setCurrentIndex(TaGuiCustomStatBox::EntryDescription);
        return;
    }
    if (name == QLatin1String("-----"))
        name = m_storageOptionsDialog->getFileBaseName();
    // The case counts: "Probe" and "probe" become two entries, while the same name again reuses
    // its entry.
    int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(name);
        // The new entry is the last one: with three entries before, its index is 3.
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// The page index is that of the preferences dialog. During a transfer the call is dropped without
// a message; without an active camera the state is not asked for.
void TaGuiMainWindow::openPreferenceDlg(int index)
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    if (devices->getActiveCamera() && (devices->getCameraParam(kGuiMainWindowCamParamState).toInt() & kStateTransfer))
        return;
    // Any zoom other than one-to-one is fitted to the window before the dialog opens.
    m_headerWindow->reapplyZoomMode();
    m_preferencesDialog->setCurrentPage(index);
    m_preferencesDialog->openExclusive();
}

void TaGuiMainWindow::slotPrintImg()
{
    // The printer is a member, so the choices made in the dialog are still there for the next
    // print.
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&m_printer);
    const QRect viewport = painter.viewport();
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (!image)
        return;
    iZUKernelImage::ProxyData data = image->getImageFragment(QRect(), 1.0, false);
    if (!data.image)
        return;
    const QPixmap pixmap = QPixmap::fromImage(data.image->getQImage(QRect()));
    // The fragment belongs to this method. The pixmap above already holds its own copy of the
    // pixels.
    delete data.image;
    // Keeps the proportions: an image of 2000 by 1000 on a page of 1000 by 1400 becomes 1000 by
    // 500.
    const QSize scaled = pixmap.size().scaled(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), scaled.width(), scaled.height());
    // With the window set to the image's rectangle the painter scales by itself, and the image is
    // drawn at 0, 0 in its own pixel coordinates.
    painter.setWindow(pixmap.rect());
    painter.drawPixmap(0, 0, pixmap);
    ZuAppStatus::logMessage(QStringLiteral("Print image successful"));
}

// Adds to the selection the objects that pass the type limit and whose manipulator reports the
// flag; nothing is deselected here first.
void TaGuiMainWindow::slotSelectObjects()
{
    if (!ZuGsEditor::hasInstance())
        return;
    QList<ZuGsObject*> selected;
    const QList<ZuGsObject*> children = ZuGsEditor::getInstance()->getAllChildGsObjects();
    for (ZuGsObject* object : children) {
        ZuGsManipulator* manipulator = object->getManipulator();
        if (object->type() > 66560 && manipulator && (manipulator->getGsObjectFlags(object) & 0x10))
            selected << object;
    }
    ZuGsEditor::getInstance()->addToSelection(selected);
}

void TaGuiMainWindow::slotResizeDone()
{
    // Paints at once, where update() would wait for the event loop.
    repaint();
}

void TaGuiMainWindow::slotFullCameraControlGranted(iZuExclusiveDeviceControler*, bool granted)
{
    // The preferences menu is locked while a controller holds full control of the camera, and
    // opened again when control is given back.
    m_menuBar->preferencesMenu()->setEnabled(!granted);
}

// The getters hand out the window's own parts, which stay owned by it. Those of the layout are
// valid once setupLayout has run.
QHBoxLayout* TaGuiMainWindow::getMainLayout() { return m_mainLayout; }
QGridLayout* TaGuiMainWindow::getGridLayout() { return m_gridLayout; }
TaZuGsView* TaGuiMainWindow::getGsView() { return m_view; }
// There is no such widget in this window, so callers have to expect null.
QWidget* TaGuiMainWindow::getReservedWidget() { return nullptr; }
QVBoxLayout* TaGuiMainWindow::getToolsLayout() { return m_toolBar->toolsLayout(); }
QGridLayout* TaGuiMainWindow::getToolButtonsLayout() { return m_toolBar->toolButtonsLayout(); }
QHBoxLayout* TaGuiMainWindow::getModeButtonsLayout() { return m_toolBar->modeButtonsLayout(); }
QHBoxLayout* TaGuiMainWindow::getHeaderLayout() { return m_headerWindow->headerLayout; }
TaGuiStatusBar* TaGuiMainWindow::getStatusBar() { return m_statusBar; }
// The label with the number, not the "Live (fps)" caption beside it.
QLabel* TaGuiMainWindow::getLiveFpsLabel() { return m_headerWindow->m_liveFpsValue; }
QSplitter* TaGuiMainWindow::getSplitter() { return m_splitter; }
QDialog* TaGuiMainWindow::getStorageOptionsDialog() { return m_storageOptionsDialog; }
QToolButton* TaGuiMainWindow::getLiveButton() { return m_headerWindow->m_recStopLiveButton; }
// Null until setTitleBarStrip has been called.
QWidget* TaGuiMainWindow::getTitleBarStrip() { return m_titleBarStrip; }
QDockWidget* TaGuiMainWindow::getGalleryDock() { return m_galleryDock; }
QDockWidget* TaGuiMainWindow::getToolbarDock() { return m_toolDock; }
QDialog* TaGuiMainWindow::getPreferencesDialog() { return m_preferencesDialog; }
QMenu* TaGuiMainWindow::getPreferencesMenu() { return m_menuBar->preferencesMenu(); }
QListWidget* TaGuiMainWindow::getPreferencesPageList() { return m_preferencesDialog->pageList(); }
QStackedLayout* TaGuiMainWindow::getPreferencesPageStack() { return m_preferencesDialog->pageStack(); }
QDockWidget* TaGuiMainWindow::getHeaderDock() { return m_headerDock; }
QUndoStack* TaGuiMainWindow::getUndoStack() { return m_undoStack; }

// Gives the first direct child widget of the status bar, or null if it has none; deeper
// descendants are not searched.
QWidget* TaGuiMainWindow::getStatusBarWidget()
{
    const QList<QWidget*> children = m_statusBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? nullptr : children.first();
}
