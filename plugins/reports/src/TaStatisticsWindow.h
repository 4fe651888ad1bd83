#pragma once

#include "TaEditorWindowFrame.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QFrame;
class QLayout;
class TaBaseDisplayWidget;
class TaBaseEditorNodeCfg;
class TaReportKernelData;
class TaStatisticsCounterPieNodeCfg;
class TaStatisticsMinMedMaxBoxNodeCfg;
class TaStatisticsStatsTableNodeCfg;
class TaStatisticsToolIconButton;
class TaStatisticsTrendNodeCfg;
struct TaTemplatesEditorWindowUi;

// The window "Measurement statistics": the statistics of the current image's measured values
// outside any report, one statistic block at a time (statistics table, counter pie, min/median/max
// box, trend), chosen with four tool buttons, with the block's options pane below them. A block's
// configuration is made the first time its button is clicked, restored from the settings group
// "Statistics" and kept while the window lives; every change made in its pane is stored at once.
// The block widgets are made anew at each click and the one shown before is deleted.
//
// The data source is active while the window is shown (one activation per showing). It is not
// owned, and the window must not outlive it; a source that goes first is only no longer called.
// Frameless, with its own title bar, exactly when the parent window is. GUI thread only.
class TaStatisticsWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Block { StatsTableBlock = 0, CounterPieBlock, MinMedMaxBoxBlock, TrendBlock, BlockCount };

    TaStatisticsWindow(TaReportKernelData* kernelData, QWidget* parent);
    ~TaStatisticsWindow() override;

    // The key of a block's configuration in the group "Statistics".
    static QString settingsKey(Block block);

    bool isFrameless() const { return m_frame.isFrameless(); }
    TaTemplatesEditorWindowUi* form() const { return m_form; }
    QFrame* editFrame() const { return m_editFrame; }
    TaStatisticsToolIconButton* toolButton(Block block) const { return m_buttons[block]; }
    // The button checked last through a click; null before the first.
    TaStatisticsToolIconButton* currentButton() const { return m_currentButton; }
    // The block shown; null before the first click and once its widget is gone.
    TaBaseDisplayWidget* currentDisplayWidget() const { return m_currentDisplayWidget; }
    TaBaseEditorNodeCfg* currentConfig() const { return m_currentCfg; }
    // A block's configuration; null until its button is first clicked.
    TaBaseEditorNodeCfg* blockConfig(Block block) const;

signals:
    // The window was closed (it is hidden, not deleted).
    void windowClosed();

public slots:
    void slotToolsTableClicked();
    void slotToolsCounterPieClicked();
    void slotToolsMinMedMaxBoxClicked();
    void slotToolsTrendClicked();
    // Stores the configuration under its block's key; other configurations store nothing.
    void slotWidgetConfigChanged(const TaBaseEditorNodeCfg* aCfg);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Puts a block into the window: its first page in the main frame, its pane in the edit frame;
    // the block shown before is deleted. A click of a tool button also checks that button.
    void showNodeWidget(TaBaseDisplayWidget* widget, TaBaseEditorNodeCfg* cfg);
    // Loads the configuration stored under key; a value that is no JSON object is ignored.
    void loadBlockConfig(const QString& key, TaBaseEditorNodeCfg* cfg);
    // Takes every item out of the layout and deletes it, its widget first.
    static void clearLayout(QLayout* layout);

private:
    template <typename Widget, typename Cfg>
    void showBlock(Block block, std::unique_ptr<Cfg>& cfg);
    void buildToolButtons();
    void deleteCurrentDisplayWidget();

    TaTemplatesEditorWindowUi* m_form;
    TaEditorWindowFrame m_frame;
    QPointer<TaReportKernelData> m_dataSource;
    bool m_dataSourceActive = false;
    QString m_title;
    QFrame* m_editFrame = nullptr;
    TaStatisticsToolIconButton* m_buttons[BlockCount] = {};
    TaStatisticsToolIconButton* m_currentButton = nullptr;
    TaBaseDisplayWidget* m_currentDisplayWidget = nullptr;
    TaBaseEditorNodeCfg* m_currentCfg = nullptr;
    std::unique_ptr<TaStatisticsStatsTableNodeCfg> m_statsTableCfg;
    std::unique_ptr<TaStatisticsCounterPieNodeCfg> m_counterPieCfg;
    std::unique_ptr<TaStatisticsMinMedMaxBoxNodeCfg> m_minMedMaxBoxCfg;
    std::unique_ptr<TaStatisticsTrendNodeCfg> m_trendCfg;
};
