/*
 * Puts the statistic block whose tool button was clicked into the main frame, and its options pane
 * below the buttons. A click goes through showBlock(), which makes and loads the configuration on
 * first use, to showNodeWidget(), which swaps the old block for the new one. Changes come back
 * through slotWidgetConfigChanged() and are written to the settings as JSON. The table kBlocks is
 * indexed by the Block enumeration, so both must keep the same order. Configurations have to
 * outlive the widgets and panes that draw with them.
 */
#include "TaStatisticsWindow.h"

#include "QtAdvancedStylesheet.h"
#include "TaBaseDisplayWidget.h"
#include "TaBaseOptionsWidget.h"
#include "TaReportKernelData.h"
#include "TaStatisticsChartWidgets.h"
#include "TaStatisticsStatsTableNodeCfg.h"
#include "TaStatisticsStatsTableWidget.h"
#include "TaStatisticsToolIconButton.h"
#include "TaTemplatesEditorWindowUi.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

const QString kStatisticsGeometryGroup = QStringLiteral("StatisticsWindow");
const QString kStatisticsGeometryKey = QStringLiteral("geometry");
const QString kBlocksGroup = QStringLiteral("Statistics");
const QSize kToolIconSize(TaStatisticsToolIconButton::kIconSize, TaStatisticsToolIconButton::kIconSize);

struct BlockEntry
{
    // A function rather than a text, so nothing is translated during static initialisation; the
    // name is fetched when the buttons are built.
    const QString& (*displayName)();
    const char* iconName;
    const char* settingsKey;
    void (TaStatisticsWindow::*slot)();
};

// The four blocks in the order of their buttons.
const BlockEntry kBlocks[TaStatisticsWindow::BlockCount] = {
    {&TaStatisticsStatsTableWidget::staticDisplayName, "Icons/ToolIconTable.svg", "StatsTableNodeCfg",
     &TaStatisticsWindow::slotToolsTableClicked},
    {&TaStatisticsCounterPieWidget::staticDisplayName, "Icons/ToolIconPie.svg", "CounterPieNodeCfg",
     &TaStatisticsWindow::slotToolsCounterPieClicked},
    {&TaStatisticsMinMedMaxBoxWidget::staticDisplayName, "Icons/ToolIconMinMax.svg", "MinMedMaxBoxNodeCfg",
     &TaStatisticsWindow::slotToolsMinMedMaxBoxClicked},
    {&TaStatisticsTrendWidget::staticDisplayName, "Icons/ToolIconTrend.svg", "TrendNodeCfg",
     &TaStatisticsWindow::slotToolsTrendClicked},
};

// The buttons' icons, drawn once in the process and dropped with the application object, before
// the pixmaps' backing would go.
class ToolIcons : public QObject
{
public:
    static const QIcon& of(int block)
    {
        // The QPointer becomes null when the application object deletes its child, so a later call
        // makes a new set instead of using a dangling pointer.
        static QPointer<ToolIcons> instance;
        if (!instance)
            instance = new ToolIcons;
        return instance->m_icons[block];
    }

private:
    ToolIcons()
        : QObject(QCoreApplication::instance())
    {
        for (int block = 0; block < TaStatisticsWindow::BlockCount; ++block)
            m_icons[block] =
                acss::createIcon(acss::ReportIcons, QString::fromLatin1(kBlocks[block].iconName), kToolIconSize);
    }

    QIcon m_icons[TaStatisticsWindow::BlockCount];
};

} // namespace

// m_frame is constructed from m_form, so m_form must stay declared before it in the class.
TaStatisticsWindow::TaStatisticsWindow(TaReportKernelData* kernelData, QWidget* parent)
    : QMainWindow(parent)
    , m_form(new TaTemplatesEditorWindowUi)
    , m_frame(this, m_form, parent)
    , m_dataSource(kernelData)
    , m_title(tr("Measurement statistics"))
{
    m_frame.setTitle(m_title);
    if (isFrameless())
        m_form->bottomBar->setMinimumSize(0, 5);
    else
        m_form->bottomBar->hide();

    // The side layout stacks in call order, so the buttons have to be added before the edit frame
    // to stand above it.
    buildToolButtons();

    m_editFrame = new QFrame(m_form->sideFrame);
    m_editFrame->setObjectName(QStringLiteral("editWidgetFrame"));
    auto* editLayout = new QVBoxLayout(m_editFrame);
    editLayout->setContentsMargins(0, 0, 0, 0);
    m_form->verticalLayout->addWidget(m_editFrame);

    ZuAppSettings::beginGroupAbsolute(kStatisticsGeometryGroup);
    const QByteArray geometry = ZuAppSettings::value(kStatisticsGeometryKey, QByteArray()).toByteArray();
    ZuAppSettings::endGroup();
    // The default is a null array, so with no stored geometry the window keeps its initial size.
    if (!geometry.isNull())
        restoreGeometry(geometry);
    // Follows the restoring, so that the restored width is the one that becomes fixed; from here
    // on only the height can change.
    setFixedWidth(width());
}

TaStatisticsWindow::~TaStatisticsWindow()
{
    // The pane and the block draw with the configurations: they go first, while everything they
    // reach still exists, and no change of theirs reaches a half-destroyed window. The block's
    // destroyed() stays connected: a chart block goes with its page and must be forgotten then.
    if (m_currentDisplayWidget)
        disconnect(m_currentDisplayWidget->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged,
                   this, &TaStatisticsWindow::slotWidgetConfigChanged);
    clearLayout(m_editFrame->layout());
    clearLayout(m_form->mainFrame->layout());
    deleteCurrentDisplayWidget();
    // A window destroyed while shown hears no hide event of its own.
    if (m_dataSourceActive && m_dataSource)
        m_dataSource->setActive(false);
    // Last in this body, since the lines above reach the frames and their layouts through it. The
    // configurations are members and go after the body, thus after the pane and block that use
    // them.
    delete m_form;
}

QString TaStatisticsWindow::settingsKey(Block block)
{
    return QString::fromLatin1(kBlocks[block].settingsKey);
}

// The configuration pointers differ in type, so a switch selects them instead of an array. A block
// not yet clicked gives null, as does BlockCount.
TaBaseEditorNodeCfg* TaStatisticsWindow::blockConfig(Block block) const
{
    switch (block) {
    case StatsTableBlock:
        return m_statsTableCfg.get();
    case CounterPieBlock:
        return m_counterPieCfg.get();
    case MinMedMaxBoxBlock:
        return m_minMedMaxBoxCfg.get();
    case TrendBlock:
        return m_trendCfg.get();
    case BlockCount:
        break;
    }
    return nullptr;
}

void TaStatisticsWindow::buildToolButtons()
{
    auto* toolsFrame = new QFrame(m_form->sideFrame);
    toolsFrame->setObjectName(QStringLiteral("toolsFrame"));
    m_form->verticalLayout->addWidget(toolsFrame);
    auto* toolsLayout = new QVBoxLayout(toolsFrame);
    toolsLayout->setAlignment(Qt::AlignTop);
    toolsLayout->setSpacing(8);
    toolsLayout->setContentsMargins(6, 6, 6, 6);
    for (int block = 0; block < BlockCount; ++block) {
        auto* button = new TaStatisticsToolIconButton(kBlocks[block].displayName(), ToolIcons::of(block));
        toolsLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, kBlocks[block].slot);
        m_buttons[block] = button;
    }
    // Stands between the buttons and the edit frame, which is added afterwards, and takes up spare
    // height.
    m_form->verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Widget is named by the caller, while Cfg is deduced from the pointer passed in. The settings are
// read only when that pointer is still empty; later clicks reuse the same object with the changes
// made to it meanwhile.
template <typename Widget, typename Cfg>
void TaStatisticsWindow::showBlock(Block block, std::unique_ptr<Cfg>& cfg)
{
    if (!cfg) {
        cfg = std::make_unique<Cfg>(nullptr);
        loadBlockConfig(settingsKey(block), cfg.get());
    }
    // The new widget is made while the previous block still exists; showNodeWidget() then removes
    // the previous one.
    showNodeWidget(new Widget(m_form->mainFrame, cfg.get()), cfg.get());
}

void TaStatisticsWindow::slotToolsTableClicked()
{
    showBlock<TaStatisticsStatsTableWidget>(StatsTableBlock, m_statsTableCfg);
}

void TaStatisticsWindow::slotToolsCounterPieClicked()
{
    showBlock<TaStatisticsCounterPieWidget>(CounterPieBlock, m_counterPieCfg);
}

void TaStatisticsWindow::slotToolsMinMedMaxBoxClicked()
{
    showBlock<TaStatisticsMinMedMaxBoxWidget>(MinMedMaxBoxBlock, m_minMedMaxBoxCfg);
}

void TaStatisticsWindow::slotToolsTrendClicked()
{
    showBlock<TaStatisticsTrendWidget>(TrendBlock, m_trendCfg);
}

void TaStatisticsWindow::loadBlockConfig(const QString& key, TaBaseEditorNodeCfg* cfg)
{
    ZuAppSettings::beginGroup(kBlocksGroup);
    const QVariant stored = ZuAppSettings::value(key);
    // Closed before the value is examined, so that the early return below cannot leave the group
    // open.
    ZuAppSettings::endGroup();
    // Nothing is stored yet, so the configuration keeps its defaults.
    if (!stored.isValid())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toByteArray(), &error);
    if (error.error == QJsonParseError::NoError && document.isObject())
        cfg->loadFromJson(document.object());
}

void TaStatisticsWindow::showNodeWidget(TaBaseDisplayWidget* widget, TaBaseEditorNodeCfg* cfg)
{
    // sender() is set only while a signal is being handled. A slot called directly changes the
    // block but leaves the checked button as it was.
    if (auto* button = qobject_cast<TaStatisticsToolIconButton*>(sender())) {
        if (m_currentButton)
            m_currentButton->setChecked(false);
        // Clicking the current button again makes Qt uncheck it, as it is checkable; this call
        // checks it once more, so the shown block's button stays marked.
        button->setChecked(true);
        m_currentButton = button;
    }

    // A chart block is its own page: clearing the frame deletes it and its destroyed() forgets it.
    clearLayout(m_form->mainFrame->layout());
    m_currentCfg = cfg;
    deleteCurrentDisplayWidget();
    m_currentDisplayWidget = widget;
    // The comparison keeps a late destroyed() of an earlier block from clearing the pointer to its
    // successor. The captured widget is only compared, never dereferenced.
    connect(widget->widgetSignals(), &QObject::destroyed, this, [this, widget]() {
        if (m_currentDisplayWidget == widget)
            m_currentDisplayWidget = nullptr;
    });
    if (QWidget* page = widget->widget(0))
        m_form->mainFrame->layout()->addWidget(page);

    clearLayout(m_editFrame->layout());
    if (TaBaseOptionsWidget* pane = widget->createOptionsWidget(nullptr, false))
        m_editFrame->layout()->addWidget(pane);
    // Connected after the pane has been built, so a change signalled during its construction is
    // not written to the settings.
    connect(widget->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetConfigChanged, this,
            &TaStatisticsWindow::slotWidgetConfigChanged);
}

void TaStatisticsWindow::deleteCurrentDisplayWidget()
{
    // Deleting it clears the pointer through its signals object; taken first all the same.
    TaBaseDisplayWidget* widget = m_currentDisplayWidget;
    m_currentDisplayWidget = nullptr;
    // When no block is shown this deletes a null pointer, which does nothing.
    delete widget;
}

void TaStatisticsWindow::slotWidgetConfigChanged(const TaBaseEditorNodeCfg* aCfg)
{
    for (int block = 0; block < BlockCount; ++block) {
        // Blocks are recognised by the address of their configuration. The null test is needed
        // because blockConfig() is null for blocks not yet clicked, and a null aCfg would match
        // the first of them.
        if (aCfg && aCfg == blockConfig(Block(block))) {
            QJsonObject json;
            aCfg->saveToJson(json);
            ZuAppSettings::beginGroup(kBlocksGroup);
            ZuAppSettings::setValue(settingsKey(Block(block)), QJsonDocument(json).toJson());
            ZuAppSettings::endGroup();
            return;
        }
    }
}

void TaStatisticsWindow::clearLayout(QLayout* layout)
{
    // takeAt() returns null once the layout is empty, which ends the loop. Taking the item out
    // first means the layout no longer holds it when its widget is deleted. A spacer has no
    // widget, and deleting null is harmless.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void TaStatisticsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    ZuAppSettings::beginGroupAbsolute(kStatisticsGeometryGroup);
    // Qt hides the window only after this handler returns, so the geometry saved is that of the
    // window as it was shown. The hide event that follows deactivates the data source.
    ZuAppSettings::setValue(kStatisticsGeometryKey, saveGeometry());
    ZuAppSettings::endGroup();
    emit windowClosed();
}

void TaStatisticsWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The flag pairs each activation with one deactivation, even if several show events arrive in
    // a row. It is set only when the source still exists.
    if (!m_dataSourceActive && m_dataSource) {
        m_dataSource->setActive(true);
        m_dataSourceActive = true;
    }
    m_frame.keepTopOnScreen();
    // Until a block is chosen nothing is selected: the window's activation would otherwise give
    // the first button the keyboard focus, and its focus frame reads as "Statistics Table" chosen
    // over an empty page. Tab still reaches the buttons.
    if (!m_currentDisplayWidget && !focusWidget())
        m_form->mainFrame->setFocus(Qt::OtherFocusReason);
}

void TaStatisticsWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (m_dataSourceActive && m_dataSource)
        m_dataSource->setActive(false);
    // Cleared even when the source is already gone, so the flag does not claim an activation while
    // the window is hidden.
    m_dataSourceActive = false;
}

// As in the move and release handlers, QMainWindow handles the event first and m_frame is told
// afterwards.
void TaStatisticsWindow::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
    m_frame.mousePressed(event);
}

void TaStatisticsWindow::mouseMoveEvent(QMouseEvent* event)
{
    QMainWindow::mouseMoveEvent(event);
    m_frame.mouseMoved(event);
}

void TaStatisticsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMainWindow::mouseReleaseEvent(event);
    m_frame.mouseReleased();
}

// With the width fixed in the constructor, later resizing moves the window's edges only
// vertically.
void TaStatisticsWindow::resizeEvent(QResizeEvent*)
{
    m_frame.keepBottomOnScreen();
}
