/*
 * Runs the part of a chart block that does not depend on the kind of chart: its size and
 * placement, its options and its redraws. A derived class hands its chart to setChart, which draws
 * it and from then on calls updateValues whenever the engine regroups or the theme changes.
 * Options travel the other way: a pane signal reaches a slot, which updates the member, and
 * storeConfig copies the members into the configuration and announces a real change. Without a
 * template context the widths are left unfixed.
 */
#include "TaStatisticsChartWidget.h"

#include "TaChart.h"
#include "TaChartView.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsOptionsWidget.h"
#include "TaTemplateContext.h"

#include <QVBoxLayout>
#include <cmath>

TaStatisticsChartWidget::TaStatisticsChartWidget(QWidget* parent, TaStatisticsBlockCfg* cfg)
    : m_alignment(cfg->alignment())
    , m_groupBy(cfg->groupBy())
    , m_widthFraction(float(cfg->widthPercent()) / 100.0f)
    , m_theme(cfg->theme())
    , m_cfg(cfg)
    , m_engine(TaStatisticsEngine::getInstance())
    , m_view(new taCharts::TaChartView(cfg->themes(), parent))
    , m_layout(new QVBoxLayout(this))
{
    m_signals = new TaBaseDisplayWidgetSignals;
    // The block is of no use without its view. Deletion is deferred because this runs in the
    // middle of the view's own destruction.
    connect(m_view, &QObject::destroyed, this, [this]() {
        m_view = nullptr;
        deleteLater();
    });
    if (m_cfg->context())
        m_view->setFixedWidthKeepRatio(chartWidth());
    m_layout->setAlignment(Qt::Alignment(m_alignment));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (m_cfg->context())
        setFixedWidth(m_cfg->context()->contentWidth());
}

TaStatisticsChartWidget::~TaStatisticsChartWidget()
{
    // setChart makes the view a child of this widget, and QWidget's destructor deletes children
    // after this class's members are gone. Still connected, the lambda would then write to m_view.
    if (m_view)
        disconnect(m_view, &QObject::destroyed, this, nullptr);
}

int TaStatisticsChartWidget::chartWidth() const
{
    // The fraction of a pixel is cut off: 75 % of a content width of 701 gives 525.
    return int(float(TaTemplateContext::contentWidthOf(m_cfg->context())) * m_widthFraction);
}

void TaStatisticsChartWidget::setChart(taCharts::TaChart* chart)
{
    m_view->setChart(chart);
    m_layout->addWidget(m_view);
    // A virtual call, so setChart belongs in the derived constructor or later; during this base's
    // constructor updateValues is still pure virtual.
    updateValues();
    connect(m_cfg->themes(), &taCharts::TaChartThemes::signalThemeChanged, this,
            &TaStatisticsChartWidget::updateValues);
    connect(m_engine, &TaStatisticsEngine::signalMeasurementsListUpdated, this, &TaStatisticsChartWidget::updateValues);
}

void TaStatisticsChartWidget::finishUpdate(taCharts::TaChart* chart)
{
    chart->endUpdate();
    chart->update();
    // Sent last, so that a listener measuring the block finds the refilled chart.
    emit m_signals->signalWidgetChanged();
}

QWidget* TaStatisticsChartWidget::widget(int index)
{
    return index == 0 ? this : nullptr;
}

TaBaseOptionsWidget* TaStatisticsChartWidget::createOptionsWidget(QWidget* parent, bool showPlacementOptions)
{
    TaStatisticsOptionsWidget* pane = makeOptionsWidget(parent, showPlacementOptions);
    connect(pane, &TaStatisticsOptionsWidget::signalWidthChanged, this, &TaStatisticsChartWidget::slotWidthChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalAlignmentChanged, this,
            &TaStatisticsChartWidget::slotAlignmentChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalThemeChanged, this, &TaStatisticsChartWidget::slotThemeChanged);
    connect(pane, &TaStatisticsOptionsWidget::signalGroupByChanged, this, &TaStatisticsChartWidget::slotGroupByChanged);
    // Done after the connections, so anything the pane emits while taking the configuration
    // reaches the slots.
    pane->setConfig(m_cfg);
    return pane;
}

QSize TaStatisticsChartWidget::sizeHint() const
{
    if (!m_cfg->context())
        return QWidget::sizeHint();
    const QRectF scene = m_view ? m_view->sceneRect() : QRectF();
    // Keeps the scene's proportions: a 400 by 200 scene at chart width 525 gives height 262. An
    // empty scene or a missing view has width 0 and takes the minimum, which also avoids dividing
    // by zero. The width returned is the full content width, leaving room to align the chart.
    const int height = scene.width() == 0.0 ? kMinimumHeight
                                            : qMax(kMinimumHeight, int(scene.height() * chartWidth() / scene.width()));
    return QSize(m_cfg->context()->contentWidth(), height);
}

QString TaStatisticsChartWidget::Group::name(const QString& unitSuffix) const
{
    const QString value = valueName + QLatin1Char('(') + unitSuffix + QLatin1Char(')');
    return typeName.isEmpty() ? value : typeName + QLatin1Char('/') + value;
}

QVector<TaStatisticsChartWidget::Group> TaStatisticsChartWidget::chartGroups(const TaStatisticsEngine* engine,
                                                                             int groupBy)
{
    QVector<Group> groups;
    auto add = [&groups](const QString& typeName, const QString& valueName, const TaMeasuredValues& rows) {
        // The emptiness test must come first, since first() needs a row. The first row's type
        // decides for the whole group.
        if (!rows.isEmpty() && rows.first().objectType != kCountMarkObjectType)
            groups.append(Group{typeName, valueName, rows});
    };
    if (groupBy == TaStatisticsBlockCfg::GroupByMeasurement) {
        const TaStatisticsEngine::Groups& byName = engine->valuesByName();
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            add(QString(), it.key(), it.value());
    } else if (groupBy == TaStatisticsBlockCfg::GroupByObject) {
        const TaStatisticsEngine::GroupsByType& byType = engine->valuesByTypeAndName();
        for (auto type = byType.cbegin(); type != byType.cend(); ++type) {
            for (auto it = type->cbegin(); it != type->cend(); ++it)
                add(type.key(), it.key(), it.value());
        }
    }
    return groups;
}

void TaStatisticsChartWidget::storeConfig()
{
    bool changed = m_cfg->setAlignment(m_alignment);
    // Uses |= and not ||, so each setter runs even after an earlier one reported a change.
    changed |= m_cfg->setGroupBy(m_groupBy);
    // Rounded, so a fraction such as 29 / 100, which a float cannot hold exactly, still gives back
    // its whole percent.
    changed |= m_cfg->setWidthPercent(int(std::lround(m_widthFraction * 100.0f)));
    changed |= m_cfg->setTheme(m_theme);
    if (!changed)
        return;
    emit m_signals->signalWidgetConfigChanged(m_cfg);
    if (m_cfg->context())
        m_cfg->context()->notifyTemplateModified();
}

void TaStatisticsChartWidget::slotWidthChanged(int aWidth)
{
    const float fraction = float(aWidth) / 100.0f;
    // Exact comparison works because the constructor and this slot derive the fraction by the same
    // division.
    if (fraction == m_widthFraction)
        return;
    m_widthFraction = fraction;
    if (m_cfg->context() && m_view)
        m_view->setFixedWidthKeepRatio(chartWidth());
    storeConfig();
    emit m_signals->signalWidgetChanged();
}

void TaStatisticsChartWidget::slotAlignmentChanged(Qt::Alignment aAlignment)
{
    m_alignment = int(aAlignment);
    m_layout->setAlignment(aAlignment);
    m_layout->update();
    storeConfig();
    emit m_signals->signalWidgetChanged();
}

void TaStatisticsChartWidget::slotThemeChanged(taCharts::TaChartThemes::ThemeType aTheme)
{
    // Does not refill the chart itself; updateValues is connected to the themes' own change signal
    // in setChart.
    m_theme = aTheme;
    storeConfig();
    emit m_signals->signalWidgetChanged();
}

void TaStatisticsChartWidget::slotGroupByChanged(TaStatisticsBlockCfg::GroupBy aGroupBy)
{
    m_groupBy = aGroupBy;
    storeConfig();
    // A new grouping changes which groups are drawn, so the chart is refilled and not just laid
    // out again.
    updateValues();
}
