#include "TaStyleChoice.h"

#include "QtAdvancedStylesheet.h"

#include <QtTest>
#include <QTemporaryDir>

class TestStyleChoice : public QObject
{
    Q_OBJECT

private slots:
    void fallbacks_data()
    {
        QTest::addColumn<QString>("wantedStyle");
        QTest::addColumn<QString>("wantedTheme");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("theme");

        QTest::newRow("stored choice") << "Windows" << "dark" << "Windows" << "dark";
        QTest::newRow("theme read lower-cased") << "Windows" << "DARK" << "Windows" << "dark";
        QTest::newRow("unknown style becomes Windows") << "Aurora" << "dark" << "Windows" << "dark";
        QTest::newRow("style names compare exactly") << "windows" << "light" << "Windows" << "light";
        QTest::newRow("unknown theme becomes the first theme") << "Windows" << "purple" << "Windows" << "";
    }

    void fallbacks()
    {
        QFETCH(QString, wantedStyle);
        QFETCH(QString, wantedTheme);
        QFETCH(QString, theme);
        const TaStyleChoice choice = TaStyleChoice::choose(ORVANTA_STYLES_DIR, wantedStyle, wantedTheme);
        QVERIFY(choice.status.isOk());
        QTEST(choice.styleName, "style");
        QVERIFY(choice.windowsStyle);
        QCOMPARE(acss::QtAdvancedStylesheet::getInstance()->currentStyle(), choice.styleName);
        const QStringList themes = acss::QtAdvancedStylesheet::getInstance()->themes();
        QCOMPARE(choice.theme, theme.isEmpty() ? themes.first() : theme);
    }

    void emptyStylesFolderIsAStartupError()
    {
        QTemporaryDir empty;
        const TaStyleChoice choice = TaStyleChoice::choose(empty.path(), "Windows", "light");
        QVERIFY(choice.status.isError());
        QCOMPARE(choice.status.getCode(), 0);
        QCOMPARE(choice.status.getSource(), QString("main"));
        QCOMPARE(choice.status.getPreferredDestination(), int(ZuAppStatus::DestDialog));
        QCOMPARE(choice.status.getMessage(),
                 QString("The styles folder %1 doesn't exist or contains no styles").arg(empty.path()));
    }

    void styleWithoutThemesIsAStartupError()
    {
        QTemporaryDir styles;
        QVERIFY(QDir(styles.path()).mkpath("Plain"));
        QFile sheet(styles.path() + "/Plain/Plain.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget {}\n");
        sheet.close();

        const TaStyleChoice choice = TaStyleChoice::choose(styles.path(), "Plain", "light");
        QCOMPARE(choice.styleName, QString("Plain"));
        QVERIFY(!choice.windowsStyle);
        QVERIFY(choice.status.isError());
        QCOMPARE(choice.status.getMessage(),
                 QString("The 'themes' folder for the selected style: Plain doesn't exist or contains no themes"));
    }
};

QTEST_MAIN(TestStyleChoice)
#include "tst_StyleChoice.moc"
