#include "TaGuiHeaderWindow.h"

#include <QtTest>

class TestGuiHeaderWindow : public QObject
{
    Q_OBJECT

private slots:
    void frameRate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("9.5") << 9.5 << "9.50";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("10.04") << 10.04 << "10.0";
        QTest::newRow("99.94") << 99.94 << "99.9";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("250.7") << 250.7 << "250";
        QTest::newRow("0") << 0.0 << "0";
    }

    void frameRate()
    {
        QFETCH(double, rate);
        QTEST(TaGuiHeaderWindow::formatFrameRate(rate), "text");
    }

    void zoom()
    {
        QCOMPARE(TaGuiHeaderWindow::formatZoom(1.5, 1.0), QString("150%"));
        QCOMPARE(TaGuiHeaderWindow::formatZoom(0.5, 2.0), QString("100%"));
    }

    void lensButtons_data()
    {
        QTest::addColumn<QStringList>("calibrated");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("table order, then the others")
            << QStringList{"40x", "10x", "My lens", "4x"} << QStringList{"4x", "10x", "40x", "My lens"};
        QTest::newRow("at most six standard ones")
            << QStringList{"150x", "100x", "63x", "50x", "40x", "32x", "25x", "20x", "Own"}
            << QStringList{"20x", "25x", "32x", "40x", "50x", "63x"};
        QTest::newRow("a name custom gets a button of its own") << QStringList{"custom"} << QStringList{"custom"};
        QTest::newRow("the same other name twice") << QStringList{"Own", "Own"} << QStringList{"Own", "Own"};
        QTest::newRow("none calibrated") << QStringList{} << QStringList{};
    }

    void lensButtons()
    {
        const QStringList standard{"1x", "1,25x", "2,5x", "4x", "5x", "6,3x", "10x", "16x",
                                   "20x", "25x", "32x", "40x", "50x", "63x", "100x", "150x"};
        QFETCH(QStringList, calibrated);
        QTEST(TaGuiHeaderWindow::chooseLensButtons(calibrated, standard), "buttons");
    }
};

QTEST_GUILESS_MAIN(TestGuiHeaderWindow)
#include "tst_GuiHeaderWindow.moc"
