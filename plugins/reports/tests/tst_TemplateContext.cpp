/*
 * Checks the page geometry of a report template and the texts that replace its keywords. A context
 * takes page width, margin fraction and content height from its setters, or the first two from
 * JSON, and the tests read back the pixel widths derived from them; JSON values out of range must
 * leave the old ones in place and log a warning. Activation is passed on to a data source if there
 * is one. Keywords are replaced within the given string, with dates written in the language from
 * the settings. One settings fixture serves the whole run, so a test that changes a setting
 * restores it.
 */
#include "TaReportDate.h"
#include "TaReportKeywords.h"
#include "TaTemplateContext.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"
#include "support/ReportTestSupport.h"

#include <QDate>
#include <QSignalSpy>
#include <QtTest>

class TestTemplateContext : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;

private slots:
    // When this fails, QtTest runs none of the tests, so nothing works on settings that are not
    // valid.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void defaultsAndTheirJson()
    {
        TaTemplateContext context(nullptr);
        QCOMPARE(context.pageWidth(), 952);
        QCOMPARE(context.contentHeight(), 1346);
        QCOMPARE(context.marginFraction(), 0.12f);
        // 952 × 0.12 is 114.24, cut to 114. The content width is what two such margins leave: 952
        // − 228 = 724.
        QCOMPARE(context.marginWidth(), 114);
        QCOMPARE(context.contentWidth(), 724);
        QVERIFY(!context.isActive());

        QJsonObject json;
        QVERIFY(context.saveToJson(json));
        // The fraction is a float, and 0.12f widened to a double is 0.11999999731779099, so a
        // plain 0.12 would not match here. The content height is not saved.
        QCOMPARE(json, jsonObject(R"({"marginWidth": 0.11999999731779099, "pageWidth": 952})"));
        QCOMPARE(json.value("marginWidth").toDouble(), double(0.12f));
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<float>("marginFraction");
        QTest::addColumn<bool>("warned");
        // The context starts at 800 and 0.2 in every row.
        QTest::newRow("empty object keeps everything") << QByteArray("{}") << 800 << 0.2f << false;
        QTest::newRow("only the page width") << QByteArray(R"({"pageWidth": 1000})") << 1000 << 0.2f << false;
        QTest::newRow("both") << QByteArray(R"({"pageWidth": 600, "marginWidth": 0.05})") << 600 << 0.05f << false;
        // A margin of 0 is a value in its own right and must not be taken for a missing one, which
        // would keep 0.2.
        QTest::newRow("margin 0") << QByteArray(R"({"marginWidth": 0})") << 800 << 0.0f << false;
        // Two margins of 0.45 still leave a tenth of the page for the content.
        QTest::newRow("bounds are allowed") << QByteArray(R"({"pageWidth": 10000, "marginWidth": 0.45})") << 10000
                                            << 0.45f << false;
        // With the rows for 99 and 10001 below, this fixes the range of the width as 100 to 10000,
        // both ends included.
        QTest::newRow("lowest width") << QByteArray(R"({"pageWidth": 100})") << 100 << 0.2f << false;
        // What a file cannot be trusted with: a width that reads as 0, or one out of range, and
        // margins that leave no column.
        QTest::newRow("width a string") << QByteArray(R"({"pageWidth": "952"})") << 800 << 0.2f << true;
        QTest::newRow("width with a fraction") << QByteArray(R"({"pageWidth": 952.5})") << 800 << 0.2f << true;
        QTest::newRow("width too small") << QByteArray(R"({"pageWidth": 99})") << 800 << 0.2f << true;
        QTest::newRow("width too large") << QByteArray(R"({"pageWidth": 10001})") << 800 << 0.2f << true;
        QTest::newRow("negative margin") << QByteArray(R"({"marginWidth": -0.1})") << 800 << 0.2f << true;
        // Two margins of 0.5 take the whole width and leave 0 for the content.
        QTest::newRow("margin too wide") << QByteArray(R"({"marginWidth": 0.5})") << 800 << 0.2f << true;
        // Far beyond what a float can hold, so it must be refused like any other margin that is
        // too wide.
        QTest::newRow("margin 1e300") << QByteArray(R"({"marginWidth": 1e300})") << 800 << 0.2f << true;
    }

    void loading()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, pageWidth);
        QFETCH(float, marginFraction);
        QFETCH(bool, warned);

        QVector<ZuAppStatus> logged;
        // The limit and the callback are shared by the whole process. The old limit is kept to be
        // put back, and Warning is set so that the outcome does not depend on the limit in force.
        const int logLimit = ZuAppStatus::getLogLimit();
        ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
        ZuAppStatus::setLogCB([&logged](ZuAppStatus status) { logged.append(status); });
        TaTemplateContext context(nullptr);
        // All three start values differ from the defaults 952, 0.12 and 1346. A loader that reset
        // a refused or missing value to its default, instead of keeping it, would be noticed.
        context.setPageWidth(800);
        context.setMarginFraction(0.2f);
        context.setContentHeight(500);
        // Loading succeeds even in the rows with refused values; the warning is the only sign of
        // them.
        QVERIFY(context.loadFromJson(QJsonDocument::fromJson(json).object()));
        // Put back ahead of the comparisons below, because a failing QCOMPARE returns at once and
        // would skip it.
        ZuAppStatus::setLogCB(nullptr);
        ZuAppStatus::setLogLimit(logLimit);

        QCOMPARE(context.pageWidth(), pageWidth);
        QCOMPARE(context.marginFraction(), marginFraction);
        QCOMPARE(context.contentHeight(), 500);
        QCOMPARE(!logged.isEmpty(), warned);
        if (warned)
            QCOMPARE(logged.first().getCategory(), ZuAppStatus::Warning);
    }

    void marginWidthTruncatesInSinglePrecision_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("content");
        QTest::newRow("default") << 952 << 0.12f << 114 << 724;
        QTest::newRow("no margin") << 952 << 0.0f << 0 << 952;
        // 1276 × 0.12 is 153.12, cut to 153, and 1276 − 2 × 153 = 970. The order of the steps
        // matters: 0.76 of the width is 969.76, which would be cut to 969.
        QTest::newRow("wide view") << 1276 << 0.12f << 153 << 970;
        QTest::newRow("quarter") << 1000 << 0.25f << 250 << 500;
    }

    void marginWidthTruncatesInSinglePrecision()
    {
        QFETCH(int, pageWidth);
        QFETCH(float, fraction);
        QFETCH(int, margin);
        QFETCH(int, content);
        QCOMPARE(TaTemplateContext::marginWidthOf(pageWidth, fraction), margin);
        QCOMPARE(TaTemplateContext::contentWidthOf(pageWidth, fraction), content);
    }

    void resetKeepsQuiet()
    {
        TaTemplateContext context(nullptr);
        QSignalSpy heights(&context, &TaTemplateContext::signalContentHeightChanged);
        context.setPageWidth(600);
        context.setMarginFraction(0.3f);
        context.setContentHeight(100);
        // The same height again changes nothing and must not be announced, so the count stays at
        // 1.
        context.setContentHeight(100);
        QCOMPARE(heights.count(), 1);
        context.resetToDefaults();
        // The reset takes the height from 100 back to 1346, yet without a signal.
        QCOMPARE(heights.count(), 1);
        QCOMPARE(context.pageWidth(), 952);
        QCOMPARE(context.contentHeight(), 1346);
        QCOMPARE(context.marginFraction(), 0.12f);
    }

    void activationsReachTheDataSourcePaired()
    {
        // Declared before the context, which holds a pointer to it, so the source is destroyed
        // after the context.
        FakeDataSource source;
        TaTemplateContext context(&source);
        QCOMPARE(context.kernelData(), &source);
        context.activate();
        QVERIFY(context.isActive());
        QCOMPARE(source.activeCount(), 1);
        context.deactivate();
        QVERIFY(!context.isActive());
        // The record shows the order as well, one activation followed by one deactivation, which
        // the count of 0 alone would not.
        QCOMPARE(source.activations, QVector<bool>({true, false}));
        QCOMPARE(source.activeCount(), 0);

        // A context without a data source must still keep its own active state.
        TaTemplateContext withoutSource(nullptr);
        withoutSource.activate();
        QVERIFY(withoutSource.isActive());
    }

    void templateModifiedIsAnnounced()
    {
        TaTemplateContext context(nullptr);
        QSignalSpy modified(&context, &TaTemplateContext::signalTemplateModified);
        context.notifyTemplateModified();
        QCOMPARE(modified.count(), 1);
    }

    void keywordTable()
    {
        TaTemplateContext context(nullptr);
        // A reference into the table of the context, so the context has to outlive the loop.
        const QVector<TaReportKeywords::Entry>& entries = context.keywords().entries();
        QStringList keywords;
        QStringList descriptions;
        for (const TaReportKeywords::Entry& entry : entries) {
            keywords << entry.keyword;
            descriptions << entry.description;
        }
        // Compared as lists, so the order of the entries counts and a new keyword must be added
        // here and in the descriptions at the same position.
        QCOMPARE(keywords, QStringList({"${CREATION_DATE_ISO}", "${CREATION_DATE_TEXT}", "${CREATION_TIME}",
                                        "${PROGRAM_NAME}", "${PROGRAM_VERSION}", "${PROGRAM_VENDOR}"}));
        QCOMPARE(descriptions, QStringList({"Creation date (ISO)", "Creation date (Text)", "Creation time",
                                            "Program name", "Program version", "Program vendor"}));
    }

    void replacement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QTest::newRow("name and version") << "${PROGRAM_NAME} ${PROGRAM_VERSION}" << "Orvanta 2.3.0.455";
        QTest::newRow("vendor in HTML") << "<p>${PROGRAM_VENDOR}</p>" << "<p>Pelmora</p>";
        QTest::newRow("twice") << "${PROGRAM_NAME}/${PROGRAM_NAME}" << "Orvanta/Orvanta";
        QTest::newRow("ISO date") << "on ${CREATION_DATE_ISO}." << "on " + today + ".";
        // Keywords are matched with case.
        QTest::newRow("lower case stays") << "${program_name}" << "${program_name}";
        QTest::newRow("unknown placeholder stays") << "${PROGRAM_OWNER}" << "${PROGRAM_OWNER}";
        // A lone dollar sign, empty braces and an opening without its closing brace are ordinary
        // text and must come through unchanged.
        QTest::newRow("no keyword") << "plain <b>text</b> $ {} ${" << "plain <b>text</b> $ {} ${";
        QTest::newRow("empty") << "" << "";
    }

    void replacement()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TaReportKeywords keywords;
        keywords.replaceKeywords(text);
        QCOMPARE(text, expected);
    }

    void dateTextAndTimeFollowTheClock()
    {
        TaReportKeywords keywords;
        QString text = "${CREATION_DATE_TEXT}|${CREATION_TIME}";
        // Read before the replacement, so that the day the replacement used is either this one or
        // the one read after it.
        const QDate before = QDate::currentDate();
        keywords.replaceKeywords(text);
        const QStringList parts = text.split('|');
        QCOMPARE(parts.size(), 2);
        // Read around midnight, the day may have turned between the two readings.
        QVERIFY(parts[0] == TaReportDate::text(before) || parts[0] == TaReportDate::text(QDate::currentDate()));
        // The hour may come without a leading zero, as in 9:05:07.
        QVERIFY2(QTime::fromString(parts[1], "h:mm:ss").isValid(), qPrintable(parts[1]));
    }

    // The month is named in the program's language, whatever language the computer speaks.
    void dateTextInTheProgramLanguage_data()
    {
        // The date of all rows is 5 December 2025; its one-digit day shows which languages write
        // 05 and which 5.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "English" << "05 Dec 2025";
        QTest::newRow("German, the day with a full stop, no leading zero") << "German" << "5. Dez. 2025";
        QTest::newRow("French") << "French" << "05 déc. 2025";
        QTest::newRow("Russian") << "Russian" << "05 дек. 2025";
        QTest::newRow("Slovakian, the day with a full stop, no leading zero") << "Slovakian" << "5. dec 2025";
        QTest::newRow("Polish") << "Polish" << "05 gru 2025";
        QTest::newRow("Arabic, Western digits, right-to-left marks")
            << "Arabic" << QString(QChar(0x200F)) + "05 ديسمبر 2025" + QChar(0x200F);
        QTest::newRow("Japanese") << "Japanese" << "2025年12月5日";
        QTest::newRow("Korean") << "Korean" << "2025년 12월 5일";
        QTest::newRow("ChineseTraditional") << "ChineseTraditional" << "2025年12月5日";
        // A language that is not known gives the English form.
        QTest::newRow("unknown language") << "Klingon" << "05 Dec 2025";
    }

    void dateTextInTheProgramLanguage()
    {
        QFETCH(QString, language);
        // QTEST compares with the column of the given name, so it needs no QFETCH for it.
        QTEST(TaReportDate::text(QDate(2025, 12, 5), language), "expected");
    }

    void dateTextFollowsTheLanguageSetting()
    {
        const QString before = ZuAppSettings::value("GEN_Language", "auto").toString();
        ZuAppSettings::setValue("GEN_Language", "German");
        TaReportKeywords keywords;
        QString text = "${CREATION_DATE_TEXT}";
        keywords.replaceKeywords(text);
        // Restored before the check, since a failing one would return and leave German set for the
        // tests that follow.
        ZuAppSettings::setValue("GEN_Language", before);
        // If midnight passes after the replacement, the text holds what is now yesterday, so that
        // day is accepted too.
        QVERIFY2(text == TaReportDate::text(QDate::currentDate(), "German")
                     || text == TaReportDate::text(QDate::currentDate().addDays(-1), "German"),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestTemplateContext)
#include "tst_TemplateContext.moc"
