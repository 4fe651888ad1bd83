// orvanta-report-print: prints a report template to PDF with the camera picture of the simulated
// microscope.
//
//   orvanta-report-print OUTPUT.pdf [--template FILE.rtp | --statistics] [--pages DIR --dpi N]
//                        [--objective 10x] [--language German | --language de_DE]
//
// The simulated camera takes a still through the device library; the still becomes the image
// editor's picture, calibrated with the objective's scale, and gets a line and a rectangle. Then
// the template (by default the sample report: header with the date, footer, page numbers, text,
// an embedded picture, the camera picture with and without measurements) is printed to
// OUTPUT.pdf. With --pages every printed page is also drawn in-process into DIR/page-<k>.png at N
// dots per inch, as large as the PDF page at that resolution. With --statistics the still gets
// many lines and rectangles and two counters of the counting tool (200 measured-value rows) and
// the statistics report is printed: tables over several pages and the charts. The report speaks
// the language of --language (the program's name of it, or a locale code as LANG holds one), by
// default the system's as the program's default "auto" does: the sample's own texts, the names of
// measurements, counters, tables and charts, and the dates. Nothing is written to the
// operator's settings; the run keeps its own profile in a temporary folder. Standard error carries
// only warnings and errors.

#include "QtAdvancedStylesheet.h"
#include "TaDeviceSetManager.h"
#include "TaReportKernelData.h"
#include "TaReportLanguageArgument.h"
#include "TaReportPrinter.h"
#include "TaGsManipCounter.h"
#include "TaProgramTranslator.h"
#include "TaSampleReport.h"
#include "TaTalliskResources.h"
#include "TaStatisticsEngine.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"
#include "ZuDeviceDirector.h"
#include "ZuGsEditor.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuPluginTranslator.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QPageSize>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 600;
const QString kCameraName = QStringLiteral("Simulated Camera");
const QString kSource = QStringLiteral("orvanta-report-print");

struct Options
{
    QString output;
    QString templatePath;
    QString pagesDir;
    int dpi = 0;
    QString objective;
    QString language;
    bool statistics = false;
};

// The objects of the statistics report: lines (one row each), rectangles (area and perimeter)
// and counters of 5 and 2 marks (count and share each): with the still's own line and rectangle,
// 200 rows.
constexpr int kStatisticLines = 59;
constexpr int kStatisticRectangles = 67;
const int kCounterMarks[] = {5, 2};

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
}

ZuAppStatus failure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, kSource);
}

bool parseOptions(const QCoreApplication& app, Options& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints a report template to PDF with the camera picture of the "
                                                    "simulated microscope."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF file to write."));
    const QCommandLineOption templateFile(QStringLiteral("template"),
                                          QStringLiteral("A template file to print instead of the sample report."),
                                          QStringLiteral("file"));
    const QCommandLineOption pages(QStringLiteral("pages"),
                                   QStringLiteral("Also draw the printed pages into this folder as PNG pictures."),
                                   QStringLiteral("dir"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("Resolution of the page pictures, 10 to 600."),
                                 QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption objective(QStringLiteral("objective"), QStringLiteral("Objective: 4x, 10x, 20x or 40x."),
                                       QStringLiteral("name"), QStringLiteral("10x"));
    const QCommandLineOption statistics(QStringLiteral("statistics"),
                                        QStringLiteral("Print the statistics report on many measurements and counters."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the report, as the program names it (German, "
                                                     "Japanese, ...) or as a language code (de, de_DE.UTF-8, "
                                                     "zh_TW, ...), or auto for the system's."),
                                      QStringLiteral("name"), QStringLiteral("auto"));
    parser.addOptions({templateFile, pages, dpi, objective, statistics, language});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        error = QStringLiteral("Name one PDF file to write (see --help)");
        return false;
    }
    options.output = parser.positionalArguments().first();
    options.templatePath = parser.value(templateFile);
    options.pagesDir = parser.value(pages);
    options.objective = parser.value(objective);
    options.statistics = parser.isSet(statistics);
    options.language = parser.value(language);
    if (options.language == QLatin1String("auto"))
        options.language = ZuAppSettings::getSystemLanguageName();
    if (options.statistics && !options.templatePath.isEmpty()) {
        error = QStringLiteral("--statistics prints its own template; leave out --template");
        return false;
    }
    bool dpiOk = false;
    options.dpi = parser.value(dpi).toInt(&dpiOk);
    if (!dpiOk || options.dpi < kMinDpi || options.dpi > kMaxDpi) {
        error = QStringLiteral("--dpi takes a whole number from %1 to %2").arg(kMinDpi).arg(kMaxDpi);
        return false;
    }
    if (!options.pagesDir.isEmpty() && !QDir().mkpath(options.pagesDir)) {
        error = QStringLiteral("Cannot create the folder %1").arg(options.pagesDir);
        return false;
    }
    return true;
}

// The simulated microscope with the device library and the image editor around it, for one run.
class Microscope
{
public:
    Microscope()
    {
        m_scene.addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        ZuGsEditor::getInstance()->setUndoStack(&m_undo);
        ZuImageTools::setUndoStack(&m_undo);
    }
    ~Microscope()
    {
        m_counters.reset();
        m_lines.reset();
        m_rectangles.reset();
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        ZuImageTools::setUndoStack(nullptr);
        ZuGsEditor::getInstance()->setUndoStack(nullptr);
        // The editor is the kernel's and outlives this scene.
        m_scene.removeItem(ZuGsEditor::getInstance());
    }
    Microscope(const Microscope&) = delete;
    Microscope& operator=(const Microscope&) = delete;

    // The still of the simulated camera becomes the editor's calibrated picture, with a line and
    // a rectangle on it.
    ZuAppStatus takeMeasuredStill(const QString& objective)
    {
        ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
        director->createPhotoDevices();
        if (!director->getPhotoDevice(kCameraName))
            return failure(QStringLiteral("The simulated camera was not found in the plug-in folders: %1")
                               .arg(ZuDeviceDirector::getPluginFolders().join(QStringLiteral(", "))));
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        ZuAppStatus status = manager->activateDeviceSet(kCameraName);
        if (status.isOk())
            status = manager->setCurrentObjective(objective);
        if (!status.isOk())
            return status;
        std::unique_ptr<ZuImage> still;
        int result = -1;
        QEventLoop arrival;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &arrival, &QEventLoop::quit);
        const auto connection = QObject::connect(
            manager, &TaDeviceSetManager::signalSnapshotTransferCompleted,
            [&](ZuImage* image, const QVector<QVariant>&, bool, int code) {
                still.reset(image);
                result = code;
                arrival.quit();
            });
        status = manager->snapshotPicture();
        // The still may arrive before the request returns.
        if (status.isOk() && result < 0) {
            deadline.start(kWaitMs);
            arrival.exec();
        }
        QObject::disconnect(connection);
        if (status.isOk() && result < 0)
            status = failure(QStringLiteral("The still did not arrive in time"));
        if (!status.isOk())
            return status;
        if (result != 0 || !still)
            return failure(QStringLiteral("The still was not delivered (%1)").arg(result));

        const double umPerPixel = manager->getMeasurementCalibration(objective, 0);
        const QSize size = still->getSize();
        if (!ZuImageTools::setImageAsNewMedia(still.release(), QPointF(umPerPixel, umPerPixel), 1.0,
                                              QStringLiteral("Still")))
            return failure(QStringLiteral("The still could not become the editor's picture"));
        m_lines = std::make_unique<ZuGsManipLine>(nullptr, &m_undo);
        m_rectangles = std::make_unique<ZuGsManipRect>(nullptr, &m_undo);
        const int line = m_lines->createLine(QLineF(size.width() * 0.15, size.height() * 0.8, size.width() * 0.55,
                                                    size.height() * 0.3),
                                             Qt::yellow);
        const int rectangle = m_rectangles->createRect(
            QRectF(size.width() * 0.6, size.height() * 0.2, size.width() * 0.25, size.height() * 0.3), Qt::cyan);
        m_values << valueText(m_lines.get(), line) << valueText(m_rectangles.get(), rectangle);
        printLine(stdout, QStringLiteral("A %1 x %2 still at %3 um per pixel, objective %4")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(umPerPixel)
                              .arg(objective));
        return ZuAppStatus();
    }

    const QStringList& measuredValues() const { return m_values; }

    // Lines and rectangles spread over the still, each a little larger than the one before, and
    // the counters of the counting tool.
    void addStatisticObjects()
    {
        const QSize size = ZuKernelData::getInstance()->getCurrentImageSize();
        const double w = size.width();
        const double h = size.height();
        for (int i = 0; i < kStatisticLines; ++i) {
            const double x = w * (0.05 + 0.9 * i / kStatisticLines);
            m_lines->createLine(QLineF(x, h * 0.1, x + w * 0.002 * i, h * (0.2 + 0.005 * i)), Qt::yellow);
        }
        for (int i = 0; i < kStatisticRectangles; ++i) {
            const double x = w * (0.05 + 0.9 * i / kStatisticRectangles);
            m_rectangles->createRect(QRectF(x, h * 0.5, w * 0.01 + i, h * 0.02 + 0.5 * i), Qt::cyan);
        }
        m_counters = std::make_unique<TaGsManipCounter>(nullptr, nullptr, &m_undo);
        for (int counter = 0; counter < int(std::size(kCounterMarks)); ++counter) {
            // Without a current mark the next click starts a new counter.
            ZuGsEditor::getInstance()->setCurrentObject(nullptr, false);
            for (int mark = 0; mark < kCounterMarks[counter]; ++mark)
                m_counters->addOrRemoveMark(QPointF(w * (0.1 + 0.1 * mark), h * (0.8 + 0.1 * counter)), false);
        }
    }

private:
    static QString valueText(ZuGsManipMeasure* tool, int index)
    {
        const ZuKernelObjectData* data = ZuKernelData::getInstance()->getObject(tool->getKernelType(), index);
        QStringList values;
        for (const QString& name : tool->getValueNames())
            values << name + QStringLiteral(" ") + tool->getCalculatedValueAsString(name, data);
        return TaSampleReport::measurementLine(tool->getObjectName(index), values);
    }

    QGraphicsScene m_scene;
    QUndoStack m_undo;
    std::unique_ptr<ZuGsManipLine> m_lines;
    std::unique_ptr<ZuGsManipRect> m_rectangles;
    std::unique_ptr<TaGsManipCounter> m_counters;
    QStringList m_values;
};

// The printed pages drawn in-process, each as large as its PDF page at dpi.
ZuAppStatus drawPages(const TaReportPrinter& printer, const QString& folder, int dpi)
{
    const QSizeF points = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QSize size(int(std::ceil(points.width() * dpi / 72.0)), int(std::ceil(points.height() * dpi / 72.0)));
    const QRectF target(QPointF(0, 0), QSizeF(TaReportPrinter::pdfTargetRect().size()) * dpi
                                           / double(TaReportPrinter::kResolutionDpi));
    for (int i = 0; i < printer.pageCount(); ++i) {
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            printer.renderPage(i, &painter, target);
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        const QString path = QDir(folder).filePath(QStringLiteral("page-%1.png").arg(i + 1));
        const ZuAppStatus status = ZuAtomicFile::writeAtomically(path, png, kSource);
        if (!status.isOk())
            return status;
    }
    return ZuAppStatus();
}

// The languages with a translation of the program's own texts.
QStringList knownLanguages()
{
    QStringList names;
    for (const QFileInfo& file : QDir(QStringLiteral(":/zudovazozorerodi")).entryInfoList({QStringLiteral("*.qm")}))
        if (!file.baseName().startsWith(QLatin1String("qt")))
            names << file.baseName();
    return names;
}

// The report speaks the language as the program and its plug-ins do: the profile names it (for
// the dates), and the texts of the program (measurement names), of the report blocks, of the
// counting tool and of this tool's sample reports are translated.
class ReportLanguage
{
public:
    ZuAppStatus install(const QString& argument)
    {
        const QStringList known = knownLanguages();
        const QString language = reportLanguageNamed(argument, known);
        if (language.isEmpty() || !m_program.setLanguage(language))
            return failure(QStringLiteral("No translation for the language \"%1\"; one of: %2, or its code (de, "
                                          "de_DE, zh_TW, ...)")
                               .arg(argument, known.join(QStringLiteral(", "))));
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
        m_blocks.update();
        m_counters.update();
        m_samples.update();
        return ZuAppStatus();
    }

private:
    TaProgramTranslator m_program;
    ZuPluginTranslator m_blocks{QStringLiteral(":/tabulor/")};
    ZuPluginTranslator m_counters{QStringLiteral(":/counter/")};
    ZuPluginTranslator m_samples{QStringLiteral(":/report_print/")};
};

// The data source lists the editor's objects once it is active, after its batching delay.
ZuAppStatus awaitRows(TaReportKernelData& source)
{
    if (source.measuredValues().isEmpty() && source.pendingUpdateWaitMs() >= 0) {
        QEventLoop rebuilt;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &rebuilt, &QEventLoop::quit);
        QObject::connect(&source, &TaReportKernelData::signalMeasuredValuesChanged, &rebuilt, &QEventLoop::quit);
        deadline.start(kWaitMs);
        rebuilt.exec();
    }
    printLine(stdout, QStringLiteral("%1 measured-value row(s)").arg(source.measuredValues().size()));
    return ZuAppStatus();
}

ZuAppStatus run(const Options& options, const QTemporaryDir& scratch)
{
    Microscope microscope;
    ZuAppStatus status = microscope.takeMeasuredStill(options.objective);
    if (!status.isOk())
        return status;

    if (options.statistics)
        microscope.addStatisticObjects();

    TaReportKernelData source;
    // The statistic blocks read the rows through the process's engine.
    TaStatisticsEngine::getInstance()->setKernelData(&source);
    TaSampleReport report(&source);
    QString templatePath = options.templatePath;
    if (templatePath.isEmpty()) {
        templatePath = scratch.filePath(QStringLiteral("sample.rtp"));
        const QJsonObject sample = options.statistics ? TaSampleReport::statisticsTemplate()
                                                      : TaSampleReport::sampleTemplate(microscope.measuredValues());
        status = ZuAtomicFile::writeAtomically(templatePath, QJsonDocument(sample).toJson(), kSource);
        if (!status.isOk())
            return status;
    }
    QString error;
    if (!report.load(templatePath, error))
        return failure(error);

    // The camera blocks show the data source's picture while the template is active.
    report.model().activateContext();
    status = awaitRows(source);
    if (!status.isOk())
        return status;
    TaReportPrinter printer(&report.model());
    const bool printed = printer.print(options.output);
    report.model().deactivateContext();
    if (!printed)
        return failure(QStringLiteral("The report could not be written to %1").arg(options.output));
    printLine(stdout, QStringLiteral("Printed %1 page(s) to %2").arg(printer.pageCount()).arg(options.output));
    if (!options.pagesDir.isEmpty()) {
        status = drawPages(printer, options.pagesDir, options.dpi);
        if (!status.isOk())
            return status;
        printLine(stdout, QStringLiteral("Drew the pages at %1 dpi into %2").arg(options.dpi).arg(options.pagesDir));
    }
    return ZuAppStatus();
}

} // namespace

int main(int argc, char* argv[])
{
    initOrvantaTranslationResources();
    initTalliskResources();
    Q_INIT_RESOURCE(tabulor_translations);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(kSource);
    // The blocks' icons come from the styles folder beside the tool, as the program's come from
    // the one beside the program.
    acss::QtAdvancedStylesheet* styles = acss::QtAdvancedStylesheet::getInstance();
    styles->setStylesDirPath(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"));
    styles->setCurrentStyle(QStringLiteral("WindowsStyle"));
    // Messages are for the program's log file, which this tool does not keep (the device library
    // reports, for one, the stage controllers that do not answer).
    ZuAppStatus::setLogCB([](ZuAppStatus status) {
        if (status.getCategory() >= ZuAppStatus::Warning)
            printLine(stderr, status.fullStatusMsg());
    });
    ZuAppStatus::setLogLimit(ZuAppStatus::Warning);

    Options options;
    QString error;
    if (!parseOptions(app, options, error)) {
        printLine(stderr, error);
        return 2;
    }
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("ReportPrint"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA REPORT PRINT"), false);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        printLine(stderr, QStringLiteral("No temporary folder for the run"));
        return 1;
    }
    ZuAppSettings::setProfile(new QSettings(scratch.filePath(QStringLiteral("report-print.ini")), QSettings::IniFormat));
    ReportLanguage language;
    ZuAppStatus status = language.install(options.language);
    if (!status.isOk()) {
        ZuAppSettings::setProfile(nullptr);
        printLine(stderr, status.fullStatusMsg());
        return 2;
    }
    status = run(options, scratch);
    ZuAppSettings::setProfile(nullptr);
    if (!status.isOk()) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    return 0;
}
