#include "FileSizeLimit.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeCfg.h"
#include "TaImageNodeFactory.h"
#include "TaImageWidget.h"
#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaNodeWrapperWidget.h"
#include "TaPageSectionsCfg.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportPrintedPart.h"
#include "TaReportProxyWidgetItem.h"
#include "TaReportPrinter.h"
#include "TaTemplateContext.h"
#include "TaTemplateModel.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeFactory.h"
#include "TaTextDocumentNodeWidget.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"
#include "support/ReportTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QString kBlockType = QStringLiteral("Sized block");

// A block of a chosen height, painted in one colour.
class SizedBlockCfg : public TaBaseEditorNodeCfg
{
public:
    using TaBaseEditorNodeCfg::TaBaseEditorNodeCfg;
    bool saveToJson(QJsonObject& json) const override
    {
        json.insert(QStringLiteral("height"), height);
        return true;
    }
    bool loadFromJson(const QJsonObject& json) override
    {
        height = json.value(QStringLiteral("height")).toInt(height);
        return true;
    }
    int height = 100;
};

class SizedBlockWidget : public QWidget, public TaBaseDisplayWidget
{
public:
    explicit SizedBlockWidget(SizedBlockCfg* cfg) : m_height(cfg->height) { m_signals = new TaBaseDisplayWidgetSignals; }
    const QString& displayName() const override
    {
        static const QString name = QStringLiteral("Sized block");
        return name;
    }
    QWidget* widget(int index) override { return index == 0 ? this : nullptr; }
    TaBaseOptionsWidget* createOptionsWidget(QWidget*, bool) override { return nullptr; }
    QSize sizeHint() const override { return QSize(724, m_height); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 80, 160)); }

private:
    int m_height;
};

class SizedBlockFactory : public TaBaseEditorNodeFactory
{
public:
    SizedBlockFactory() : TaBaseEditorNodeFactory(kBlockType, kBlockType, QIcon()) {}
    TaBaseDisplayWidget* createDisplayWidget(QWidget*, TaBaseEditorNodeCfg* cfg) override
    {
        ++displaysMade;
        return new SizedBlockWidget(static_cast<SizedBlockCfg*>(cfg));
    }
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override { return new SizedBlockCfg(context); }

    int displaysMade = 0;
};

// A template of blocks of the given heights.
struct BlockTemplate
{
    explicit BlockTemplate(const QVector<int>& heights)
    {
        tools.registerFactory(&factory);
        model.setToolsList(&tools);
        for (int height : heights)
            static_cast<SizedBlockCfg*>(model.addNode(kBlockType)->config())->height = height;
    }
    void enableSections()
    {
        model.header()->setText(QStringLiteral("<p>Inspection report</p>"));
        model.footer()->setText(QStringLiteral("<p>Laboratory of the north wing</p>"));
        model.setHeaderEnabled(true);
        model.setFooterEnabled(true);
        model.setPageNumberingEnabled(true);
    }

    SizedBlockFactory factory;
    TaEditorToolsList tools;
    TaTemplateModel model{nullptr, nullptr};
};

// A template of the ordinary blocks: texts and pictures.
struct TextAndPictureTemplate
{
    TextAndPictureTemplate()
    {
        tools.registerFactory(&textFactory);
        tools.registerFactory(&imageFactory);
        model.setToolsList(&tools);
    }
    TaTextDocumentNodeCfg* addText(const QString& html)
    {
        auto* cfg = static_cast<TaTextDocumentNodeCfg*>(model.addNode(TaTextDocumentNodeFactory::typeName())->config());
        cfg->setText(html);
        return cfg;
    }
    TaImageNodeCfg* addPicture(const QString& path)
    {
        auto* cfg = static_cast<TaImageNodeCfg*>(model.addNode(TaImageNodeFactory::typeName())->config());
        cfg->setImagePath(path);
        return cfg;
    }

    TaTextDocumentNodeFactory textFactory;
    TaImageNodeFactory imageFactory;
    TaEditorToolsList tools;
    TaTemplateModel model{nullptr, nullptr};
};

// A picture of one colour saved as PNG at path; empty when it cannot be saved.
QString writtenPicture(const QString& path, const QSize& size)
{
    QPixmap picture(size);
    picture.fill(QColor(40, 80, 160));
    return picture.save(path, "PNG") ? path : QString();
}

QString paragraphs(int count)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<p>Field %1 of the slide, measured and counted.</p>").arg(i + 1);
    return html;
}

// Where each block went: the page and the y of its item.
struct Placement
{
    int page;
    qreal y;
};

QVector<Placement> placements(const TaReportPrinter& printer, const TaTemplateModel& model)
{
    QVector<Placement> result(model.nodeCount(), {-1, -1});
    for (const TaReportPrinter::Placement& placed : printer.placements())
        result[model.indexOf(placed.node)] = {placed.page, placed.pos.y()};
    return result;
}

// The page item of a printed page's scene, and the parts printed on it.
struct PrintedPage
{
    std::unique_ptr<QGraphicsScene> scene;
    TaReportPage* page = nullptr;
    QVector<TaReportPrintedPart*> parts;
};

PrintedPage printedPage(const TaReportPrinter& printer, int index)
{
    PrintedPage printed;
    printed.scene = printer.buildPage(index);
    if (!printed.scene)
        return printed;
    for (QGraphicsItem* item : printed.scene->items(Qt::AscendingOrder)) {
        if (auto* page = dynamic_cast<TaReportPage*>(item))
            printed.page = page;
        else if (auto* part = dynamic_cast<TaReportPrintedPart*>(item))
            printed.parts << part;
    }
    return printed;
}

// What pdfinfo tells of a file: the number of pages and the page size.
struct PdfInfo
{
    int pages = -1;
    QString pageSize;
};

QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

PdfInfo pdfInfo(const QString& path)
{
    PdfInfo info;
    const QStringList lines = runTool(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.mid(6).trimmed().toInt();
        else if (line.startsWith(QLatin1String("Page size:")))
            info.pageSize = line.mid(10).trimmed();
    }
    return info;
}

// The words of a PDF's first page with their boxes in points, as pdftotext finds them, and the
// page's width in points.
struct PdfWords
{
    double pageWidth = 0;
    QVector<QPair<QString, QRectF>> words;

    QVector<QRectF> boxesOf(const QString& word) const
    {
        QVector<QRectF> boxes;
        for (const auto& entry : words) {
            if (entry.first == word)
                boxes << entry.second;
        }
        return boxes;
    }
};

// The words of one page of a PDF (counted from 1), in points from the page's top left corner.
PdfWords pdfWords(const QString& path, int page = 1)
{
    PdfWords result;
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    const QRegularExpression pageWidth(QStringLiteral("<page width=\"([0-9.]+)\""));
    result.pageWidth = pageWidth.match(html).captured(1).toDouble();
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.words.append({match.captured(5), QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                                        QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return result;
}

// The first page of a PDF as pdftoppm draws it at dpi; null when it cannot.
QImage pdfFirstPage(const QString& path, int dpi)
{
    const QString prefix = path + QStringLiteral(".page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                         QStringLiteral("-png"), path, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The dark pixels of an image.
int inkOf(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// White paper of that size with draw's drawing on it.
QImage drawnOnPaper(const QSize& size, const std::function<void(QPainter*)>& draw)
{
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    draw(&painter);
    return paper;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportPrinter : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;
    QTemporaryDir m_folder;
    QStringList m_warnings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_folder.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo (poppler-utils) is missing");
        ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            if (status.getSource() == QLatin1String("TaReportPrinter::layout"))
                m_warnings << status.getMessage();
        });
    }

    void init() { m_warnings.clear(); }

    // Print-mode pages of 952 have their content from y = 20 to 1325: a block fits while the y
    // below it plus the gap of 1 stays within.
    void blocksGoToPages_data()
    {
        QTest::addColumn<QVector<int>>("heights");
        QTest::addColumn<QVector<int>>("pages");
        QTest::addColumn<QVector<qreal>>("ys");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("overflows");
        QTest::newRow("no blocks") << QVector<int>() << QVector<int>() << QVector<qreal>() << 1 << 0;
        QTest::newRow("two pages of content") << QVector<int>{600, 600, 600} << QVector<int>{0, 0, 1}
                                              << QVector<qreal>{20, 621, 20} << 2 << 0;
        QTest::newRow("exact fit") << QVector<int>{1304, 1} << QVector<int>{0, 1} << QVector<qreal>{20, 20} << 2 << 0;
        QTest::newRow("the content's height, first on its page")
            << QVector<int>{1306, 1} << QVector<int>{0, 1} << QVector<qreal>{20, 20} << 2 << 0;
        QTest::newRow("taller than a page, first on its page")
            << QVector<int>{2000, 100} << QVector<int>{0, 1} << QVector<qreal>{20, 20} << 2 << 1;
        QTest::newRow("taller than a page after another block")
            << QVector<int>{100, 2000, 100} << QVector<int>{0, 1, 2} << QVector<qreal>{20, 20, 20} << 3 << 1;
    }

    void blocksGoToPages()
    {
        QFETCH(QVector<int>, heights);
        QFETCH(QVector<int>, pages);
        QFETCH(QVector<qreal>, ys);
        QFETCH(int, pageCount);
        QFETCH(int, overflows);
        BlockTemplate report(heights);
        TaReportPrinter printer(&report.model);
        const QString path = m_folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(printer.print(path));
        QCOMPARE(printer.pageCount(), pageCount);
        const QVector<Placement> placed = placements(printer, report.model);
        for (int i = 0; i < heights.size(); ++i) {
            QCOMPARE(placed[i].page, pages[i]);
            QCOMPARE(placed[i].y, ys[i]);
        }
        for (int i = 0; i < pageCount; ++i) {
            const PrintedPage printed = printedPage(printer, i);
            QVERIFY(printed.page);
            QCOMPARE(printed.page->pageIndex(), i);
            QCOMPARE(printed.page->pageRect(), QRect(0, 0, 952, 1346));
            QCOMPARE(printed.scene->sceneRect(), QRectF(0, 0, 952, 1346));
            QCOMPARE(printed.parts.size(), int(std::count(pages.cbegin(), pages.cend(), i)));
        }
        QVERIFY(!printer.buildPage(pageCount));
        QCOMPARE(m_warnings.size(), overflows);
        for (const QString& warning : qAsConst(m_warnings))
            QVERIFY2(warning.contains(QStringLiteral("\"Sized block\"")), qPrintable(warning));
        const PdfInfo info = pdfInfo(path);
        QCOMPARE(info.pages, pageCount);
        QVERIFY2(info.pageSize.contains(QStringLiteral("(A4)")), qPrintable(info.pageSize));
    }

    // Blocks start below the header and move on before the footer; every page knows the final
    // number of pages, also those made before the last.
    void sectionsOnEveryPage()
    {
        // 700 + 1 + 600 would fit on a page without header and footer.
        BlockTemplate report({700, 600, 500, 700});
        report.enableSections();
        const QString path = m_folder.filePath(QStringLiteral("sections.pdf"));
        TaReportPrinter printer(&report.model);
        QVERIFY(printer.print(path));
        QCOMPARE(printer.pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const PrintedPage printed = printedPage(printer, i);
            QVERIFY(printed.page->headerItem() && printed.page->footerItem());
            auto* label = qobject_cast<TaPageCountWidget*>(printed.page->pageNumberItem()->widget());
            QCOMPARE(label->text(), QStringLiteral("%1/3").arg(i + 1));
        }
        const QVector<Placement> placed = placements(printer, report.model);
        const int top = printer.contentRect().top();
        QCOMPARE(printedPage(printer, 0).page->contentRect().top(), top);
        QVERIFY(top > 20);
        QCOMPARE(placed[0].y, qreal(top));
        QCOMPARE(placed[1].page, 1);
        QCOMPARE(placed[1].y, qreal(top));
        QCOMPARE(placed[2].page, 1);
        QCOMPARE(placed[3].page, 2);
        QCOMPARE(pdfInfo(path).pages, 3);
        const QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QCOMPARE(text.count(QStringLiteral("Inspection report")), 3);
        QCOMPARE(text.count(QStringLiteral("Laboratory of the north wing")), 3);
        for (const char* number : {"1/3", "2/3", "3/3"})
            QVERIFY2(text.contains(QLatin1String(number)), number);
    }

    // Page furniture prints where the page puts it: the texts of header and footer within the side
    // margins that the blocks keep (a printer cannot print at the paper's very edge), the page
    // number's text within its own box.
    void furnitureStaysInItsPlacesOnPaper()
    {
        BlockTemplate report({300});
        report.enableSections();
        const QString path = m_folder.filePath(QStringLiteral("furniture.pdf"));
        TaReportPrinter printer(&report.model);
        QVERIFY(printer.print(path));
        const PdfWords printed = pdfWords(path);
        QVERIFY(printed.pageWidth > 500);
        const double pointsPerUnit = printed.pageWidth / report.model.pageWidth();
        const double margin = report.model.context()->marginWidth() * pointsPerUnit;
        const double right = printed.pageWidth - margin;
        for (const char* word : {"Inspection", "report", "Laboratory", "wing"}) {
            const QVector<QRectF> boxes = printed.boxesOf(QLatin1String(word));
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes[0].left() >= margin && boxes[0].right() <= right,
                     qPrintable(QStringLiteral("%1 from %2 to %3 pt, the margins at %4 and %5 pt")
                                    .arg(QLatin1String(word))
                                    .arg(boxes[0].left())
                                    .arg(boxes[0].right())
                                    .arg(margin)
                                    .arg(right)));
        }
        const QRectF label = printedPage(printer, 0).page->pageNumberItem()->sceneBoundingRect();
        const QRectF labelOnPaper(label.topLeft() * pointsPerUnit, label.size() * pointsPerUnit);
        const QVector<QRectF> numbers = printed.boxesOf(QStringLiteral("1/1"));
        QCOMPARE(numbers.size(), 1);
        QVERIFY2(labelOnPaper.contains(numbers[0]),
                 qPrintable(QStringLiteral("the page number's text from y %1 to %2 pt, its box from %3 to %4 pt")
                                .arg(numbers[0].top())
                                .arg(numbers[0].bottom())
                                .arg(labelOnPaper.top())
                                .arg(labelOnPaper.bottom())));
    }

    // Every page number ends at one distance from the paper's right edge, the wider "10/10" too:
    // the label is placed by its own size, which the item that the printer hides does not follow.
    void pageNumbersEndAlike()
    {
        BlockTemplate report(QVector<int>(10, 1000));
        report.model.setPageNumberingEnabled(true);
        const QString path = m_folder.filePath(QStringLiteral("ten-pages.pdf"));
        TaReportPrinter printer(&report.model);
        QVERIFY(printer.print(path));
        QCOMPARE(printer.pageCount(), 10);
        QVector<double> rightEdges;
        for (int page : {1, 9, 10}) {
            const PdfWords printed = pdfWords(path, page);
            const QVector<QRectF> numbers = printed.boxesOf(QStringLiteral("%1/10").arg(page));
            QCOMPARE(numbers.size(), 1);
            rightEdges << numbers[0].right();
            const double pointsPerUnit = printed.pageWidth / report.model.pageWidth();
            QVERIFY2(numbers[0].right() <= printed.pageWidth - 40 * pointsPerUnit,
                     qPrintable(QStringLiteral("%1/10 ends at %2 pt").arg(page).arg(numbers[0].right())));
        }
        for (double right : qAsConst(rightEdges))
            QVERIFY2(qAbs(right - rightEdges.first()) < 0.5,
                     qPrintable(QStringLiteral("the page numbers end at %1, %2 and %3 pt")
                                    .arg(rightEdges[0]).arg(rightEdges[1]).arg(rightEdges[2])));
    }

    // The page number's digits come out whole, as on a page that prints nothing else: a clip left
    // on the painter by the footer once cut the top row off them.
    void thePageNumberIsPrintedWhole()
    {
        BlockTemplate alone({300});
        alone.model.setPageNumberingEnabled(true);
        BlockTemplate furnished({300});
        furnished.enableSections();
        const QString alonePath = m_folder.filePath(QStringLiteral("number-alone.pdf"));
        const QString furnishedPath = m_folder.filePath(QStringLiteral("number-furnished.pdf"));
        TaReportPrinter alonePrinter(&alone.model);
        TaReportPrinter furnishedPrinter(&furnished.model);
        QVERIFY(alonePrinter.print(alonePath));
        QVERIFY(furnishedPrinter.print(furnishedPath));
        const QImage expected = pdfFirstPage(alonePath, 150);
        const QImage printed = pdfFirstPage(furnishedPath, 150);
        QVERIFY2(!expected.isNull() && !printed.isNull(), "pdftoppm (poppler-utils) did not draw the pages");
        const double pixelsPerUnit = double(printed.width()) / furnished.model.pageWidth();
        const QRectF label = printedPage(furnishedPrinter, 0).page->pageNumberItem()->sceneBoundingRect();
        const QRect labelPixels = QRectF(label.topLeft() * pixelsPerUnit, label.size() * pixelsPerUnit)
                                      .toAlignedRect()
                                      .adjusted(-2, -2, 2, 2);
        QCOMPARE(printedPage(alonePrinter, 0).page->pageNumberItem()->sceneBoundingRect(), label);
        const QImage number = printed.copy(labelPixels);
        QVERIFY2(inkOf(number) > 20, "nothing drawn where the page number is");
        QVERIFY2(number == expected.copy(labelPixels), "the page number differs from one printed alone");
    }

    // The printer has texts, pictures and the page number drawn by their displays, not rendered
    // from their widgets: on paper they must look as the widgets do.
    void displaysDrawWhatTheirWidgetsShow()
    {
        TextAndPictureTemplate report;
        const QString picturePath = writtenPicture(m_folder.filePath(QStringLiteral("drawn.png")), QSize(300, 200));
        QVERIFY(!picturePath.isEmpty());
        report.addText(QStringLiteral("<h3>Field 4</h3><p>Measured <b>twice</b>, <i>counted</i> once.</p>") + paragraphs(3));
        report.addPicture(picturePath)->setAlignment(int(Qt::AlignHCenter));
        for (int n = 0; n < report.model.nodeCount(); ++n) {
            TaReportNode* node = report.model.nodeAt(n);
            std::unique_ptr<TaNodeWrapperWidget> wrapper(node->createWrapperWidget(0));
            QVERIFY(wrapper);
            wrapper->updateSize();
            TaReportPrintedPart part(node, 0, wrapper.get(), TaReportPrintedPart::Filling::AsMade, nullptr,
                                     QSizeF(wrapper->size()));
            const QImage rendered = drawnOnPaper(wrapper->size(), [&](QPainter* p) { part.paint(p, nullptr, nullptr); });
            const QImage drawn = drawnOnPaper(wrapper->size(), [&](QPainter* p) { part.drawOnPaper(p); });
            QVERIFY2(inkOf(drawn) > 100, qPrintable(node->factory()->name()));
            QVERIFY2(drawn == rendered, qPrintable(node->factory()->name()));
        }
        TaPageCountWidget number(nullptr, 9);
        number.setPageCount(12);
        const QImage rendered = drawnOnPaper(number.size(), [&](QPainter* p) { number.render(p); });
        const QImage drawn = drawnOnPaper(number.size(), [&](QPainter* p) {
            TaReportPrintedPart::drawWidgetOnPaper(p, &number, &number, number.rect());
        });
        QVERIFY(inkOf(drawn) > 10);
        QVERIFY(drawn == rendered);
    }

    // A template without blocks prints one page with its sections.
    void emptyTemplatePrintsItsSections()
    {
        BlockTemplate report({});
        report.enableSections();
        const QString path = m_folder.filePath(QStringLiteral("empty.pdf"));
        QSignalSpy closing(&report.model, &TaTemplateModel::signalCloseAllEditors);
        QVERIFY(report.model.printReport(path));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(pdfInfo(path).pages, 1);
        const QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Inspection report")));
        QVERIFY(text.contains(QStringLiteral("1/1")));
    }

    // Printing takes the nodes' display widgets onto its pages and destroys them with the
    // printer; the nodes make new ones.
    void printingReturnsTheNodesUsable()
    {
        BlockTemplate report({300});
        TaReportNode* node = report.model.nodeAt(0);
        QPointer<QWidget> shown = node->displayWidget()->widget(0);
        QVERIFY(report.model.printReport(m_folder.filePath(QStringLiteral("widgets.pdf"))));
        QVERIFY(shown.isNull());
        QVERIFY(node->displayWidget());
        QCOMPARE(node->displayWidget()->widget(0)->sizeHint().height(), 300);
    }

    // The blocks of a type are measured and drawn with one display: a longer report makes no more
    // widgets, and each block is measured and printed as its own display would show it.
    void blocksOfATypeShareOneDisplay()
    {
        QTemporaryDir folder;
        const QString picture = writtenPicture(folder.filePath(QStringLiteral("field.png")), QSize(200, 100));
        QVERIFY(!picture.isEmpty());
        QVector<int> widgetsMade;
        for (int blocks : {3, 30}) {
            TextAndPictureTemplate report;
            for (int i = 0; i < blocks; ++i) {
                report.addText(paragraphs(1 + i % 7));
                report.addPicture(picture);
            }
            const int before = QApplication::allWidgets().size();
            TaReportPrinter printer(&report.model);
            printer.layout();
            widgetsMade << QApplication::allWidgets().size() - before;
            for (const TaReportPrinter::Placement& placed : printer.placements()) {
                if (report.model.indexOf(placed.node) % 2 != 0)
                    continue;
                TaTextDocumentNodeWidget own(nullptr, static_cast<TaTextDocumentNodeCfg*>(placed.node->config()));
                QCOMPARE(placed.height, qreal(own.sizeHint().height()));
            }
            const QString path = folder.filePath(QStringLiteral("blocks-%1.pdf").arg(blocks));
            QVERIFY(printer.print(path));
            const QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            // The last text holds the most fields of all; each text block prints its own.
            QCOMPARE(text.count(QStringLiteral("Field 1 of")), blocks);
            QCOMPARE(text.count(QStringLiteral("Field 7 of")), blocks / 7);
        }
        QCOMPARE(widgetsMade[1], widgetsMade[0]);
    }

    // A type whose displays show only their own block is printed with the nodes' own displays, and
    // no other is made: a display made only to be asked would cost what its block costs (a long
    // table's display holds every cell).
    void blocksOfATypeThatCannotShareMakeNoOtherDisplay()
    {
        BlockTemplate report({300, 200, 500});
        TaReportPrinter printer(&report.model);
        QVERIFY(printer.print(m_folder.filePath(QStringLiteral("own-displays.pdf"))));
        QCOMPARE(printer.placements().size(), 3);
        QCOMPARE(report.factory.displaysMade, 3);
    }

    // A picture that blocks take from the same file is read once and written once into the PDF,
    // however many pages show it.
    void aPictureFileIsPrintedOnce()
    {
        QTemporaryDir folder;
        // Two to a page.
        const QString picture = writtenPicture(folder.filePath(QStringLiteral("logo.png")), QSize(300, 200));
        QVERIFY(!picture.isEmpty());
        TextAndPictureTemplate report;
        for (int i = 0; i < 4; ++i)
            report.addPicture(picture)->setWidthPercent(100);
        const QString path = folder.filePath(QStringLiteral("logos.pdf"));
        TaReportPrinter printer(&report.model);
        QVERIFY(printer.print(path));
        QCOMPARE(printer.pageCount(), 2);
        QCOMPARE(contentOf(path).count("/Subtype /Image"), 1);
    }

    // Only a display of the same type shows another block, and not while its block is edited.
    void displaysShowBlocksOfTheirOwnType()
    {
        TextAndPictureTemplate report;
        TaTextDocumentNodeCfg* first = report.addText(QStringLiteral("<p>First</p>"));
        TaTextDocumentNodeCfg* second = report.addText(QStringLiteral("<p>Second</p>"));
        TaImageNodeCfg* image = report.addPicture(QString());
        TaTextDocumentNodeWidget text(nullptr, first);
        TaImageWidget picture(nullptr, image);
        QVERIFY(!text.showConfig(image));
        QVERIFY(!picture.showConfig(first));
        const std::unique_ptr<TaHeaderWidget> header(report.model.createHeaderWidget());
        QVERIFY(!header->showConfig(first));
        QVERIFY(text.showConfig(second));
        QCOMPARE(text.config(), second);
        QVERIFY(text.toPlainText().contains(QStringLiteral("Second")));
        QWidget pane;
        text.createOptionsWidget(&pane, true);
        QVERIFY(!text.showConfig(first));
        QCOMPARE(text.config(), second);
    }

    void failedPrintsKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("path is a folder") << "folder";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("disk full") << "full";
        QTest::newRow("read-only folder") << "read-only";
        // Binds the super-user too.
        QTest::newRow("read-only file system") << "read-only fs";
    }

    void failedPrintsKeepTheOldFile()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("Folder permissions do not bind the super-user");
        const QString folder = m_folder.filePath(QStringLiteral("failed-") + kind);
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + QStringLiteral("/report.pdf");
        const QByteArray old("the old report");
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("missing")) {
            path = folder + QStringLiteral("/missing/report.pdf");
        } else if (kind == QLatin1String("read-only fs")) {
            path = QStringLiteral("/proc/orvanta-report.pdf");
        } else {
            QVERIFY(ZuAtomicFile::writeAtomically(path, old, QStringLiteral("test")).isOk());
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (kind == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        BlockTemplate report({600, 600, 600});
        report.enableSections();
        bool printed = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (kind == QLatin1String("full"))
                limit = std::make_unique<FileSizeLimit>(4096);
            printed = report.model.printReport(path);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!printed);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (kind == QLatin1String("full") || kind == QLatin1String("read-only"))
            QCOMPARE(contentOf(path), old);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
    }

    // A PDF that replaces another is whole.
    void aPrintReplacesTheOldFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("replaced.pdf"));
        QVERIFY(ZuAtomicFile::writeAtomically(path, "old", QStringLiteral("test")).isOk());
        BlockTemplate report({600, 600, 600});
        QVERIFY(report.model.printReport(path));
        QVERIFY(contentOf(path).startsWith("%PDF"));
        QCOMPARE(pdfInfo(path).pages, 2);
    }
};

QTEST_MAIN(TestReportPrinter)
#include "tst_ReportPrinter.moc"
