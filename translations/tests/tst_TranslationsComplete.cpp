// Every text of every deliverable is translated in every language: no entry of any ".ts" file is
// left unfinished or empty.
#include "TsCatalogue.h"

#include <QtTest>

using namespace TsCatalogue;

// Each pair of deliverable and language is a row of its own, so a failure names the pair, such as
// "name/language", and the remaining rows still run.
class TestTranslationsComplete : public QObject
{
    Q_OBJECT

private slots:
    void noEntryUnfinished_data()
    {
        QTest::addColumn<QString>("path");
        const QList<Deliverable> list = deliverables();
        // An empty list would add no rows, and no file would be checked.
        QVERIFY(!list.isEmpty());
        for (const Deliverable& deliverable : list)
            for (const QString& language : languages())
                QTest::newRow(qPrintable(deliverable.name + '/' + language))
                    << sourceDir() + '/' + deliverable.folder + '/' + language + QStringLiteral(".ts");
    }

    void noEntryUnfinished()
    {
        QFETCH(QString, path);
        const File file = read(path);
        // Checked before the entries: a failed read that yields none would otherwise pass as
        // complete.
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QStringList unfinished;
        for (const Entry& entry : file.entries)
            if (!entry.finished)
                unfinished << entry.context + QStringLiteral(": \"") + entry.source + '"';
        // The count covers all unfinished entries but the list stops at ten: 37 of them report 37
        // and show the first 10.
        QVERIFY2(unfinished.isEmpty(), qPrintable(QString::number(unfinished.size()) + QStringLiteral(" unfinished:\n")
                                                  + unfinished.mid(0, 10).join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "tst_TranslationsComplete.moc"
