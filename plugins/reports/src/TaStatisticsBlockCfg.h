#pragma once

#include "TaStatisticsThemedNodeCfg.h"

#include <QSet>
#include <QString>
#include <QStringList>

// What the statistic blocks' configurations share after the theme: where the block goes on the
// page ("alignment", "widthPercent": the share of the page's content width, 1 to 100), and, for the
// blocks that group or choose columns, "groupBy" (0 by measurement, 1 by object) and "columns"
// (the shown column keys joined with ";"). All are written as JSON numbers except "columns", and
// read as numbers or decimal text (TaBlockInteger).
//
// Loading takes the block's keys only when every one of them is present and every integer among
// them can be read; otherwise it keeps them all and answers false. Values read from a file are
// bounded: the width to 1 to 100, a grouping other than 0 to 1 (by object).
class TaStatisticsBlockCfg : public TaStatisticsThemedNodeCfg
{
public:
    enum GroupBy : int { GroupByMeasurement = 0, GroupByObject = 1 };

    // Which of the optional keys a block stores.
    enum Key { NoKeys = 0, KeyGroupBy = 1, KeyColumns = 2 };

    static constexpr int kDefaultWidthPercent = 75;
    static constexpr int kMinWidthPercent = 1;
    static constexpr int kMaxWidthPercent = 100;

    ~TaStatisticsBlockCfg() override;

    bool saveToJson(QJsonObject& json) const override;
    bool loadFromJson(const QJsonObject& json) override;

    int alignment() const { return m_alignment; }
    int widthPercent() const { return m_widthPercent; }
    GroupBy groupBy() const { return m_groupBy; }
    const QSet<QString>& columns() const { return m_columns; }
    bool hasKey(Key key) const { return (m_keys & key) != 0; }

    // Each answers whether the value changed; the width is bounded to 1 to 100.
    bool setAlignment(int alignment);
    bool setWidthPercent(int percent);
    bool setGroupBy(int groupBy);
    bool setColumns(const QSet<QString>& columns);

    // The stored form of a column set, and back (empty parts kept: "" is one empty key).
    static QString columnsText(const QSet<QString>& columns);
    static QSet<QString> columnsFromText(const QString& text);

protected:
    TaStatisticsBlockCfg(TaTemplateContext* context, int keys, int defaultAlignment,
                         const QStringList& defaultColumns = QStringList());

    // Reads each of the block's keys that is present, leaving the others; false, with nothing
    // changed, when an integer among them cannot be read.
    bool readPresentKeys(const QJsonObject& json);

private:
    QStringList blockKeys() const;

    int m_keys;
    int m_alignment;
    int m_widthPercent = kDefaultWidthPercent;
    GroupBy m_groupBy = GroupByObject;
    QSet<QString> m_columns;
};
