/*
 * Holds a statistic block's placement, grouping and shown columns, and moves them to and from JSON
 * around the theme part kept by the base class. The key flags given at construction decide which
 * optional keys are written, required and read. Loading checks that the keys are present, parses
 * the integers into copies and only then assigns them. The setters report whether the stored value
 * changed, so a caller can skip needless notifications.
 */
#include "TaStatisticsBlockCfg.h"

#include "TaBlockInteger.h"

#include <QJsonValue>
#include <algorithm>
#include <utility>

namespace {
const QString kStatisticsBlockCfgAlignmentKey = QStringLiteral("alignment");
const QString kGroupByKey = QStringLiteral("groupBy");
const QString kStatisticsBlockCfgWidthPercentKey = QStringLiteral("widthPercent");
const QString kColumnsKey = QStringLiteral("columns");
const QChar kColumnSeparator = QLatin1Char(';');
} // namespace

TaStatisticsBlockCfg::TaStatisticsBlockCfg(TaTemplateContext* context, int keys, int defaultAlignment,
                                           const QStringList& defaultColumns)
    : TaStatisticsThemedNodeCfg(context)
    , m_keys(keys)
    , m_alignment(defaultAlignment)
    , m_columns(defaultColumns.begin(), defaultColumns.end())
{
}

TaStatisticsBlockCfg::~TaStatisticsBlockCfg() = default;

// The keys loadFromJson insists on. It has to match what saveToJson writes, or a block could not
// load its own output.
QStringList TaStatisticsBlockCfg::blockKeys() const
{
    QStringList keys{kStatisticsBlockCfgAlignmentKey};
    if (hasKey(KeyGroupBy))
        keys << kGroupByKey;
    keys << kStatisticsBlockCfgWidthPercentKey;
    if (hasKey(KeyColumns))
        keys << kColumnsKey;
    return keys;
}

bool TaStatisticsBlockCfg::saveToJson(QJsonObject& json) const
{
    TaStatisticsThemedNodeCfg::saveToJson(json);
    json.insert(kStatisticsBlockCfgAlignmentKey, m_alignment);
    if (hasKey(KeyGroupBy))
        json.insert(kGroupByKey, int(m_groupBy));
    json.insert(kStatisticsBlockCfgWidthPercentKey, m_widthPercent);
    if (hasKey(KeyColumns))
        json.insert(kColumnsKey, columnsText(m_columns));
    return true;
}

bool TaStatisticsBlockCfg::loadFromJson(const QJsonObject& json)
{
    // The theme part is read before the block's keys are checked, and its result does not affect
    // the answer.
    TaStatisticsThemedNodeCfg::loadFromJson(json);
    const QStringList keys = blockKeys();
    if (!std::all_of(keys.begin(), keys.end(), [&json](const QString& key) { return json.contains(key); }))
        return false;
    return readPresentKeys(json);
}

bool TaStatisticsBlockCfg::readPresentKeys(const QJsonObject& json)
{
    // Each integer read into a copy first: one that cannot be read leaves them all.
    auto readIfPresent = [&json](const QString& key, int& number) {
        return !json.contains(key) || TaBlockInteger::read(json.value(key), number);
    };
    int alignment = m_alignment;
    int groupBy = m_groupBy;
    int widthPercent = m_widthPercent;
    if (!readIfPresent(kStatisticsBlockCfgAlignmentKey, alignment)
        || (hasKey(KeyGroupBy) && !readIfPresent(kGroupByKey, groupBy))
        || !readIfPresent(kStatisticsBlockCfgWidthPercentKey, widthPercent))
        return false;
    // Nothing is assigned until every integer has been read. Grouping and width go through their
    // setters to be bounded; the alignment is taken as it is.
    m_alignment = alignment;
    setGroupBy(groupBy);
    setWidthPercent(widthPercent);
    if (hasKey(KeyColumns) && json.contains(kColumnsKey))
        m_columns = columnsFromText(json.value(kColumnsKey).toString());
    return true;
}

bool TaStatisticsBlockCfg::setAlignment(int alignment)
{
    return std::exchange(m_alignment, alignment) != alignment;
}

bool TaStatisticsBlockCfg::setWidthPercent(int percent)
{
    // A width outside the spin box's range would lay the block out past the page or at nothing.
    const int bounded = qBound(kMinWidthPercent, percent, kMaxWidthPercent);
    // Compared after bounding: asking for 150 when the width is already 100 answers false.
    return std::exchange(m_widthPercent, bounded) != bounded;
}

bool TaStatisticsBlockCfg::setGroupBy(int groupBy)
{
    // Only 0 selects grouping by measurement; any other number, 7 for instance, becomes grouping
    // by object.
    const GroupBy bounded = groupBy == GroupByMeasurement ? GroupByMeasurement : GroupByObject;
    return std::exchange(m_groupBy, bounded) != bounded;
}

bool TaStatisticsBlockCfg::setColumns(const QSet<QString>& columns)
{
    if (columns == m_columns)
        return false;
    m_columns = columns;
    return true;
}

QString TaStatisticsBlockCfg::columnsText(const QSet<QString>& columns)
{
    QStringList keys(columns.begin(), columns.end());
    // A QSet has no fixed order, so sorting makes equal sets give the same text.
    keys.sort();
    return keys.join(kColumnSeparator);
}

QSet<QString> TaStatisticsBlockCfg::columnsFromText(const QString& text)
{
    const QStringList keys = text.split(kColumnSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return QSet<QString>(keys.begin(), keys.end());
}
