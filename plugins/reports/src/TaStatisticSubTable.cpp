/*
 * Shows the cells of one table page in a plain QTableView, with headers, scroll bars, focus,
 * selection and editing turned off so that only the cells are visible. The owner writes into the
 * model and then sets row height, margin, spans and column widths through the methods here. The
 * page and its view end together, whichever of them is destroyed first.
 */
#include "TaStatisticSubTable.h"

#include "TaBaseTableItemDelegate.h"
#include "TaChartThemes.h"
#include "TaTemplateContext.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kGridLineSlot = 8;
const QString kStyleSheet = QStringLiteral(
    "QTableView { border: none; background: transparent; gridline-color: %1; font: 12px \"Segoe UI\"; }");
} // namespace

TaStatisticSubTable::TaStatisticSubTable(TaTemplateContext* context, taCharts::TaChartThemes* themes)
    : m_layout(new QVBoxLayout(this))
    , m_view(new QTableView)
    , m_delegate(new TaBaseTableItemDelegate(themes))
    , m_context(context)
    , m_themes(themes)
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The signal comes from inside the view's destructor, so the page is deleted later and not at
    // once.
    connect(m_view, &QObject::destroyed, this, &QObject::deleteLater);
    m_view->setModel(&m_model);
    m_delegate->setParent(m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // In this mode the header works out the widths itself; setColumnWidth takes effect only after
    // fixColumns has switched to Fixed.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    if (m_context)
        setFixedWidth(m_context->contentWidth());
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layout->addWidget(m_view);
    updateStyle();
}

// The view is a child of this page and goes first; the model it shows is a member.
TaStatisticSubTable::~TaStatisticSubTable()
{
    // Cut first, or deleting the view would call deleteLater on a page that is already being
    // destroyed.
    disconnect(m_view, &QObject::destroyed, this, &QObject::deleteLater);
    delete m_view;
}

void TaStatisticSubTable::clear()
{
    m_model.clear();
    // Spans are kept by the view, not the model, so clearing the cells alone would leave them for
    // the next fill.
    m_view->clearSpans();
}

void TaStatisticSubTable::setRowHeight(int height)
{
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(height);
    m_view->verticalHeader()->hide();
}

void TaStatisticSubTable::setCellMargin(int pixels)
{
    m_delegate->setCellMargin(pixels);
}

void TaStatisticSubTable::setContentAlignment(int alignment)
{
    m_layout->setAlignment(m_view, Qt::Alignment(alignment));
    m_layout->update();
}

void TaStatisticSubTable::fixColumns()
{
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TaStatisticSubTable::setColumnWidth(int column, int width)
{
    m_view->horizontalHeader()->resizeSection(column, width);
}

void TaStatisticSubTable::fitColumnsToContents()
{
    m_view->resizeColumnsToContents();
}

void TaStatisticSubTable::setSpan(int row, int column, int rowSpan, int columnSpan)
{
    // A cell that covers only itself is skipped, because Qt prints a warning for a 1 by 1 span.
    // Earlier spans therefore go away only through clear().
    if (rowSpan > 1 || columnSpan >= 2)
        m_view->setSpan(row, column, rowSpan, columnSpan);
}

void TaStatisticSubTable::updateStyle()
{
    m_view->setStyleSheet(kStyleSheet.arg(m_themes->currentColors()[kGridLineSlot].name()));
    // Applies the style sheet now, so its font already counts before the view is first shown.
    m_view->ensurePolished();
}
