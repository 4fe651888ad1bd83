#pragma once

#include "TaGuiMainWindowBase.h"
#include "TaReportTemplatesEditor.h"
#include "TaStatisticsWindow.h"
#include "TaToolBase.h"
#include "ZuPluginInterface.h"
#include "ZuPluginTranslator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class GuiTabulorUi;
class TaReportKernelData;

// The statistics and report tool as a tool plug-in: the tool "Statistics tools" with a small panel
// (GuiTabulorUi) that opens the report template editor and the statistics window, exports the
// selected template to a PDF file through the editor, and keeps the recently used templates, at most five, under "Tabulor" in
// the settings ("ReportTemplatePaths", "CurrentReportTemplate"; written when the program is about
// to close).
//
// Ownership: the plug-in owns the measurement data source and hands it to the statistics engine.
// The editor and the statistics window are made on first use with the main window as their Qt
// parent and then reused (hidden when closed); whichever goes first, the main window or the
// plug-in, deletes them, and the data source they use goes last. The tool entry and the panel belong to the main window.
//
// Made without a parent by the plug-in loader; one instance per process; GUI thread only.
class Tabulor : public QObject, public ZuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuPluginInterface)

public:
    static const QString kToolName;
    static constexpr int kLoadOrder = 75;
    static const QString kSettingsGroup;
    static const QString kTemplatePathsKey;
    static const QString kCurrentTemplateKey;
    // The recent-template list never grows beyond this when the plug-in changes it.
    static constexpr int kMaxTemplates = 5;

    Tabulor();
    ~Tabulor() override;

    QStringList toolNames() override;
    // Builds the tool for "Statistics tools" (compared exactly); false, and nothing made, for any
    // other name. The undo stack is not used.
    bool createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) override;
    int loadOrder() override;

    TaToolBase* tool() const { return m_tool; }
    // Null before createTool and once the main window has deleted the panel.
    QWidget* panel() const { return m_panel; }
    GuiTabulorUi* form() const { return m_panel ? m_ui.get() : nullptr; }
    TaReportTemplatesEditor* editor() const { return m_editor; }
    TaStatisticsWindow* statisticsWindow() const { return m_statisticsWindow; }
    TaReportKernelData* kernelData() const { return m_kernelData.get(); }
    const ZuPluginTranslator& translation() const { return m_translation; }

private slots:
    void slotBrowseClicked();
    void slotEditorClicked();
    void slotExportClicked();
    void slotStatisticsClicked();
    void slotEditorClosed();
    void slotStatisticsClosed();
    void slotToolActivated(bool anActivated);
    void slotSaveReportTemplates();
    void slotCurrentTemplateSelected(int aIdx);

private:
    TaReportTemplatesEditor* ensureEditor();
    void restoreTemplateList();
    QString currentTemplatePath() const;
    void refreshIcons();

    QPointer<TaReportTemplatesEditor> m_editor;
    QPointer<TaStatisticsWindow> m_statisticsWindow;
    std::unique_ptr<TaReportKernelData> m_kernelData;
    QPointer<TaGuiMainWindowBase> m_mainWindow;
    ZuPluginTranslator m_translation;
    std::unique_ptr<GuiTabulorUi> m_ui;
    QPointer<QWidget> m_panel;
    QPointer<TaToolBase> m_tool;
};
