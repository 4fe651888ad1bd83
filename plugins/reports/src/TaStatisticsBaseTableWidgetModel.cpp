/*
 * Keeps a page's cells in a sparse map keyed by row and column and hands them to a view one role
 * at a time. A refill goes through clear and setCell, and the view reads the result back through
 * the counts and data.
 */
#include "TaStatisticsBaseTableWidgetModel.h"

void TaStatisticsBaseTableWidgetModel::setCell(int row, int column, const QString& text, const QFont& font,
                                                const QColor& foreground, const QColor& background, int alignment)
{
    m_cells.insert(qMakePair(row, column), TaStatisticsModelCell{text, font, foreground, background, alignment});
    // The counts only grow here: a single cell at row 2, column 3 makes 3 rows and 4 columns.
    m_rowCount = qMax(m_rowCount, row + 1);
    m_columnCount = qMax(m_columnCount, column + 1);
}

void TaStatisticsBaseTableWidgetModel::clear()
{
    m_cells.clear();
    m_rowCount = 0;
    m_columnCount = 0;
}

int TaStatisticsBaseTableWidgetModel::rowCount(const QModelIndex&) const
{
    return m_rowCount;
}

int TaStatisticsBaseTableWidgetModel::columnCount(const QModelIndex&) const
{
    return m_columnCount;
}

QVariant TaStatisticsBaseTableWidgetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const auto it = m_cells.constFind(qMakePair(index.row(), index.column()));
    // A position within the counts may never have been set; it answers an invalid variant for each
    // role.
    if (it == m_cells.cend())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return it->text;
    case Qt::FontRole:
        return it->font;
    case Qt::TextAlignmentRole:
        return it->alignment;
    case Qt::BackgroundRole:
        return it->background;
    case Qt::ForegroundRole:
        return it->foreground;
    default:
        return QVariant();
    }
}
