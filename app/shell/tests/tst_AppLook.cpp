/*
 * Checks the splitting of a time into hours, minutes, seconds and milliseconds, and what the
 * application's proxy style changes over Fusion.
 */
#include "TaAppLook.h"
#include "TaAppStyle.h"

#include <QtTest>
#include <QPushButton>
#include <QStyleFactory>

class TestAppLook : public QObject
{
    Q_OBJECT

private slots:
    void splitMilliseconds_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QList<int>>("parts");
        // 3723004 ms is 1 h, 2 min, 3 s and 4 ms. Hours do not wrap at 24, as the next row shows.
        QTest::newRow("1:2:3:4") << (3600000 + 2 * 60000 + 3 * 1000 + 4) << QList<int>{1, 2, 3, 4};
        QTest::newRow("25 hours") << 25 * 3600000 << QList<int>{25, 0, 0, 0};
        QTest::newRow("zero") << 0 << QList<int>{0, 0, 0, 0};
        // -3661001 ms: the sign goes into each part.
        QTest::newRow("negative") << -(3600000 + 61001) << QList<int>{-1, -1, -1, -1};
    }

    void splitMilliseconds()
    {
        QFETCH(int, ms);
        QFETCH(QList<int>, parts);
        QCOMPARE(TaAppLook::splitMilliseconds(ms), parts);
    }

    void proxyStyleKeepsButtonsAndDisabledIcons()
    {
        TaAppStyle style(QStyleFactory::create("fusion"));
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonShiftHorizontal), 0);
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonShiftVertical), 0);
        QVERIFY(style.pixelMetric(QStyle::PM_ButtonMargin) > 0);

        // A plain red icon whose middle pixel is still red afterwards shows that the style does
        // not grey disabled icons.
        QPixmap red(8, 8);
        red.fill(Qt::red);
        const QImage disabled = style.generatedIconPixmap(QIcon::Disabled, red, nullptr).toImage();
        QCOMPARE(disabled.pixelColor(4, 4), QColor(Qt::red));
    }
};

QTEST_MAIN(TestAppLook)
#include "tst_AppLook.moc"
