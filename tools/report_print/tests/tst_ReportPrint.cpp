// End to end on the simulated microscope: the report tool prints the sample report with the
// simulated camera's still to PDF; the PDF is read back with the poppler tools and each page is
// held against the same page drawn in-process by the tool.

#include "ZuAtomicFile.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kDpi = 50;
// Pictures are compared in cells of this many pixels, so that the two renderers' different
// smoothing of text and pictures counts little and a misplaced block counts a lot.
constexpr int kCell = 8;
// Two renderings of one page differ by about 26 in their worst cell (the edges of pictures) and
// by 2.5 on average; a page moved by 4 pixels differs by about 95 and 10, another page by 150 and
// 30.
constexpr double kWorstCell = 40;
constexpr double kMean = 4;

struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;
};

Run runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("%1 did not finish").arg(program);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The tool as an operator's session starts it: with a runtime folder of its own (the owner's
// alone), so that Qt has nothing to say about a missing one.
Run runReportTool(const QStringList& arguments)
{
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return runProgram(QStringLiteral(ORVANTA_REPORT_PRINT), arguments, environment);
}

// The tool in English, whatever the system's language, so that the texts can be checked.
Run printReport(const QStringList& arguments)
{
    return runReportTool(arguments + QStringList{QStringLiteral("--language"), QStringLiteral("English")});
}

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// How far two pages lie apart: the largest difference of the mean grey of a cell, and the mean
// difference of all pixels (0 to 255).
struct Difference
{
    double worstCell = 255;
    double mean = 255;
};

Difference difference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage second = b.convertToFormat(QImage::Format_Grayscale8);
    const int width = qMin(first.width(), second.width());
    const int height = qMin(first.height(), second.height());
    Difference result{0, 0};
    double total = 0;
    for (int cy = 0; cy + kCell <= height; cy += kCell) {
        for (int cx = 0; cx + kCell <= width; cx += kCell) {
            double sumA = 0;
            double sumB = 0;
            for (int y = cy; y < cy + kCell; ++y) {
                const uchar* lineA = first.constScanLine(y);
                const uchar* lineB = second.constScanLine(y);
                for (int x = cx; x < cx + kCell; ++x) {
                    sumA += lineA[x];
                    sumB += lineB[x];
                    total += qAbs(int(lineA[x]) - int(lineB[x]));
                }
            }
            result.worstCell = qMax(result.worstCell, qAbs(sumA - sumB) / (kCell * kCell));
        }
    }
    result.mean = total / ((width / kCell) * kCell * (height / kCell) * kCell);
    return result;
}

} // namespace

class TestReportPrint : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (const char* name : {"pdfinfo", "pdftotext", "pdftoppm"})
            QVERIFY2(!tool(name).isEmpty(), qPrintable(QStringLiteral("%1 (poppler-utils) is missing").arg(name)));
    }

    void printsTheSampleReport()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("sample.pdf"));
        const QString pages = m_folder.filePath(QStringLiteral("drawn"));
        const Run print = printReport({pdf, QStringLiteral("--pages"), pages, QStringLiteral("--dpi"), QString::number(kDpi)});
        QVERIFY2(print.exitCode == 0, qPrintable(print.output + print.errors));
        QVERIFY2(print.output.contains(QStringLiteral("Printed 3 page(s)")), qPrintable(print.output));
        // Every icon of the blocks is found, and the device library's messages stay out: nothing
        // on standard error.
        QVERIFY2(print.errors.isEmpty(), qPrintable(print.errors));

        const QString info = runProgram(tool("pdfinfo"), {pdf}).output;
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));

        const QString text = runProgram(tool("pdftotext"), {pdf, QStringLiteral("-")}).output;
        QCOMPARE(text.count(QStringLiteral("Inspection report")), 3);
        QCOMPARE(text.count(QDate::currentDate().toString(Qt::ISODate)), 3);
        QCOMPARE(text.count(QStringLiteral("Simulated microscope")), 3);
        for (const char* number : {"1/3", "2/3", "3/3"})
            QVERIFY2(text.contains(QLatin1String(number)), number);
        QVERIFY(text.contains(QStringLiteral("Inspection of the simulated specimen")));
        QVERIFY(text.contains(QStringLiteral("Line 1: Length")));
        QVERIFY(text.contains(QStringLiteral("Rectangle 1: Area")));
        QVERIFY(!text.contains(QStringLiteral("${")));

        const QString rendered = m_folder.filePath(QStringLiteral("pdf"));
        QCOMPARE(runProgram(tool("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"), pdf,
                                               rendered})
                     .exitCode,
                 0);
        QVector<QImage> drawn;
        for (int page = 1; page <= 3; ++page) {
            const QImage fromPdf(QStringLiteral("%1-%2.png").arg(rendered).arg(page));
            const QImage inProcess(QStringLiteral("%1/page-%2.png").arg(pages).arg(page));
            QVERIFY(!fromPdf.isNull());
            QVERIFY(!inProcess.isNull());
            QVERIFY2(qAbs(fromPdf.width() - inProcess.width()) <= 1 && qAbs(fromPdf.height() - inProcess.height()) <= 1,
                     qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                                    .arg(fromPdf.width())
                                    .arg(fromPdf.height())
                                    .arg(inProcess.width())
                                    .arg(inProcess.height())));
            const Difference apart = difference(fromPdf, inProcess);
            qInfo("page %d: worst cell %.1f, mean %.2f", page, apart.worstCell, apart.mean);
            QVERIFY2(apart.worstCell <= kWorstCell && apart.mean <= kMean,
                     qPrintable(QStringLiteral("page %1: worst cell %2, mean %3").arg(page).arg(apart.worstCell).arg(apart.mean)));
            drawn.append(inProcess);
        }
        // The measure tells pages apart, and a page moved by a few pixels.
        const Difference otherPage = difference(drawn[0], drawn[1]);
        QVERIFY(otherPage.worstCell > kWorstCell || otherPage.mean > kMean);
        const QImage fromPdf(QStringLiteral("%1-1.png").arg(rendered));
        const Difference shifted = difference(fromPdf.copy(0, 4, fromPdf.width(), fromPdf.height()), drawn[0]);
        QVERIFY2(shifted.worstCell > kWorstCell || shifted.mean > kMean, qPrintable(QString::number(shifted.worstCell)));
    }

    // Many measurements and two counters through a template holding every statistic block: the
    // measurements table flows over several pages, and each block shows its cells with units.
    void printsTheStatisticsReport()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("statistics.pdf"));
        const Run print = printReport({pdf, QStringLiteral("--statistics")});
        QVERIFY2(print.exitCode == 0, qPrintable(print.output + print.errors));
        QVERIFY2(print.output.contains(QStringLiteral("200 measured-value row(s)")), qPrintable(print.output));
        QVERIFY2(print.errors.isEmpty(), qPrintable(print.errors));

        const QStringList pages = runProgram(tool("pdftotext"), {pdf, QStringLiteral("-")}).output.split(QLatin1Char('\f'),
                                                                                                        Qt::SkipEmptyParts);
        // 200 rows at 40 a page after the statistics table and the charts.
        QVERIFY2(pages.size() >= 7, qPrintable(QString::number(pages.size())));
        int tablePages = 0;
        for (const QString& page : pages) {
            if (page.contains(QStringLiteral("Object Name")) && page.contains(QString::fromUtf8("µm")))
                ++tablePages;
        }
        QVERIFY2(tablePages >= 5, qPrintable(QString::number(tablePages)));
        const QString text = pages.join(QLatin1Char('\n'));
        for (const char* cell : {"Line 60", "Rectangle 68", "Perimeter", "Measurement Type", "3 Sigma", "6 Sigma",
                                 "5 pcs", "2 pcs", "3.500 pcs", "Counters", "Min / Median / Max Box", "Trend",
                                 "Line/Length(μm)", "Rectangle/Area(μm²)"})
            QVERIFY2(text.contains(QString::fromUtf8(cell)), cell);
        // Count marks make slices, never boxes or series.
        QVERIFY(!text.contains(QStringLiteral("Counter/Count(")));
        // The measurements table lists each counter's count and share with their units, rounded
        // as the counting tool's labels are: 5 and 2 marks.
        const QString lastPage = pages.last();
        for (const char* cell : {"Count", "5 pcs", "2 pcs", "71.43 %", "28.57 %"})
            QVERIFY2(lastPage.contains(QLatin1String(cell)), cell);
        QVERIFY(!lastPage.contains(QStringLiteral("71.428")));

        const QString rendered = m_folder.filePath(QStringLiteral("statistics"));
        QCOMPARE(runProgram(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf,
                                               rendered})
                     .exitCode,
                 0);
        for (int page = 1; page <= pages.size(); ++page) {
            const QImage picture(QStringLiteral("%1-%2.png").arg(rendered).arg(page));
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(page)));
            // Every page carries a dark table or chart besides the header and footer.
            const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
            qint64 dark = 0;
            for (int y = 0; y < grey.height(); ++y) {
                const uchar* line = grey.constScanLine(y);
                for (int x = 0; x < grey.width(); ++x)
                    dark += line[x] < 100;
            }
            QVERIFY2(dark > qint64(grey.width()) * grey.height() / 10, qPrintable(QString::number(page)));
        }
    }

    // The report speaks the language it is given, as the program does: the names of the
    // measurements, the counters, the tables and the charts.
    void printsInTheGivenLanguage()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("statistik.pdf"));
        const Run print =
            runReportTool({pdf, QStringLiteral("--statistics"), QStringLiteral("--language"), QStringLiteral("German")});
        QVERIFY2(print.exitCode == 0, qPrintable(print.output + print.errors));
        QVERIFY2(print.errors.isEmpty(), qPrintable(print.errors));
        const QString text = runProgram(tool("pdftotext"), {pdf, QStringLiteral("-")}).output;
        for (const char* word : {"Objektname", "Messart", "Linie 60", "Länge", "Fläche", "Zähler"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        for (const char* word : {"Object Name", "Measurement Type", "Line 60", "Length"})
            QVERIFY2(!text.contains(QLatin1String(word)), word);
    }

    // The language as LANGUAGE holds it: the sample's own texts on every page (header, title,
    // headings, footer) are German too, beside the program's names of the measurements.
    void printsTheSampleInTheLanguageOfACode()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("pruefbericht.pdf"));
        const Run print = runReportTool({pdf, QStringLiteral("--language"), QStringLiteral("de")});
        QVERIFY2(print.exitCode == 0, qPrintable(print.output + print.errors));
        QVERIFY2(print.errors.isEmpty(), qPrintable(print.errors));
        const QString text = runProgram(tool("pdftotext"), {pdf, QStringLiteral("-")}).output;
        QCOMPARE(text.count(QString::fromUtf8("Prüfbericht")), 3);
        QCOMPARE(text.count(QStringLiteral("Simuliertes Mikroskop")), 3);
        QCOMPARE(text.count(QStringLiteral("Musterpräparat")), 3);
        for (const char* words : {"Prüfung des simulierten Präparats", "Gedruckt am", "Messungen", "Methode",
                                  "Anmerkungen", "Linie 1: Länge"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        for (const char* words : {"Inspection", "Simulated microscope", "sample slide", "Printed on", "Measurements",
                                  "Notes", "Line 1"})
            QVERIFY2(!text.contains(QLatin1String(words)), words);
        QVERIFY(!text.contains(QStringLiteral("${")));
    }

    // The values of one measurement are listed with the language's own separator: the
    // rectangle's area and perimeter on one line.
    void listsMeasuredValuesInTheLanguagesMarks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");
        QTest::newRow("German") << "German" << ", ";
        QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("،");
        QTest::newRow("Japanese") << "Japanese" << QString::fromUtf8("、");
        QTest::newRow("ChineseTraditional") << "ChineseTraditional" << QString::fromUtf8("、");
    }

    void listsMeasuredValuesInTheLanguagesMarks()
    {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        const QString pdf = m_folder.filePath(language + QStringLiteral(".pdf"));
        const Run print = runReportTool({pdf, QStringLiteral("--language"), language});
        QVERIFY2(print.exitCode == 0, qPrintable(print.output + print.errors));
        const QString text = runProgram(tool("pdftotext"), {pdf, QStringLiteral("-")}).output;
        QString rectangle;
        for (const QString& line : text.split('\n'))
            if (line.contains(QString::fromUtf8("µm²")))
                rectangle = line;
        QVERIFY2(rectangle.contains(separator), qPrintable(rectangle));
        if (separator != QLatin1String(", "))
            QVERIFY2(!rectangle.contains(QLatin1Char(',')), qPrintable(rectangle));
    }

    // A language without a translation is refused before anything is printed.
    void refusesAnUnknownLanguage()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("klingon.pdf"));
        const Run print = runReportTool({pdf, QStringLiteral("--language"), QStringLiteral("Klingon")});
        QCOMPARE(print.exitCode, 2);
        QVERIFY2(print.errors.contains(QStringLiteral("No translation for the language \"Klingon\"")), qPrintable(print.errors));
        QVERIFY2(print.errors.contains(QStringLiteral("German")), qPrintable(print.errors));
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // A file that is no template prints nothing.
    void refusesWhatIsNoTemplate()
    {
        const QString bad = m_folder.filePath(QStringLiteral("bad.rtp"));
        QVERIFY(ZuAtomicFile::writeAtomically(bad, "{ not json", QStringLiteral("test")).isOk());
        const QString pdf = m_folder.filePath(QStringLiteral("bad.pdf"));
        const Run print = printReport({pdf, QStringLiteral("--template"), bad});
        QCOMPARE(print.exitCode, 1);
        QVERIFY2(print.errors.contains(QStringLiteral("Cannot read file")), qPrintable(print.errors));
        QVERIFY(!QFileInfo::exists(pdf));
    }
};

QTEST_MAIN(TestReportPrint)
#include "tst_ReportPrint.moc"
