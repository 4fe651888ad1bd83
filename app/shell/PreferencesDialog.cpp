/*
 * Runs the preferences window, a list of pages beside the stack that shows them, so that Cancel
 * can undo what the pages changed. Showing it copies the profile to a temporary file, asks for
 * exclusive control of the camera and starts following the camera's state. OK drops the copy;
 * Cancel compares it with the working profile and puts it back if they differ. Both then end the
 * following and release the control. While m_preventUserActions is set, page changes, OK, Cancel
 * and closing are ignored.
 */
#include "PreferencesDialog.h"

#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaProfileStore.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStyle>

namespace {

constexpr int kPageListWidth = 175;
constexpr int kCamParamState = 4;
// A bit in the camera state, to be tested with & and not by equality, since other bits may be set
// with it.
constexpr int kStateLive = 1;

// A file that doesn't exist counts as removed. A failed removal is only reported through the
// status; there is no return value, so a caller that depends on the result must look for the file
// itself.
void removeTempProfile()
{
    const QString temp = PreferencesDialog::tempProfilePath();
    TaProfileStore::setOwnerPermissions(temp);
    if (QFileInfo::exists(temp) && !QFile::remove(temp)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 0, QStringLiteral("Cannot remove temporary file."),
                               QStringLiteral("PreferencesDialog::storeProfileInTemp"));
    }
}

// The operator pressed Cancel to undo the pages' changes: when that is impossible they must know
// (unless the failure was put before them already).
void tellIfChangesStay(const ZuAppStatus& restored)
{
    if (restored.isOk() || (restored.getPreferredDestination() & ZuAppStatus::DestDialog))
        return;
    TaQuestionBox::Question box;
    box.icon = QMessageBox::Warning;
    box.title = PreferencesDialog::tr("Warning");
    box.text = PreferencesDialog::tr("The previous settings could not be restored; the changes made in the "
                                     "preferences stay in force.\n%1")
                   .arg(restored.getMessage());
    TaQuestionBox::ask(box);
}

// True for a still that isn't in the saved state. A live frame never counts, as there is nothing
// in it to lose.
bool holdsUnsavedWork(const ZuKernelData& kernel)
{
    return !kernel.isSavedState() && kernel.getMediaInfo().getMediaKind() != ZuMediaInfo::MediaLiveFrame;
}

} // namespace

// The dialog has no Qt parent, so it isn't destroyed along with the main window and needs an owner
// of its own. The main window is only remembered, and may be null.
PreferencesDialog::PreferencesDialog(QWidget* mainWindow)
    : QDialog(nullptr)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PreferencesDialogUi"));
    resize(534, 241);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("theListPreference"));
    m_pageList->setFixedWidth(kPageListWidth);
    m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pageFrame = new QFrame(this);
    m_pageFrame->setObjectName(QStringLiteral("theFrPrefWidgets"));
    m_pageFrame->setFrameShape(QFrame::StyledPanel);
    m_pageFrame->setFrameShadow(QFrame::Raised);
    // The row of the list is used directly as the index in this stack, so titles and pages must be
    // added in the same order.
    m_pageStack = new QStackedLayout(m_pageFrame);
    grid->addWidget(m_pageList, 0, 0);
    grid->addWidget(m_pageFrame, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("thePbOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("thePbCancel"));
    ok->setMinimumWidth(75);
    cancel->setMinimumWidth(75);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);

    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pageList, &QListWidget::currentRowChanged, this, &PreferencesDialog::slotSetCurrentIndex);
    // Both signals are needed: an item may arrive with its title, or get it or have it changed
    // after insertion.
    connect(m_pageList->model(), &QAbstractItemModel::rowsInserted, this, [this] { fitPageListToTitles(); });
    connect(m_pageList->model(), &QAbstractItemModel::dataChanged, this, [this] { fitPageListToTitles(); });
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
}

PreferencesDialog::~PreferencesDialog() = default;

// The name is fixed, so a copy left behind by an earlier run lies at the same path.
QString PreferencesDialog::tempProfilePath()
{
    return ZuAppSettings::getAppDataPath() + QStringLiteral("/tempsettings.ini");
}

void PreferencesDialog::storeProfileInTemp()
{
    removeTempProfile();
    if (QFileInfo::exists(tempProfilePath()))
        return;
    // The same detach, write-out and copy as any stored profile.
    m_profileCopied = TaProfileStore::storeProfileInFile(tempProfilePath(), false).isOk();
}

void PreferencesDialog::showEvent(QShowEvent* event)
{
    // A show event can come more than once while the dialog is in use. Copying again would take in
    // the changes made so far, and Cancel could no longer undo them; the flag keeps the first copy
    // until OK or Cancel clears it.
    if (!m_profileCopied)
        storeProfileInTemp();
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    const bool granted = devices->requestExclusiveControl(this, true);
    // Connected before live video is started below, so that the header follows the state changes
    // this causes.
    followCameraState(true);
    if (devices->getActiveCamera()) {
        ZuKernelData* kernel = ZuKernelData::getInstance();
        if (kernel->isSavedState()) {
            // The saved state is frozen while the editor objects are cleared, and holdsUnsavedWork
            // reads that state afterwards. The two freeze calls belong together: a return between
            // them would leave the state frozen.
            kernel->freezeCurrentSavedState(true);
            if (auto* window = qobject_cast<TaGuiMainWindow*>(m_mainWindow))
                window->clearEditorObjects();
            kernel->freezeCurrentSavedState(false);
        }
        // Live view would replace a still that holds unsaved work (marks not yet in any file, or
        // the still itself): it stays on screen, and the operator returns to live view when done.
        if (granted && !holdsUnsavedWork(*kernel))
            devices->startLiveVideo(true);
    }
    fitPageListToTitles();
    QDialog::showEvent(event);
}

// The titles come from other libraries and plug-ins, in every language: the list grows to the
// widest of them rather than cutting one off, and never gets narrower than its usual width.
void PreferencesDialog::fitPageListToTitles()
{
    const QFontMetrics metrics(m_pageList->font());
    int widest = 0;
    for (int row = 0; row < m_pageList->count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(m_pageList->item(row)->text()));
    // The item delegate's text margins, the list's frame, and a little air after the last letter.
    const int textMargins = 2 * (m_pageList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pageList) + 1);
    // With a widest title of 180, a focus margin of 2, a frame of 1 and an average letter of 7,
    // this gives 180 + 6 + 2 + 7 = 195, which is used. A widest title of 100 gives 115, and the
    // list stays at 175.
    const int needed = widest + textMargins + 2 * m_pageList->frameWidth() + metrics.averageCharWidth();
    m_pageList->setFixedWidth(qMax(kPageListWidth, needed));
}

// Disconnects first in either case, so repeated show events never leave two connections that would
// run the slot twice. The signatures are matched as text at run time, so a renamed signal or slot
// isn't caught by the compiler.
void PreferencesDialog::followCameraState(bool follow)
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    disconnect(devices, SIGNAL(signalCameraStateChanged(int)), this, SLOT(slotCameraStateChanged(int)));
    if (follow)
        connect(devices, SIGNAL(signalCameraStateChanged(int)), this, SLOT(slotCameraStateChanged(int)));
}

// A state with the live bit, such as 1 or 5, shows the record icon and the live page; 0 shows the
// live icon and the offline page. Other states, such as 4, leave the header as it is.
void PreferencesDialog::slotCameraStateChanged(int aState)
{
    auto* header = m_mainWindow ? m_mainWindow->findChild<TaGuiHeaderWindow*>() : nullptr;
    if (!header)
        return;
    if (aState & kStateLive) {
        header->m_recStopLiveButton->setIcon(header->m_recIcon);
        header->theStWStack->setCurrentWidget(header->theLiveWidget);
    } else if (aState == 0) {
        header->m_recStopLiveButton->setIcon(header->m_liveIcon);
        header->theStWStack->setCurrentWidget(header->theOffLineWidget);
    }
}

// ST_IndividualSet records that the dialog was offered for the present use of mode 2. Changing
// ST_AutoSave from 1 to 2 offers it at the next OK, further OKs don't, and an OK in another mode
// clears the mark, so that a return to 2 offers it again.
void PreferencesDialog::offerFileSaveOptionsOnce()
{
    const int autoSave = ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt();
    const bool individualSet = ZuAppSettings::value(QStringLiteral("ST_IndividualSet"), false).toBool();
    if (autoSave != 2) {
        ZuAppSettings::setValue(QStringLiteral("ST_IndividualSet"), false);
        return;
    }
    if (individualSet)
        return;
    // Set before the dialog opens, so cancelling it counts as having been offered.
    ZuAppSettings::setValue(QStringLiteral("ST_IndividualSet"), true);
    if (auto* window = qobject_cast<TaGuiMainWindowBase*>(m_mainWindow)) {
        if (QDialog* options = window->getStorageOptionsDialog())
            options->exec();
    }
}

void PreferencesDialog::slotSetCurrentIndex(int index)
{
    if (!m_preventUserActions)
        m_pageStack->setCurrentIndex(index);
}

// Goes through the list, whose row change then switches the page, so that the highlight and the
// page move together.
void PreferencesDialog::setCurrentPage(int row)
{
    m_pageList->setCurrentRow(row);
}

// Without exclusive control the dialog stays hidden and the caller isn't told. show() returns at
// once, so the result comes through accept or reject.
void PreferencesDialog::openExclusive()
{
    if (TaDeviceSetManager::getInstance()->requestExclusiveControl(this, true))
        show();
}

void PreferencesDialog::accept()
{
    if (m_preventUserActions)
        return;
    TaDeviceSetManager::getInstance()->releaseExclusiveControl(this);
    m_profileCopied = false;
    followCameraState(false);
    ZuAppSettings::forceClientsToStoreSettings();
    removeTempProfile();
    QDialog::accept();
    // Comes last: the preferences are hidden by then, and the settings it reads have already been
    // stored by the clients.
    offerFileSaveOptionsOnce();
}

void PreferencesDialog::reject()
{
    if (m_preventUserActions)
        return;
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    // Read before the profile is replaced, because the listeners' reload could change the camera
    // state that decides below whether live video is started again.
    const int state = devices->getCameraParam(kCamParamState).toInt();
    if (QFileInfo::exists(tempProfilePath())) {
        bool changed = false;
        {
            // The inner block closes this QSettings before the file is read for the restore and
            // then removed.
            QSettings copy(tempProfilePath(), QSettings::IniFormat);
            changed = !ZuAppSettings::compareProfiles(ZuAppSettings::getProfile(), &copy);
        }
        // Every listener reloads from the restored profile.
        if (changed)
            tellIfChangesStay(TaProfileStore::replaceWorkingProfile(tempProfilePath(), true));
        removeTempProfile();
        m_profileCopied = false;
    }
    if (devices->getActiveCamera() && (state & kStateLive))
        devices->startLiveVideo(true);
    // Following and control end only after the live restart, so the header can still show state
    // changes signalled during it.
    followCameraState(false);
    devices->releaseExclusiveControl(this);
    QDialog::reject();
}

void PreferencesDialog::closeEvent(QCloseEvent* event)
{
    if (m_preventUserActions) {
        event->ignore();
        return;
    }
    // Closing the window counts as Cancel. The dialog is hidden after this, so the base class
    // handler doesn't call reject a second time.
    reject();
    QDialog::closeEvent(event);
}
