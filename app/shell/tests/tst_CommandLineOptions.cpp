/*
 * Checks how a command line becomes option fields: each row of the data table is parsed as a list
 * and compared field by field, and a separate test covers the argc/argv form.
 */
#include "TaCommandLineOptions.h"

#include <QtTest>

class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void options_data()
    {
        // Every row streams its values in this column order and with these types; the test body
        // looks them up by name.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("noTitleBar");
        QTest::addColumn<int>("logLimit");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("noGui");
        QTest::addColumn<QStringList>("unknown");

        const QStringList none;
        QTest::newRow("none") << QStringList{"Orvanta"} << "" << false << 3 << false << false << none;
        QTest::newRow("-nogui") << QStringList{"Orvanta", "-nogui"} << "" << false << 3 << false << true << none;
        QTest::newRow("-NoGui is the same")
            << QStringList{"Orvanta", "-NoGui"} << "" << false << 3 << false << true << none;
        // The argument after -lang is consumed whatever it looks like, so "-nogui" becomes the
        // language and noGui stays false.
        QTest::newRow("-lang takes -nogui as its value")
            << QStringList{"Orvanta", "-lang", "-nogui"} << "-nogui" << false << 3 << false << false << none;
        QTest::newRow("-lang value lower-cased")
            << QStringList{"Orvanta", "-LANG", "German", "-debug"} << "german" << false << 3 << true << false << none;
        // With no value after it, -lang leaves the language empty and is not listed as unknown.
        QTest::newRow("trailing -lang ignored")
            << QStringList{"Orvanta", "-warnings", "-lang"} << "" << false << 1 << false << false << none;
        QTest::newRow("program name is no option")
            << QStringList{"-nogui"} << "" << false << 3 << false << false << none;
        // Unknown arguments keep their order and do not stop the parse: -NOTITLEBAR after them
        // still counts.
        QTest::newRow("unknown arguments ignored and kept")
            << QStringList{"Orvanta", "--nogui", "nogui", "-NOTITLEBAR"} << "" << true << 3 << false << false
            << QStringList{"--nogui", "nogui"};
        QTest::newRow("all") << QStringList{"Orvanta", "-notitlebar", "-warnings", "-debug", "-nogui"} << ""
                             << true << 1 << true << true << none;
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        const TaCommandLineOptions options = TaCommandLineOptions::parse(arguments);
        // QTEST returns at the first mismatch, so later fields of that row go unchecked.
        QTEST(options.language, "language");
        QTEST(options.noTitleBar, "noTitleBar");
        QTEST(options.logLimit(), "logLimit");
        QTEST(options.debug, "debug");
        QTEST(options.noGui, "noGui");
        QTEST(options.unknown, "unknown");
    }

    void argvForm()
    {
        char program[] = "Orvanta";
        char option[] = "-NoGui";
        char* argv[] = {program, option, nullptr};
        QVERIFY(TaCommandLineOptions::parse(2, argv).noGui);
        // A count of 0 comes with a null argv, which must yield the defaults.
        QVERIFY(!TaCommandLineOptions::parse(0, nullptr).noGui);
    }
};

QTEST_GUILESS_MAIN(TestCommandLineOptions)
#include "tst_CommandLineOptions.moc"
