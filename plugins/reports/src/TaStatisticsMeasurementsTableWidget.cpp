/*
 * Fills a table with one row per measured value and lets the user pick the sort order in its
 * options pane. A choice in the pane's combo box travels as a column key and a direction to the
 * table, which keeps both, stores them in the configuration and refreshes. fillCells() then writes
 * the headers of the shown columns, sorts a copy of the data and writes the cells. Column keys,
 * titles and the Column enum are matched by position, so they must stay in the same order.
 */
#include "TaStatisticsMeasurementsTableWidget.h"

#include "TaReportKernelData.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsMeasurementsTableNodeCfg.h"
#include "TaTemplateContext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <algorithm>

namespace {

// Only marked for translation here; columnTitles() translates them when it is first called.
const char* const kMeasurementTitles[] = {QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableWidget", "Object Name"),
                               QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableWidget", "Object Type"),
                               QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableWidget", "Value Name"),
                               QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableWidget", "Value")};

enum Column { ObjectName, ObjectType, ValueName, Value };

// The Value column shows the row's prepared text, while orderRows() sorts that column through the
// engine instead of comparing this text.
QString cellText(const TaMeasuredValue& row, int column)
{
    switch (column) {
    case ObjectName:
        return row.objectName;
    case ObjectType:
        return row.typeName;
    case ValueName:
        return row.valueName;
    default:
        return row.text;
    }
}

TaStatisticsOptionsWidget::Layout measurementsPaneLayout()
{
    TaStatisticsOptionsWidget::Layout layout;
    layout.className = "TaStatisticsMeasurementsTableOptionsWidget";
    layout.title = TaStatisticsMeasurementsTableWidget::staticDisplayName();
    layout.columnKeys = TaStatisticsMeasurementsTableNodeCfg::columnKeys();
    layout.columnTitles = TaStatisticsMeasurementsTableWidget::columnTitles();
    // Four keys at two per row make two rows of check boxes, each box spanning 6 / 2 = 3 grid
    // columns.
    layout.columnsPerRow = 2;
    return layout;
}

} // namespace

const QChar TaStatisticsMeasurementsTableWidget::kAscendingArrow(0x02C4);
const QChar TaStatisticsMeasurementsTableWidget::kDescendingArrow(0x02C5);

TaStatisticsMeasurementsTableOptionsWidget::TaStatisticsMeasurementsTableOptionsWidget(QWidget* parent,
                                                                                       bool showPlacementOptions)
    : TaStatisticsOptionsWidget(parent, showPlacementOptions, measurementsPaneLayout())
{
    // Read once and kept, since adding the header makes the grid grow and a second nextRow() would
    // put the combo box one row lower.
    const int row = nextRow();
    addHeader(QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableOptionsWidget", "Order by:"), row, 0, 2);
    m_orderCombo = new QComboBox(this);
    // Carries no item data, which is how slotOrderBySelected() tells it from the column entries.
    m_orderCombo->addItem(translated(QT_TRANSLATE_NOOP("TaStatisticsMeasurementsTableOptionsWidget", "default")));
    for (const QString& key : TaStatisticsMeasurementsTableNodeCfg::columnKeys()) {
        // The item data is the pair of key and direction, so selecting and restoring an order
        // never depend on the item's text.
        m_orderCombo->addItem(key + QLatin1Char(' ') + TaStatisticsMeasurementsTableWidget::kAscendingArrow,
                              QVariantList{key, true});
        m_orderCombo->addItem(key + QLatin1Char(' ') + TaStatisticsMeasurementsTableWidget::kDescendingArrow,
                              QVariantList{key, false});
    }
    grid()->addWidget(m_orderCombo, row, 2, 1, 4);
    // Connected after the items are in, because the first addItem() moves the current index from
    // -1 to 0 and would already call the slot.
    connect(m_orderCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TaStatisticsMeasurementsTableOptionsWidget::slotOrderBySelected);
}

void TaStatisticsMeasurementsTableOptionsWidget::setConfig(const TaBaseEditorNodeCfg* cfg)
{
    TaStatisticsOptionsWidget::setConfig(cfg);
    // The base class has filled the shared rows by now; a configuration of another type just
    // leaves the order box as it is.
    const auto* tableCfg = dynamic_cast<const TaStatisticsMeasurementsTableNodeCfg*>(cfg);
    if (!tableCfg)
        return;
    int index = 0;
    if (!tableCfg->orderColumn().isEmpty()) {
        const QVariantList wanted{tableCfg->orderColumn(), tableCfg->orderAscending()};
        // findData() gives -1 for a column that is not offered, and qMax() turns that into 0, the
        // "default" entry.
        index = qMax(0, m_orderCombo->findData(wanted));
    }
    // Without the blocker, showing a stored order would emit signalOrderByChanged and make the
    // table store and refresh again.
    const QSignalBlocker blocker(m_orderCombo);
    m_orderCombo->setCurrentIndex(index);
}

void TaStatisticsMeasurementsTableOptionsWidget::slotOrderBySelected()
{
    // The "default" entry yields an empty list here and so reports an empty column, which
    // orderRows() takes as no sorting.
    const QVariantList order = m_orderCombo->currentData().toList();
    if (order.size() == 2)
        emit signalOrderByChanged(order.at(0).toString(), order.at(1).toBool());
    else
        emit signalOrderByChanged(QString(), true);
}

// The order is copied from the configuration; the table then works on its own copy and
// storeOwnConfig() writes it back.
TaStatisticsMeasurementsTableWidget::TaStatisticsMeasurementsTableWidget(QWidget*,
                                                                         TaStatisticsMeasurementsTableNodeCfg* cfg)
    : TaStatisticsBaseTableWidget(cfg)
    , m_cfg(cfg)
    , m_orderColumn(cfg->orderColumn())
    , m_orderAscending(cfg->orderAscending())
{
    // Called here and not in the base constructor, from which virtual calls would not reach this
    // class's overrides such as fillCells().
    initialize();
}

TaStatisticsMeasurementsTableWidget::~TaStatisticsMeasurementsTableWidget() = default;

const QString& TaStatisticsMeasurementsTableWidget::staticDisplayName()
{
    static const QString name = QCoreApplication::translate("TaStatisticsMeasurementsTableWidget", "Measurements Table");
    return name;
}

const QStringList& TaStatisticsMeasurementsTableWidget::columnTitles()
{
    static const QStringList titles = [] {
        QStringList list;
        for (const char* title : kMeasurementTitles)
            list << QCoreApplication::translate("TaStatisticsMeasurementsTableWidget", title);
        return list;
    }();
    return titles;
}

const QString& TaStatisticsMeasurementsTableWidget::displayName() const
{
    return staticDisplayName();
}

void TaStatisticsMeasurementsTableWidget::orderRows(TaMeasuredValues& rows, const QString& column, bool ascending)
{
    const QStringList& keys = TaStatisticsMeasurementsTableNodeCfg::columnKeys();
    const int index = keys.indexOf(column);
    if (index == Value) {
        TaStatisticsEngine::orderByValue(rows, ascending);
        return;
    }
    auto byKey = [index](const TaMeasuredValue& a, const TaMeasuredValue& b) {
        switch (index) {
        case ObjectName:
            // Sorts by type and then by index, not by the name's text, so within one type object 2
            // comes before object 10.
            return a.typeName < b.typeName || (a.typeName == b.typeName && a.objectIndex < b.objectIndex);
        case ObjectType:
            return a.typeName < b.typeName;
        default:
            return a.valueName < b.valueName;
        }
    };
    // An empty or unknown column has index -1, which byKey would treat as "Value Name" through its
    // default branch, so it has to leave here.
    if (index < 0)
        return;
    // Descending swaps the arguments instead of negating the result or reversing the rows: the
    // comparison stays strict, as std::stable_sort requires, and equal rows keep their order.
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(), byKey);
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&byKey](const TaMeasuredValue& a, const TaMeasuredValue& b) { return byKey(b, a); });
}

void TaStatisticsMeasurementsTableWidget::fillCells()
{
    const QStringList& keys = TaStatisticsMeasurementsTableNodeCfg::columnKeys();
    // Maps a visible column to its key index. With only "Object Name" and "Value" shown it holds
    // {0, 3}, so table column 1 takes its text from key 3.
    QVector<int> shown;
    for (int i = 0; i < keys.size(); ++i) {
        if (!shownColumns().contains(keys.at(i)))
            continue;
        QString title = columnTitles().at(i);
        // The arrow needs the sort column to be shown; a hidden one still orders the rows, only
        // without a mark.
        if (keys.at(i) == m_orderColumn)
            title += QLatin1Char(' ') + (m_orderAscending ? kAscendingArrow : kDescendingArrow);
        setHeaderCell(0, shown.size(), title);
        shown.append(i);
    }
    // Comes after the header loop, so a table without data still has its titles.
    if (shown.isEmpty() || !context() || !context()->kernelData())
        return;
    // A local copy, so sorting does not disturb the order of the kernel's own data.
    TaMeasuredValues rows = context()->kernelData()->measuredValues();
    orderRows(rows, m_orderColumn, m_orderAscending);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < shown.size(); ++c)
            setBodyCell(r, c, cellText(rows.at(r), shown.at(c)));
    }
}

TaStatisticsOptionsWidget* TaStatisticsMeasurementsTableWidget::makeOptionsWidget(QWidget* parent,
                                                                                  bool showPlacementOptions)
{
    auto* pane = new TaStatisticsMeasurementsTableOptionsWidget(parent, showPlacementOptions);
    connect(pane, &TaStatisticsMeasurementsTableOptionsWidget::signalOrderByChanged, this,
            &TaStatisticsMeasurementsTableWidget::slotOrderBySelected);
    return pane;
}

bool TaStatisticsMeasurementsTableWidget::storeOwnConfig()
{
    return m_cfg->setOrder(m_orderColumn, m_orderAscending);
}

void TaStatisticsMeasurementsTableWidget::slotOrderBySelected(QString aColumnName, bool aAscending)
{
    // Both members must be set before the calls below: storeOwnConfig() writes them to the
    // configuration and fillCells() sorts by them.
    m_orderColumn = aColumnName;
    m_orderAscending = aAscending;
    storeConfig();
    refreshContents();
}
