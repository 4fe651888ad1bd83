#pragma once

#include "TaBaseDisplayWidget.h"
#include "TaChartThemes.h"

#include <QFont>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QVector>

class TaStatisticSubTable;
class TaStatisticsBlockCfg;
class TaStatisticsEngine;
class TaStatisticsOptionsWidget;
class TaTemplateContext;

// One text cell of a paged table.
struct TaStatisticsTableCell
{
    QString text;
    QColor color;
    int span = 1;
};

// A table of text cells (a header row, then body rows) shown as pages: in a template the body
// rows are split over as many pages as the page's free content height needs and the columns are
// fitted to the table's share of the content width; without a template (the statistics window)
// the whole table is one page with columns sized to their contents.
//
// Not a widget: the widgets are the pages, made by widget(index); the caller owns each page, and a
// page leaves the page list when it is destroyed. Derived tables fill the cells and add their own
// options; they call initialize() at the end of their constructor.
class TaStatisticsBaseTableWidget : public QObject, public TaBaseDisplayWidget
{
    Q_OBJECT

public:
    using CellMap = QMap<QPair<int, int>, TaStatisticsTableCell>;

    static constexpr int kRowHeight = 32;
    static constexpr int kPageSpacing = 10;
    static constexpr int kFontPixelSize = 12;
    static constexpr int kMinFontPixelSize = 6;
    static constexpr int kCellMargin = 12;
    static constexpr int kMinCellMargin = 6;
    static constexpr int kHeaderFontWeight = 57;
    static constexpr int kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    ~TaStatisticsBaseTableWidget() override;

    int widgetCount() const override { return m_pageCount; }
    // A new page filled as page index; null beyond the pages.
    QWidget* widget(int index) override;
    // The table's pane, connected to this table and showing its configuration.
    TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    // Fills one of this table's pages as page index.
    bool refillPart(QWidget* part, int index) override;

    TaStatisticSubTable* createSubTable();
    void setHeaderCell(int row, int column, const QString& text, int span = 1);
    void setBodyCell(int row, int column, const QString& text, int span = 1);
    void clearCells();
    void beginResetPages();
    void endResetPages();
    void updatePageStyles();

    const CellMap& headerCells() const { return m_headerCells; }
    const CellMap& bodyCells() const { return m_bodyCells; }
    int columnCount() const { return m_columnCount; }
    int headerRowCount() const { return m_headerRowCount; }
    int bodyRowCount() const { return m_bodyRowCount; }
    const QVector<TaStatisticSubTable*>& pages() const { return m_pages; }
    int rowsPerPage() const { return m_rowsPerPage; }
    int tableWidth() const { return m_tableWidth; }
    int cellMargin() const { return m_cellMargin; }
    const QFont& bodyFont() const { return m_bodyFont; }
    const QFont& headerFont() const { return m_headerFont; }
    const QVector<int>& columnWidths() const { return m_columnWidths; }
    int alignment() const { return m_alignment; }
    const QSet<QString>& shownColumns() const { return m_columns; }

    // Body rows per page for a content height: at least one, however small the height.
    static int rowsPerPageFor(int contentHeight, int headerRowCount);

public slots:
    void slotUpdateTableContents();
    void slotWidthChanged(int aWidth);
    void slotAlignmentChanged(Qt::Alignment aAlignment);
    void slotThemeChanged(taCharts::TaChartThemes::ThemeType aTheme);
    void slotColumnsChanged(QSet<QString> aColumns);
    void slotContentHeightChanged();

protected:
    explicit TaStatisticsBaseTableWidget(TaStatisticsBlockCfg* cfg);

    // Builds the cells, pages the table and follows the theme and the statistics engine.
    void initialize();
    // Cells of the current data; called between a reset of the cells and of the pages.
    virtual void fillCells() = 0;
    // The table's pane, before the common connections.
    virtual TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) = 0;
    // Writes the table's own fields into the configuration; true when one changed.
    virtual bool storeOwnConfig() { return false; }
    // Writes the widget's state into the configuration and announces a change.
    void storeConfig();
    // Rebuilds the cells and refills or renumbers the pages.
    void refreshContents();

    TaStatisticsEngine* engine() const { return m_engine; }
    TaTemplateContext* context() const { return m_context; }

private:
    void paginate();
    void fitColumns();
    void fillPage(TaStatisticSubTable* page, int index);
    int computeTableWidth() const;

    TaStatisticsEngine* m_engine;
    TaTemplateContext* m_context;
    taCharts::TaChartThemes* m_themes;
    TaStatisticsBlockCfg* m_cfg;
    int m_columnCount = 0;
    CellMap m_headerCells;
    int m_headerRowCount = 0;
    CellMap m_bodyCells;
    int m_bodyRowCount = 0;
    QVector<TaStatisticSubTable*> m_pages;

    int m_alignment;
    float m_widthFraction;
    QSet<QString> m_columns;
    taCharts::TaChartThemes::ThemeType m_theme;
    int m_pageCount = 1;
    int m_rowsPerPage = -1;
    int m_tableWidth = -1;
    int m_contentHeight = -1;
    QFont m_bodyFont;
    QFont m_headerFont;
    int m_cellMargin = kCellMargin;
    QVector<int> m_columnWidths;
};
