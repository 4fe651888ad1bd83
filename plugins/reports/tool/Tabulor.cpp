/*
 * Builds the tool's panel and routes its buttons to the editor and statistics windows, which share
 * one data source. createTool has to run before the slots are of use: it lays out the widgets,
 * fills the template list and makes the data source, and only then connects the signals. Panel,
 * tool and windows are held in QPointers that turn null when Qt deletes the object, so the slots
 * test m_panel before they reach through m_ui, whose raw widget pointers do not notice. While the
 * program runs the combo box itself holds the template paths; the settings are read once and
 * written on the closing signal.
 */
#include "Tabulor.h"

#include "GuiTabulorUi.h"
#include "QtAdvancedStylesheet.h"
#include "TaFileDialog.h"
#include "TaReportKernelData.h"
#include "TaReportTemplatesEditor.h"
#include "TaStatisticsEngine.h"
#include "TaTabulorResources.h"
#include "TaTemplateModel.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "ZuSignalCenter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>

// The identifier createTool compares with, so it stays untranslated; the visible caption is a
// separate tr() text.
const QString Tabulor::kToolName = QStringLiteral("Statistics tools");
const QString Tabulor::kSettingsGroup = QStringLiteral("Tabulor");
const QString Tabulor::kTemplatePathsKey = QStringLiteral("ReportTemplatePaths");
const QString Tabulor::kCurrentTemplateKey = QStringLiteral("CurrentReportTemplate");

namespace {

const QSize kIconSize(32, 24);

QIcon reportIcon(const char* name)
{
    return acss::createIcon(acss::ReportIcons, QLatin1String(name), kIconSize);
}

// Button and icon share one size, so the icon fills the button and a layout cannot resize it.
void setButtonIcon(QToolButton* button, const char* name)
{
    button->setIcon(reportIcon(name));
    button->setIconSize(kIconSize);
    button->setFixedSize(kIconSize);
}

} // namespace

// The translator is given its path before the resources are registered, but its update() is called
// only in createTool, when they are in place.
Tabulor::Tabulor() : m_translation(QStringLiteral(":/tabulor/"))
{
    initTabulorResources();
}

// The windows first: they use the data source to the end.
Tabulor::~Tabulor()
{
    // If the main window went first, both pointers are already null and these deletes do nothing.
    delete m_editor.data();
    delete m_statisticsWindow.data();
    m_kernelData.reset();
}

QStringList Tabulor::toolNames()
{
    return {kToolName};
}

int Tabulor::loadOrder()
{
    return kLoadOrder;
}

bool Tabulor::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack*)
{
    if (toolName != kToolName)
        return false;
    m_mainWindow = mainWindow;
    // tr() looks a text up at the moment of the call, so the translator is updated before the
    // first text is made.
    m_translation.update();

    m_tool = new TaToolBase(mainWindow, reportIcon("Icons/tabulor"), tr("Statistics tools"), QStringLiteral("tabulor"),
                            false);
    m_tool->setResetVisible(false);

    m_panel = new QWidget;
    m_ui = std::make_unique<GuiTabulorUi>();
    m_ui->setupUi(m_panel);
    // Browse and export act once per click; the editor and statistics buttons are read through
    // isChecked() as on/off switches for their windows.
    m_ui->theBrowseButton->setCheckable(false);
    m_ui->theExportButton->setCheckable(false);
    refreshIcons();
    m_tool->setGuiWidget(m_panel);
    m_tool->setEnabled(true, false);

    restoreTemplateList();
    // The list was filled with its signals blocked and before the connection below exists, so the
    // tooltip is set by a direct call.
    slotCurrentTemplateSelected(m_ui->theTemplatePath->currentIndex());

    // The editor and the statistics window take this pointer when they are made, so it has to
    // exist before a button can be clicked.
    m_kernelData = std::make_unique<TaReportKernelData>();
    TaStatisticsEngine::getInstance()->setKernelData(m_kernelData.get());

    connect(m_ui->theBrowseButton, &QToolButton::clicked, this, &Tabulor::slotBrowseClicked);
    connect(m_ui->theEditorButton, &QToolButton::clicked, this, &Tabulor::slotEditorClicked);
    connect(m_ui->theExportButton, &QToolButton::clicked, this, &Tabulor::slotExportClicked);
    connect(m_ui->theStatisticsButton, &QToolButton::clicked, this, &Tabulor::slotStatisticsClicked);
    connect(m_tool, &TaToolBase::toolActivated, this, &Tabulor::slotToolActivated);
    connect(m_ui->theTemplatePath, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Tabulor::slotCurrentTemplateSelected);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose, this,
            &Tabulor::slotSaveReportTemplates);
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this,
            &Tabulor::refreshIcons);
    return true;
}

// Files that no longer exist are dropped from the list. The saved selection is looked up by exact
// path; if its file was dropped, findData() gives -1 and qMax turns that into 0, the first entry.
// Without a saved selection the combo box keeps the one it made itself while being filled.
void Tabulor::restoreTemplateList()
{
    ZuAppSettings::beginGroup(kSettingsGroup);
    const QStringList paths = ZuAppSettings::value(kTemplatePathsKey, QStringList()).toStringList();
    const QString current = ZuAppSettings::value(kCurrentTemplateKey, QString()).toString();
    ZuAppSettings::endGroup();

    QComboBox* list = m_ui->theTemplatePath;
    const QSignalBlocker blocker(list);
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (file.exists())
            list->addItem(file.fileName(), file.absoluteFilePath());
    }
    if (list->count() > 0 && !current.isEmpty())
        list->setCurrentIndex(qMax(0, list->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

// With no entry selected the item data is an invalid QVariant, which becomes an empty string.
QString Tabulor::currentTemplatePath() const
{
    return m_ui->theTemplatePath->currentData().toString();
}

// Runs once from createTool, after setupUi has made the buttons, and again at each theme change.
// Tool and panel are tested separately because either may have been deleted.
void Tabulor::refreshIcons()
{
    if (m_tool)
        m_tool->getToolButton()->setIcon(reportIcon("Icons/tabulor"));
    if (!m_panel)
        return;
    setButtonIcon(m_ui->theBrowseButton, "Icons/browse");
    setButtonIcon(m_ui->theEditorButton, "Icons/editor");
    setButtonIcon(m_ui->theExportButton, "Icons/export-pdf");
    setButtonIcon(m_ui->theStatisticsButton, "Icons/statwin");
}

// Makes the editor on first use, or again if the earlier one was deleted, and connects it just
// once per instance. Callers get a window that may still be hidden.
TaReportTemplatesEditor* Tabulor::ensureEditor()
{
    if (!m_editor) {
        m_editor = new TaReportTemplatesEditor(m_kernelData.get(), m_mainWindow);
        connect(m_editor, &TaTemplatesEditorWindow::editorClosed, this, &Tabulor::slotEditorClosed);
    }
    return m_editor;
}

void Tabulor::slotBrowseClicked()
{
    if (!m_panel)
        return;
    // Asking for the folder makes the editor if there is none yet, even when the list then
    // supplies the start folder.
    QString startFolder = ensureEditor()->templatesFolder();
    const QString current = currentTemplatePath();
    if (m_ui->theTemplatePath->count() > 0) {
        startFolder = current;
        const QFileInfo file(current);
        if (file.exists())
            startFolder = file.absolutePath();
    }
    // The dialog returns a list; value(0) takes its first file, or an empty string after a cancel.
    const QString chosen = TaFileDialog::getOpenFileNames(nullptr, tr("Select Template File"), startFolder,
                                                          tr("Report Template File (*.rtp)"))
                               .value(0);
    // The dialog's own event loop may have closed the panel.
    if (chosen.isEmpty() || !m_panel)
        return;
    QComboBox* list = m_ui->theTemplatePath;
    const QFileInfo file(chosen);
    const QString path = file.absoluteFilePath();
    if (path == current)
        return;
    // A listed template moves to the front instead of appearing twice: choosing C in A, B, C, D, E
    // gives C, A, B, D, E. A new F gives F, A, B, C, D, E, and the last entry, E, is then cut off.
    const int listed = list->findData(path, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0)
        list->removeItem(listed);
    list->insertItem(0, file.fileName(), path);
    list->setToolTip(path);
    list->setCurrentIndex(0);
    // A choice lengthens the list by at most one, so removing one entry is enough to keep a list
    // of five at five.
    if (list->count() > kMaxTemplates)
        list->removeItem(list->count() - 1);
}

// Ignores the index and reads the current entry, so createTool can call it too; an empty list
// gives an empty tooltip.
void Tabulor::slotCurrentTemplateSelected(int)
{
    if (m_panel)
        m_ui->theTemplatePath->setToolTip(currentTemplatePath());
}

void Tabulor::slotEditorClicked()
{
    if (!m_panel)
        return;
    QToolButton* button = m_ui->theEditorButton;
    // Qt toggles a checkable button before it emits clicked(), so this is already the new state:
    // checked means open, unchecked means close.
    if (button->isChecked()) {
        TaReportTemplatesEditor* editor = ensureEditor();
        editor->newTemplate();
        editor->show();
        editor->raise();
        editor->activateWindow();
    } else if (m_editor) {
        m_editor->close();
        // Still visible after close() means the editor refused to close, so the button goes back
        // to checked to match it. The pointer is tested again because closing may delete the
        // window.
        if (m_editor && m_editor->isVisible()) {
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }
}

// Keeps the button in step when the editor is closed by other means than the button. setChecked()
// emits no clicked(), so slotEditorClicked is not entered again.
void Tabulor::slotEditorClosed()
{
    if (m_panel)
        m_ui->theEditorButton->setChecked(false);
}

void Tabulor::slotExportClicked()
{
    if (!m_panel)
        return;
    if (m_ui->theTemplatePath->currentText().isEmpty()) {
        ZuAppStatus status;
        status.setPreferredDestination(ZuAppStatus::DestDialog);
        status.setAndLogStatus(ZuAppStatus::Warning, 0, tr("No report template selected."),
                               QStringLiteral("Tabulor::slotExportClicked"));
        return;
    }
    TaReportTemplatesEditor* editor = ensureEditor();
    // Loading replaces the editor's template: a modified one is offered for saving first, and a
    // save the operator cancels keeps it and exports nothing.
    if (!editor->maybeSave())
        return;
    // The editor prints the template it holds, so the selected file is loaded first; if loading
    // reports failure, nothing is exported.
    if (editor->loadTemplate(currentTemplatePath()))
        editor->slotPrintReport();
}

// The same switch scheme as in slotEditorClicked, with the window made the first time the button
// is switched on.
void Tabulor::slotStatisticsClicked()
{
    if (!m_panel)
        return;
    if (m_ui->theStatisticsButton->isChecked()) {
        if (!m_statisticsWindow) {
            m_statisticsWindow = new TaStatisticsWindow(m_kernelData.get(), m_mainWindow);
            connect(m_statisticsWindow, &TaStatisticsWindow::windowClosed, this, &Tabulor::slotStatisticsClosed);
        }
        m_statisticsWindow->show();
        m_statisticsWindow->raise();
        m_statisticsWindow->activateWindow();
    } else if (m_statisticsWindow) {
        m_statisticsWindow->close();
    }
}

void Tabulor::slotStatisticsClosed()
{
    if (m_panel)
        m_ui->theStatisticsButton->setChecked(false);
}

// Activating the tool opens nothing; deactivating it closes both windows.
void Tabulor::slotToolActivated(bool anActivated)
{
    if (anActivated)
        return;
    if (m_editor && m_editor->isVisible()) {
        // The editor may not refuse this close, because its tool is going away. The option is
        // turned back on afterwards for ordinary closes, provided the editor still exists.
        m_editor->setCloseCancelEnabled(false);
        m_editor->close();
        if (m_editor)
            m_editor->setCloseCancelEnabled(true);
    }
    if (m_statisticsWindow && m_statisticsWindow->isVisible())
        m_statisticsWindow->close();
}

// Writes the paths from top to bottom, so the next start restores their order. If the panel is
// already gone, the stored list stays as it was.
void Tabulor::slotSaveReportTemplates()
{
    if (!m_panel)
        return;
    QStringList paths;
    const QComboBox* list = m_ui->theTemplatePath;
    for (int i = 0; i < list->count(); ++i)
        paths << list->itemData(i).toString();
    ZuAppSettings::beginGroup(kSettingsGroup);
    ZuAppSettings::setValue(kTemplatePathsKey, paths);
    ZuAppSettings::setValue(kCurrentTemplateKey, currentTemplatePath());
    ZuAppSettings::endGroup();
}
