/*
 * Builds the menu bar and carries out its entries, either by emitting a signal or by opening a
 * link, a save command or a dialog. The constructor has to run buildMenus first, because
 * buildProfileMenu fills the menu that buildMenus adds last. After that, two inputs steer the
 * media entries: the kind of the current medium and whether the split view is shown. Both end in
 * updateSaveEntries, so the rule for Save and Save As stands in one place. Check marks are
 * restored from stored settings while the menus are built.
 */
#include "TaAppMenuBar.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppLook.h"
#include "TaGridOverlay.h"
#include "TaGuiChBoxDialog.h"
#include "TaGuiMainWindowBase.h"
#include "TaMediaSaveCommands.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Checks one of the two exclusive entries' partner off without its signals.
void uncheckQuietly(QAction* action)
{
    // The former blocking state is put back rather than simply cleared, so a caller that had
    // already blocked the action keeps it blocked.
    const bool blocked = action->blockSignals(true);
    action->setChecked(false);
    action->blockSignals(blocked);
}

} // namespace

QIcon TaAppMenuBar::checkIcon(int side)
{
    // Off and On follow the action's checked state. Only the Selected mode gets pixmaps; QIcon
    // falls back on them for the other modes.
    QIcon icon;
    icon.addPixmap(acss::createPixmap(acss::AppIcons, QStringLiteral("check-empty.svg"), QSize(side, side), 0),
                   QIcon::Selected, QIcon::Off);
    icon.addPixmap(acss::createPixmap(acss::AppIcons, QStringLiteral("check.svg"), QSize(side, side), 0),
                   QIcon::Selected, QIcon::On);
    return icon;
}

TaAppMenuBar::TaAppMenuBar(QWidget* mainWindow)
    : QMenuBar(mainWindow)
{
    buildMenus(mainWindow);
    buildProfileMenu();
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this, &TaAppMenuBar::slotNewMediaReady);
    // With a null or different kind of window the cast gives null, and m_splitView stays false.
    if (auto* window = qobject_cast<TaGuiMainWindowBase*>(mainWindow))
        connect(window, &TaGuiMainWindowBase::signalSplitViewChanged, this, &TaAppMenuBar::slotSplitViewChanged);
}

void TaAppMenuBar::slotSplitViewChanged(bool shown)
{
    // The signal carries the split state alone, so the media kind is read afresh from the kernel
    // data.
    m_splitView = shown;
    updateSaveEntries(ZuKernelData::getInstance()->getMediaInfo().getMediaKind());
}

void TaAppMenuBar::updateSaveEntries(int mediaKind)
{
    // A still in split view leaves only Save As enabled, as does a video; a kind that is neither
    // disables both.
    const bool still = mediaKind == ZuMediaInfo::MediaCameraStill;
    m_saveAction->setEnabled(still && !m_splitView);
    m_saveAsAction->setEnabled(still || mediaKind == ZuMediaInfo::MediaVideo);
}

QString TaAppMenuBar::viewMenuTitle()
{
    return tr("View");
}

void TaAppMenuBar::buildMenus(QWidget* mainWindow)
{
    QMenu* file = addMenu(tr("File"));
    m_preferencesMenu = file->addMenu(tr("Preferences"));
    // Qt on macOS would otherwise recognise the entry by its text and move it into the application
    // menu.
    m_preferencesMenu->menuAction()->setMenuRole(QAction::NoRole);
    m_saveAction = file->addAction(tr("Save"), this, &TaAppMenuBar::slotSaveImgCopy);
    m_saveAsAction = file->addAction(tr("Save As"), this, &TaAppMenuBar::slotSaveFileAs);
    m_printAction = file->addAction(tr("Print"), this, &TaAppMenuBar::printImgTriggered);
    // Nothing can be saved or printed before a medium is there; slotNewMediaReady enables the
    // entries that suit its kind.
    for (QAction* media : {m_saveAction, m_saveAsAction, m_printAction})
        media->setEnabled(false);
    file->addAction(tr("Quit"), this, &TaAppMenuBar::quitTriggered);

    const QIcon check = checkIcon(10);
    QMenu* view = addMenu(viewMenuTitle());
    m_presentationAction = view->addAction(check, tr("Presentation Mode"), this, &TaAppMenuBar::presentationModeTriggered);
    m_presentationAction->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F)});
    m_gridAction = view->addAction(check, tr("Grid"));
    m_gridAction->setShortcut(QKeySequence(Qt::Key_G));
    m_crossAction = view->addAction(check, tr("Cross"));
    m_crossAction->setShortcut(QKeySequence(Qt::Key_C));
    const int gridMode = TaGridOverlay::storedMode();
    for (QAction* overlay : {m_gridAction, m_crossAction}) {
        overlay->setCheckable(true);
        const bool blocked = overlay->blockSignals(true);
        // The stored mode is read as bits, 1 for the grid and 2 for the cross: mode 2 gives 2 & 1
        // = 0, grid unchecked, and 2 & 2 = 2, cross checked.
        overlay->setChecked(gridMode & (overlay == m_gridAction ? 1 : 2));
        overlay->blockSignals(blocked);
    }
    // Qt has already switched the clicked entry's own mark when triggered arrives. The partner is
    // cleared before the signal goes out, so a receiver that reads both marks never finds both
    // set. Choosing the checked entry again leaves both off, which an exclusive action group would
    // not allow.
    connect(m_gridAction, &QAction::triggered, this, [this] {
        uncheckQuietly(m_crossAction);
        emit gridModeTriggered();
    });
    connect(m_crossAction, &QAction::triggered, this, [this] {
        uncheckQuietly(m_gridAction);
        emit crossModeTriggered();
    });
    // The shortcuts work while the menu bar is hidden in presentation mode.
    if (mainWindow)
        mainWindow->addActions({m_presentationAction, m_gridAction, m_crossAction});

    QMenu* service = addMenu(tr("Service"));
    // The link entries pass a setting key, not an address: the setting is read at each click, so a
    // changed value counts without rebuilding the menu.
    QAction* help = service->addAction(tr("Help"), [] { openWebAddress(QStringLiteral("help_url")); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    service->addAction(tr("Update Check"), [] { openWebAddress(QStringLiteral("update_url")); });
    service->addAction(tr("Website"), [] { openWebAddress(QStringLiteral("web_path")); });
    service->addAction(tr("Log File"), [] { QDesktopServices::openUrl(logFileUrl()); });
    service->addAction(tr("Show hidden dialogs"), this, &TaAppMenuBar::slotResetDialogs);
    service->addAction(tr("About"), this, &TaAppMenuBar::slotAboutDlg);
    QAction* serviceMode = service->addAction(check, tr("Service Mode"), this, &TaAppMenuBar::toggleServiceMode);
    serviceMode->setCheckable(true);
    // setChecked does not emit triggered, so restoring the mark here does not run
    // toggleServiceMode and flip the setting.
    serviceMode->setChecked(ZuAppSettings::value(QStringLiteral("ServiceMode"), false).toBool());

    // The title stays empty until buildProfileMenu sets it through setProfileTitle.
    m_profileMenu = addMenu(QString());
}

bool TaAppMenuBar::openWebAddress(const QString& settingKey)
{
    const QString text = ZuAppSettings::value(settingKey, QString()).toString();
    // An empty or absent setting ends here without a log line; only a text that is no web address
    // is logged.
    if (text.isEmpty())
        return false;
    const QUrl address(text, QUrl::TolerantMode);
    // A text without a scheme is refused as well, since its scheme and host both come out empty.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ZuAppStatus status;
        status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        status.setAndLogStatus(ZuAppStatus::Warning, 0,
                               QStringLiteral("The setting %1 holds no web address (http or https): %2")
                                   .arg(settingKey, text),
                               QStringLiteral("TaAppMenuBar::openWebAddress"));
        return false;
    }
    // True means that the system took the request, not that the page could be loaded.
    return QDesktopServices::openUrl(address);
}

QUrl TaAppMenuBar::logFileUrl()
{
    return QUrl::fromLocalFile(ZuAppSettings::getAppDataPath() + QStringLiteral("/errlog.txt"));
}

void TaAppMenuBar::slotSaveFileAs()
{
    TaMediaSaveCommands::saveAs(this);
}

void TaAppMenuBar::slotSaveImgCopy()
{
    TaMediaSaveCommands::saveImageCopy();
}

void TaAppMenuBar::slotResetDialogs()
{
    // The current settings group is shared state, and childKeys sees only the keys of that group.
    // The caller's group is therefore remembered, left for the dialogs' section and entered again
    // at the end; without that, later reads and writes by others would land in the wrong section.
    const QString previous = ZuAppSettings::group();
    ZuAppSettings::resetToMainGroup();
    ZuAppSettings::beginGroup(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
    const QStringList keys = ZuAppSettings::childKeys();
    for (const QString& key : keys)
        ZuAppSettings::setValue(key, false);
    ZuAppSettings::endGroup();
    if (!previous.isEmpty())
        ZuAppSettings::beginGroupAbsolute(previous);
}

void TaAppMenuBar::addPreferenceActions(const QStringList& toolNames)
{
    // The first text of a pair is matched against the tools' names and must stay untranslated; the
    // second is what the operator sees.
    const QList<QPair<QString, QString>> catalogue{
        {QStringLiteral("General"), tr("General")},
        {QStringLiteral("Camera"), tr("Local camera")},
        {QStringLiteral("Storage Options"), tr("Storage Options")},
        {QStringLiteral("Device Configuration"), tr("Device Configuration")},
        {QStringLiteral("Status Bar"), tr("Status Bar")},
        {QStringLiteral("Elements of Style"), tr("Elements of Style")},
        {QStringLiteral("Additional Services"), tr("Additional Services")},
    };
    // Counts only the pages that are added, so rows have no gaps: with "General" and "Storage
    // Options" loaded, the rows are 0 and 1, not 0 and 2. The receiver has to number its pages in
    // the same order. The submenu is not cleared first, so a second call would append the entries
    // again.
    int index = 0;
    for (const auto& page : catalogue) {
        if (!toolNames.contains(page.first))
            continue;
        const int row = index++;
        // The row is captured by value, because each entry has to keep its own number after the
        // loop moves on.
        m_preferencesMenu->addAction(page.second, this, [this, row] { emit prefActionsTriggered(row); });
    }
}

// The unnamed flag is left as it came: updating the menu does not count as handling the medium.
void TaAppMenuBar::slotNewMediaReady(const ZuMediaInfo& info, bool&)
{
    const int kind = info.getMediaKind();
    // Printing depends on the media kind alone; unlike Save, it stays enabled in split view.
    m_printAction->setEnabled(kind == ZuMediaInfo::MediaCameraStill || kind == ZuMediaInfo::MediaVideo);
    updateSaveEntries(kind);
}

void TaAppMenuBar::toggleServiceMode()
{
    // The new value is derived from the stored setting, not from the entry's check mark. The box
    // only informs: its answer is not used, and the setting is flipped once it has closed.
    const bool serviceMode = ZuAppSettings::value(QStringLiteral("ServiceMode"), false).toBool();
    TaQuestionBox::Question box;
    box.icon = QMessageBox::Information;
    box.title = tr("Information");
    box.text = tr("To activate/deactivate service mode, restart the application!");
    TaQuestionBox::ask(box);
    ZuAppSettings::setValue(QStringLiteral("ServiceMode"), !serviceMode);
}

void TaAppMenuBar::slotAboutDlg()
{
    // The dialog lives on the stack and exec blocks until it closes; its labels, buttons and
    // layouts are destroyed with it.
    QDialog dialog;
    dialog.setWindowTitle(tr("About") + QChar(0x00AE));
    QPixmap logo(101, 82);
    // A new pixmap has undefined content, which would show through wherever the drawing is
    // transparent.
    logo.fill(Qt::transparent);
    QSvgRenderer renderer(acss::getPathSVG(acss::AppIcons, QStringLiteral("about.svg")));
    QPainter painter(&logo);
    renderer.render(&painter);
    // Painting has to be finished before the label takes the pixmap.
    painter.end();
    auto* logoLabel = new QLabel(&dialog);
    logoLabel->setPixmap(logo);

    // Qt gives version numbers for Windows only; elsewhere the system's own name says more than
    // "Unknown OS" with -1 for each number.
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    const QString system = os.type() == QOperatingSystemVersion::Windows
                               ? QStringLiteral("Windows %1.%2.%3")
                                     .arg(os.majorVersion())
                                     .arg(os.minorVersion())
                                     .arg(os.microVersion())
                               : QSysInfo::prettyProductName();
    auto* text = new QVBoxLayout;
    text->addWidget(new QLabel(ZuAppSettings::getProgramName() + QChar(0x00AE), &dialog));
    text->addWidget(new QLabel(tr("Version:") + QLatin1Char(' ') + ZuAppSettings::getProgramVersion() + QLatin1Char(' ')
                                   + system + QStringLiteral(" (64 bit)"),
                               &dialog));
    text->addWidget(new QLabel(TaAppLook::instance().makerNotice(), &dialog));
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(logoLabel);
    top->addLayout(text);
    auto* buttons = new QHBoxLayout;
    auto* licenses = new QPushButton(tr("Licenses ..."), &dialog);
    // The licence window runs its own exec on top of this one, so About is still open when it
    // closes.
    connect(licenses, &QPushButton::clicked, this, &TaAppMenuBar::slotLicensesDlg);
    buttons->addWidget(licenses);
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addLayout(buttons);
    dialog.exec();
}

QString TaAppMenuBar::licensesText()
{
    // An installation file, read whole but never beyond what a page of notes can need.
    constexpr qint64 kMaxLicenseBytes = 4 * 1024 * 1024;
    const QFileInfo license(QCoreApplication::applicationDirPath() + QStringLiteral("/../licenses/licenses.html"));
    QFile file(license.absoluteFilePath());
    // The size is checked before anything is read. A missing file, an unreadable one and one above
    // 4 MiB (4194304 bytes) all give the same text.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLicenseBytes)
        return tr("Error: License file not found in installation location.");
    // Both values go in with one arg call, so a percent sign inside the folder path is not taken
    // for a marker. Every %1 and %2 in the file is replaced, so its text must not use them
    // otherwise. cleanPath resolves the step upwards: "app/bin/../licenses" is shown as
    // "app/licenses".
    return QString::fromUtf8(file.readAll())
        .arg(QString::fromLatin1(qVersion()), QDir::cleanPath(license.absolutePath()));
}

void TaAppMenuBar::slotLicensesDlg()
{
    QDialog dialog;
    dialog.setWindowTitle(tr("Licenses"));
    auto* text = new QTextEdit(&dialog);
    text->setReadOnly(true);
    text->setHtml(licensesText());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    dialog.resize(640, 480);
    dialog.exec();
}
