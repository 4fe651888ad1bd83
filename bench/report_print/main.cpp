// Printing a report to PDF: templates of 100 and 1,000 pages, each page a text block and a
// picture under a header and over a footer with the page number, printed by the report printer
// (laid out, then each page rendered) beside the same texts and picture drawn straight
// onto a QPdfWriter with QPainter.
//
// Each figure is the median of five rounds; a round measures every page count, the direct
// drawing and then the printer, so that a busy moment of a shared machine spreads over both.
//
// Goals: the printer (the template made and printed) takes at most 2 times the direct drawing's
// time at every page count; its time per page at the largest count is at most 1.1 times that at
// the smallest (no work grows with the pages already printed), and the process's peak memory
// while printing the largest report is at most 1.2 times that while printing the smallest. The
// peak's growth above the built template is printed beside it.
//
//   bench_report_print [--pages 100,1000] [--rounds 5] [--keep FOLDER]
//
// --keep FOLDER keeps the first round's PDFs there: report-N.pdf (the printer) and direct-N.pdf.

#include "BenchMemory.h"
#include "BenchReference.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeCfg.h"
#include "TaImageNodeFactory.h"
#include "TaPageSectionsCfg.h"
#include "TaReportPage.h"
#include "TaReportNode.h"
#include "TaReportPrinter.h"
#include "TaReportKeywords.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeFactory.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

namespace {

const QString kHeader = QStringLiteral("<p><b>Inspection report</b> ${CREATION_DATE_ISO}</p>");
const QString kFooter = QStringLiteral("<p>Simulated microscope, sample slide</p>");
const QString kText = QStringLiteral(
    "<h3>Field %1</h3><p>The field was taken with the simulated camera and measured in the image editor. "
    "Lines, rectangles and counters give the values of the statistics; the picture below shows the field "
    "as it was when the report was printed.</p><p>Every block is laid out on A4 pages at the template's "
    "page width; a block that does not fit below the one before it starts the next page.</p>");

QPixmap benchPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QRadialGradient glow(size.width() / 2, size.height() / 2, size.width() / 2);
    glow.setColorAt(0, QColor(QStringLiteral("#ffc107")));
    glow.setColorAt(1, QColor(QStringLiteral("#0b3d6b")));
    painter.fillRect(picture.rect(), glow);
    painter.end();
    return QPixmap::fromImage(picture);
}

// The node types of the bench's templates.
struct BlockTypes
{
    BlockTypes()
    {
        tools.registerFactory(&textFactory);
        tools.registerFactory(&imageFactory);
    }
    TaTextDocumentNodeFactory textFactory;
    TaImageNodeFactory imageFactory;
    TaEditorToolsList tools;
};

void enableSections(TaTemplateModel& model)
{
    model.header()->setText(kHeader);
    model.footer()->setText(kFooter);
    model.setHeaderEnabled(true);
    model.setFooterEnabled(true);
    model.setPageNumberingEnabled(true);
}

void addText(TaTemplateModel& model, int field)
{
    static_cast<TaTextDocumentNodeCfg*>(model.addNode(TaTextDocumentNodeFactory::typeName())->config())
        ->setText(kText.arg(field));
}

// How high the picture below a text block must be for the pair to fill a page, so that the next
// text starts the next page: the page's content less the text, the gaps and a little room.
int pictureHeightForAPage(BlockTypes& types)
{
    TaTemplateModel model(nullptr, nullptr);
    model.setToolsList(&types.tools);
    enableSections(model);
    addText(model, 1000);
    TaReportPrinter printer(&model);
    printer.layout();
    const qreal textHeight = printer.placements().first().height;
    return printer.contentRect().height() - int(textHeight) - 2 * TaReportPage::kBlockGap - 8;
}

struct Measure
{
    double ms = 0;
    // The CPU time of the thread that does it all, less disturbed by other work on the machine.
    double cpuMs = 0;
    // The process's peak resident memory while printing, and its growth above the built template.
    double peakMb = 0;
    double peakGrowthMb = 0;
    int pages = 0;
    qint64 bytes = 0;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians of the rounds of one page count.
struct Rounds
{
    QVector<double> ms;
    QVector<double> peakMb;
    QVector<double> peakGrowthMb;
    QVector<double> directMs;
    QVector<double> cpuMs;
    QVector<double> directCpuMs;
    int failed = 0;
    Measure report;
    Measure direct;

    void add(const Measure& printed, const Measure& drawn, int pages)
    {
        if (printed.pages != pages || drawn.pages != pages) {
            ++failed;
            return;
        }
        ms << printed.ms;
        peakMb << printed.peakMb;
        peakGrowthMb << printed.peakGrowthMb;
        directMs << drawn.ms;
        cpuMs << printed.cpuMs;
        directCpuMs << drawn.cpuMs;
        report = printed;
        direct = drawn;
    }
};

// The report printer: a template of one text block and one picture per page.
Measure printReport(int pageCount, BlockTypes& types, const QPixmap& picture, const QString& path)
{
    Measure measure;
    long before = -1;
    const double cpuStart = BenchReference::threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    {
        TaTemplateModel model(nullptr, nullptr);
        model.setToolsList(&types.tools);
        enableSections(model);
        for (int i = 0; i < pageCount; ++i) {
            addText(model, i + 1);
            auto* image = static_cast<TaImageNodeCfg*>(model.addNode(TaImageNodeFactory::typeName())->config());
            image->setPicture(picture);
            image->setWidthPercent(100);
        }
        if (benchResetPeak())
            before = benchStatusKb("VmRSS:");
        TaReportPrinter printer(&model);
        if (!printer.print(path))
            return measure;
        measure.pages = printer.pageCount();
    }
    measure.ms = double(timer.nsecsElapsed()) / 1e6;
    measure.cpuMs = BenchReference::threadCpuMs() - cpuStart;
    const long peak = before >= 0 ? benchStatusKb("VmHWM:") : -1;
    measure.peakMb = peak >= 0 ? double(peak) / 1024.0 : -1;
    measure.peakGrowthMb = peak >= 0 ? double(peak - before) / 1024.0 : -1;
    measure.bytes = QFileInfo(path).size();
    return measure;
}

// The same texts and picture drawn straight onto a PDF writer of the same page.
Measure drawDirectly(int pageCount, const QPixmap& picture, const QString& path)
{
    Measure measure;
    const double cpuStart = BenchReference::threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    {
        ZuAtomicFile file(path);
        if (!file.open())
            return measure;
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(TaReportPrinter::kResolutionDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // The report's scene units: a page 952 wide.
        const double scale = TaReportPrinter::pdfTargetRect().width() / 952.0;
        painter.scale(scale, scale);
        TaReportKeywords keywords;
        QString header = kHeader;
        keywords.replaceKeywords(header);
        QTextDocument headerText;
        headerText.setHtml(header);
        headerText.setTextWidth(952);
        QTextDocument footerText;
        footerText.setHtml(kFooter);
        footerText.setTextWidth(952);
        for (int i = 0; i < pageCount; ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.translate(0, 20);
            headerText.drawContents(&painter);
            painter.restore();
            QTextDocument text;
            text.setHtml(kText.arg(i + 1));
            text.setTextWidth(724);
            painter.save();
            painter.translate(114, 60);
            text.drawContents(&painter);
            painter.restore();
            painter.drawPixmap(QRect(114, 80 + int(text.size().height()), 724, 724 * picture.height() / picture.width()),
                               picture);
            painter.save();
            painter.translate(0, 1290);
            footerText.drawContents(&painter);
            painter.restore();
            painter.drawText(QPointF(880, 1300), QStringLiteral("%1/%2").arg(i + 1).arg(pageCount));
        }
        if (!painter.end() || !file.commit())
            return measure;
        measure.pages = pageCount;
    }
    measure.ms = double(timer.nsecsElapsed()) / 1e6;
    measure.cpuMs = BenchReference::threadCpuMs() - cpuStart;
    measure.bytes = QFileInfo(path).size();
    return measure;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption pagesOption(QStringLiteral("pages"), QStringLiteral("Page counts, comma separated."),
                                         QStringLiteral("list"), QStringLiteral("100,1000"));
    parser.addOption(pagesOption);
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("Keeps the PDFs of the printer and of the direct drawing of each page count in this folder."),
                                        QStringLiteral("folder"));
    parser.addOption(keepOption);
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds, each figure their median."),
                                          QStringLiteral("count"), QStringLiteral("5"));
    parser.addOption(roundsOption);
    parser.addHelpOption();
    parser.process(app);
    QVector<int> counts;
    for (const QString& count : parser.value(pagesOption).split(QLatin1Char(','))) {
        const int pages = count.toInt();
        if (pages < 1 || pages > 10000) {
            std::fprintf(stderr, "--pages takes counts from 1 to 10000\n");
            return 2;
        }
        counts.append(pages);
    }
    const int rounds = parser.value(roundsOption).toInt();
    if (rounds < 1 || rounds > 99) {
        std::fprintf(stderr, "--rounds takes a count from 1 to 99\n");
        return 2;
    }
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("BenchReportPrint"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(folder.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat));
    BlockTypes types;
    const int pictureHeight = pictureHeightForAPage(types);
    if (pictureHeight < 100) {
        std::fprintf(stderr, "A text block leaves no room for a picture on a page\n");
        return 2;
    }
    // Drawn 724 wide, the page's content width.
    const QPixmap picture = benchPicture(QSize(1024, pictureHeight * 1024 / 724));
    const QString reportPath = folder.filePath(QStringLiteral("report.pdf"));
    const QString directPath = folder.filePath(QStringLiteral("direct.pdf"));

    // A first small print loads fonts and the PDF engine for both.
    printReport(2, types, picture, reportPath);
    drawDirectly(2, picture, directPath);

    std::printf("report_print: a text block and a picture per page, with header, footer and page number; "
                "medians of %d rounds\n",
                rounds);
    QVector<Rounds> results(counts.size());
    for (int round = 0; round < rounds; ++round) {
        for (int c = 0; c < counts.size(); ++c) {
            const Measure direct = drawDirectly(counts[c], picture, directPath);
            const Measure report = printReport(counts[c], types, picture, reportPath);
            results[c].add(report, direct, counts[c]);
            if (round == 0 && parser.isSet(keepOption)) {
                const QDir keep(parser.value(keepOption));
                QFile::copy(reportPath, keep.filePath(QStringLiteral("report-%1.pdf").arg(counts[c])));
                QFile::copy(directPath, keep.filePath(QStringLiteral("direct-%1.pdf").arg(counts[c])));
            }
        }
    }
    bool met = true;
    for (int c = 0; c < counts.size(); ++c) {
        const Rounds& result = results[c];
        if (result.failed > 0) {
            std::printf("  %5d pages: printing failed in %d round(s)\n", counts[c], result.failed);
            met = false;
            continue;
        }
        const double ms = median(result.ms);
        const double directMs = median(result.directMs);
        const double ratio = ms / directMs;
        const bool fast = ratio <= 2.0;
        std::printf("  %5d pages: printer %8.1f ms (%.2f ms/page, %.1f MB file); QPainter on QPdfWriter %8.1f ms "
                    "(%.2f ms/page, %.1f MB file)\n",
                    counts[c], ms, ms / counts[c], result.report.bytes / 1048576.0, directMs, directMs / counts[c],
                    result.direct.bytes / 1048576.0);
        std::printf("  %5d pages: CPU time of the printer %.1f ms, of the direct drawing %.1f ms: %.2f x\n", counts[c],
                    median(result.cpuMs), median(result.directCpuMs), median(result.cpuMs) / median(result.directCpuMs));
        std::printf("  goal: %d pages at most 2 x the direct drawing: %.2f x: %s\n", counts[c], ratio,
                    fast ? "met" : "not met");
        std::printf("  %5d pages: peak memory while printing %.1f MB, %.1f MB above the built template\n", counts[c],
                    median(result.peakMb), median(result.peakGrowthMb));
        met = met && fast;
    }
    if (counts.size() > 1 && results.first().failed == 0 && results.last().failed == 0) {
        const int few = counts.first();
        const int many = counts.last();
        const double perPageFew = median(results.first().ms) / few;
        const double perPageMany = median(results.last().ms) / many;
        const double perPageRatio = perPageMany / perPageFew;
        const bool steady = perPageRatio <= 1.1;
        std::printf("  goal: time per page at %d pages at most 1.1 x that at %d pages: %.2f against %.2f ms/page, "
                    "%.2f x: %s\n",
                    many, few, perPageMany, perPageFew, perPageRatio, steady ? "met" : "not met");
        const double peakFew = median(results.first().peakMb);
        const double peakMany = median(results.last().peakMb);
        const bool known = peakFew > 0 && peakMany > 0;
        const double peakRatio = known ? peakMany / peakFew : 0;
        const bool lean = known && peakRatio <= 1.2;
        std::printf("  goal: peak memory at %d pages at most 1.2 x that at %d pages: %.1f against %.1f MB, %.2f x: %s\n",
                    many, few, peakMany, peakFew, peakRatio, lean ? "met" : "not met");
        met = met && steady && lean;
    }
    QFile::remove(reportPath);
    QFile::remove(directPath);
    ZuAppSettings::setProfile(nullptr);
    return met ? 0 : 1;
}
