/*
 * Checks how report blocks read integers from JSON, first on the shared reader alone and then
 * through the configuration of each block listed in kBlocks. The second test saves a block's own
 * configuration, loads it with known values, then loads it again with one width under test. It
 * compares what the block writes afterwards, so it needs no access to the block's fields. A block
 * added to kBlocks gets the same rows without further code.
 */
#include "TaBaseEditorNodeCfg.h"
#include "TaBlockInteger.h"
#include "TaCameraImageNodeFactory.h"
#include "TaImageNodeFactory.h"
#include "TaStatisticsChartNodeFactories.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsStatsTableNodeFactory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>
#include <iterator>
#include <memory>

namespace {

using FactoryMaker = std::function<std::unique_ptr<TaBaseEditorNodeFactory>()>;

template <class Factory>
FactoryMaker maker()
{
    // kBlocks is initialised before main(), when no application object exists yet. Storing a
    // function puts off building the factory until a test asks for it, and gives each data row a
    // fresh one.
    return [] { return std::make_unique<Factory>(); };
}

struct Block
{
    const char* name;
    FactoryMaker factory;
};

const Block kBlocks[] = {
    {"camera image", maker<TaCameraImageNodeFactory>()},
    {"image", maker<TaImageNodeFactory>()},
    {"statistics table", maker<TaStatisticsStatsTableNodeFactory>()},
    {"measurements table", maker<TaStatisticsMeasurementsTableNodeFactory>()},
    {"counter pie", maker<TaStatisticsCounterPieNodeFactory>()},
    {"box", maker<TaStatisticsMinMedMaxBoxNodeFactory>()},
    {"trend", maker<TaStatisticsTrendNodeFactory>()},
};

// The block's integer as its configuration writes it, in either form.
int writtenInteger(const TaBaseEditorNodeCfg& cfg, const QString& key)
{
    QJsonObject json;
    cfg.saveToJson(json);
    int number = -1;
    // A key that is missing or unreadable gives -1, which matches none of the widths or alignments
    // expected below, so it shows up as a failure.
    return TaBlockInteger::read(json.value(key), number) ? number : -1;
}

} // namespace

// Every report block reads the integers of its configuration by one rule, whichever form it
// writes: a whole JSON number or a string of decimal text is read; anything else refuses the
// configuration and leaves every value as it was.
class TestBlockIntegers : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("number");
        QTest::newRow("a number") << QJsonValue(100) << true << 100;
        QTest::newRow("decimal text") << QJsonValue("100") << true << 100;
        QTest::newRow("negative text") << QJsonValue("-5") << true << -5;
        QTest::newRow("a whole double") << QJsonValue(53.0) << true << 53;
        // The limits are written as doubles because 2147483648, the first value refused below,
        // does not fit an int.
        QTest::newRow("the largest int") << QJsonValue(2147483647.0) << true << 2147483647;
        QTest::newRow("a fraction") << QJsonValue(75.5) << false << 0;
        QTest::newRow("beyond int") << QJsonValue(2147483648.0) << false << 0;
        QTest::newRow("text beyond int") << QJsonValue("2147483648") << false << 0;
        QTest::newRow("text that is no number") << QJsonValue("75%") << false << 0;
        QTest::newRow("empty text") << QJsonValue("") << false << 0;
        QTest::newRow("hexadecimal text") << QJsonValue("0x64") << false << 0;
        QTest::newRow("true") << QJsonValue(true) << false << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << 0;
        // Undefined is what QJsonObject::value() returns for a missing key, so this row covers a
        // configuration without the entry.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << 0;
        QTest::newRow("an array") << QJsonValue(QJsonArray{100}) << false << 0;
        QTest::newRow("an object") << QJsonValue(QJsonObject{{"value", 100}}) << false << 0;
    }

    void read()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, readable);
        // Refused rows expect 0, the starting number, so a reader that stored the 75 of "75%"
        // before refusing it would fail.
        int number = 0;
        QCOMPARE(TaBlockInteger::read(value, number), readable);
        QTEST(number, "number");
    }

    // The width of every block, from a complete configuration of its own written with the width
    // replaced: read in both forms, refused otherwise with every value kept.
    void everyBlockReadsTheWidthAlike_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QJsonValue>("width");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("widthAfter");
        for (int block = 0; block < int(std::size(kBlocks)); ++block) {
            const char* name = kBlocks[block].name;
            QTest::addRow("%s, \"100\"", name) << block << QJsonValue("100") << true << 100;
            QTest::addRow("%s, 100", name) << block << QJsonValue(100) << true << 100;
            // A readable width above the range is accepted and limited, not refused: "500" ends as
            // 100, whereas "abc" leaves the 40 loaded beforehand.
            QTest::addRow("%s, \"500\" bounded", name) << block << QJsonValue("500") << true << 100;
            QTest::addRow("%s, \"abc\"", name) << block << QJsonValue("abc") << false << 40;
            QTest::addRow("%s, 99.5", name) << block << QJsonValue(99.5) << false << 40;
            QTest::addRow("%s, true", name) << block << QJsonValue(true) << false << 40;
            QTest::addRow("%s, null", name) << block << QJsonValue(QJsonValue::Null) << false << 40;
        }
    }

    void everyBlockReadsTheWidthAlike()
    {
        QFETCH(int, block);
        QFETCH(QJsonValue, width);
        QFETCH(bool, accepted);
        const std::unique_ptr<TaBaseEditorNodeFactory> factory = kBlocks[block].factory();
        const std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory->createConfig(nullptr));
        // Starting from the block's own output supplies the other keys it writes, so a refusal
        // further down comes from the width and not from an incomplete object.
        QJsonObject json;
        QVERIFY(cfg->saveToJson(json));
        json.insert("widthPercent", QString::number(40));
        json.insert("alignment", QString::number(2));
        // This load must succeed, as it sets the width of 40 and the alignment of 2 that a refused
        // load has to keep.
        QVERIFY(cfg->loadFromJson(json));
        QJsonObject before;
        cfg->saveToJson(before);

        // The alignment changes together with the width and is valid by itself. A block that
        // stored it before finding the width unreadable would write 1 instead of 2 and differ from
        // the earlier snapshot.
        json.insert("alignment", QString::number(1));
        json.insert("widthPercent", width);
        QCOMPARE(cfg->loadFromJson(json), accepted);
        QTEST(writtenInteger(*cfg, "widthPercent"), "widthAfter");
        if (accepted) {
            QCOMPARE(writtenInteger(*cfg, "alignment"), 1);
        } else {
            QJsonObject after;
            cfg->saveToJson(after);
            // Comparing whole objects covers every value the block writes, not just the two
            // changed here.
            QCOMPARE(after, before);
        }
    }
};

QTEST_MAIN(TestBlockIntegers)
#include "tst_BlockIntegers.moc"
