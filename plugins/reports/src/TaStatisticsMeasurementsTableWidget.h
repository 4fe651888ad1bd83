#pragma once

#include "TaMeasuredValue.h"
#include "TaStatisticsBaseTableWidget.h"
#include "TaStatisticsOptionsWidget.h"

class QComboBox;
class TaStatisticsMeasurementsTableNodeCfg;

// The measurements table's pane: the shared rows, the four column check boxes (two per row) and
// "Order by:", which offers "default" and each column ascending ("˄") and descending ("˅").
class TaStatisticsMeasurementsTableOptionsWidget : public TaStatisticsOptionsWidget
{
    Q_OBJECT

public:
    TaStatisticsMeasurementsTableOptionsWidget(QWidget* parent, bool showPlacementOptions);

    void setConfig(const TaBaseEditorNodeCfg* cfg) override;
    QComboBox* orderCombo() const { return m_orderCombo; }

signals:
    void signalOrderByChanged(QString aColumn, bool aAscending);

public slots:
    void slotOrderBySelected();

private:
    QComboBox* m_orderCombo = nullptr;
};

// The measurements table block: one row per measured value of the current image, with the
// object's name and type, the value's name and its display text, in the data source's order or
// ordered by one column.
class TaStatisticsMeasurementsTableWidget : public TaStatisticsBaseTableWidget
{
    Q_OBJECT

public:
    static const QChar kAscendingArrow;
    static const QChar kDescendingArrow;

    TaStatisticsMeasurementsTableWidget(QWidget* parent, TaStatisticsMeasurementsTableNodeCfg* cfg);
    ~TaStatisticsMeasurementsTableWidget() override;

    static const QString& staticDisplayName();
    // The titles of the column keys, in key order.
    static const QStringList& columnTitles();
    const QString& displayName() const override;

    // The rows in the order of that column ("Value" numerically, unusable values last); any
    // other column keeps the data source's order. Equal keys keep their order.
    static void orderRows(TaMeasuredValues& rows, const QString& column, bool ascending);

public slots:
    void slotOrderBySelected(QString aColumnName, bool aAscending);

protected:
    void fillCells() override;
    TaStatisticsOptionsWidget* makeOptionsWidget(QWidget* parent, bool showPlacementOptions) override;
    bool storeOwnConfig() override;

private:
    TaStatisticsMeasurementsTableNodeCfg* m_cfg;
    QString m_orderColumn;
    bool m_orderAscending;
};
