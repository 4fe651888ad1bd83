// Numbers as the program writes them in its language: one digit system and one decimal sign in the
// fields, in the messages that quote them and in the printed reports (which write through
// ZuLanguageNumbers), whatever locale the computer is set to; and counts in the plural forms of
// the language.
#include "TaCustomDoubleSpinBox.h"
#include "TaFileDialogTexts.h"
#include "TaProgramTranslator.h"
#include "TaQtTranslations.h"
#include "ZuLanguageNumbers.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Types the text as an operator's keyboard does, also in digits QTest has no keys for.
void typeInto(QWidget* field, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

class TestLanguageNumbers : public QObject
{
    Q_OBJECT

private:
    QLocale m_systemLocale;

private slots:
    void initTestCase()
    {
        initOrvantaTranslationResources();
        m_systemLocale = QLocale();
    }

    void cleanup() { QLocale::setDefault(m_systemLocale); }

    void fieldsMessagesAndReportsAgree_data()
    {
        QTest::addColumn<QString>("system");   // the computer's locale
        QTest::addColumn<QString>("language"); // the program's
        QTest::addColumn<QString>("keys");     // typed into a field of -50000 to 50000
        QTest::addColumn<QString>("shown");    // the field's text after Return
        QTest::addColumn<QString>("refusal");

        const QString none;
        const QString outside = QStringLiteral("60000 is outside the range -50000%1 to 50000%1 and was not taken.");
        // Arabic in Western digits, as the measurements, reports and files beside the fields; the
        // Arabic-Indic digits an operator may type are taken as the same number.
        QTest::newRow("Arabic on an Arabic computer")
            << "ar_SA" << "Arabic" << "12.5" << "12.5" << none;
        QTest::newRow("Arabic, typed in Arabic-Indic digits")
            << "ar_SA" << "Arabic" << QString::fromUtf8("١٢٫٥") << "12.5" << none;
        QTest::newRow("Arabic, past the range in Arabic-Indic digits")
            << "ar_SA" << "Arabic" << QString::fromUtf8("٦٠٠٠٠") << "60000" << outside.arg(".0");
        QTest::newRow("Arabic on an English computer, past the range")
            << "en_US" << "Arabic" << "60000" << "60000" << outside.arg(".0");
        QTest::newRow("German on an English computer")
            << "en_US" << "German" << "12,5" << "12,5" << none;
        QTest::newRow("German, past the range")
            << "en_US" << "German" << "60000" << "60000" << outside.arg(",0");
        QTest::newRow("English on a German computer")
            << "de_DE" << "English" << "12.5" << "12.5" << none;
        QTest::newRow("Russian on an Arabic computer, past the range")
            << "ar_SA" << "Russian" << QString::fromUtf8("٦٠٠٠٠") << "60000" << outside.arg(",0");
    }

    void fieldsMessagesAndReportsAgree()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, refusal);
        QLocale::setDefault(QLocale(system));
        TaQtTranslations::install(language);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new TaCustomDoubleSpinBox;
        field->setDecimals(1);
        field->setRange(-50000, 50000);
        field->setValue(10);
        field->setDrivesDevice(true);
        layout->addWidget(field);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }, 60000));

        // What a report prints of the value is what the field shows of it.
        QCOMPARE(field->text(), ZuLanguageNumbers::written(QStringLiteral("10.0"), language));
        field->selectAll();
        typeInto(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
        QTEST(field->text(), "shown");
        QCOMPARE(field->refusal(), refusal);
        if (refusal.isEmpty())
            QCOMPARE(field->text(), ZuLanguageNumbers::written(QStringLiteral("12.5"), language));
    }

    void byteCountsInThePluralOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English, one") << "English" << qint64(1) << "1\u00A0byte";
        QTest::newRow("English, several") << "English" << qint64(481) << "481\u00A0bytes";
        QTest::newRow("Russian, one") << "Russian" << qint64(21) << QString::fromUtf8("21\u00A0байт");
        QTest::newRow("Russian, few") << "Russian" << qint64(2) << QString::fromUtf8("2\u00A0байта");
        QTest::newRow("Russian, many") << "Russian" << qint64(455) << QString::fromUtf8("455\u00A0байт");
        QTest::newRow("Russian, teens") << "Russian" << qint64(12) << QString::fromUtf8("12\u00A0байт");
        QTest::newRow("Polish, few") << "Polish" << qint64(22) << "22\u00A0bajty";
        QTest::newRow("Polish, many") << "Polish" << qint64(479) << QString::fromUtf8("479\u00A0bajtów");
        QTest::newRow("Slovakian, few") << "Slovakian" << qint64(3) << "3\u00A0bajty";
        QTest::newRow("Slovakian, many") << "Slovakian" << qint64(5) << "5\u00A0bajtov";
        QTest::newRow("Arabic, few") << "Arabic" << qint64(3) << QString::fromUtf8("3\u00A0بايتات");
        QTest::newRow("Russian, kibibytes") << "Russian" << qint64(4500) << "4,39 KiB";
        QTest::newRow("Arabic, kibibytes") << "Arabic" << qint64(4500) << "4.39 KiB";
    }

    void byteCountsInThePluralOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(qint64, bytes);
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage(language));
        QTEST(TaFileDialogTexts::shownSize(bytes, language), "shown");
    }
};

QTEST_MAIN(TestLanguageNumbers)
#include "tst_LanguageNumbers.moc"
