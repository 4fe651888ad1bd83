/*
 * Checks the resolution lists that a set of mode bits yields, first as names, then as sizes, and
 * finally the live offer cut down to what a stream can carry. Each test slot runs once per row of
 * its _data partner and compares the whole list, so order counts as well as content. The
 * descriptors held as members are constant and shared by the rows, while liveOffer builds its own
 * because the value type changes from row to row.
 */
#include "DvResolutionLists.h"

#include <QtTest>

using Names = DvResolutionLists::Names;
using Sizes = DvResolutionLists::Sizes;

// Which resolutions each mode offers, and in which order.
class TestDvResolutionLists : public QObject
{
    Q_OBJECT

private:
    const DeviceParamDescr m_live{19, QStringLiteral("Live res"), QVariant::Int, 1,
                                  DeviceParamDescr::NamedValues{{QStringLiteral("1920 x 1080"), 0},
                                                                {QStringLiteral("1280 x 720"), 1}},
                                  -1};
    const DeviceParamDescr m_still{20, QStringLiteral("Still res"), QVariant::Int, 0,
                                   DeviceParamDescr::NamedValues{{QStringLiteral("3840 x 2160"), 4}}, 0};
    // The name of a size entry is the resolution's number as text: "4" here must come out as the
    // number 4, the one m_still gives to "3840 x 2160".
    const DeviceParamDescr m_stillSizes{305, QStringLiteral("S_sizes"), QVariant::Size, QSize(),
                                        DeviceParamDescr::NamedValues{{QStringLiteral("4"), QSize(3840, 2160)}}, 0};
    const DeviceParamDescr m_fullSizes{306, QStringLiteral("FS_sizes"), QVariant::Size, QSize(),
                                       DeviceParamDescr::NamedValues{{QStringLiteral("12"), QSize(7680, 4320)}}, 0};

private slots:
    void names_data()
    {
        QTest::addColumn<bool>("withLive");
        QTest::addColumn<int>("modes");
        QTest::addColumn<Names>("expected");
        const Names live{{QStringLiteral("1920 x 1080"), 0}, {QStringLiteral("1280 x 720"), 1}};
        const Names still{{QStringLiteral("3840 x 2160"), 4}};
        // The modes are bits: 3 is 2 (live) plus 1 (still), and live entries come first.
        QTest::newRow("live and still") << true << 3 << live + still;
        QTest::newRow("still") << true << 1 << still;
        QTest::newRow("video") << true << 4 << Names();
        // A missing live descriptor empties the whole list once the live bit is set, even though 3
        // also asks for still; with 1 alone, the next row, still is offered as usual.
        QTest::newRow("live before the stream is set up") << false << 3 << Names();
        QTest::newRow("still before the stream is set up") << false << 1 << still;
    }
    void names()
    {
        QFETCH(bool, withLive);
        QFETCH(int, modes);
        QFETCH(Names, expected);
        QCOMPARE(DvResolutionLists::names(withLive ? &m_live : nullptr, &m_still, modes), expected);
    }

    void sizes_data()
    {
        QTest::addColumn<int>("modes");
        QTest::addColumn<Sizes>("expected");
        const Sizes live{{QSize(1280, 720), 1}};
        const Sizes still{{QSize(3840, 2160), 4}};
        const Sizes full{{QSize(7680, 4320), 12}};
        // Bit 8 adds the full still sizes, which come last; 2 | 1 | 8 is 11.
        QTest::newRow("live, still and full still") << (2 | 1 | 8) << live + still + full;
        QTest::newRow("full still and still") << (8 | 1) << still + full;
        QTest::newRow("video") << 4 << Sizes();
    }
    void sizes()
    {
        QFETCH(int, modes);
        QFETCH(Sizes, expected);
        // Live sizes go in as ready pairs of size and number, the still ones as descriptors whose
        // names are yet to be turned into numbers.
        QCOMPARE(DvResolutionLists::sizes({{QSize(1280, 720), 1}}, &m_stillSizes, &m_fullSizes, modes), expected);
    }

    void liveOffer_data()
    {
        using Named = DeviceParamDescr::NamedValues;
        QTest::addColumn<int>("valueType");
        QTest::addColumn<Named>("liveSizes");
        QTest::addColumn<bool>("withNames");
        QTest::addColumn<Named>("expectedNames");
        QTest::addColumn<Sizes>("expectedSizes");
        const Named sizes{{QStringLiteral("0"), QSize(3840, 2160)},
                          {QStringLiteral("1"), QSize(2560, 1440)},
                          {QStringLiteral("2"), QSize(1280, 720)},
                          {QStringLiteral("9"), QSize(640, 360)}};
        // With a limit of 2560 x 1440, number 0 is dropped as too large and number 9 because no
        // live resolution name has that value, which leaves 1 and 2.
        QTest::newRow("sizes: the largest the stream carries, and only named ones")
            << int(QVariant::Size) << sizes << true
            << Named{{QStringLiteral("2560 x 1440"), 1}, {QStringLiteral("1280 x 720"), 2}}
            << Sizes{{QSize(2560, 1440), 1}, {QSize(1280, 720), 2}};
        // Width and height are each held to the limit: 2561 x 10 is dropped for one pixel of
        // width, though number 0 has a name.
        QTest::newRow("points as width and height")
            << int(QVariant::Point) << Named{{QStringLiteral("2"), QPoint(1280, 720)}, {QStringLiteral("0"), QPoint(2561, 10)}}
            << true << Named{{QStringLiteral("1280 x 720"), 2}} << Sizes{{QSize(1280, 720), 2}};
        // The text is not parsed: the entry stays under its name, with the invalid size -1 x -1,
        // which the limit doesn't remove.
        QTest::newRow("another type gives no size")
            << int(QVariant::String) << Named{{QStringLiteral("2"), QStringLiteral("1280x720")}} << true
            << Named{{QStringLiteral("1280 x 720"), 2}} << Sizes{{QSize(-1, -1), 2}};
        // Without the descriptor of names nothing is offered, not even sizes within the limit.
        QTest::newRow("no live resolution names") << int(QVariant::Size) << sizes << false << Named() << Sizes();
    }
    void liveOffer()
    {
        using Named = DeviceParamDescr::NamedValues;
        QFETCH(int, valueType);
        QFETCH(Named, liveSizes);
        QFETCH(bool, withNames);
        QFETCH(Named, expectedNames);
        QFETCH(Sizes, expectedSizes);
        const DeviceParamDescr lSizes(304, QStringLiteral("L_sizes"), valueType, QVariant(), liveSizes, 0);
        const DeviceParamDescr liveRes(19, QStringLiteral("live_resolution"), QVariant::Int, 1,
                                       Named{{QStringLiteral("3840 x 2160"), 0}, {QStringLiteral("2560 x 1440"), 1},
                                             {QStringLiteral("1280 x 720"), 2}},
                                       0);
        const DvResolutionLists::LiveOffer offer =
            DvResolutionLists::liveOffer(lSizes, withNames ? &liveRes : nullptr, QSize(2560, 1440));
        QCOMPARE(offer.names, expectedNames);
        QCOMPARE(offer.sizes, expectedSizes);
    }
};

QTEST_GUILESS_MAIN(TestDvResolutionLists)
#include "tst_DvResolutionLists.moc"
