// The log's session lines are one language, English, whatever language the computer and the
// program speak: the opening line is written before any language is known, and the closing line
// must not turn into the program's language beside it ("Sitzung beendet"), nor the day's name into
// the computer's ("Do.").
#include "TaLogFile.h"
#include "TaProgramTranslator.h"

#include <QtTest>

class TestSessionLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initOrvantaTranslationResources(); }

    void bothLinesInEnglish_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "German", "Russian", "Japanese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void bothLinesInEnglish()
    {
        QFETCH(QString, language);
        TaProgramTranslator translator;
        QVERIFY(translator.setLanguage(language));
        const QDateTime when(QDate(2026, 12, 17), QTime(9, 5, 3));
        QCOMPARE(TaLogFile::sessionStartLine(when),
                 QStringLiteral("\n\n******************* Session started: Thu, 17-12-2026 09:05:03 *******************"));
        QCOMPARE(TaLogFile::sessionEndLine(when),
                 QStringLiteral("------------------- Session finished: Thu, 17-12-2026 09:05:03 -------------------"));
    }
};

int main(int argc, char** argv)
{
    // A computer set to German, as an operator's may be.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication application(argc, argv);
    TestSessionLines test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SessionLines.moc"
