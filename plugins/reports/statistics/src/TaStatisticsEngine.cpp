#include "TaStatisticsEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// The value as a finite double; false for values that are not numbers or not finite.
bool usableDouble(const QVariant& value, double& number)
{
    // Most values are doubles: read them directly, without the general conversion.
    if (value.userType() == QMetaType::Double) {
        number = *static_cast<const double*>(value.constData());
        return std::isfinite(number);
    }
    bool ok = false;
    number = value.toDouble(&ok);
    return ok && std::isfinite(number);
}

// Box statistics by selection rather than a full sort: each quartile needs only the values of two
// neighbouring ranks, and nth_element places one rank in linear time. The quartiles interpolate
// linearly between the closest ranks (the common definition, numbered 7 among Hyndman and Fan's
// nine), so an even count has the mean of the middle two as its median.
class RankSelection
{
public:
    explicit RankSelection(QVector<double>& values)
        : m_values(values.data())
        , m_count(values.size())
    {
    }

    // The quantile at fraction when the ranks it needs lie within [from, to) and every value from
    // `to` on is at least as large as those (to == count when nothing is placed there yet).
    double quantile(double fraction, int from, int to, int& rank)
    {
        const double exact = (m_count - 1) * fraction;
        rank = int(std::floor(exact));
        std::nth_element(m_values + from, m_values + rank, m_values + to);
        const double below = m_values[rank];
        const double weight = exact - rank;
        if (weight == 0.0 || rank + 1 >= m_count)
            return below;
        // The next rank is the smallest value right of this one.
        const int end = rank + 1 < to ? to : m_count;
        const double above = *std::min_element(m_values + rank + 1, m_values + end);
        return below + weight * (above - below);
    }

private:
    double* m_values;
    int m_count;
};

const TaMeasuredValues kNoRows;

void emptyGroups(TaStatisticsEngine::Groups& groups)
{
    for (TaMeasuredValues& rows : groups)
        rows.clear();
}

void removeEmptyGroups(TaStatisticsEngine::Groups& groups)
{
    for (auto it = groups.begin(); it != groups.end();)
        it = it->isEmpty() ? groups.erase(it) : std::next(it);
}

} // namespace

TaStatisticsEngine* TaStatisticsEngine::getInstance()
{
    static TaStatisticsEngine engine;
    return &engine;
}

TaStatisticsEngine::TaStatisticsEngine() = default;

TaStatisticsEngine::~TaStatisticsEngine() = default;

void TaStatisticsEngine::setKernelData(TaMeasuredValuesSource* kernelData)
{
    if (m_kernelData)
        disconnect(m_kernelData, &TaMeasuredValuesSource::signalMeasuredValuesChanged, this,
                   &TaStatisticsEngine::slotMeasurementsListUpdated);
    m_kernelData = kernelData;
    if (m_kernelData)
        connect(m_kernelData, &TaMeasuredValuesSource::signalMeasuredValuesChanged, this,
                &TaStatisticsEngine::slotMeasurementsListUpdated);
}

void TaStatisticsEngine::slotMeasurementsListUpdated()
{
    regroup(m_kernelData ? m_kernelData->measuredValues() : kNoRows);
}

void TaStatisticsEngine::regroup(const TaMeasuredValues& rows)
{
    emit signalMeasurementsListUpdating();
    // The groups are emptied but keep their memory, as the rows of the next list mostly fall into
    // the same groups again; groups left without rows are removed afterwards.
    emptyGroups(m_valuesByName);
    for (Groups& groups : m_valuesByTypeAndName)
        emptyGroups(groups);
    // The rows of one object type usually come one after the other, so a type's groups are looked
    // up once per run of rows rather than once per row.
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
    removeEmptyGroups(m_valuesByName);
    for (auto it = m_valuesByTypeAndName.begin(); it != m_valuesByTypeAndName.end();) {
        removeEmptyGroups(*it);
        it = it->isEmpty() ? m_valuesByTypeAndName.erase(it) : std::next(it);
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
    const auto [smallest, largest] = std::minmax_element(values.cbegin(), values.cend());
    minimum = *smallest;
    maximum = *largest;
    // The median first; the lower quartile then lies left of it and the upper one right of it.
    RankSelection selection(values);
    const int count = values.size();
    int medianRank;
    median = selection.quantile(0.5, 0, count, medianRank);
    int rank;
    lowerQuartile = selection.quantile(0.25, 0, medianRank + 1, rank);
    upperQuartile = selection.quantile(0.75, medianRank, count, rank);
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
