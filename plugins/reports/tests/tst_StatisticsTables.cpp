/*
 * Tests the measurements table from its configuration to its printed pixels: how rows are split
 * into pages, how columns are fitted to the width, how cells are painted, and how settings are
 * loaded and edited. Table joins a fixture, a configuration and the table widget; page() asks that
 * widget for a page, which the caller then owns. Most checks read a page's model, whose first row
 * is the header. The printing and delegate tests draw into images instead and examine the pixels.
 * Changes made to context, source or pane must reach pages that already exist.
 */
#include "StatisticsTestSupport.h"
#include "TaBaseTableItemDelegate.h"
#include "TaStatisticSubTable.h"
#include "TaStatisticsMeasurementsTableNodeCfg.h"
#include "TaStatisticsMeasurementsTableNodeFactory.h"
#include "TaStatisticsMeasurementsTableWidget.h"
#include "TaEditorToolsList.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportPrinter.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

using taCharts::TaChartThemes;

namespace {

// n rows of one type, each with one value named "L".
TaMeasuredValues lengthRows(int n, const QString& text = QString())
{
    // The values count up from 0, so a row's value tells its place in the source: lengthRows(3)
    // shows "0 u", "1 u" and "2 u".
    TaMeasuredValues rows;
    for (int i = 0; i < n; ++i) {
        rows << measuredRow(QStringLiteral("Line"), i, QStringLiteral("L"), double(i));
        // Replaces the displayed text but keeps the number, which lets a test choose how wide the
        // Value column has to be.
        if (!text.isEmpty())
            rows.last().text = text;
    }
    return rows;
}

// The texts of the cells of one column of a page's model.
// A scene drawn at one pixel per scene unit onto white.
QImage drawn(const std::function<void(QPainter*, const QRectF&)>& draw, const QSize& size)
{
    // An opaque format filled beforehand makes two drawings comparable as whole images: pixels
    // nobody paints are white in both.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The cells of the model's first row painted by the delegate, cell i into rectangle i of an image
// of one colour.
QImage paintedCells(const TaBaseTableItemDelegate& delegate, const TaStatisticsBaseTableWidgetModel& model,
                    const QVector<QRect>& cells, const QSize& size, const QColor& ground)
{
    // The ground colour should differ from what the cells paint, so that a test can tell painted
    // pixels from untouched ones.
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    // The option carries a rectangle and no widget, so what appears comes from the delegate, the
    // model's roles and the painter.
    QStyleOptionViewItem option;
    for (int column = 0; column < cells.size(); ++column) {
        option.rect = cells[column];
        delegate.paint(&painter, option, model.index(0, column));
    }
    return image;
}

// Includes the header row: entry 0 is the title, and callers wanting the body drop it with mid(1).
QStringList columnTexts(TaStatisticSubTable* page, int column)
{
    QStringList texts;
    for (int row = 0; row < page->model().rowCount(); ++row)
        texts << page->model().index(row, column).data().toString();
    return texts;
}

} // namespace

class TestStatisticsTables : public QObject
{
    Q_OBJECT

    struct Table
    {
        // Destruction runs backwards: the widget goes before the configuration it points to, and
        // that before the fixture holding the context.
        StatisticsFixture fixture;
        std::unique_ptr<TaStatisticsMeasurementsTableNodeCfg> cfg;
        std::unique_ptr<TaStatisticsMeasurementsTableWidget> table;

        Table(const TaMeasuredValues& rows, int contentHeight = TaTemplateContext::kDefaultContentHeight,
              const QStringList& columns = TaStatisticsMeasurementsTableNodeCfg::columnKeys())
        {
            // Height, rows and columns are all set before the widget is made, so it is paged and
            // fitted from the final values and signals counted later stem from the test's own
            // changes.
            fixture.context.setContentHeight(contentHeight);
            fixture.source.setRows(rows);
            cfg.reset(new TaStatisticsMeasurementsTableNodeCfg(&fixture.context));
            cfg->setColumns(QSet<QString>(columns.begin(), columns.end()));
            table.reset(new TaStatisticsMeasurementsTableWidget(nullptr, cfg.get()));
        }
        std::unique_ptr<TaStatisticSubTable> page(int index)
        {
            // Ownership passes to the caller, who must let go of the page before the Table. An
            // index past the last page gives a null pointer.
            return std::unique_ptr<TaStatisticSubTable>(static_cast<TaStatisticSubTable*>(table->widget(index)));
        }
    };

private slots:
    // A long table is printed with one widget refilled page by page: each printed page shows what
    // a widget made for that page alone shows, at the place and height the layout gave it.
    void printedPagesMatchWidgetsOfTheirOwn()
    {
        // Declared in order of dependence: the tools list keeps the factory's address and the
        // model uses the source and the tools, so each outlives its users.
        RowsSource source;
        source.setRows(lengthRows(90));
        TaStatisticsMeasurementsTableNodeFactory factory;
        TaEditorToolsList tools;
        tools.registerFactory(&factory);
        TaTemplateModel model(nullptr, &source);
        model.setToolsList(&tools);
        // Header, footer and page numbers would appear in the printed image but not in the
        // comparison scene, which holds nothing but the table.
        model.setHeaderEnabled(false);
        model.setFooterEnabled(false);
        model.setPageNumberingEnabled(false);
        TaReportNode* node = model.addNode(TaStatisticsMeasurementsTableNodeFactory::typeName());
        TaReportPrinter printer(&model);
        printer.layout();
        // 90 rows fill two pages of 39 and leave 12 for the third. One placement per page is
        // expected.
        QCOMPARE(printer.pageCount(), 3); // 39 rows a page
        QCOMPARE(printer.placements().size(), 3);
        const QSize page(model.pageWidth(), TaReportPage::pageHeightOf(model.pageWidth()));
        for (const TaReportPrinter::Placement& placed : printer.placements()) {
            // The printed image is taken before the page's own widget is made, so the printer
            // draws with what it has prepared itself.
            const QImage printed = drawn([&](QPainter* painter, const QRectF& target) {
                printer.renderPage(placed.page, painter, target);
            }, page);
            QGraphicsScene alone;
            // Without a fixed scene rectangle, render() would scale the bounds of the items to the
            // target and the table would lose its place on the page.
            alone.setSceneRect(QRectF(QPointF(0, 0), QSizeF(page)));
            TaNodeWrapperWidget* wrapper = node->createWrapperWidget(placed.part);
            // The height is settled by this call, so it has to come before the comparison with the
            // layout's height and before the widget goes into the scene.
            wrapper->updateSize();
            QCOMPARE(qreal(wrapper->height()), placed.height);
            auto* item = new TaReportProxyWidgetItem;
            item->setWidget(wrapper);
            item->setPos(placed.pos);
            // The scene takes ownership of the item, and the item of its wrapper, so both vanish
            // at the end of each pass.
            alone.addItem(item);
            const QImage own = drawn([&](QPainter* painter, const QRectF& target) { alone.render(painter, target); }, page);
            // An exact comparison of all pixels; a row left over from the page printed before
            // would show up here.
            QVERIFY2(printed == own, qPrintable(QStringLiteral("page %1").arg(placed.page)));
        }
    }

    void pagingSplitsBodyRows_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowsPerPage");
        QTest::addColumn<int>("pages");
        // At this height 40 body rows fit. The 41st opens a second page, exactly 40 stay on one,
        // and a table without rows still has a page for its header.
        QTest::newRow("41 rows") << 1346 << 41 << 40 << 2;
        QTest::newRow("40 rows") << 1346 << 40 << 40 << 1;
        QTest::newRow("no rows") << 1346 << 0 << 40 << 1;
        // Room for no body row: still one per page instead of a division by zero.
        QTest::newRow("height 50") << 50 << 3 << 1 << 3;
        // Even less than the header's height leads to one row a page, so two rows take two pages.
        QTest::newRow("height 1") << 1 << 2 << 1 << 2;
    }
    void pagingSplitsBodyRows()
    {
        QFETCH(int, contentHeight);
        QFETCH(int, rows);
        Table t(lengthRows(rows), contentHeight);
        QTEST(t.table->rowsPerPage(), "rowsPerPage");
        QTEST(t.table->widgetCount(), "pages");
        // The count is one past the last valid index, and asking for it must give null instead of
        // an empty page.
        QCOMPARE(t.table->widget(t.table->widgetCount()), nullptr);

        // The last page holds the header and what is left of the body.
        auto last = t.page(t.table->widgetCount() - 1);
        const int perPage = t.table->rowsPerPage();
        // 41 rows at 40 a page leave 41 - 40 * 1 = 1; three rows at one a page leave 3 - 1 * 2 =
        // 1.
        const int expectedBody = rows == 0 ? 0 : rows - perPage * (t.table->widgetCount() - 1);
        // The header is repeated on the last page and is counted in addition to the body rows.
        QCOMPARE(last->model().rowCount(), 1 + expectedBody);
        QCOMPARE(last->model().index(0, 0).data().toString(), QStringLiteral("Object Name"));
    }

    void aChangedContentHeightRepagesOnce()
    {
        Table t(lengthRows(41));
        // The two signals tell different things: signalSubWidgetsChanged that the number of pages
        // is another, signalWidgetChanged that the same pages have new contents. A change of
        // height is expected to send one of them, not both.
        QSignalSpy subWidgets(t.table->widgetSignals(), &TaBaseDisplayWidgetSignals::signalSubWidgetsChanged);
        QSignalSpy changed(t.table->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetChanged);
        auto page = t.page(0);
        QWidget host;
        for (int i = 0; i < 3; ++i)
            t.table->createOptionsWidget(&host, true);
        // With as many pages as the table needs, the living pages are refilled: once, however
        // many panes were made.
        t.fixture.context.setContentHeight(2000);
        QCOMPARE(t.table->widgetCount(), 1);
        QCOMPARE(subWidgets.count(), 0);
        QCOMPARE(changed.count(), 1);
        // The page taken before the change shows the header and all 41 rows without having been
        // fetched again.
        QCOMPARE(page->model().rowCount(), 42);

        // Now the 41 rows need a second page. The page count changes, so the other signal is sent
        // and the refill signal stays at one.
        t.fixture.context.setContentHeight(1000);
        QCOMPARE(t.table->widgetCount(), 2);
        QCOMPARE(subWidgets.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void widgetMakesANewPageEachTime()
    {
        Table t(lengthRows(3));
        auto first = t.page(0);
        auto second = t.page(0);
        QVERIFY(first.get() != second.get());
        // The table keeps track of the pages it has handed out without owning them.
        QCOMPARE(t.table->pages().size(), 2);
        // A destroyed page must leave the list at once, or the next refill would reach a dead
        // widget.
        first.reset();
        QCOMPARE(t.table->pages(), QVector<TaStatisticSubTable*>{second.get()});
        QCOMPARE(columnTexts(second.get(), 3), QStringList({"Value", "0 u", "1 u", "2 u"}));
    }

    void columnsAreFittedToTheTableWidth_data()
    {
        QTest::addColumn<int>("textPixels");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("font");
        // Pixel widths of the Value column's text at 12 px, relative to the table width of 543.
        QTest::newRow("fits") << 100 << 12 << 12;
        // Text, two margins and 2 pixels have to fit into 543. Text of at least 517 pixels with
        // margins of 12 comes to 517 + 24 + 2 = 543, which is already too much, so the margin is
        // halved to 6.
        QTest::newRow("margin drops") << 543 - 2 - 24 << 6 << 12;
        // Here even margins of 6 reach the limit (529 + 12 + 2 = 543), so the font must give way.
        // -1 stands for any size between 6 and 12, because the exact one depends on the font's
        // metrics.
        QTest::newRow("font shrinks") << 543 - 2 - 12 << 6 << -1;
        // At half the font size the text is still about 2000 pixels wide. Shrinking ends at 6
        // regardless, so the search for a size comes to an end.
        QTest::newRow("accepted at 6 px") << 4000 << 6 << 6;
    }
    void columnsAreFittedToTheTableWidth()
    {
        QFETCH(int, textPixels);
        QFETCH(int, margin);
        QFETCH(int, font);
        // Must be the family and size the table starts from, or the widths measured here say
        // nothing about its cells.
        QFont bodyFont(QStringLiteral("Segoe UI"));
        bodyFont.setPixelSize(12);
        const QFontMetrics metrics(bodyFont);
        QString text;
        // Stops at the first text that is at least as wide as asked, so it may exceed the wanted
        // width by up to one letter.
        while (metrics.horizontalAdvance(text) < textPixels)
            text += QLatin1Char('x');

        // With a single column the whole table width is available to the text under test, without
        // shares for others.
        Table t(lengthRows(2, text), 1346, {QStringLiteral("Value")});
        QCOMPARE(t.table->tableWidth(), 543);
        QCOMPARE(t.table->cellMargin(), margin);
        const int fontSize = t.table->bodyFont().pixelSize();
        if (font > 0)
            QCOMPARE(fontSize, font);
        else
            QVERIFY(fontSize > 6 && fontSize < 12);
        // Header and body shrink together.
        QCOMPARE(t.table->headerFont().pixelSize(), fontSize);
        QCOMPARE(t.table->columnWidths().size(), 1);
        // One column takes the whole share, even when its text is wider at 6 px.
        QCOMPARE(t.table->columnWidths().at(0), 543);

        // The fitted numbers have to arrive at the page: the widths in the view's header, the
        // margin in the delegate that paints the cells.
        auto page = t.page(0);
        QCOMPARE(page->view()->horizontalHeader()->sectionSize(0), t.table->columnWidths().at(0));
        QCOMPARE(page->delegate()->cellMargin(), margin);
    }

    void withoutContextOnePageUnfitted()
    {
        RowsSource source;
        source.setRows(lengthRows(100));
        TaStatisticsMeasurementsTableNodeCfg cfg(nullptr);
        TaStatisticsMeasurementsTableWidget table(nullptr, &cfg);
        QCOMPARE(table.widgetCount(), 1);
        // -1 means that rows are not limited, so all 100 are on the one page. With no content
        // width to fit to, no column widths are computed either.
        QCOMPARE(table.rowsPerPage(), -1);
        QVERIFY(table.columnWidths().isEmpty());
    }

    // The statistics window fills its one page again whenever the measurements or its options change.
    void withoutContextColumnsFollowEveryFill()
    {
        RowsSource source;
        source.setRows(lengthRows(2));
        TaStatisticsMeasurementsTableNodeCfg cfg(nullptr);
        TaStatisticsMeasurementsTableWidget table(nullptr, &cfg);
        std::unique_ptr<TaStatisticSubTable> page(static_cast<TaStatisticSubTable*>(table.widget(0)));
        source.setRows(lengthRows(2, QStringLiteral("a text far wider than any column of the first fill")));
        // Calls the slot by name, directly in this thread; the result is false if no such slot
        // exists, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(&table, "slotUpdateTableContents"));
        // Held as the base class because sizeHintForColumn() is public there but protected in
        // QTableView.
        const QAbstractItemView* view = page->view();
        const QHeaderView* header = page->view()->horizontalHeader();
        // Without this check a table that lost its columns would pass, as the loop would have
        // nothing to compare.
        QVERIFY(page->model().columnCount() > 0);
        for (int column = 0; column < page->model().columnCount(); ++column)
            QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column), qPrintable(QString::number(column)));
    }

    void delegatePaintsThemeColoursForCellsWithout()
    {
        TaChartThemes themes;
        themes.setTheme(TaChartThemes::Light);
        TaBaseTableItemDelegate delegate(&themes);
        TaStatisticsBaseTableWidgetModel model;
        QFont font;
        // At 60 pixels the full block covers the middle of the 100 pixel cell but not its corners,
        // so one pixel can stand for the text colour and another for the background.
        font.setPixelSize(60);
        // Invalid colours mean that the cell has none of its own. The second cell sets just its
        // background, which must win over the theme's.
        model.setCell(0, 0, QString(QChar(0x2588)), font, QColor(), QColor(), Qt::AlignCenter);
        model.setCell(0, 1, QString(), font, QColor(), QColor(Qt::red), Qt::AlignCenter);

        const QImage image = paintedCells(delegate, model, {QRect(0, 0, 100, 100), QRect(100, 0, 100, 100)},
                                          QSize(200, 100), Qt::black);
        // Entry 9 of the theme's colours is the background, seen in the corner, and entry 10 the
        // text, seen in the middle. Black ground at either place would mean the delegate had not
        // painted there.
        QCOMPARE(QColor(image.pixel(2, 2)), themes.currentColors()[9]);
        QCOMPARE(QColor(image.pixel(50, 50)), themes.currentColors()[10]);
        QCOMPARE(QColor(image.pixel(150, 50)), QColor(Qt::red));
    }

    // A text too long for its cell stays within the cell, however it is drawn.
    void delegateKeepsALongTextInItsCell()
    {
        TaChartThemes themes;
        TaBaseTableItemDelegate delegate(&themes);
        TaStatisticsBaseTableWidgetModel model;
        QFont font;
        font.setPixelSize(20);
        // Forty blocks at 20 pixels run far past the 100 pixel cell, and solid glyphs leave no
        // gaps through which an overflow could go unnoticed.
        model.setCell(0, 0, QString(40, QChar(0x2588)), font, QColor(Qt::red), QColor(Qt::blue), Qt::AlignLeft);
        const QImage image = paintedCells(delegate, model, {QRect(10, 5, 100, 30)}, QSize(300, 40), Qt::white);
        // First make sure that text is drawn at all, 20 pixels into the cell; otherwise the loop
        // would pass on an empty cell.
        QCOMPARE(QColor(image.pixel(10 + 20, 20)), QColor(Qt::red));
        // The cell covers x from 10 to 109, so 110 is the first pixel that must still have the
        // ground's white.
        for (int x = 110; x < image.width(); ++x)
            QCOMPARE(QColor(image.pixel(x, 20)), QColor(Qt::white));
    }

    // Under a right-to-left language a value keeps its unit right of the number ("40 µm", not
    // "µm 40"). The block stands for the unit: of the two glyphs only it reaches below the baseline.
    void delegateKeepsAValueLeftToRightUnderRightToLeft()
    {
        TaChartThemes themes;
        TaBaseTableItemDelegate delegate(&themes);
        TaStatisticsBaseTableWidgetModel model;
        QFont font;
        font.setPixelSize(60);
        model.setCell(0, 0, QStringLiteral("1 ") + QChar(0x2588), font, QColor(Qt::red), QColor(Qt::white),
                      Qt::AlignCenter);
        const QRect cell(0, 0, 400, 100);
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The window of a right-to-left language lays its texts out right to left.
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            QPainter painter(&image);
            painter.setLayoutDirection(Qt::RightToLeft);
            QStyleOptionViewItem option;
            option.rect = cell;
            delegate.paint(&painter, option, model.index(0, 0));
        }
        const QFontMetrics metrics(font);
        // The text is centred vertically, so its line begins at half the space left over, and the
        // baseline lies one ascent below that.
        const int baseline = (cell.height() - metrics.height()) / 2 + metrics.ascent();
        // Averages the x of the purely red pixels in one image row; blended edge pixels are
        // ignored. -1 means the row has none.
        const auto meanRedX = [&image](int y) {
            qint64 sum = 0;
            int count = 0;
            for (int x = 0; x < image.width(); ++x) {
                if (QColor(image.pixel(x, y)) == QColor(Qt::red)) {
                    sum += x;
                    ++count;
                }
            }
            return count ? double(sum) / count : -1.0;
        };
        // This row lies below the baseline, where the digit has no pixels, so the mean is the
        // centre of the block alone.
        const double unit = meanRedX(baseline + metrics.descent() / 2);
        // This row cuts through both glyphs, so the digit pulls the mean to its own side. If the
        // block's pixels average 220 and the digit's 180, the result is below 220, which puts the
        // block at the right; in swapped order it would be above.
        const double wholeText = meanRedX(baseline - metrics.ascent() / 3);
        QVERIFY(unit >= 0 && wholeText >= 0);
        QVERIFY2(unit > wholeText, qPrintable(QStringLiteral("unit at %1, text at %2").arg(unit).arg(wholeText)));
    }

    // A column's alignment is placed in the program's direction: under a right-to-left language a
    // left-aligned value stands at the cell's right, whatever the direction of the value itself.
    void delegatePlacesAlignmentInTheProgramsDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("atTheRight");
        QTest::newRow("left, left to right") << Qt::LeftToRight << int(Qt::AlignLeft) << false;
        QTest::newRow("left, right to left") << Qt::RightToLeft << int(Qt::AlignLeft) << true;
        // In a right-to-left program "right" means the trailing side and ends up at the left.
        // AlignAbsolute in the next case switches this mirroring off, so left stays left.
        QTest::newRow("right, right to left") << Qt::RightToLeft << int(Qt::AlignRight) << false;
        QTest::newRow("left absolute, right to left") << Qt::RightToLeft << int(Qt::AlignLeft | Qt::AlignAbsolute)
                                                      << false;
    }

    void delegatePlacesAlignmentInTheProgramsDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, alignment);
        QFETCH(bool, atTheRight);
        TaChartThemes themes;
        TaBaseTableItemDelegate delegate(&themes);
        TaStatisticsBaseTableWidgetModel model;
        QFont font;
        font.setPixelSize(40);
        model.setCell(0, 0, QStringLiteral("1 ") + QChar(0x2588), font, QColor(Qt::red), QColor(Qt::white),
                      alignment | Qt::AlignVCenter);
        // The cell is much wider than the short text at 40 pixels, so the text lies wholly in one
        // half and its left edge is enough to tell which.
        const QRect cell(0, 0, 600, 60);
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QGuiApplication::setLayoutDirection(direction);
            const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            QPainter painter(&image);
            painter.setLayoutDirection(direction);
            QStyleOptionViewItem option;
            option.rect = cell;
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // Starts at a value no pixel can have; if it is unchanged after the search, no text was
        // painted and the comparison would mean nothing.
        int left = image.width();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (QColor(image.pixel(x, y)) == QColor(Qt::red))
                    left = qMin(left, x);
            }
        }
        QVERIFY(left < image.width());
        // Text placed at the right begins beyond x = 300, text at the left close to 0.
        QCOMPARE(left > cell.width() / 2, atTheRight);
    }

    void lightThemeRestylesGridAndMarksTemplate()
    {
        Table t(lengthRows(2));
        auto page = t.page(0);
        // The dark theme is the default, and its grid colour is in the style sheet of a new page.
        QVERIFY(page->view()->styleSheet().contains("gridline-color: #4d4d4d"));
        QSignalSpy modified(&t.fixture.context, &TaTemplateContext::signalTemplateModified);
        QWidget host;
        auto* pane = static_cast<TaStatisticsOptionsWidget*>(t.table->createOptionsWidget(&host, true));
        pane->lightButton()->click();
        QCOMPARE(t.cfg->theme(), TaChartThemes::Light);
        QCOMPARE(modified.count(), 1);
        // The page made before the click is restyled in place.
        QVERIFY(page->view()->styleSheet().contains("gridline-color: #dddddd"));
        // Clicking the button that is already chosen changes nothing and must not mark the
        // template as modified again.
        pane->lightButton()->click();
        QCOMPARE(modified.count(), 1);
    }

    void measurementsTableConfiguration()
    {
        TaStatisticsMeasurementsTableNodeFactory factory;
        QCOMPARE(factory.name(), QStringLiteral("Measurement table"));
        QCOMPARE(factory.displayName(), QStringLiteral("Measurements Table"));
        std::unique_ptr<TaBaseEditorNodeCfg> cfg(factory.createConfig(nullptr));
        QJsonObject json;
        QVERIFY(cfg->saveToJson(json));
        QCOMPARE(json.value("theme").toString(), QStringLiteral("Dark"));
        QCOMPARE(json.value("alignment").toInt(), 132);
        QCOMPARE(json.value("widthPercent").toInt(), 75);
        const QStringList columns = json.value("columns").toString().split(';');
        // Compared as a set, since the order of the keys within the saved string carries no
        // meaning here.
        QCOMPARE(QSet<QString>(columns.begin(), columns.end()),
                 QSet<QString>({"Object Name", "Object Type", "Value Name", "Value"}));
        // Compared as JSON values, so the type counts too: a saved text "true" would fail the
        // check after this one.
        QCOMPARE(json.value("orderColumn"), QJsonValue(""));
        QCOMPARE(json.value("orderAscending"), QJsonValue(true));

        // Each key present is read, the others kept; only an integer that cannot be read refuses.
        auto* tableCfg = static_cast<TaStatisticsMeasurementsTableNodeCfg*>(cfg.get());
        // A value that is no boolean reads as false instead of refusing the object, and 500 is
        // bounded to 100. The absent alignment keeps its 132.
        QVERIFY(cfg->loadFromJson(jsonObject(R"({"orderAscending": "yes", "widthPercent": 500})")));
        QCOMPARE(tableCfg->orderAscending(), false);
        QCOMPARE(tableCfg->widthPercent(), 100);
        QCOMPARE(tableCfg->alignment(), 132);
        QVERIFY(cfg->loadFromJson(jsonObject(R"({"columns": ""})")));
        QCOMPARE(tableCfg->columns(), QSet<QString>{QString()});
        // The refusal covers the whole object: alignment 1 and orderAscending true are readable,
        // yet neither is taken. So the numbers must be checked before anything is stored.
        QVERIFY(!cfg->loadFromJson(jsonObject(R"({"alignment": 1, "widthPercent": "wide", "orderAscending": true})")));
        QCOMPARE(tableCfg->alignment(), 132);
        QCOMPARE(tableCfg->widthPercent(), 100);
        QCOMPARE(tableCfg->orderAscending(), false);
    }

    void emptyColumnKeyGivesNoCells()
    {
        // The sole key matches no column. In contrast to a table without rows, not even a header
        // is left: the page's model has 0 rows, not 1.
        Table t(lengthRows(5), 1346, {QString()});
        QCOMPARE(t.table->columnCount(), 0);
        QVERIFY(t.table->headerCells().isEmpty());
        QVERIFY(t.table->bodyCells().isEmpty());
        QVERIFY(t.page(0)->model().rowCount() == 0);
    }

    void ordering_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("header");
        const QString up = QStringLiteral(" ˄");
        const QString down = QStringLiteral(" ˅");
        // In source order the rows are "B 2" (W, not a number), "A 3" (W, 2), "B 1" (L, 9) and "A
        // 1" (L, 10). The header column expects the title of "Value Name", which has an arrow just
        // when that column orders the rows.
        QTest::newRow("default") << QString() << true << QStringList{"B 2", "A 3", "B 1", "A 1"} << QString("Value Name");
        QTest::newRow("object name up") << QString("Object Name") << true << QStringList{"A 1", "A 3", "B 1", "B 2"}
                                        << QString("Value Name");
        QTest::newRow("object name down") << QString("Object Name") << false << QStringList{"B 2", "B 1", "A 3", "A 1"}
                                          << QString("Value Name");
        // Rows with equal keys keep their source order: "A 3" stays before "A 1". Descending swaps
        // the types but not the rows within them, so the sort must be stable and cannot be the
        // ascending result reversed.
        QTest::newRow("object type up") << QString("Object Type") << true << QStringList{"A 3", "A 1", "B 2", "B 1"}
                                        << QString("Value Name");
        QTest::newRow("object type down") << QString("Object Type") << false << QStringList{"B 2", "B 1", "A 3", "A 1"}
                                          << QString("Value Name");
        QTest::newRow("value name up") << QString("Value Name") << true << QStringList{"B 1", "A 1", "B 2", "A 3"}
                                       << "Value Name" + up;
        QTest::newRow("value name down") << QString("Value Name") << false << QStringList{"B 2", "A 3", "B 1", "A 1"}
                                         << "Value Name" + down;
        // Numeric, not by text ("10" before "9"), the unusable value last both ways.
        QTest::newRow("value up") << QString("Value") << true << QStringList{"A 3", "B 1", "A 1", "B 2"} << QString("Value Name");
        QTest::newRow("value down") << QString("Value") << false << QStringList{"A 1", "B 1", "A 3", "B 2"} << QString("Value Name");
    }
    void ordering()
    {
        QFETCH(QString, column);
        QFETCH(bool, ascending);
        TaMeasuredValues rows{measuredRow("B", 1, "W", std::nan("")), measuredRow("A", 2, "W", 2.0),
                              measuredRow("B", 0, "L", 9.0), measuredRow("A", 0, "L", 10.0)};
        Table t(rows);
        QWidget host;
        auto* pane = static_cast<TaStatisticsMeasurementsTableOptionsWidget*>(t.table->createOptionsWidget(&host, true));
        // Through the pane, as the operator chooses; "default" afterwards clears the arrow.
        pane->orderCombo()->setCurrentIndex(pane->orderCombo()->count() - 1);
        // Entries are found by their data, a pair of column key and direction, which does not
        // depend on their translated texts. The default is entry 0.
        const int index = column.isEmpty() ? 0 : pane->orderCombo()->findData(QVariantList{column, ascending});
        QVERIFY(index >= 0);
        pane->orderCombo()->setCurrentIndex(index);
        QCOMPARE(t.cfg->orderColumn(), column);
        // Taken after the choice, so the page is filled in the new order from the start.
        auto page = t.page(0);
        QTEST(QStringList(columnTexts(page.get(), 0).mid(1)), "names");
        QTEST(columnTexts(page.get(), 2).at(0), "header");
        // The arrow belongs to the ordering column alone, so "Value" stays bare while another
        // column orders the rows.
        QCOMPARE(columnTexts(page.get(), 3).at(0), column == "Value" ? "Value" + QString(ascending ? " ˄" : " ˅")
                                                                      : QStringLiteral("Value"));
    }

    void panesWithAndWithoutPlacement()
    {
        Table t(lengthRows(1));
        QWidget host;
        auto* full = static_cast<TaStatisticsMeasurementsTableOptionsWidget*>(t.table->createOptionsWidget(&host, true));
        auto* bare = static_cast<TaStatisticsMeasurementsTableOptionsWidget*>(t.table->createOptionsWidget(&host, false));
        QVERIFY(full->widthSpinBox() && full->alignmentButton(1));
        QVERIFY(!bare->widthSpinBox() && !bare->alignmentButton(1));
        // A new pane shows the configuration's present state, here the default dark theme. Below,
        // the middle alignment button is checked for the default alignment.
        QVERIFY(bare->darkButton()->isChecked());
        QCOMPARE(full->objectName(), QStringLiteral("TaStatisticsMeasurementsTableOptionsWidget"));
        QVERIFY(full->alignmentButton(1)->isChecked());

        // Goes through the whole range, so a width that is rounded or bounded on its way to the
        // configuration would be noticed.
        for (int percent = 1; percent <= 100; ++percent) {
            full->widthSpinBox()->setValue(percent);
            QCOMPARE(t.cfg->widthPercent(), percent);
        }
        full->alignmentButton(0)->click();
        QCOMPARE(t.cfg->alignment(), 1);
        // All four columns start ticked, so the click takes one away, from the table as well as
        // from the configuration.
        full->columnCheckBox("Object Type")->click();
        QCOMPARE(t.table->columnCount(), 3);
        QVERIFY(!t.cfg->columns().contains("Object Type"));
    }
};

// Fonts, widgets and scenes need the QApplication this macro sets up before it runs the slots.
QTEST_MAIN(TestStatisticsTables)
#include "tst_StatisticsTables.moc"
