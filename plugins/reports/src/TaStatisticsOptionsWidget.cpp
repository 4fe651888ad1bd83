/*
 * Builds the options pane shared by the statistics blocks and turns clicks into signals carrying
 * the new setting. The constructor stacks the rows in a six-column grid, and the layout decides
 * whether grouping and column rows appear. setConfig() goes the other way and shows a
 * configuration without emitting anything. The pane keeps the current alignment and column set
 * itself, since the buttons and boxes are refreshed from them. Derived panes append rows of their
 * own through nextRow() and addHeader().
 */
#include "TaStatisticsOptionsWidget.h"

#include "QtAdvancedStylesheet.h"
#include "TaSideGroupWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
const QSize kStatisticsOptionsWidgetButtonSize(32, 24);
const QSize kStatisticsOptionsWidgetIconSize(24, 24);
// In the order of m_alignments and m_alignButtons: left, centre, right. The three are matched by
// index.
const char* const kAlignIcons[TaStatisticsOptionsWidget::kAlignmentCount] = {
    "Icons/IconAlignLeft.svg", "Icons/IconAlignCenter.svg", "Icons/IconAlignRight.svg"};
// Six divides evenly into the two halves of the placement row and into one, two, three or six
// check boxes per row.
constexpr int kGridColumns = 6;
} // namespace

// The middle button stands for the flag given by the layout, so a pane can use its own centre
// alignment while left and right stay fixed.
TaStatisticsOptionsWidget::TaStatisticsOptionsWidget(QWidget* parent, bool showPlacementOptions, const Layout& layout)
    : TaBaseOptionsWidget(parent)
    , m_context(layout.className)
    , m_alignments{Qt::AlignLeft, layout.centreAlignment, Qt::AlignRight}
{
    setObjectName(QString::fromLatin1(layout.className));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_grid = new QGridLayout(this);

    auto* title = new QLabel(layout.title, this);
    title->setObjectName(QStringLiteral("sideHeader"));
    m_grid->addWidget(title, 0, 0, 1, kGridColumns);
    // Without this row the spin box and the alignment buttons are not created, which is why
    // setConfig() and showAlignment() test them for null.
    if (showPlacementOptions)
        addPlacementRow(1);

    addHeader(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Color theme:"), nextRow());
    m_darkButton = addChoiceRow(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Dark"),
                                QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Light"), &m_lightButton);
    // One connection covers both buttons: they exclude each other, so choosing Light also toggles
    // Dark off.
    connect(m_darkButton, &QRadioButton::toggled, this, &TaStatisticsOptionsWidget::slotThemeToggled);

    if (layout.groupBy) {
        addHeader(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Group by:"), nextRow());
        m_objectButton = addChoiceRow(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Object"),
                                      QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Measurement"),
                                      &m_measurementButton);
        connect(m_objectButton, &QRadioButton::toggled, this, &TaStatisticsOptionsWidget::slotGroupByToggled);
    }
    if (!layout.columnKeys.isEmpty())
        addColumnBoxes(layout);
}

TaStatisticsOptionsWidget::~TaStatisticsOptionsWidget() = default;

QString TaStatisticsOptionsWidget::translated(const char* text) const
{
    // The pane's texts are marked in this class's context; a pane's own context may still word
    // one of them differently.
    const QString own = QCoreApplication::translate(m_context.constData(), text);
    // translate() returns the source text when it finds nothing, so an unchanged text means the
    // pane's own context has no wording and the shared one is asked.
    return own != QLatin1String(text) ? own : QCoreApplication::translate("TaStatisticsOptionsWidget", text);
}

// The first row below everything added so far: with only the title in row 0 it is 1. The result
// grows with each widget placed there, so a row holding several widgets must keep the number.
int TaStatisticsOptionsWidget::nextRow() const
{
    return m_grid->rowCount();
}

void TaStatisticsOptionsWidget::addHeader(const char* text, int row, int column, int columnSpan)
{
    auto* label = new QLabel(translated(text), this);
    label->setObjectName(QStringLiteral("sideHeader"));
    m_grid->addWidget(label, row, column, 1, columnSpan);
}

void TaStatisticsOptionsWidget::addPlacementRow(int row)
{
    auto* widthGroup = new TaSideGroupWidget(this);
    widthGroup->addWidget(new QLabel(translated(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "W")), widthGroup));
    m_widthSpinBox = new QSpinBox(widthGroup);
    m_widthSpinBox->setSuffix(QStringLiteral("%"));
    m_widthSpinBox->setRange(TaStatisticsBlockCfg::kMinWidthPercent, TaStatisticsBlockCfg::kMaxWidthPercent);
    m_widthSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    widthGroup->addWidget(m_widthSpinBox);
    m_grid->addWidget(widthGroup, row, 0, 1, 3);
    // Connected after setRange(), which may move the value into the range and would then announce
    // a width nobody chose.
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TaStatisticsOptionsWidget::signalWidthChanged);

    auto* alignGroup = new TaSideGroupWidget(this);
    for (int i = 0; i < kAlignmentCount; ++i) {
        auto* button = new QPushButton(alignGroup);
        // Checkable but in no exclusive group, so a click on the active button unchecks it;
        // alignmentClicked() sets all three again through showAlignment().
        button->setCheckable(true);
        button->setIconSize(kStatisticsOptionsWidgetButtonSize);
        button->setFixedSize(kStatisticsOptionsWidgetButtonSize);
        button->setIcon(acss::createIcon(acss::ReportIcons, QLatin1String(kAlignIcons[i]), kStatisticsOptionsWidgetIconSize));
        alignGroup->addWidget(button);
        m_alignButtons[i] = button;
    }
    m_grid->addWidget(alignGroup, row, 3, 1, 3);
    connect(m_alignButtons[0], &QPushButton::clicked, this, &TaStatisticsOptionsWidget::slotAlignLeftClicked);
    connect(m_alignButtons[1], &QPushButton::clicked, this, &TaStatisticsOptionsWidget::slotAlignCenterClicked);
    connect(m_alignButtons[2], &QPushButton::clicked, this, &TaStatisticsOptionsWidget::slotAlignRightClicked);
    showAlignment();
}

// Returns the first button and hands the second back through the pointer. Radio buttons exclude
// each other within one parent, so each pair needs its own frame; otherwise choosing a theme would
// clear the grouping choice.
QRadioButton* TaStatisticsOptionsWidget::addChoiceRow(const char* first, const char* second,
                                                      QRadioButton** secondButton)
{
    auto* frame = new QFrame(this);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(8);
    row->setContentsMargins(0, 8, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    auto* firstButton = new QRadioButton(translated(first), frame);
    *secondButton = new QRadioButton(translated(second), frame);
    row->addWidget(firstButton);
    row->addWidget(*secondButton);
    m_grid->addWidget(frame, nextRow(), 0, 1, kGridColumns);
    return firstButton;
}

void TaStatisticsOptionsWidget::addColumnBoxes(const Layout& layout)
{
    addHeader(QT_TRANSLATE_NOOP("TaStatisticsOptionsWidget", "Select columns:"), nextRow());
    // columnsPerRow must be between 1 and 6: zero would divide by zero, and more than 6 gives a
    // span of 0.
    const int span = kGridColumns / layout.columnsPerRow;
    // Fixed before the loop, as each added box can enlarge the grid. With two per row, box 3 goes
    // to row + 1, column 3.
    int row = nextRow();
    for (int i = 0; i < layout.columnKeys.size(); ++i) {
        const QString key = layout.columnKeys.at(i);
        // A key without a matching title is shown by the key itself.
        auto* box = new QCheckBox(layout.columnTitles.value(i, key), this);
        m_grid->addWidget(box, row + i / layout.columnsPerRow, (i % layout.columnsPerRow) * span, 1, span);
        m_columnBoxes.insert(key, box);
        connect(box, &QCheckBox::stateChanged, this,
                [this, key](int state) { slotColumnStateChanged(key, state != Qt::Unchecked); });
    }
}

void TaStatisticsOptionsWidget::setConfig(const TaBaseEditorNodeCfg* cfg)
{
    const auto* blockCfg = dynamic_cast<const TaStatisticsBlockCfg*>(cfg);
    if (!blockCfg)
        return;
    // Holds back the pane's own signals until the method returns, while the inner blockers keep
    // the controls from calling the pane's slots.
    const QSignalBlocker paneBlocker(this);
    m_alignment = blockCfg->alignment();
    showAlignment();
    if (m_widthSpinBox) {
        const QSignalBlocker blocker(m_widthSpinBox);
        m_widthSpinBox->setValue(blockCfg->widthPercent());
    }
    {
        // Both buttons are blocked because checking one unchecks the other. Qt ignores
        // setChecked(false) on the checked button of such a pair, so it is the setChecked(true)
        // call that moves the choice.
        const QSignalBlocker darkBlocker(m_darkButton);
        const QSignalBlocker lightBlocker(m_lightButton);
        m_darkButton->setChecked(blockCfg->theme() == taCharts::TaChartThemes::Dark);
        m_lightButton->setChecked(blockCfg->theme() == taCharts::TaChartThemes::Light);
    }
    if (m_objectButton) {
        const QSignalBlocker objectBlocker(m_objectButton);
        const QSignalBlocker measurementBlocker(m_measurementButton);
        m_measurementButton->setChecked(blockCfg->groupBy() == TaStatisticsBlockCfg::GroupByMeasurement);
        m_objectButton->setChecked(blockCfg->groupBy() == TaStatisticsBlockCfg::GroupByObject);
    }
    // Taken over whole, so a configured column that has no check box here stays in the set and is
    // sent along with later changes.
    m_columns = blockCfg->columns();
    for (auto it = m_columnBoxes.cbegin(); it != m_columnBoxes.cend(); ++it) {
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(m_columns.contains(it.key()));
    }
}

void TaStatisticsOptionsWidget::showAlignment()
{
    // At most the matching button is checked; an alignment equal to none of the three flags leaves
    // all of them unchecked.
    for (int i = 0; i < kAlignmentCount; ++i) {
        if (m_alignButtons[i])
            m_alignButtons[i]->setChecked(m_alignments[i] == m_alignment);
    }
}

void TaStatisticsOptionsWidget::alignmentClicked(int index)
{
    // Set before showAlignment(), which draws the buttons from this member and not from their
    // checked state.
    m_alignment = m_alignments[index];
    showAlignment();
    emit signalAlignmentChanged(Qt::Alignment(m_alignment));
}

void TaStatisticsOptionsWidget::slotAlignLeftClicked()
{
    alignmentClicked(0);
}

void TaStatisticsOptionsWidget::slotAlignCenterClicked()
{
    alignmentClicked(1);
}

void TaStatisticsOptionsWidget::slotAlignRightClicked()
{
    alignmentClicked(2);
}

void TaStatisticsOptionsWidget::slotThemeToggled()
{
    // Asks the buttons, as the signal comes from Dark for either choice; when Dark goes off, Light
    // is already checked.
    if (m_darkButton->isChecked())
        emit signalThemeChanged(taCharts::TaChartThemes::Dark);
    else if (m_lightButton->isChecked())
        emit signalThemeChanged(taCharts::TaChartThemes::Light);
}

void TaStatisticsOptionsWidget::slotGroupByToggled()
{
    if (m_measurementButton->isChecked())
        emit signalGroupByChanged(TaStatisticsBlockCfg::GroupByMeasurement);
    else if (m_objectButton->isChecked())
        emit signalGroupByChanged(TaStatisticsBlockCfg::GroupByObject);
}

void TaStatisticsOptionsWidget::slotColumnStateChanged(QString aName, bool aState)
{
    // Stops when the set already agrees with the box, so signalColumnsChanged is sent only for a
    // real change.
    if (aState == m_columns.contains(aName))
        return;
    if (aState)
        m_columns.insert(aName);
    else
        m_columns.remove(aName);
    // Sends the complete set, not just the column that changed.
    emit signalColumnsChanged(m_columns);
}
