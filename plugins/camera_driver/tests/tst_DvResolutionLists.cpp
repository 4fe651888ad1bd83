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
        QTest::newRow("live and still") << true << 3 << live + still;
        QTest::newRow("still") << true << 1 << still;
        QTest::newRow("video") << true << 4 << Names();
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
        QTest::newRow("live, still and full still") << (2 | 1 | 8) << live + still + full;
        QTest::newRow("full still and still") << (8 | 1) << still + full;
        QTest::newRow("video") << 4 << Sizes();
    }
    void sizes()
    {
        QFETCH(int, modes);
        QFETCH(Sizes, expected);
        QCOMPARE(DvResolutionLists::sizes({{QSize(1280, 720), 1}}, &m_stillSizes, &m_fullSizes, modes), expected);
    }
};

QTEST_GUILESS_MAIN(TestDvResolutionLists)
#include "tst_DvResolutionLists.moc"
