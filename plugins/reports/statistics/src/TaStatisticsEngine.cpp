#include "TaStatisticsEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// The value as a finite double; false for values that are not numbers or not finite.
bool usableDouble(const QVariant& value, double& number)
{
    bool ok = false;
    number = value.toDouble(&ok);
    return ok && std::isfinite(number);
}

// Linear interpolation between the closest ranks of sorted values (the common definition of
// quantiles, numbered 7 among Hyndman and Fan's nine).
double quantile(const QVector<double>& sorted, double fraction)
{
    const int last = sorted.size() - 1;
    const double rank = last * fraction;
    const int below = int(std::floor(rank));
    const int above = std::min(below + 1, last);
    return sorted[below] + (rank - below) * (sorted[above] - sorted[below]);
}

const TaMeasuredValues kNoRows;

} // namespace

TaStatisticsEngine* TaStatisticsEngine::getInstance()
{
    static TaStatisticsEngine engine;
    return &engine;
}

TaStatisticsEngine::TaStatisticsEngine() = default;

TaStatisticsEngine::~TaStatisticsEngine() = default;

void TaStatisticsEngine::regroup(const TaMeasuredValues& rows)
{
    emit signalMeasurementsListUpdating();
    m_valuesByName = Groups();
    m_valuesByTypeAndName = GroupsByType();
    // The rows of one object type come one after the other, so the type's groups are looked up
    // once per run of rows rather than once per row.
    Groups* typeGroups = nullptr;
    const QString* typeName = nullptr;
    for (const TaMeasuredValue& row : rows) {
        if (!typeName || *typeName != row.typeName) {
            typeGroups = &m_valuesByTypeAndName[row.typeName];
            typeName = &row.typeName;
        }
        (*typeGroups)[row.valueName].append(row);
        m_valuesByName[row.valueName].append(row);
    }
    emit signalMeasurementsListUpdated();
}

const TaMeasuredValues& TaStatisticsEngine::group(const Groups& groups, const QString& name)
{
    const auto it = groups.constFind(name);
    return it == groups.constEnd() ? kNoRows : it.value();
}

bool TaStatisticsEngine::isUsable(const QVariant& value)
{
    double number;
    return usableDouble(value, number);
}

QVector<double> TaStatisticsEngine::usableValues(const TaMeasuredValues& rows)
{
    QVector<double> values;
    values.reserve(rows.size());
    double number;
    for (const TaMeasuredValue& row : rows) {
        if (usableDouble(row.value, number))
            values.append(number);
    }
    return values;
}

double TaStatisticsEngine::mean(const TaMeasuredValues& rows)
{
    const QVector<double> values = usableValues(rows);
    const double n = values.size();
    double sum = 0.0;
    for (double x : values)
        sum += x / n;
    return sum;
}

double TaStatisticsEngine::sigma(double mean, const TaMeasuredValues& rows)
{
    const QVector<double> values = usableValues(rows);
    const double n = values.size();
    double sum = 0.0;
    for (double x : values)
        sum += (x - mean) * (x - mean) / n;
    return std::sqrt(sum);
}

QPair<double, double> TaStatisticsEngine::linearFit(const QVector<QPointF>& points)
{
    int n = 0;
    double sumX = 0.0;
    double sumY = 0.0;
    for (const QPointF& p : points) {
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            ++n;
            sumX += p.x();
            sumY += p.y();
        }
    }
    if (n < 2)
        return {0.0, 0.0};
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double sumXY = 0.0;
    double sumXX = 0.0;
    for (const QPointF& p : points) {
        if (std::isfinite(p.x()) && std::isfinite(p.y())) {
            sumXY += (p.x() - meanX) * (p.y() - meanY);
            sumXX += (p.x() - meanX) * (p.x() - meanX);
        }
    }
    if (sumXX == 0.0)
        return {0.0, 0.0};
    const double slope = sumXY / sumXX;
    return {slope, meanY - slope * meanX};
}

int TaStatisticsEngine::niceStep(double lower, double upper)
{
    // Bounds above 2^31 would need steps beyond an int; NaN fails every comparison here.
    constexpr double kLargestBound = 2147483648.0;
    if (!(lower > 0.0 && upper > 0.0 && lower <= kLargestBound && upper <= kLargestBound))
        return 0;
    const double top = std::floor(std::log10(upper)) + 1.0;
    // Decades below 1 offer only 0, which never lies in a positive range.
    for (int k = std::max(1, int(std::floor(std::log10(lower)) + 1.0)); k <= top; ++k) {
        static const qint64 kFirstDecade[] = {1, 2, 5};
        static const qint64 kLaterDecades[] = {10, 25, 50};
        qint64 scale = 1;
        for (int i = 2; i < k; ++i)
            scale *= 10;
        for (qint64 multiplier : (k == 1 ? kFirstDecade : kLaterDecades)) {
            const qint64 candidate = multiplier * scale;
            if (lower <= double(candidate) && double(candidate) <= upper)
                return int(candidate);
        }
    }
    return 0;
}

QPair<QVariant, QVariant> TaStatisticsEngine::minMax(const TaMeasuredValues& rows)
{
    QPair<QVariant, QVariant> result;
    double smallest = 0.0;
    double largest = 0.0;
    bool found = false;
    double number;
    for (const TaMeasuredValue& row : rows) {
        if (!usableDouble(row.value, number))
            continue;
        if (!found || number < smallest) {
            smallest = number;
            result.first = row.value;
        }
        if (!found || number > largest) {
            largest = number;
            result.second = row.value;
        }
        found = true;
    }
    return result;
}

bool TaStatisticsEngine::boxStatistics(const TaMeasuredValues& rows, double& minimum, double& lowerQuartile,
                                       double& median, double& upperQuartile, double& maximum)
{
    QVector<double> values = usableValues(rows);
    if (values.isEmpty())
        return false;
    std::sort(values.begin(), values.end());
    minimum = values.first();
    lowerQuartile = quantile(values, 0.25);
    median = quantile(values, 0.5);
    upperQuartile = quantile(values, 0.75);
    maximum = values.last();
    return true;
}

void TaStatisticsEngine::orderByValue(TaMeasuredValues& rows, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [ascending](const TaMeasuredValue& a, const TaMeasuredValue& b) {
        double x;
        double y;
        const bool usableA = usableDouble(a.value, x);
        const bool usableB = usableDouble(b.value, y);
        if (usableA && usableB)
            return ascending ? x < y : y < x;
        return usableA && !usableB;
    });
}
