#include "ZuSendBufferFit.h"

#include <QtTest>

class tst_ZuSendBufferFit : public QObject
{
    Q_OBJECT

private slots:
    void asksOnlyForMoreThanTheKernelTunes_data()
    {
        QTest::addColumn<qint64>("frameBytes");
        QTest::addColumn<qint64>("tunedMax");
        QTest::addColumn<qint64>("askMax");
        QTest::addColumn<int>("expected");
        const qint64 frame1080 = 1920 * 1080 * 3 + 64;
        const qint64 mib = 1024 * 1024;
        // A stock system lets a program ask for far less than the kernel tunes to: asking would
        // cut the buffer from 4 MiB to 416 KiB.
        QTest::newRow("stock limits") << frame1080 << 4 * mib << qint64(212992) << 0;
        // Twice the request is granted: 4 MiB asked gives 8 MiB, more than the tuned 4 MiB.
        QTest::newRow("raised limit, cut to it") << frame1080 << 4 * mib << 4 * mib << int(4 * mib);
        QTest::newRow("raised limit, the frame") << frame1080 << 4 * mib << 16 * mib << int(frame1080);
        // A frame that twice its size still fits in what the kernel tunes to gains nothing.
        QTest::newRow("small frame") << 2 * mib << 4 * mib << 16 * mib << 0;
        QTest::newRow("just above half the tuned size") << 2 * mib + 1 << 4 * mib << 16 * mib << int(2 * mib + 1);
        QTest::newRow("settings not readable") << frame1080 << qint64(0) << qint64(0) << 0;
        QTest::newRow("empty frame") << qint64(0) << 4 * mib << 16 * mib << 0;
        // The request is an int, and twice it must be one too.
        QTest::newRow("huge frame and limit") << 8192 * mib << 4 * mib << 8192 * mib
                                              << std::numeric_limits<int>::max() / 2;
    }
    void asksOnlyForMoreThanTheKernelTunes()
    {
        QFETCH(qint64, frameBytes);
        QFETCH(qint64, tunedMax);
        QFETCH(qint64, askMax);
        QFETCH(int, expected);
        QCOMPARE(ZuSendBufferFit::requestFor(frameBytes, tunedMax, askMax), expected);
    }
};

QTEST_APPLESS_MAIN(tst_ZuSendBufferFit)
#include "tst_ZuSendBufferFit.moc"
