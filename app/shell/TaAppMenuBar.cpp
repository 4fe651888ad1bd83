#include "TaAppMenuBar.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppLook.h"
#include "TaGridOverlay.h"
#include "TaGuiMainWindowBase.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QIcon checkIcon()
{
    QIcon icon;
    icon.addPixmap(acss::createPixmap(acss::AppIcons, QStringLiteral("check-empty.svg"), QSize(10, 10), 0),
                   QIcon::Selected, QIcon::Off);
    icon.addPixmap(acss::createPixmap(acss::AppIcons, QStringLiteral("check.svg"), QSize(10, 10), 0), QIcon::Selected,
                   QIcon::On);
    return icon;
}

void openSettingUrl(const char* key)
{
    QDesktopServices::openUrl(QUrl(ZuAppSettings::value(QLatin1String(key), QString()).toString(), QUrl::TolerantMode));
}

// Checks one of the two exclusive entries' partner off without its signals.
void uncheckQuietly(QAction* action)
{
    const bool blocked = action->blockSignals(true);
    action->setChecked(false);
    action->blockSignals(blocked);
}

} // namespace

TaAppMenuBar::TaAppMenuBar(QWidget* mainWindow)
    : QMenuBar(mainWindow)
{
    buildMenus(mainWindow);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this, &TaAppMenuBar::slotNewMediaReady);
    if (auto* window = qobject_cast<TaGuiMainWindowBase*>(mainWindow))
        connect(window, &TaGuiMainWindowBase::signalSplitViewChanged, this, &TaAppMenuBar::slotSplitViewChanged);
}

void TaAppMenuBar::slotSplitViewChanged(bool shown)
{
    m_splitView = shown;
    updateSaveEntries(ZuKernelData::getInstance()->getMediaInfo().getMediaKind());
}

void TaAppMenuBar::updateSaveEntries(int mediaKind)
{
    const bool still = mediaKind == ZuMediaInfo::MediaCameraStill;
    m_saveAction->setEnabled(still && !m_splitView);
    m_saveAsAction->setEnabled(still || mediaKind == ZuMediaInfo::MediaVideo);
}

void TaAppMenuBar::buildMenus(QWidget* mainWindow)
{
    QMenu* file = addMenu(tr("File"));
    m_preferencesMenu = file->addMenu(tr("Preferences"));
    m_preferencesMenu->menuAction()->setMenuRole(QAction::NoRole);
    m_saveAction = file->addAction(tr("Save"));
    m_saveAsAction = file->addAction(tr("Save As"));
    m_printAction = file->addAction(tr("Print"), this, &TaAppMenuBar::printImgTriggered);
    for (QAction* media : {m_saveAction, m_saveAsAction, m_printAction})
        media->setEnabled(false);
    file->addAction(tr("Quit"), this, &TaAppMenuBar::quitTriggered);

    const QIcon check = checkIcon();
    QMenu* view = addMenu(tr("View"));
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
        overlay->setChecked(gridMode & (overlay == m_gridAction ? 1 : 2));
        overlay->blockSignals(blocked);
    }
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
    QAction* help = service->addAction(tr("Help"), [] { openSettingUrl("help_url"); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    service->addAction(tr("Update Check"), [] { openSettingUrl("update_url"); });
    service->addAction(tr("Website"), [] { openSettingUrl("web_path"); });
    service->addAction(tr("Log File"), [] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("file:///") + ZuAppSettings::getAppDataPath()
                                       + QStringLiteral("/errlog.txt"), QUrl::TolerantMode));
    });
    service->addAction(tr("About"), this, &TaAppMenuBar::slotAboutDlg);
    QAction* serviceMode = service->addAction(check, tr("Service Mode"), this, &TaAppMenuBar::toggleServiceMode);
    serviceMode->setCheckable(true);
    serviceMode->setChecked(ZuAppSettings::value(QStringLiteral("ServiceMode"), false).toBool());
}

void TaAppMenuBar::addPreferenceActions(const QStringList& toolNames)
{
    const QList<QPair<QString, QString>> catalogue{
        {QStringLiteral("General"), tr("General")},
        {QStringLiteral("Camera"), tr("Local camera")},
        {QStringLiteral("Storage Options"), tr("Storage Options")},
        {QStringLiteral("Device Configuration"), tr("Device Configuration")},
        {QStringLiteral("Status Bar"), tr("Status Bar")},
        {QStringLiteral("Elements of Style"), tr("Elements of Style")},
        {QStringLiteral("Additional Services"), tr("Additional Services")},
    };
    int index = 0;
    for (const auto& page : catalogue) {
        if (!toolNames.contains(page.first))
            continue;
        const int row = index++;
        m_preferencesMenu->addAction(page.second, this, [this, row] { emit prefActionsTriggered(row); });
    }
}

void TaAppMenuBar::slotNewMediaReady(const ZuMediaInfo& info, bool&)
{
    const int kind = info.getMediaKind();
    m_printAction->setEnabled(kind == ZuMediaInfo::MediaCameraStill || kind == ZuMediaInfo::MediaVideo);
    updateSaveEntries(kind);
}

void TaAppMenuBar::toggleServiceMode()
{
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
    QDialog dialog;
    dialog.setWindowTitle(tr("About") + QChar(0x00AE));
    QPixmap logo(101, 82);
    logo.fill(Qt::transparent);
    QSvgRenderer renderer(acss::getPathSVG(acss::AppIcons, QStringLiteral("about.svg")));
    QPainter painter(&logo);
    renderer.render(&painter);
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
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addLayout(buttons);
    dialog.exec();
}
