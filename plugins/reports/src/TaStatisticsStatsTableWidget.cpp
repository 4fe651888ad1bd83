/*
 * Turns groups of measured values into table rows and supplies the options pane that steers them.
 * fillCells() writes the header, then one row per group, taking the groups from the engine and the
 * cell texts from statisticTexts(). Header, texts and pane share one order of statistics, so index
 * i must mean the same statistic among the keys, titles and values.
 */
#include "TaStatisticsStatsTableWidget.h"

#include "TaStatisticsEngine.h"
#include "TaStatisticsStatsTableNodeCfg.h"
#include "TaStatisticsUnitConverter.h"

#include <QCoreApplication>

namespace {

// Entry i is the title of key i in TaStatisticsStatsTableNodeCfg::columnKeys(). The macro only
// marks the texts for extraction; columnTitles() does the translating.
const char* const kStatsTitles[] = {QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "Min"),
                               QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "Max"),
                               QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "Average"),
                               QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "Sigma"),
                               QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "3 Sigma"),
                               QT_TRANSLATE_NOOP("TaStatisticsStatsTableWidget", "6 Sigma")};

TaStatisticsOptionsWidget::Layout statsPaneLayout()
{
    TaStatisticsOptionsWidget::Layout layout;
    layout.className = "TaStatisticsStatsTableOptionsWidget";
    layout.title = TaStatisticsStatsTableWidget::staticDisplayName();
    // Kept equal to the default alignment that the configuration passes to its base.
    layout.centreAlignment = Qt::AlignHCenter;
    layout.groupBy = true;
    layout.columnKeys = TaStatisticsStatsTableNodeCfg::columnKeys();
    layout.columnTitles = TaStatisticsStatsTableWidget::columnTitles();
    layout.columnsPerRow = 3;
    return layout;
}

} // namespace

TaStatisticsStatsTableOptionsWidget::TaStatisticsStatsTableOptionsWidget(QWidget* parent, bool showPlacementOptions)
    : TaStatisticsOptionsWidget(parent, showPlacementOptions, statsPaneLayout())
{
}

TaStatisticsStatsTableWidget::TaStatisticsStatsTableWidget(QWidget*, TaStatisticsStatsTableNodeCfg* cfg)
    : TaStatisticsBaseTableWidget(cfg)
    , m_cfg(cfg)
    , m_groupBy(cfg->groupBy())
{
    // Comes last: m_cfg and m_groupBy are set by now, and virtual calls reach this class's
    // overrides, which they would not do from the base constructor.
    initialize();
}

TaStatisticsStatsTableWidget::~TaStatisticsStatsTableWidget() = default;

const QString& TaStatisticsStatsTableWidget::staticDisplayName()
{
    // Translated at the first call and then kept, so the translator has to be installed before
    // that.
    static const QString name = QCoreApplication::translate("TaStatisticsStatsTableWidget", "Statistics Table");
    return name;
}

const QStringList& TaStatisticsStatsTableWidget::columnTitles()
{
    static const QStringList titles = [] {
        QStringList list;
        for (const char* title : kStatsTitles)
            list << QCoreApplication::translate("TaStatisticsStatsTableWidget", title);
        return list;
    }();
    return titles;
}

const QString& TaStatisticsStatsTableWidget::displayName() const
{
    return staticDisplayName();
}

QStringList TaStatisticsStatsTableWidget::statisticTexts(const TaMeasuredValues& rows, const QSet<QString>& columns)
{
    // The mean is computed first because sigma() takes it as an argument.
    const double mean = TaStatisticsEngine::mean(rows);
    const double sigma = TaStatisticsEngine::sigma(mean, rows);
    const QPair<QVariant, QVariant> minMax = TaStatisticsEngine::minMax(rows);
    // The first row's unit serves for the whole group; an empty group has no first row and uses 0.
    const int baseUnit = rows.isEmpty() ? 0 : int(rows.first().unit);
    // Min and max keep their rows' own value types, so counts read "7 pcs", not "7.000 pcs".
    const QVariant values[] = {minMax.first, minMax.second, mean, sigma, 3.0 * sigma, 6.0 * sigma};
    const QStringList& keys = TaStatisticsStatsTableNodeCfg::columnKeys();
    QStringList texts;
    // The loop runs over the keys, not over the set, because a QSet has no defined order. With
    // only "Max" and "3 Sigma" in columns, i = 1 and i = 4 pass, giving the texts of values[1] and
    // values[4]; a sigma of 0.5 makes the latter 1.5.
    for (int i = 0; i < keys.size(); ++i) {
        if (columns.contains(keys.at(i)))
            texts << TaStatisticsUnitConverter::valueText(values[i], baseUnit, TaStatisticsUnitConverter::UnitAuto);
    }
    return texts;
}

// The names fill the leading columns and must be as many as the name headers in fillCells().
// Grouped by object with "Min" and "Sigma" shown, columns 0 and 1 hold the names, 2 the minimum
// and 3 sigma.
void TaStatisticsStatsTableWidget::addGroupRow(int row, const QStringList& names, const TaMeasuredValues& rows)
{
    int column = 0;
    for (const QString& name : names)
        setBodyCell(row, column++, name);
    for (const QString& text : statisticTexts(rows, shownColumns()))
        setBodyCell(row, column++, text);
}

void TaStatisticsStatsTableWidget::fillCells()
{
    const bool byObject = m_groupBy == TaStatisticsBlockCfg::GroupByObject;
    int column = 0;
    if (byObject)
        setHeaderCell(0, column++, QCoreApplication::translate("TaStatisticsStatsTableWidget", "Object Type"));
    setHeaderCell(0, column++, QCoreApplication::translate("TaStatisticsStatsTableWidget", "Measurement Type"));
    const QStringList& keys = TaStatisticsStatsTableNodeCfg::columnKeys();
    for (int i = 0; i < keys.size(); ++i) {
        if (shownColumns().contains(keys.at(i)))
            setHeaderCell(0, column++, columnTitles().at(i));
    }

    // Body rows are counted apart from the header, so the first group is row 0 as well.
    int row = 0;
    if (!byObject) {
        const TaStatisticsEngine::Groups& groups = engine()->valuesByName();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            addGroupRow(row++, {it.key()}, it.value());
        return;
    }
    // The row number runs on across object types: two types with 2 and 3 value names fill rows 0
    // to 4.
    const TaStatisticsEngine::GroupsByType& types = engine()->valuesByTypeAndName();
    for (auto type = types.cbegin(); type != types.cend(); ++type) {
        for (auto group = type->cbegin(); group != type->cend(); ++group)
            addGroupRow(row++, {type.key(), group.key()}, group.value());
    }
}

TaStatisticsOptionsWidget* TaStatisticsStatsTableWidget::makeOptionsWidget(QWidget* parent, bool showPlacementOptions)
{
    auto* pane = new TaStatisticsStatsTableOptionsWidget(parent, showPlacementOptions);
    connect(pane, &TaStatisticsOptionsWidget::signalGroupByChanged, this,
            &TaStatisticsStatsTableWidget::slotGroupByChanged);
    return pane;
}

bool TaStatisticsStatsTableWidget::storeOwnConfig()
{
    return m_cfg->setGroupBy(m_groupBy);
}

void TaStatisticsStatsTableWidget::slotGroupByChanged(TaStatisticsBlockCfg::GroupBy aGroupBy)
{
    // Has to be set first: storeOwnConfig() writes this member to the configuration and
    // fillCells() reads it for the new rows.
    m_groupBy = aGroupBy;
    storeConfig();
    refreshContents();
}
