/*
 * Checks the colour table of each theme and the signal that tells of a theme change. A theme can
 * be set by its enum value or by its name, and both ways lead to the same state and the same
 * signal, which is sent only when the theme really changes. Each test makes its own themes object,
 * which starts on dark.
 */
#include "TaChartThemes.h"

#include <QSignalSpy>
#include <QtTest>

using namespace taCharts;

class TestChartThemes : public QObject
{
    Q_OBJECT

private slots:
    void colourSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("light");
        const QStringList dark = {"#262626", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#872222", "#226a25",
                                  "#DCDCDC", "#373737", "#4D4D4D", "#4D4D4D", "#F0F0F1"};
        const QStringList light = {"#FFFFFF", "#313131", "#313131", "#313131", "#d55959", "#60bd65",
                                   "#373737", "#DCDCDC", "#DDDDDD", "#DDDDDD", "#141414"};
        // The loop indexes both lists with every slot, so each needs kColorCount entries in slot
        // order.
        for (int slot = 0; slot < TaChartThemes::kColorCount; ++slot)
            QTest::addRow("slot %d", slot) << slot << dark[slot] << light[slot];
    }

    void colourSlots()
    {
        QFETCH(int, slot);
        QFETCH(QString, dark);
        QFETCH(QString, light);
        TaChartThemes themes;
        QCOMPARE(themes.theme(), TaChartThemes::Dark);
        QCOMPARE(themes.currentColors()[slot], QColor(dark));
        themes.setTheme(TaChartThemes::Light);
        QCOMPARE(themes.currentColors()[slot], QColor(light));
    }

    void changesAreAnnouncedOnce()
    {
        TaChartThemes themes;
        QSignalSpy changed(&themes, &TaChartThemes::signalThemeChanged);
        // The return value tells whether the theme changed; setting the current one again gives
        // false and no signal.
        QCOMPARE(themes.setTheme(TaChartThemes::Dark), false);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(themes.setTheme(TaChartThemes::Light), true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(themes.themeName(), QStringLiteral("Light"));
        themes.setTheme(QStringLiteral("Light"));
        QCOMPARE(changed.count(), 1);
        themes.setTheme(QStringLiteral("Dark"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(themes.theme(), TaChartThemes::Dark);
    }

    void unknownNameDrawsDarkWithoutAName()
    {
        TaChartThemes themes;
        themes.setTheme(TaChartThemes::Light);
        QSignalSpy changed(&themes, &TaChartThemes::signalThemeChanged);
        themes.setTheme(QStringLiteral("light")); // names are case-sensitive
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(themes.theme()), -1);
        QCOMPARE(themes.themeName(), QString());
        QCOMPARE(themes.currentColors()[0], QColor("#262626"));
        themes.setTheme(QStringLiteral("Purple"));
        // Any unknown name leads to the same state, -1, so going from one unknown name to another
        // is no change and sends no signal.
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestChartThemes)
#include "tst_ChartThemes.moc"
