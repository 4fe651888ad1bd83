// The languages the report tool takes on its command line: the program's names of its languages
// in any letter case, and the codes that LANG and LANGUAGE hold and that people type.
#include "TaReportLanguageArgument.h"

#include <QtTest>

namespace {

const QStringList kKnown{"English", "German",   "French",   "Italian", "Polish", "Russian",       "Slovakian",
                         "Spanish", "Hindi",    "Japanese", "Korean",  "Arabic", "ChineseSimple", "ChineseTraditional"};

} // namespace

class TestReportLanguageArgument : public QObject
{
    Q_OBJECT

private slots:
    void namedLanguage_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("language");
        // The program's names.
        QTest::newRow("name") << "German" << "German";
        QTest::newRow("name, lower case") << "german" << "German";
        QTest::newRow("name, capitals") << "CHINESETRADITIONAL" << "ChineseTraditional";
        // Codes, as the environment and people write them.
        QTest::newRow("de") << "de" << "German";
        QTest::newRow("de_DE") << "de_DE" << "German";
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << "German";
        QTest::newRow("de-DE") << "de-DE" << "German";
        QTest::newRow("de_AT@euro") << "de_AT@euro" << "German";
        QTest::newRow("en") << "en" << "English";
        QTest::newRow("en_US.utf8") << "en_US.utf8" << "English";
        QTest::newRow("fr") << "fr" << "French";
        QTest::newRow("fr_CA") << "fr_CA" << "French";
        QTest::newRow("it") << "it" << "Italian";
        QTest::newRow("pl") << "pl" << "Polish";
        QTest::newRow("ru_RU.UTF-8") << "ru_RU.UTF-8" << "Russian";
        QTest::newRow("sk") << "sk" << "Slovakian";
        QTest::newRow("es_MX") << "es_MX" << "Spanish";
        QTest::newRow("es_419") << "es_419" << "Spanish";
        QTest::newRow("hi") << "hi" << "Hindi";
        QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8" << "Japanese";
        QTest::newRow("ko") << "ko" << "Korean";
        QTest::newRow("ar") << "ar" << "Arabic";
        QTest::newRow("ar_EG") << "ar_EG" << "Arabic";
        QTest::newRow("zh") << "zh" << "ChineseSimple";
        QTest::newRow("zh_CN") << "zh_CN" << "ChineseSimple";
        QTest::newRow("zh_SG") << "zh_SG" << "ChineseSimple";
        QTest::newRow("zh_TW") << "zh_TW" << "ChineseTraditional";
        QTest::newRow("zh_HK.UTF-8") << "zh_HK.UTF-8" << "ChineseTraditional";
        QTest::newRow("zh_Hant") << "zh_Hant" << "ChineseTraditional";
        // Refused: no translation, no language, or more than one.
        QTest::newRow("Klingon") << "Klingon" << "";
        QTest::newRow("pt_BR") << "pt_BR" << "";
        QTest::newRow("nl") << "nl" << "";
        QTest::newRow("xx") << "xx" << "";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("list") << "de:en" << "";
        QTest::newRow("name with a code") << "German_DE" << "";
        QTest::newRow("capital code") << "DE" << "";
        QTest::newRow("blank inside") << "de DE" << "";
    }

    void namedLanguage()
    {
        QFETCH(QString, argument);
        QFETCH(QString, language);
        QCOMPARE(reportLanguageNamed(argument, kKnown), language);
    }

    // A language that the program speaks but whose translation is missing from the tool is
    // refused, by name and by code.
    void onlyKnownLanguages()
    {
        QStringList withoutGerman = kKnown;
        withoutGerman.removeAll(QStringLiteral("German"));
        QCOMPARE(reportLanguageNamed(QStringLiteral("German"), withoutGerman), QString());
        QCOMPARE(reportLanguageNamed(QStringLiteral("de_DE"), withoutGerman), QString());
        QCOMPARE(reportLanguageNamed(QStringLiteral("fr"), withoutGerman), QStringLiteral("French"));
    }
};

QTEST_GUILESS_MAIN(TestReportLanguageArgument)
#include "tst_ReportLanguageArgument.moc"
