#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QPair>

// One cell of a table page as the view shows it.
struct TaStatisticsModelCell
{
    QString text;
    QFont font;
    QColor foreground;
    QColor background;
    int alignment = 0;
};

// The cells of one table page: text, font, colours and alignment by role. Read only.
class TaStatisticsBaseTableWidgetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TaStatisticsBaseTableWidgetModel() = default;

    // Stores the cell and grows the counts to include it. Callers bracket a refill with
    // beginResetModel and endResetModel.
    void setCell(int row, int column, const QString& text, const QFont& font, const QColor& foreground,
                 const QColor& background, int alignment);
    // No cells, no rows, no columns.
    void clear();
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int m_rowCount = 0;
    int m_columnCount = 0;
    QMap<QPair<int, int>, TaStatisticsModelCell> m_cells;
};
