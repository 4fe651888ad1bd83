#pragma once

#include "TaMeasuredValue.h"
#include "TaMeasuredValuesSource.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

// The measured values of the current image grouped two ways, so that every statistic block reads
// the same groups, and the arithmetic those blocks and the chart axes share.
//
// Groups: value name -> rows, and object type name -> value name -> rows. A group exists only when
// it holds a row; keys come in QString order; inside a group the rows keep the order of the list
// they were grouped from.
//
// Usable values: a row's value takes part in a statistic only when it converts to a finite double
// (a share of a total of 0 is NaN). Other values stay in the groups, so tables still list them,
// but every statistic leaves them out, and ordering puts them last.
//
// GUI thread only.
class TaStatisticsEngine : public QObject
{
    Q_OBJECT

public:
    using Groups = QMap<QString, TaMeasuredValues>;
    using GroupsByType = QMap<QString, Groups>;

    // The process-wide engine, made on first use.
    static TaStatisticsEngine* getInstance();

    TaStatisticsEngine();
    ~TaStatisticsEngine() override;

    // The rows to group from now on: each of the source's signalMeasuredValuesChanged() regroups
    // them. The source is not owned; nothing is regrouped before its first signal. Meant to be
    // called once; a later call follows the new source instead.
    void setKernelData(TaMeasuredValuesSource* kernelData);
    TaMeasuredValuesSource* kernelData() const { return m_kernelData; }

    // Replaces both groupings by the groups of rows: signalMeasurementsListUpdating() before the old
    // groups go, signalMeasurementsListUpdated() once the new ones are complete.
    void regroup(const TaMeasuredValues& rows);

    const Groups& valuesByName() const { return m_valuesByName; }
    const GroupsByType& valuesByTypeAndName() const { return m_valuesByTypeAndName; }

    // The group of that name, or an empty group that lives as long as the process.
    static const TaMeasuredValues& group(const Groups& groups, const QString& name);

    static bool isUsable(const QVariant& value);
    // The usable values of the rows as doubles, in row order.
    static QVector<double> usableValues(const TaMeasuredValues& rows);

    // Σ (x / n) over the n usable values, in row order; 0 without any.
    static double mean(const TaMeasuredValues& rows);
    // Population standard deviation around the given mean (divisor n); 0 for fewer than two values.
    static double sigma(double mean, const TaMeasuredValues& rows);
    // Slope, then intercept of the least-squares line through the finite points; (0, 0) when no
    // line is defined (fewer than two points, or all at one x).
    static QPair<double, double> linearFit(const QVector<QPointF>& points);
    // The first of 1, 2, 5, 10, 25, 50, 100, 250, 500, ... inside [lower, upper]; 0 when none lies
    // there or a bound is not finite, not positive or above 2^31.
    static int niceStep(double lower, double upper);
    // Smallest and largest usable value, each in the value type of its row; two null values when
    // no row has a usable value.
    static QPair<QVariant, QVariant> minMax(const TaMeasuredValues& rows);
    // Minimum, quartiles, median and maximum of the usable values; the quartiles and the median
    // interpolate linearly between the closest ranks (so an even count has the mean of the middle
    // two as its median). False, with the outputs untouched, when no value is usable.
    static bool boxStatistics(const TaMeasuredValues& rows, double& minimum, double& lowerQuartile, double& median,
                              double& upperQuartile, double& maximum);
    // Orders rows by value, numerically and stably; rows without a usable value come last in both
    // directions.
    static void orderByValue(TaMeasuredValues& rows, bool ascending);

public slots:
    // Regroups the rows of the data source (none once the source is gone).
    void slotMeasurementsListUpdated();

signals:
    void signalMeasurementsListUpdating();
    void signalMeasurementsListUpdated();

private:
    QPointer<TaMeasuredValuesSource> m_kernelData;
    Groups m_valuesByName;
    GroupsByType m_valuesByTypeAndName;
};
