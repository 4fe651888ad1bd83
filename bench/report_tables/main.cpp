// Printing a long measurements table: a template holding one measurements table block over
// 100,000 measured-value rows, laid out on report pages and printed to PDF by the report printer,
// beside the same cells (a header and as many rows a page as the table's pages hold, grid lines,
// the same fonts) drawn straight onto a QPdfWriter with QPainter.
//
// Goals: the printer (the template, the table's cells and the print) takes at most 2 times the
// direct drawing's time; printing's own memory does not grow with the rows: its peak above what
// the table holds once its cells are made is no more than 2 MB higher than for a tenth of the
// rows. The peak growth of the whole (cells included) is printed per 1,000 rows as well.
//
//   bench_report_tables [--rows 100000]

#include "BenchMemory.h"
#include "TaEditorToolsList.h"
#include "TaReportKernelData.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportPrinter.h"
#include "TaStatisticsBaseTableWidget.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaTemplateModel.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kMinRows = 1;
constexpr int kMaxRows = 1000000;

// The rows of a data source without an image editor: lines and rectangles, as a rebuild lists them.
class BenchSource : public TaReportKernelData
{
public:
    explicit BenchSource(int rowCount)
    {
        m_measuredValues.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i) {
            TaMeasuredValue row;
            const bool line = i % 3 == 0;
            row.objectType = line ? 66653 : 66656;
            row.objectIndex = i / 3;
            row.typeName = line ? QStringLiteral("Line") : QStringLiteral("Rectangle");
            row.objectName = row.typeName + QStringLiteral(" %1").arg(row.objectIndex + 1);
            row.valueName = line ? QStringLiteral("Length") : (i % 3 == 1 ? QStringLiteral("Area") : QStringLiteral("Perimeter"));
            const double value = 10.0 + (i * 7919 % 100000) / 100.0;
            row.value = value;
            row.unit = i % 3 == 1 ? ZuGsManipulator::UnitArea : ZuGsManipulator::UnitLength;
            row.text = QString::number(value, 'f', 2) + (i % 3 == 1 ? QStringLiteral(" µm²") : QStringLiteral(" µm"));
            m_measuredValues.append(row);
        }
        TaStatisticsEngine::getInstance()->regroup(m_measuredValues);
    }
};

// What a print-mode page of the default width leaves a table: its body rows a page.
int rowsPerPage()
{
    const int pageHeight = TaReportPage::pageHeightOf(TaTemplateContext::kDefaultPageWidth);
    return TaStatisticsBaseTableWidget::rowsPerPageFor(pageHeight - 2 * TaReportPage::kSectionGap - 2, 1);
}

struct Measure
{
    double ms = 0;
    // Above the memory before the template was made; and above what the template and the table
    // held once the cells were made, while printing.
    double peakGrowthMb = 0;
    double printingGrowthMb = 0;
    int pages = 0;
};

double mbAbove(long kb, long baseKb)
{
    return double(kb - baseKb) / 1024.0;
}

Measure printReport(BenchSource& source, const QString& path)
{
    Measure measure;
    const bool peakKnown = benchResetPeak();
    const long before = benchStatusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    TaStatisticsMeasurementsTableNodeFactory factory;
    TaEditorToolsList tools;
    tools.registerFactory(&factory);
    TaTemplateModel model(nullptr, &source);
    model.setToolsList(&tools);
    TaReportNode* table = model.addNode(TaStatisticsMeasurementsTableNodeFactory::typeName());
    // As in the page view, a page tells the template its content height before the block's display
    // widget fills the table's cells (the rows' texts, held as long as the block) and pages them.
    delete new TaReportPage(&model, 0, true);
    table->displayWidget();
    const long peakBeforePrinting = benchStatusKb("VmHWM:");
    const long printingBase = benchStatusKb("VmRSS:");
    const bool printingPeakKnown = peakKnown && benchResetPeak();
    {
        TaReportPrinter printer(&model);
        if (!printer.print(path))
            return measure;
        measure.pages = printer.pageCount();
    }
    measure.ms = double(timer.nsecsElapsed()) / 1e6;
    const long printingPeak = benchStatusKb("VmHWM:");
    // The peak was set to the resident size a moment after the base was read: never below it.
    measure.printingGrowthMb = printingPeakKnown ? qMax(0.0, mbAbove(printingPeak, printingBase)) : -1;
    measure.peakGrowthMb = printingPeakKnown ? mbAbove(qMax(peakBeforePrinting, printingPeak), before) : -1;
    return measure;
}

// The same cells, a page of a header and its rows at a time, drawn as the table pages draw them.
Measure drawDirectly(const TaMeasuredValues& rows, const QString& path)
{
    Measure measure;
    QElapsedTimer timer;
    timer.start();
    ZuAtomicFile file(path);
    if (!file.open())
        return measure;
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(TaReportPrinter::kResolutionDpi);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.scale(TaReportPrinter::pdfTargetRect().width() / 952.0, TaReportPrinter::pdfTargetRect().width() / 952.0);
    QFont body(QStringLiteral("Segoe UI"));
    body.setPixelSize(TaStatisticsBaseTableWidget::kFontPixelSize);
    QFont header = body;
    header.setWeight(TaStatisticsBaseTableWidget::kHeaderFontWeight);
    const int rowHeight = TaStatisticsBaseTableWidget::kRowHeight;
    const int columnWidth = 543 / 4;
    const QStringList titles{QStringLiteral("Object Name"), QStringLiteral("Object Type"), QStringLiteral("Value Name"),
                             QStringLiteral("Value")};
    auto drawRow = [&](int y, const QStringList& texts) {
        for (int c = 0; c < texts.size(); ++c) {
            const QRect cell(204 + c * columnWidth, y, columnWidth, rowHeight);
            painter.fillRect(cell, QColor(QStringLiteral("#4D4D4D")));
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, texts[c]);
        }
    };
    painter.setPen(QColor(QStringLiteral("#F0F0F1")));
    const int perPage = rowsPerPage();
    for (int first = 0; first < rows.size(); first += perPage) {
        if (first > 0)
            writer.newPage();
        painter.setFont(header);
        drawRow(60, titles);
        painter.setFont(body);
        for (int r = first; r < qMin(first + perPage, rows.size()); ++r) {
            const TaMeasuredValue& row = rows[r];
            drawRow(60 + rowHeight * (r - first + 1), {row.objectName, row.typeName, row.valueName, row.text});
        }
        ++measure.pages;
    }
    if (!painter.end() || !file.commit())
        return Measure();
    measure.ms = double(timer.nsecsElapsed()) / 1e6;
    return measure;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Measured-value rows of the table."),
                                        QStringLiteral("n"), QStringLiteral("100000"));
    parser.addOption(rowsOption);
    parser.addHelpOption();
    parser.process(app);
    bool ok = false;
    const int rowCount = parser.value(rowsOption).toInt(&ok);
    if (!ok || rowCount < kMinRows || rowCount > kMaxRows) {
        std::fprintf(stderr, "--rows takes a count from %d to %d\n", kMinRows, kMaxRows);
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("BenchReportTables"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(folder.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat));
    const QString reportPath = folder.filePath(QStringLiteral("report.pdf"));
    const QString directPath = folder.filePath(QStringLiteral("direct.pdf"));

    // A first small print loads fonts and the PDF engine for both.
    {
        BenchSource warmUp(100);
        printReport(warmUp, reportPath);
        drawDirectly(warmUp.measuredValues(), directPath);
    }
    std::printf("report_tables: a measurements table of %d rows and of a tenth of them\n", rowCount);
    Measure tenth;
    Measure report;
    Measure direct;
    for (const int rows : {qMax(kMinRows, rowCount / 10), rowCount}) {
        BenchSource source(rows);
        direct = drawDirectly(source.measuredValues(), directPath);
        report = printReport(source, reportPath);
        if (report.pages == 0 || direct.pages == 0) {
            std::printf("  printing failed\n");
            ZuAppSettings::setProfile(nullptr);
            return 1;
        }
        std::printf("  %6d rows: printer %8.1f ms (%d pages); QPainter on QPdfWriter %8.1f ms (%d pages); ratio %.2f;"
                    " printing's peak memory %.1f MB above the table's; peak growth of the whole %.1f MB"
                    " (%.3f MB per 1,000 rows)\n",
                    rows, report.ms, report.pages, direct.ms, direct.pages, report.ms / direct.ms,
                    report.printingGrowthMb, report.peakGrowthMb, report.peakGrowthMb / (rows / 1000.0));
        if (rows != rowCount)
            tenth = report;
    }
    QFile::remove(reportPath);
    QFile::remove(directPath);
    ZuAppSettings::setProfile(nullptr);
    const double ratio = report.ms / direct.ms;
    const bool fast = ratio <= 2.0;
    const bool known = report.printingGrowthMb >= 0 && tenth.printingGrowthMb >= 0;
    const bool lean = known && report.printingGrowthMb <= tenth.printingGrowthMb + 2.0;
    std::printf("  goal: printer at most 2 x the direct drawing at %d rows: %.2f x: %s\n", rowCount, ratio,
                fast ? "met" : "not met");
    std::printf("  goal: printing's peak memory at %d rows no more than 2 MB above that at a tenth of them: "
                "%.1f MB against %.1f MB: %s\n",
                rowCount, report.printingGrowthMb, tenth.printingGrowthMb, lean ? "met" : "not met");
    return fast && lean ? 0 : 1;
}
