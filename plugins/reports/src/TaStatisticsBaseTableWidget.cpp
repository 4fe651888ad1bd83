/*
 * Splits one logical table of header and body cells into pages that fit a report's content area.
 * The cells are held once in two maps; pages are views that fillPage fills with copies of the
 * header and of their own share of body rows. initialize has to run before widget() is asked for
 * pages, because it fills the cells, counts the pages and fits the columns. Later changes of data,
 * options or content height arrive through the slots, which store the settings where needed and
 * end in paginate when the layout is affected.
 */
#include "TaStatisticsBaseTableWidget.h"

#include "TaStatisticSubTable.h"
#include "TaStatisticsBlockCfg.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsOptionsWidget.h"
#include "TaTemplateContext.h"

#include <QFontMetrics>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

const QString kFontFamily = QStringLiteral("Segoe UI");

// Text widths of one font, each distinct text measured once: a long table repeats most of its
// texts (type names, value names, units), and fitting measures them again at every font size.
class TextWidths
{
public:
    explicit TextWidths(const QFont& font) : m_metrics(font) {}

    int of(const QString& text)
    {
        auto it = m_widths.constFind(text);
        if (it == m_widths.cend())
            it = m_widths.insert(text, m_metrics.horizontalAdvance(text));
        return *it;
    }

private:
    QFontMetrics m_metrics;
    QHash<QString, int> m_widths;
};

QFont withPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// Copies the settings out of cfg, so the slots can change them here first and write them back with
// storeConfig. A width of 50 percent is held as 0.5.
TaStatisticsBaseTableWidget::TaStatisticsBaseTableWidget(TaStatisticsBlockCfg* cfg)
    : m_engine(TaStatisticsEngine::getInstance())
    , m_context(cfg->context())
    , m_themes(cfg->themes())
    , m_cfg(cfg)
    , m_alignment(cfg->alignment())
    , m_widthFraction(float(cfg->widthPercent()) / 100.0f)
    , m_columns(cfg->columns())
    , m_theme(cfg->theme())
{
    m_signals = new TaBaseDisplayWidgetSignals;
    m_bodyFont.setFamily(kFontFamily);
    m_bodyFont.setPixelSize(kFontPixelSize);
    m_headerFont = m_bodyFont;
    m_headerFont.setWeight(kHeaderFontWeight);
}

TaStatisticsBaseTableWidget::~TaStatisticsBaseTableWidget()
{
    // With deferred deletion no page leaves m_pages while this loop runs. When the pages do go,
    // the connection that edits the list has ended with this object.
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->deleteLater();
}

void TaStatisticsBaseTableWidget::initialize()
{
    if (m_context) {
        m_tableWidth = computeTableWidth();
        m_contentHeight = m_context->contentHeight();
    }
    beginResetPages();
    fillCells();
    endResetPages();
    if (m_contentHeight > 0) {
        m_rowsPerPage = rowsPerPageFor(m_contentHeight, m_headerRowCount);
        // Rounds up: 25 body rows at 10 per page give (25 - 1 + 10) / 10 = 3 pages. No rows give 9
        // / 10 = 0, which qMax raises to one page, so the header still shows.
        m_pageCount = qMax((m_bodyRowCount - 1 + m_rowsPerPage) / m_rowsPerPage, 1);
    }
    fitColumns();
    // Connected last, so no change signal can start a refill before the first fill is complete.
    connect(m_themes, &taCharts::TaChartThemes::signalThemeChanged, this,
            &TaStatisticsBaseTableWidget::slotUpdateTableContents);
    connect(m_engine, &TaStatisticsEngine::signalMeasurementsListUpdated, this,
            &TaStatisticsBaseTableWidget::slotUpdateTableContents);
}

int TaStatisticsBaseTableWidget::computeTableWidth() const
{
    // The fraction of a pixel is cut off: half of 701 is 350.
    return int(float(m_context->contentWidth()) * m_widthFraction);
}

int TaStatisticsBaseTableWidget::rowsPerPageFor(int contentHeight, int headerRowCount)
{
    // A height that leaves room for no body row still shows one per page, rather than none.
    return qMax(1, (contentHeight - kRowHeight * headerRowCount - kPageSpacing) / kRowHeight);
}

TaStatisticSubTable* TaStatisticsBaseTableWidget::createSubTable()
{
    auto* page = new TaStatisticSubTable(m_context, m_themes);
    m_pages.append(page);
    // Pages may be deleted by whoever placed them, and this keeps dead pointers out of m_pages.
    // The lambda only compares the pointer, as the page is already mostly destroyed by then.
    connect(page, &QObject::destroyed, this, [this, page]() { m_pages.removeAll(page); });
    return page;
}

// Setting the same place twice keeps the later cell. The span does not raise the column count: a
// cell at column 0 with span 3 counts as one column unless other cells fill columns 1 and 2.
void TaStatisticsBaseTableWidget::setHeaderCell(int row, int column, const QString& text, int span)
{
    m_headerCells.insert(qMakePair(row, column), TaStatisticsTableCell{text, QColor(), span});
    m_headerRowCount = qMax(m_headerRowCount, row + 1);
    m_columnCount = qMax(m_columnCount, column + 1);
}

// Rows count from 0 below the header and run through the whole table, not per page; fillPage turns
// them into rows of a page.
void TaStatisticsBaseTableWidget::setBodyCell(int row, int column, const QString& text, int span)
{
    m_bodyCells.insert(qMakePair(row, column), TaStatisticsTableCell{text, QColor(), span});
    m_bodyRowCount = qMax(m_bodyRowCount, row + 1);
    m_columnCount = qMax(m_columnCount, column + 1);
}

void TaStatisticsBaseTableWidget::clearCells()
{
    m_headerCells.clear();
    m_bodyCells.clear();
    // The counts must be reset by hand, since setHeaderCell and setBodyCell can only raise them.
    m_columnCount = 0;
    m_headerRowCount = 0;
    m_bodyRowCount = 0;
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->clear();
}

void TaStatisticsBaseTableWidget::beginResetPages()
{
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->model().beginReset();
}

void TaStatisticsBaseTableWidget::endResetPages()
{
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->model().endReset();
}

void TaStatisticsBaseTableWidget::updatePageStyles()
{
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->updateStyle();
}

QWidget* TaStatisticsBaseTableWidget::widget(int index)
{
    if (index < 0 || index >= m_pageCount)
        return nullptr;
    // Each call makes another page and never returns an earlier one. The page stays in m_pages
    // until it is destroyed, so later changes reach it too.
    TaStatisticSubTable* page = createSubTable();
    fillPage(page, index);
    return page;
}

// Shows page index in a part that widget() made earlier. A widget that is not in m_pages, or an
// index out of range, gives false and leaves the part untouched. The page is cleared first because
// fillPage does not do so itself: a short last page would otherwise keep rows of the page shown
// before.
bool TaStatisticsBaseTableWidget::refillPart(QWidget* part, int index)
{
    const auto page = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                   [part](const TaStatisticSubTable* own) { return own == part; });
    if (index < 0 || index >= m_pageCount || page == m_pages.cend())
        return false;
    (*page)->clear();
    fillPage(*page, index);
    return true;
}

TaBaseOptionsWidget* TaStatisticsBaseTableWidget::createOptionsWidget(QWidget* parent, bool showPlacementOptions)
{
    TaStatisticsOptionsWidget* pane = makeOptionsWidget(parent, showPlacementOptions);
    // Every pane made for this table would otherwise add one more delivery of the same signal.
    if (m_context)
        connect(m_context, &TaTemplateContext::signalContentHeightChanged, this,
                &TaStatisticsBaseTableWidget::slotContentHeightChanged, Qt::UniqueConnection);
    connect(pane, &TaStatisticsOptionsWidget::signalWidthChanged, this, &TaStatisticsBaseTableWidget::slotWidthChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalAlignmentChanged, this,
            &TaStatisticsBaseTableWidget::slotAlignmentChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalThemeChanged, this, &TaStatisticsBaseTableWidget::slotThemeChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalColumnsChanged, this,
            &TaStatisticsBaseTableWidget::slotColumnsChanged);
    // Runs after the connections, so change signals sent while the pane is filled reach the slots.
    // Equal widths and alignments return early there, and storeConfig reports nothing when no
    // setting differs.
    pane->setConfig(m_cfg);
    return pane;
}

// Finds the largest font and margin at which the table is narrower than m_tableWidth, then spreads
// the remaining pixels over the columns. The narrower margin is tried once at full font size, and
// after that the font shrinks pixel by pixel down to the minimum, where the loop ends whether the
// table fits or not.
void TaStatisticsBaseTableWidget::fitColumns()
{
    // Without a context there is no width to fit, and without columns the division below would
    // have a zero divisor.
    if (!m_context || m_columnCount == 0)
        return;
    // Starts from the full sizes and not from the last result, so a table that was shrunk can grow
    // again when it gets more room.
    int fontSize = kFontPixelSize;
    int margin = kCellMargin;
    QVector<int> widths;
    int total = 0;
    TextWidths headerWidths(withPixelSize(m_headerFont, fontSize));
    TextWidths bodyWidths(withPixelSize(m_bodyFont, fontSize));
    for (;;) {
        widths.fill(0, m_columnCount);
        for (auto it = m_headerCells.cbegin(); it != m_headerCells.cend(); ++it) {
            int& width = widths[it.key().second];
            width = qMax(width, headerWidths.of(it->text) + 2 * margin);
        }
        for (auto it = m_bodyCells.cbegin(); it != m_bodyCells.cend(); ++it) {
            int& width = widths[it.key().second];
            width = qMax(width, bodyWidths.of(it->text) + 2 + 2 * margin);
        }
        total = 0;
        for (int width : qAsConst(widths))
            total += width;
        // A total equal to the table width does not end the search yet.
        if (total < m_tableWidth || fontSize == kMinFontPixelSize)
            break;
        if (margin > kMinCellMargin) {
            margin = kMinCellMargin;
            continue;
        }
        --fontSize;
        // The stored widths hold for one font only. A change of margin keeps them, since margins
        // are added outside the cache.
        headerWidths = TextWidths(withPixelSize(m_headerFont, fontSize));
        bodyWidths = TextWidths(withPixelSize(m_bodyFont, fontSize));
    }
    m_bodyFont.setPixelSize(fontSize);
    m_headerFont.setPixelSize(fontSize);
    m_cellMargin = margin;
    // With a table width of 400 and three columns totalling 390, extra is 3 and one pixel is left
    // over, so the first column gets 4. If the smallest font still totals 410, extra is -3, every
    // column is narrowed by that, and leftOver is 0.
    const int extra = int(std::trunc(float(m_tableWidth - total) / float(m_columnCount)));
    // What the division leaves over goes one pixel each to the first columns, so that a table
    // narrower than its share fills it exactly.
    const int leftOver = total < m_tableWidth ? m_tableWidth - total - extra * m_columnCount : 0;
    m_columnWidths.resize(m_columnCount);
    for (int i = 0; i < m_columnCount; ++i)
        m_columnWidths[i] = widths[i] + extra + (i < leftOver ? 1 : 0);
}

void TaStatisticsBaseTableWidget::paginate()
{
    m_pageCount = 1;
    // Minus one means that all body rows go on a single page; fillPage tests for it.
    m_rowsPerPage = -1;
    if (m_contentHeight > 0) {
        m_rowsPerPage = rowsPerPageFor(m_contentHeight, m_headerRowCount);
        m_pageCount = qMax((m_bodyRowCount - 1 + m_rowsPerPage) / m_rowsPerPage, 1);
    }
    fitColumns();
    // With a different number of pages the existing ones are left alone and the signal tells that
    // the set has changed; new pages come from widget(). With the same number, each page is
    // refilled in place, entry i of the list as page i.
    if (m_pageCount != m_pages.size()) {
        emit m_signals->signalSubWidgetsChanged();
        return;
    }
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->clear();
        fillPage(m_pages[i], i);
    }
    emit m_signals->signalWidgetChanged();
}

void TaStatisticsBaseTableWidget::fillPage(TaStatisticSubTable* page, int index)
{
    TaStatisticsBaseTableWidgetModel& model = page->model();
    model.beginReset();
    // At 10 rows per page, index 2 covers body rows 20 up to but not including 30. Under one
    // header row, body row 20 then lands in row 1 of the page.
    const int firstRow = m_rowsPerPage < 0 ? 0 : index * m_rowsPerPage;
    const int endRow = m_rowsPerPage < 0 ? m_bodyRowCount : firstRow + m_rowsPerPage;
    page->setRowHeight(kRowHeight);
    page->setCellMargin(m_cellMargin);
    page->setContentAlignment(m_alignment);
    for (auto it = m_headerCells.cbegin(); it != m_headerCells.cend(); ++it) {
        model.setCell(it.key().first, it.key().second, it->text, m_headerFont, it->color, QColor(), kCellAlignment);
        page->setSpan(it.key().first, it.key().second, 1, it->span);
    }
    // The map is sorted by row and then column, so the walk starts at the page's first row and
    // stops at its end. A page of a long table costs only its own cells.
    for (auto it = m_bodyCells.lowerBound(qMakePair(firstRow, 0));
         it != m_bodyCells.cend() && it.key().first < endRow; ++it) {
        model.setCell(m_headerRowCount + it.key().first - firstRow, it.key().second, it->text, m_bodyFont, it->color,
                      QColor(), kCellAlignment);
    }
    model.endReset();
    // Widths are set after the reset has ended, because a reset makes the header build its
    // sections anew.
    page->fixColumns();
    for (int i = 0; i < m_columnWidths.size(); ++i)
        page->setColumnWidth(i, m_columnWidths[i]);
    // Without a page to fit, fixed columns would keep the widths of the first fill (or Qt's default
    // after a reset) and cut the texts of every later one.
    if (m_columnWidths.isEmpty())
        page->fitColumnsToContents();
}

void TaStatisticsBaseTableWidget::refreshContents()
{
    beginResetPages();
    clearCells();
    fillCells();
    // Ended before paginate, since fillPage starts a reset of its own on each page.
    endResetPages();
    paginate();
}

void TaStatisticsBaseTableWidget::storeConfig()
{
    // The |= operator runs every setter even after one has reported a change; a short-circuiting
    // || would leave later settings unstored.
    bool changed = m_cfg->setAlignment(m_alignment);
    // Rounded, so that a product just below a whole percent does not lose one.
    changed |= m_cfg->setWidthPercent(int(std::lround(m_widthFraction * 100.0f)));
    changed |= m_cfg->setColumns(m_columns);
    changed |= storeOwnConfig();
    changed |= m_cfg->setTheme(m_theme);
    if (!changed)
        return;
    emit m_signals->signalWidgetConfigChanged(m_cfg);
    if (m_context)
        m_context->notifyTemplateModified();
}

void TaStatisticsBaseTableWidget::slotUpdateTableContents()
{
    refreshContents();
}

void TaStatisticsBaseTableWidget::slotWidthChanged(int aWidth)
{
    m_widthFraction = float(aWidth) / 100.0f;
    if (!m_context)
        return;
    const int width = computeTableWidth();
    // Compares pixels and not percent: when the cut-off gives the same width, there is nothing to
    // lay out again.
    if (width == m_tableWidth)
        return;
    m_tableWidth = width;
    storeConfig();
    paginate();
}

void TaStatisticsBaseTableWidget::slotAlignmentChanged(Qt::Alignment aAlignment)
{
    if (int(aAlignment) == m_alignment)
        return;
    m_alignment = int(aAlignment);
    storeConfig();
    // Alignment moves the view within its page but changes neither widths nor rows, so the pages
    // are not filled again.
    for (TaStatisticSubTable* page : qAsConst(m_pages))
        page->setContentAlignment(m_alignment);
    emit m_signals->signalWidgetChanged();
}

void TaStatisticsBaseTableWidget::slotThemeChanged(taCharts::TaChartThemes::ThemeType aTheme)
{
    m_theme = aTheme;
    storeConfig();
    // Renews only the style sheets; the cells are filled again when m_themes emits
    // signalThemeChanged.
    updatePageStyles();
}

void TaStatisticsBaseTableWidget::slotColumnsChanged(QSet<QString> aColumns)
{
    m_columns = aColumns;
    storeConfig();
    // Another choice of columns calls for other cells, so fitting the present ones again would not
    // be enough.
    refreshContents();
}

void TaStatisticsBaseTableWidget::slotContentHeightChanged()
{
    if (!m_context)
        return;
    m_contentHeight = m_context->contentHeight();
    // The cells stay as they are and are only divided anew. A height of zero or less puts all rows
    // on one page.
    paginate();
}
