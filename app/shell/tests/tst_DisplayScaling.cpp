/*
 * Checks that a percentage becomes the factor text Qt reads from QT_SCALE_FACTOR, and that
 * applying it sets or clears that variable in this process.
 */
#include "TaDisplayScaling.h"

#include <QtTest>

class TestDisplayScaling : public QObject
{
    Q_OBJECT

private slots:
    void scaleFactorText_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("125") << 125 << "1.25";
        // Trailing zeros are dropped: 150 gives "1.5", not "1.50".
        QTest::newRow("150") << 150 << "1.5";
        QTest::newRow("100") << 100 << "1";
        QTest::newRow("333") << 333 << "3.33";
        QTest::newRow("7") << 7 << "0.07";
    }

    void scaleFactorText()
    {
        QFETCH(int, percent);
        QTEST(TaDisplayScaling::scaleFactorText(percent), "text");
    }

    void applySetsAndRemovesTheVariable()
    {
        TaDisplayScaling::apply(125);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));
        // Zero means no factor of its own; the call with 125 before it ensures there is a variable
        // to remove.
        TaDisplayScaling::apply(0);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
    }
};

// No application object: scaling is decided before one exists.
int main(int argc, char** argv)
{
    TestDisplayScaling test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DisplayScaling.moc"
