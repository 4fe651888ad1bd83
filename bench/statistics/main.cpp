// Rebuilding the measured values from the kernel's objects, regrouping them and every group's
// statistics, for 1,000, 10,000 and 100,000 rows of four object types, beside sorting and summing
// the same doubles in a plain vector (the least that statistics with quartiles must do), measured
// in the same run.
// Goals at 100,000 rows: regroup plus all statistics within 100 ms and within 5 x the reference;
// a rebuild within 500 ms, the ceiling of the data source's batching delay.
// Statistics of a group: mean, sigma, minimum and maximum, box statistics; for every group by
// value name and every group by object type and value name.

#include "TaReportKernelData.h"
#include "TaStatisticsEngine.h"
#include "ZuKernelData.h"
#include "support/MeasurementFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int kRuns = 7;

struct ObjectType
{
    const char* name;
    ZuGsManipulator::BaseUnit unit;
    QStringList valueNames;
};

// Rows as the data source lists them: by object type, then object, then value name.
TaMeasuredValues makeRows(int count)
{
    const std::vector<ObjectType> types = {
        {"Counter", ZuGsManipulator::UnitCount, {"Count", "% Of Total"}},
        {"Line", ZuGsManipulator::UnitLength, {"Length", "Angle"}},
        {"Rectangle", ZuGsManipulator::UnitLength, {"Width", "Height", "Area", "Perimeter"}},
        {"Circle", ZuGsManipulator::UnitLength, {"Radius", "Area", "Perimeter"}},
    };
    QRandomGenerator random(7);
    TaMeasuredValues rows;
    rows.reserve(count);
    const int perType = count / int(types.size());
    for (std::size_t t = 0; t < types.size(); ++t) {
        const ObjectType& type = types[t];
        const int typeRows = t + 1 == types.size() ? count - rows.size() : perType;
        for (int i = 0; i < typeRows; ++i) {
            TaMeasuredValue row;
            row.typeName = QString::fromLatin1(type.name);
            row.objectIndex = i / type.valueNames.size();
            row.objectName = row.typeName + QString::number(row.objectIndex + 1);
            row.valueName = type.valueNames[i % type.valueNames.size()];
            row.unit = type.unit;
            if (t == 0 && row.valueName == "Count")
                row.value = int(random.bounded(500));
            else
                row.value = random.generateDouble() * 1000.0;
            row.text = QString::number(row.value.toDouble());
            rows.append(row);
        }
    }
    return rows;
}

double checksumOf(const TaMeasuredValues& rows)
{
    double sum = TaStatisticsEngine::mean(rows) + TaStatisticsEngine::sigma(1.0, rows);
    const auto extremes = TaStatisticsEngine::minMax(rows);
    sum += extremes.first.toDouble() + extremes.second.toDouble();
    double box[5];
    if (TaStatisticsEngine::boxStatistics(rows, box[0], box[1], box[2], box[3], box[4]))
        sum += box[0] + box[1] + box[2] + box[3] + box[4];
    return sum;
}

double groupStatistics(const TaStatisticsEngine& engine)
{
    double sum = 0.0;
    for (const TaMeasuredValues& group : engine.valuesByName())
        sum += checksumOf(group);
    for (const TaStatisticsEngine::Groups& groups : engine.valuesByTypeAndName()) {
        for (const TaMeasuredValues& group : groups)
            sum += checksumOf(group);
    }
    return sum;
}

double regroupAndStatistics(TaStatisticsEngine& engine, const TaMeasuredValues& rows)
{
    engine.regroup(rows);
    return groupStatistics(engine);
}

// Kernel objects of four measurement tools that report as many rows as asked, the way the data
// source finds them: one number per object, one row per value name.
class KernelObjects
{
public:
    KernelObjects()
    {
        m_tools.emplace_back(
            new ValueManipulator(3001, 66656, ZuGsManipulator::FlagMeasured, {"Area", "Perimeter"}, "Rectangle"));
        m_tools.emplace_back(new ValueManipulator(3002, 66651, ZuGsManipulator::FlagMeasured,
                                                  {"Width", "Height", "Depth"}, "Box"));
        m_tools.emplace_back(new ValueManipulator(3003, 66741, ZuGsManipulator::FlagMeasured,
                                                  {"Count", "% Of Total"}, "Counter", ZuGsManipulator::UnitCount));
        // Last, with one value per object, so that the rows come out exactly as asked.
        m_tools.emplace_back(new ValueManipulator(3004, 66653, ZuGsManipulator::FlagMeasured, {"Length"}, "Line"));
    }
    ~KernelObjects() { ZuKernelData::getInstance()->clearObjects(false); }

    void fill(int rows)
    {
        ZuKernelData::getInstance()->clearObjects(false);
        QRandomGenerator random(11);
        const int perTool = rows / int(m_tools.size());
        int made = 0;
        for (std::size_t t = 0; t < m_tools.size(); ++t) {
            ValueManipulator& tool = *m_tools[t];
            const int names = tool.getValueNames().size();
            const int toolRows = t + 1 == m_tools.size() ? rows - made : perTool;
            for (int index = 0; index * names < toolRows; ++index, made += names)
                tool.add(index, random.generateDouble() * 1000.0);
        }
    }

private:
    std::vector<std::unique_ptr<ValueManipulator>> m_tools;
};

int objectCount()
{
    int count = 0;
    for (const auto& ofType : ZuKernelData::getInstance()->getObjects())
        count += ofType.size();
    return count;
}

double sortAndSum(const std::vector<double>& values)
{
    std::vector<double> copy = values;
    std::sort(copy.begin(), copy.end());
    return std::accumulate(copy.begin(), copy.end(), 0.0);
}

// The median time of kRuns calls, in milliseconds.
template <typename Work>
double medianMs(Work work, double& sink)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        sink += work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double sink = 0.0;
    bool met = true;
    KernelObjects objects;
    TaReportKernelData source;
    std::printf("statistics: rebuild, regroup and every group's statistics (median of %d runs)\n", kRuns);
    for (int count : {1000, 10000, 100000}) {
        const TaMeasuredValues rows = makeRows(count);
        std::vector<double> values;
        for (const TaMeasuredValue& row : rows)
            values.push_back(row.value.toDouble());
        objects.fill(count);
        const double rebuildMs = medianMs(
            [&] {
                source.slotDelayedMeasurementsUpdate();
                return double(source.measuredValues().size());
            },
            sink);
        TaStatisticsEngine engine;
        const double statisticsMs = medianMs([&] { return regroupAndStatistics(engine, rows); }, sink);
        const double regroupMs = medianMs([&] { return (engine.regroup(rows), 0.0); }, sink);
        const double groupsMs = medianMs([&] { return groupStatistics(engine); }, sink);
        const double referenceMs = medianMs([&] { return sortAndSum(values); }, sink);
        const double ratio = statisticsMs / referenceMs;
        const int typeGroups =
            std::accumulate(engine.valuesByTypeAndName().cbegin(), engine.valuesByTypeAndName().cend(), 0,
                            [](int n, const auto& groups) { return n + groups.size(); });
        std::printf("  %6d rows, %d + %d groups: regroup and statistics %7.2f ms (regroup %.2f, statistics %.2f);"
                    " sort and sum %6.2f ms; ratio %.1f\n",
                    count, int(engine.valuesByName().size()), typeGroups, statisticsMs, regroupMs, groupsMs,
                    referenceMs, ratio);
        std::printf("  %6d rows from %d kernel objects: rebuild %7.2f ms; ratio to sort and sum %.1f\n",
                    source.measuredValues().size(), objectCount(), rebuildMs, rebuildMs / referenceMs);
        if (count == 100000) {
            const bool fast = statisticsMs <= 100.0;
            const bool close = ratio <= 5.0;
            const bool rebuilt = rebuildMs <= 500.0;
            std::printf("  goal at 100000 rows: <= 100 ms -> %s; <= 5 x sort and sum -> %s; rebuild <= 500 ms -> %s\n",
                        fast ? "met" : "NOT met", close ? "met" : "NOT met", rebuilt ? "met" : "NOT met");
            met = fast && close && rebuilt;
        }
    }
    std::printf("  (checksum %g)\n", sink);
    return met ? 0 : 1;
}
