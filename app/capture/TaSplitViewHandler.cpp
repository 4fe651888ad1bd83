/*
 * Keeps a second image beside the main view. A path given to it is read by ZuOutsideImageFile;
 * slotFileRead then either reports the refusal or passes the image to showFile, which opens the
 * panel and has TaSplitLink::between compare both sizes. That verdict enables the link buttons,
 * and setViewsLinked turns a pressed button into signal connections between the two editors. Since
 * a change in one editor is answered by changing the other, m_scaleSyncBusy and m_scrollSyncBusy
 * stop the echo. toggleSplitView opens and closes the panel; closing also ends pending reads and
 * the link.
 */
#include "TaSplitViewHandler.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppMenuBar.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiViewTitle.h"
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaSecPanelManipMain.h"
#include "TaPanelNotice.h"
#include "TaToolBase.h"
#include "TaZuGsView.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuFileName.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuOutsideImageFile.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QtMath>

namespace {

// One tolerance for aspect ratios, the size ratio and zoom factors, which come from divisions and
// so are not compared for equality.
constexpr double kSame = 0.001;
constexpr int kMediaSize = 27;
constexpr int kMediaName = 40;
constexpr int kMediaFilePath = 41;
constexpr int kMediaKind = 43;
constexpr int kKindLiveFrame = 51;
const QSize kLinkButtonSize(32, 24);

// Starts from a fresh policy, so of the widget's former one just the height-for-width flag
// survives. The equal stretch of 1 lets panel and view share extra room with their neighbours.
QSizePolicy stretchingPolicy(const QSizePolicy& kept)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    policy.setHeightForWidth(kept.hasHeightForWidth());
    return policy;
}

// The On state carries the closed link and Off the open one. A disabled button shows the open link
// even while checked, since nothing can be linked then. For side "left" the files are
// link-left-open.svg and link-left-closed.svg.
QIcon linkIcon(const QString& side)
{
    const auto pixmap = [&side](const char* state, int buttonState) {
        return acss::createPixmap(acss::AppIcons, QStringLiteral("link-%1-%2.svg").arg(side, QLatin1String(state)),
                                  kLinkButtonSize, buttonState);
    };
    QIcon icon;
    icon.addPixmap(pixmap("open", acss::ButtonNormal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap("closed", acss::ButtonNormal), QIcon::Normal, QIcon::On);
    icon.addPixmap(pixmap("open", acss::ButtonDisabled), QIcon::Disabled, QIcon::On);
    icon.addPixmap(pixmap("open", acss::ButtonDisabled), QIcon::Disabled, QIcon::Off);
    return icon;
}

// Without the blocker the change would emit toggled, and slotLinkToggled would run again for a
// button the program itself has set.
void setCheckedQuietly(QAbstractButton* button, bool checked)
{
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// A parameter that holds no size comes back as an invalid QSize with negative sides, which
// TaSplitLink::between turns down.
QSizeF mainMediaSize()
{
    return QSizeF(ZuKernelData::getInstance()->getMediaInfo().getParameter(kMediaSize).toSize());
}

} // namespace

// Example: 4000x3000 against 2000x1500 has the aspect 1.333 twice and the ratio 2.0, so it is
// linkable. Against 400x300 the ratio is 10.0, which is outside the range. The ratio is filled in
// even when linkable stays false, so callers must look at both.
TaSplitLink TaSplitLink::between(const QSizeF& mainSize, const QSizeF& secondarySize)
{
    TaSplitLink link;
    // Written as "not greater than 0" so that a NaN side is caught along with zero and negative
    // ones.
    if (!(mainSize.width() > 0) || !(mainSize.height() > 0) || !(secondarySize.width() > 0) ||
        !(secondarySize.height() > 0))
        return link; // nothing to compare: never a division by zero, never a ratio of 0 linked
    const bool sameAspect = qAbs(secondarySize.width() / secondarySize.height() -
                                 mainSize.width() / mainSize.height()) < kSame;
    link.ratio = mainSize.width() / secondarySize.width();
    // For widths of 4000 and 3999 the quotient is 1.00025 and becomes exactly 1.0, so the linked
    // zoom is not multiplied by a rounding remainder.
    if (qAbs(link.ratio - 1.0) < kSame)
        link.ratio = 1.0;
    link.linkable = sameAspect && link.ratio > 0.1 && link.ratio < 10.0;
    return link;
}

TaSplitViewHandler::TaSplitViewHandler(TaGuiMainWindowBase* mainWindow, TaZuGsView* mainView, QUndoStack* undoStack)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_undoStack(undoStack), m_mainView(mainView)
{
    // Has to come first: it creates the manipulator, titles and link buttons that the icon update
    // and the connections below dereference.
    buildSecondaryWindow();
    updateLinkIcons();
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this,
            &TaSplitViewHandler::updateLinkIcons);
    connect(bus, &ZuSignalCenter::signalMediaLoaded, this, &TaSplitViewHandler::slotMediaLoaded);
    connect(bus, &ZuSignalCenter::signalMediaExportRequest, this, &TaSplitViewHandler::slotMediaExportRequest);
    connect(mainWindow, &TaGuiMainWindowBase::signalDisplayOnSecondaryView, this,
            &TaSplitViewHandler::slotDisplayOnSecondaryView);
    connect(m_secManipulator, &TaSecPanelManipMain::signalFileDrop, this,
            &TaSplitViewHandler::slotDisplayOnSecondaryView);
    connect(m_secManipulator, &TaSecPanelManipMain::signalFileRefused, this, &TaSplitViewHandler::slotFileRefused);
    // The two close buttons do different things: the one over the panel closes it, the one over
    // the main view makes the panel's file the main medium and thereby gives up the old one.
    connect(m_secTitle->theTbClose, &QToolButton::pressed, this, &TaSplitViewHandler::slotLeftClosePressed);
    connect(m_mainTitle->theTbClose, &QToolButton::pressed, this, &TaSplitViewHandler::slotRightClosePressed);
    connect(m_leftLink, &QToolButton::toggled, this, &TaSplitViewHandler::slotLinkToggled);
    connect(m_rightLink, &QToolButton::toggled, this, &TaSplitViewHandler::slotLinkToggled);
    connect(bus, &ZuSignalCenter::signalPluginsLoaded, this, &TaSplitViewHandler::slotPluginsLoaded);
}

TaSplitViewHandler::~TaSplitViewHandler()
{
    // The override cursor belongs to the whole application, so one left set here would outlast the
    // handler.
    setWaitCursorShown(false);
}

TaSecPanelGsEditor* TaSplitViewHandler::secondaryEditor() const
{
    return m_secView->getEditor();
}

void TaSplitViewHandler::buildSecondaryWindow()
{
    QSplitter* splitter = m_mainWindow->getSplitter();
    m_secWindow = new QFrame(m_mainWindow);
    m_secWindow->setObjectName(QStringLiteral("theSecImgWindow"));
    // The splitter shares out later width changes by the stretch it finds when the window joins.
    m_secWindow->setSizePolicy(stretchingPolicy(m_secWindow->sizePolicy()));
    // Index 0 puts the panel to the left of what the splitter already holds. Handle 1 is then the
    // seam between the two; disabling it keeps the operator from dragging the halves out of line
    // with the titles above them.
    splitter->insertWidget(0, m_secWindow);
    if (QSplitterHandle* seam = splitter->handle(1))
        seam->setEnabled(false);
    m_secWindow->hide();
    m_secWindow->setMinimumSize(0, 0);
    m_secWindow->setMaximumSize(16777215, 16777215);
    m_secWindow->setFrameShape(QFrame::NoFrame);

    auto* scene = new QGraphicsScene(this);
    auto* editor = new TaSecPanelGsEditor;
    m_secView = new TaSecPanelGsView(editor, scene, m_secWindow);
    m_secView->setObjectName(QStringLiteral("theSecGsView"));
    m_secView->setSizePolicy(stretchingPolicy(m_secView->sizePolicy()));
    m_secView->setFrameStyle(0);
    m_secView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_secView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // From here the scene owns the editor, which was created without a parent; the scene itself is
    // a child of the handler.
    scene->addItem(editor);
    editor->addEditorWindow();
    editor->setEditorWindowVariableSize(true);

    // Needs the editor and the view, so it is built after both and before buildTitles, which
    // registers the panel's title strip with it as a further place to drop files.
    m_secManipulator = new TaSecPanelManipMain(editor, m_secView, m_secWindow, m_undoStack);
    editor->setManipulator(m_secManipulator);
    m_secManipulator->takeDropsOn(m_secWindow);
    m_secManipulator->takeDropsOn(m_secView->viewport());
    m_notice = new TaPanelNotice(m_secWindow, QStringLiteral("theSecNotice"));

    m_spacerLabel = new QLabel(m_mainWindow);
    m_spacerLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    buildTitles();
    addSplitAction();
}

void TaSplitViewHandler::buildTitles()
{
    m_secTitle = new TaGuiViewTitle(m_mainWindow);
    m_leftLink = new QToolButton(m_secTitle);
    m_leftLink->setObjectName(QStringLiteral("theTbLeftLink"));
    m_leftLink->setCheckable(true);
    m_leftLink->setFixedSize(kLinkButtonSize);
    m_secTitle->theLyMain->addWidget(m_leftLink);
    m_secManipulator->takeDropsOn(m_secTitle);
    m_mainTitle = new TaGuiViewTitle(m_mainWindow);
    m_rightLink = new QToolButton(m_mainTitle);
    m_rightLink->setObjectName(QStringLiteral("theTbRightLink"));
    m_rightLink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_rightLink->setCheckable(true);
    m_rightLink->setFixedSize(kLinkButtonSize);
    m_mainTitle->theLyMain->insertWidget(0, m_rightLink);

    QGridLayout* grid = m_mainWindow->getGridLayout();
    grid->addWidget(m_spacerLabel, 0, 0);
    grid->addWidget(m_secTitle, 0, 1);
    grid->addWidget(m_mainTitle, 0, 2);
    for (QWidget* strip : {static_cast<QWidget*>(m_secTitle), static_cast<QWidget*>(m_mainTitle),
                           static_cast<QWidget*>(m_spacerLabel)})
        strip->hide();
    // They stay disabled until showFile or slotMediaLoaded has found two sizes that may be linked.
    m_leftLink->setEnabled(false);
    m_rightLink->setEnabled(false);
    m_mainTitle->theTbClose->hide();
    // The splitter spans columns 1 and 2 below the two titles. With equal stretch on both columns
    // each title stays above its half, and the spacer fills column 0 of the title row.
    grid->addWidget(m_mainWindow->getSplitter(), 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

// The menu is found by its displayed title. Without a match m_splitAction stays null, which is why
// its later uses test it first.
void TaSplitViewHandler::addSplitAction()
{
    QMenuBar* bar = m_mainWindow->menuBar();
    const QString viewTitle = TaAppMenuBar::viewMenuTitle();
    QMenu* viewMenu = nullptr;
    const QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>();
    for (QAction* action : actions) {
        if (action->text() == viewTitle) {
            viewMenu = action->menu();
            break;
        }
    }
    if (!viewMenu || m_splitAction)
        return;
    m_splitAction = viewMenu->addAction(TaAppMenuBar::checkIcon(10), tr("Split image view"));
    m_splitAction->setShortcut(QKeySequence(Qt::Key_V));
    // Connected to triggered, not toggled: setChecked does not emit triggered, so toggleSplitView
    // can correct the check mark without calling itself.
    connect(m_splitAction, &QAction::triggered, this, &TaSplitViewHandler::toggleSplitView, Qt::DirectConnection);
    m_splitAction->setCheckable(true);
    // The key works while the menu bar is hidden in presentation mode.
    m_mainWindow->addAction(m_splitAction);
}

// Runs at construction and again after a theme change, because an icon made of finished pixmaps
// does not follow the theme by itself.
void TaSplitViewHandler::updateLinkIcons()
{
    for (QToolButton* button : {m_leftLink, m_rightLink})
        button->setIconSize(kLinkButtonSize);
    m_leftLink->setIcon(linkIcon(QStringLiteral("left")));
    m_rightLink->setIcon(linkIcon(QStringLiteral("right")));
}

// The panel's visibility is the state that gets flipped; the check mark of the menu entry merely
// follows it. Callers that want one direction test isVisible first.
void TaSplitViewHandler::toggleSplitView()
{
    const bool shown = !m_secWindow->isVisible();
    m_secWindow->setVisible(shown);
    if (shown) {
        // The splitter takes the newly shown window into account before the halves are set.
        QSplitter* splitter = m_mainWindow->getSplitter();
        splitter->refresh();
        int room = 0;
        for (int size : splitter->sizes())
            room += size;
        // The second half takes the remainder, so no pixel is lost: 1601 becomes 800 and 801.
        const int half = qMax(1, room / 2);
        splitter->setSizes({half, room - half});
        m_leftLink->setEnabled(false);
        m_rightLink->setEnabled(false);
        uncheckLinkButtons();
        m_linked = false;
    } else {
        // A file still being read would open the panel again when it comes.
        if (m_fileRead)
            m_fileRead->cancel();
        // Closing the panel counts as the operator going on. slotRightClosePressed may still be
        // waiting for its read and learns of it through this call.
        endMakingCurrent();
        setWaitCursorShown(false);
        m_notice->clear();
        // Image, title and path go together: an empty m_secFilePath tells slotRightClosePressed
        // that there is nothing to make current.
        secondaryEditor()->setImage(nullptr);
        m_secTitle->theLbTitle->setText(QString());
        m_secFilePath.clear();
        setViewsLinked(false);
    }
    // The panel is also opened by an arriving file and closed by a close button or a tool, so the
    // check mark is set from the real state, not from the click.
    if (m_splitAction) {
        const QSignalBlocker blocker(m_splitAction);
        m_splitAction->setChecked(shown);
    }
    // Hidden on opening too, as an empty panel has no file to make current. showFile shows the
    // button again, and must do so after it has called this method.
    m_mainTitle->theTbClose->hide();
    m_secTitle->setVisible(shown);
    m_mainTitle->setVisible(shown);
    m_spacerLabel->setVisible(shown);
    emit m_mainWindow->signalSplitViewChanged(shown);
}

void TaSplitViewHandler::slotDisplayOnSecondaryView(QString aFilePath)
{
    // Asked with the name's bytes: one that is no text is not there for Qt.
    if (!ZuFileName::exists(aFilePath))
        return;
    // A newly given file takes precedence over one that is just being made the main medium.
    endMakingCurrent();
    // A file from anywhere: read under the budget of the image it declares, never on this thread.
    if (!m_fileRead) {
        // One reader is created at first use and kept. The connection is made with it, so later
        // files do not make slotFileRead run several times for one read.
        m_fileRead = new ZuOutsideImageFile(this);
        connect(m_fileRead, &ZuOutsideImageFile::finished, this, &TaSplitViewHandler::slotFileRead);
    }
    m_fileRead->start(aFilePath);
    setWaitCursorShown(true);
}

QString TaSplitViewHandler::loadingFilePath() const
{
    return m_fileRead && m_fileRead->isRunning() ? m_fileRead->path() : QString();
}

// Qt stacks override cursors, so each set needs exactly one restore. Two files dropped in quick
// succession ask for the cursor twice while a single result takes it back; the flag lets the
// second request pass without effect.
void TaSplitViewHandler::setWaitCursorShown(bool shown)
{
    if (shown == m_waitCursorShown)
        return;
    m_waitCursorShown = shown;
    if (shown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void TaSplitViewHandler::slotFileRead()
{
    setWaitCursorShown(false);
    const QString path = m_fileRead->path();
    const ZuAppStatus status = m_fileRead->status();
    // On failure an image already shown and its path are left as they are; just the message is
    // added.
    if (status.isError()) {
        // Told where the operator dropped it; with the panel closed, in the status bar.
        if (m_secWindow->isVisible())
            showNotShown(path, refusalReason(status));
        else
            showRefusal(status);
        return;
    }
    showFile(path, std::make_unique<ZuImage>(m_fileRead->takeImage()));
}

void TaSplitViewHandler::showFile(const QString& path, std::unique_ptr<ZuImage> image)
{
    m_notice->clear();
    m_secFilePath = path;
    // Opening leaves m_secFilePath alone, but the closing branch would clear it, so the toggle
    // must not be called on a visible panel. It also comes before the image is set and the main
    // title's close button is shown.
    if (!m_secWindow->isVisible())
        toggleSplitView();
    // Read before release() below, after which the pointer is null and the editor holds the image.
    const QSizeF fileSize(image->getSize());
    secondaryEditor()->setImage(image.release());
    m_secTitle->theLbTitle->setText(ZuFileName::shown(QFileInfo(path).fileName()));
    // The ratio is kept even when the pair is not linkable; the disabled buttons then keep the
    // operator from using it.
    const TaSplitLink link = TaSplitLink::between(mainMediaSize(), fileSize);
    m_sizeRatio = link.ratio;
    setLinkButtonsEnabled(link.linkable);
    m_secManipulator->setScaleMode(TaSecPanelManipMain::Fit, 0.0, false);
    m_mainTitle->theTbClose->show();
    // A new file starts unlinked, because connections made for the previous one relied on its
    // ratio.
    setViewsLinked(false);
}

void TaSplitViewHandler::slotMediaLoaded()
{
    const ZuMediaInfo info = ZuKernelData::getInstance()->getMediaInfo();
    QString name;
    // A live frame is titled with the active device set. Other media show their file name if the
    // file exists, otherwise the name stored with the medium.
    if (info.getParameter(kMediaKind).toInt() == kKindLiveFrame) {
        name = TaDeviceSetManager::getInstance()->getActiveDeviceSetName();
    } else {
        const QString path = info.getParameter(kMediaFilePath).toString();
        name = ZuFileName::shown(ZuFileName::exists(path) ? QFileInfo(path).fileName()
                                                          : info.getParameter(kMediaName).toString());
    }
    m_mainTitle->theLbTitle->setText(name);
    // Zero means "not comparable" and makes setViewsLinked refuse, so the ratio to the previous
    // medium cannot be used when the panel is closed or empty.
    m_sizeRatio = 0.0;
    const ZuImage* shown = secondaryEditor()->getImage();
    if (m_secWindow->isVisible() && shown) {
        const TaSplitLink link = TaSplitLink::between(mainMediaSize(), QSizeF(shown->getSize()));
        m_sizeRatio = link.ratio;
        setLinkButtonsEnabled(link.linkable);
        // A panel that cannot be linked to the new medium keeps the zoom the operator gave it.
        if (link.linkable)
            m_secManipulator->setScaleMode(TaSecPanelManipMain::Fit, 0.0, false);
    }
    setViewsLinked(false);
}

// Clears m_linked but leaves the connections in place. Both callers may refit the panel next, and
// the cleared flag keeps slotSecEditorScaleChanged from passing that zoom on to the main view;
// their closing setViewsLinked(false) then removes the connections.
void TaSplitViewHandler::setLinkButtonsEnabled(bool enabled)
{
    m_leftLink->setEnabled(enabled);
    m_rightLink->setEnabled(enabled);
    if (!enabled)
        uncheckLinkButtons();
    m_linked = false;
}

void TaSplitViewHandler::uncheckLinkButtons()
{
    setCheckedQuietly(m_leftLink, false);
    setCheckedQuietly(m_rightLink, false);
}

void TaSplitViewHandler::slotLinkToggled(bool aChecked)
{
    // The two buttons show one state. The one that was not pressed is set quietly, and if
    // setViewsLinked refuses, it unchecks both again.
    setCheckedQuietly(sender() != m_leftLink ? m_leftLink : m_rightLink, aChecked);
    setViewsLinked(aChecked);
}

// The zoom at which the whole main image fits the widget around the view. The smaller quotient
// wins: an image of 4000x2000 in 800x600 gives 0.2 and 0.3, so 0.2. The result 0.0 stands for
// "unknown" and matches no ordinary zoom in the comparisons of the callers.
double TaSplitViewHandler::getMainFitScale() const
{
    const QWidget* room = m_mainView ? m_mainView->parentWidget() : nullptr;
    if (!room)
        return 0.0;
    const QRectF image = ZuGsEditor::getInstance()->boundingRect();
    if (!(image.width() > 0) || !(image.height() > 0))
        return 0.0;
    return qMin(room->width() / image.width(), room->height() / image.height());
}

void TaSplitViewHandler::followMainZoom(bool copyPosition)
{
    ZuGsEditor* main = ZuGsEditor::getInstance();
    // Multiplying by the size ratio makes both images equally large on the screen. With a main
    // image 4000 wide, a file 2000 wide, main scale 0.5 and pixel ratio 1, the panel gets 0.5 * 1
    // * 2 = 1.0, and both appear 2000 wide.
    m_secManipulator->setScaleMode(TaSecPanelManipMain::Free, main->scale() * main->getPixelRatio() * m_sizeRatio,
                                   false);
    if (copyPosition)
        secondaryEditor()->setPos(main->pos());
}

// Old connections go first in either case, so linking twice does not make a slot run twice per
// change. The order after that matters: align the panel to the main view, connect, then set
// m_linked.
void TaSplitViewHandler::setViewsLinked(bool linked)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_linkConnections))
        disconnect(connection);
    m_linkConnections.clear();
    // slotSecEditorScaleChanged divides by the ratio, so a link without a positive one is refused
    // and the buttons fall back to unchecked.
    if (!linked || !(m_sizeRatio > 0.0)) {
        uncheckLinkButtons();
        m_linked = false;
        return;
    }
    ZuGsEditor* main = ZuGsEditor::getInstance();
    TaSecPanelGsEditor* secondary = secondaryEditor();
    {
        const QSignalBlocker blocker(secondary);
        const double s = main->scale();
        // One image pixel per device pixel: with a pixel ratio of 2 that is scale 0.5. It is
        // tested before the fit, so when both hold, the position is copied as well, which the fit
        // case leaves out.
        if (qAbs(s - 1.0 / main->getPixelRatio()) < kSame)
            followMainZoom(true);
        else if (qAbs(getMainFitScale() - s) < kSame)
            m_secManipulator->setScaleMode(TaSecPanelManipMain::Fit, 0.0, false);
        else
            followMainZoom(true);
    }
    m_linkConnections
        << connect(main, &QGraphicsObject::scaleChanged, this, &TaSplitViewHandler::slotMainEditorScaleChanged)
        << connect(secondary, &QGraphicsObject::scaleChanged, this, &TaSplitViewHandler::slotSecEditorScaleChanged)
        << connect(main, &QGraphicsObject::xChanged, this, &TaSplitViewHandler::slotMainEditorScrolled)
        << connect(main, &QGraphicsObject::yChanged, this, &TaSplitViewHandler::slotMainEditorScrolled)
        << connect(secondary, &QGraphicsObject::xChanged, this, &TaSplitViewHandler::slotSecEditorScrolled)
        << connect(secondary, &QGraphicsObject::yChanged, this, &TaSplitViewHandler::slotSecEditorScrolled)
        << connect(main, &ZuGsEditor::signalEditorWindowUpdated, this, &TaSplitViewHandler::slotMainEditorWindowUpdated);
    m_linked = true;
}

// Carries the main zoom over by kind: one-to-one and fit are set as modes, so a file of another
// size fits its own panel, and any other zoom is converted by followMainZoom.
void TaSplitViewHandler::slotMainEditorScaleChanged()
{
    if (!m_linked || m_scaleSyncBusy || !m_secWindow->isVisible())
        return;
    ZuGsEditor* main = ZuGsEditor::getInstance();
    const double s = main->scale();
    // The panel's zoom change is reported to slotSecEditorScaleChanged; the mark makes it return
    // instead of setting the main scale again.
    m_scaleSyncBusy = true;
    if (qAbs(s - 1.0 / main->getPixelRatio()) < kSame) {
        m_secManipulator->setScaleMode(TaSecPanelManipMain::OneToOne, 0.0, false);
    } else if (qAbs(getMainFitScale() - s) < kSame) {
        m_secManipulator->setScaleMode(TaSecPanelManipMain::Fit, 0.0, false);
    } else {
        // Zooming the panel can also move its editor. With the scroll mark set that movement is
        // not passed back, and the main view keeps its position.
        m_scrollSyncBusy = true;
        followMainZoom(false);
        m_scrollSyncBusy = false;
    }
    m_scaleSyncBusy = false;
}

// The way back, dividing where followMainZoom multiplies: panel scale 1.0 at ratio 2 gives main
// scale 0.5. m_linked is set only after setViewsLinked has found the ratio above 0, which this
// division relies on.
void TaSplitViewHandler::slotSecEditorScaleChanged()
{
    if (!m_linked || !m_secWindow->isVisible() || m_scaleSyncBusy)
        return;
    const double t = secondaryEditor()->scale();
    ZuGsEditor* main = ZuGsEditor::getInstance();
    m_scaleSyncBusy = true;
    main->setEditorWindowVariableSize(true);
    main->setScale(t / m_sizeRatio);
    if (m_mainView)
        m_mainView->adjustView(QRectF());
    m_scaleSyncBusy = false;
}

void TaSplitViewHandler::slotMainEditorScrolled()
{
    if (!m_linked || m_scrollSyncBusy)
        return;
    m_scrollSyncBusy = true;
    // The position is copied without conversion, since the linked zooms already draw both images
    // at the same size.
    secondaryEditor()->setPos(ZuGsEditor::getInstance()->pos());
    m_scrollSyncBusy = false;
}

void TaSplitViewHandler::slotSecEditorScrolled()
{
    if (!m_linked || m_scrollSyncBusy)
        return;
    moveMainToSecondary();
}

// Here the panel leads: after an update of its window the main editor is put back to where the
// secondary one stands.
void TaSplitViewHandler::slotMainEditorWindowUpdated()
{
    if (m_scrollSyncBusy)
        return;
    moveMainToSecondary();
}

void TaSplitViewHandler::moveMainToSecondary()
{
    // Placing the main editor updates its window, which reports back here: without the mark that
    // report would place it again, without end.
    m_scrollSyncBusy = true;
    ZuGsEditor::getInstance()->setPos(secondaryEditor()->pos());
    m_scrollSyncBusy = false;
}

void TaSplitViewHandler::slotLeftClosePressed()
{
    if (m_secWindow->isVisible())
        toggleSplitView();
}

// Hands the panel's file over as the new main medium. The request can take long and other slots
// run meanwhile, so what follows it must assume that the panel was closed, given another file or
// destroyed.
void TaSplitViewHandler::slotRightClosePressed()
{
    if (!m_secWindow->isVisible() || m_secFilePath.isEmpty() || !m_makingCurrent.isEmpty())
        return;
    bool handled = false;
    ZuAppStatus status;
    // A copy, because closing the panel or showing another file during the request changes the
    // member.
    const QString path = m_secFilePath;
    // The file is read again as the main medium: the shown copy goes first, or a still near the
    // pixel budget takes twice its size for a moment.
    secondaryEditor()->setImage(nullptr);
    // The file is read in a process of its own while the window goes on: a second press meanwhile
    // is passed over, and the handler may be gone when the read ends (the program ending).
    m_makingCurrent = path;
    // Reset before the request: endMakingCurrent sets it while the request is running, and it is
    // read once that returns.
    m_madeCurrentElsewhere = false;
    const QPointer<TaSplitViewHandler> alive(this);
    emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(path, true, handled, status);
    if (!alive)
        return;
    // Cleared before the panel is closed below; otherwise endMakingCurrent would take that closing
    // for the operator's and cancel a read.
    m_makingCurrent.clear();
    // The operator went on meanwhile: a closed panel stays closed, a newer file is shown. The file
    // made current is no longer shown (its copy went before the read), and the read he ended is
    // not told back to him as a failure.
    if (m_madeCurrentElsewhere) {
        // Still the same path means that a newer file has not been shown yet, so title and button
        // of the handed-over one are removed. If the panel was closed or already shows another
        // file, the path differs and nothing is touched.
        if (m_secFilePath == path) {
            m_secFilePath.clear();
            m_secTitle->theLbTitle->setText(QString());
            m_mainTitle->theTbClose->hide();
        }
        return;
    }
    // Does nothing when the request succeeded. The panel closes after success and failure alike,
    // as its image was given up before the request.
    showRefusal(status);
    if (m_secWindow->isVisible())
        toggleSplitView();
}

// The flag is set before the cancel, so that slotRightClosePressed finds it when the ended read
// lets its request return. m_makingCurrent is left for that method to clear.
void TaSplitViewHandler::endMakingCurrent()
{
    if (m_makingCurrent.isEmpty())
        return;
    m_madeCurrentElsewhere = true;
    ZuOutsideImageFile::cancelWaiting(m_makingCurrent);
}

QString TaSplitViewHandler::refusalReason(const ZuAppStatus& status)
{
    // The outer causes only say that reading failed.
    ZuAppStatus reason = status;
    // A status without a cause is its own reason, and its message is returned unchanged.
    while (reason.hasCause())
        reason = reason.getCause();
    return reason.getMessage();
}

void TaSplitViewHandler::showRefusal(const ZuAppStatus& status)
{
    if (!status.isError())
        return;
    // Logged already where it arose.
    ZuAppStatus shown(status.getCategory(), status.getCode(), refusalReason(status), status.getSource());
    shown.setPreferredDestination(ZuAppStatus::DestStatusBar);
    shown.logStatus();
}

void TaSplitViewHandler::slotFileRefused(QString aFilePath, QString aReason)
{
    // A file dropped meanwhile, if not shown, still takes the place of one being made current.
    endMakingCurrent();
    showNotShown(aFilePath, aReason);
}

void TaSplitViewHandler::showNotShown(const QString& path, const QString& reason)
{
    m_notice->showText(
        tr("%1 is not shown.").arg(ZuDisplayText::isolated(ZuFileName::shown(QFileInfo(path).fileName()))) +
        QLatin1Char('\n') + ZuDisplayText::isolated(reason));
}

void TaSplitViewHandler::slotPluginsLoaded()
{
    // Without the setting the list is empty, and no tool affects the split view.
    const QStringList values =
        ZuAppSettings::value(QStringLiteral("Tools/SplitView/tools_to_react"), QStringList()).toStringList();
    const QList<TaToolBase*> tools = TaToolBase::getToolsList();
    // The tool's id is put into lower case but the setting is not, so entries must be written in
    // lower case to match.
    const auto reacts = [values](const TaToolBase* tool) { return values.contains(tool->getToolIdName().toLower()); };
    for (TaToolBase* tool : tools) {
        if (!reacts(tool))
            continue;
        // The lambda keeps its own copies of the tool list and the setting, so it goes on judging
        // by the state at this moment. With this object as context the connection ends with the
        // handler.
        connect(tool, &TaToolBase::toolActivated, this, [this, tools, reacts](bool activated) {
            if (activated) {
                if (m_secWindow->isVisible())
                    toggleSplitView();
                if (m_splitAction)
                    m_splitAction->setEnabled(false);
                return;
            }
            // The menu entry comes back when the last reacting tool is switched off: if two are
            // active and one ends, the other still keeps it disabled.
            bool anotherActive = false;
            for (const TaToolBase* other : tools)
                anotherActive = anotherActive || (reacts(other) && other->isActive());
            if (m_splitAction && !anotherActive)
                m_splitAction->setEnabled(true);
        });
    }
}
