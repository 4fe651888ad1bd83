/*
 * Checks single report pages without a view: their geometry, header and footer, separators and
 * page number. Each page is built from a template model that gives it width and sections, and it
 * publishes the height left for content to the model's shared context. The tests read that height
 * back and count its change signals, since several pages of one template write to the same
 * context. Editing pages are stacked down a scene with gaps, while print pages start at the
 * origin, so many checks run on the mode given at construction.
 */
#include "TaPageCountWidget.h"
#include "TaPageSectionWidgets.h"
#include "TaPageSectionsCfg.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateContext.h"
#include "TaTemplateModel.h"
#include "support/ReportTestSupport.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A template of the default page with the chosen sections.
struct SectionedTemplate
{
    SectionedTemplate(bool header, bool footer, bool pageNumbers)
    {
        model.header()->setText(QStringLiteral("<p>Inspection report</p>"));
        // Both texts are set whatever the flags are; the flags decide what a page shows. The
        // footer's second paragraph makes it taller than the header, which a test below relies on.
        model.footer()->setText(QStringLiteral("<p>Laboratory</p><p>Second line</p>"));
        model.setHeaderEnabled(header);
        model.setFooterEnabled(footer);
        model.setPageNumberingEnabled(pageNumbers);
    }

    TaTemplateModel model{nullptr, nullptr};
    // Declared after the model so that it is destroyed first, together with the pages it owns,
    // while the model they use still exists.
    QGraphicsScene scene;
};

} // namespace

class TestReportPages : public QObject
{
    Q_OBJECT

private:
    ReportSettingsFixture m_settings;

private slots:
    // If this fails, QtTest skips the other tests, which would otherwise run without valid
    // settings.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void geometryOfPages_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("printMode");
        QTest::addColumn<QRect>("pageRect");
        QTest::newRow("default page") << 952 << 0 << false << QRect(20, 20, 952, 1346);
        // The height is 952 x 1.4142 = 1346.3, truncated. Pages lie 20 apart, so page n starts at
        // 20 + n x 1366: 1386 for the second and 4118 for the fourth.
        QTest::newRow("second page") << 952 << 1 << false << QRect(20, 1386, 952, 1346);
        QTest::newRow("fourth page") << 952 << 3 << false << QRect(20, 4118, 952, 1346);
        // 700 x 1.4142 = 989.94, truncated.
        QTest::newRow("narrow page") << 700 << 1 << false << QRect(20, 1029, 700, 989);
        // A print page starts at the origin whatever its index is.
        QTest::newRow("printed page") << 952 << 2 << true << QRect(0, 0, 952, 1346);
    }

    // Without header and footer the content is the page less 20 at the top and the bottom, and
    // the context learns its height less 2.
    void geometryOfPages()
    {
        QFETCH(int, pageWidth);
        QFETCH(int, pageIndex);
        QFETCH(bool, printMode);
        QFETCH(QRect, pageRect);
        SectionedTemplate report(false, false, false);
        report.model.setPageWidth(pageWidth);
        TaReportPage page(&report.model, pageIndex, printMode);
        QCOMPARE(page.pageRect(), pageRect);
        QCOMPARE(page.contentRect(), pageRect.adjusted(0, 20, 0, -20));
        // 42 is the 20 at the top, the 20 at the bottom and the 2 held back.
        QCOMPARE(report.model.context()->contentHeight(), pageRect.height() - 42);
        QCOMPARE(page.sectionItemAt(pageRect.center()), nullptr);
    }

    void defaultPagePublishes1304()
    {
        SectionedTemplate report(false, false, false);
        // Set up before the first page so that its publishing is counted. The second page
        // publishes the same 1346 - 42 = 1304, which is no change and gives no second signal.
        QSignalSpy changed(report.model.context(), &TaTemplateContext::signalContentHeightChanged);
        TaReportPage first(&report.model, 0, false);
        TaReportPage second(&report.model, 1, false);
        QCOMPARE(report.model.context()->contentHeight(), 1304);
        QCOMPARE(changed.count(), 1);
    }

    // Outside print mode a white sheet lies under the page and dashed lines separate the sections;
    // a printed page has neither.
    void sheetAndSeparatorsOnlyOutsidePrintMode_data()
    {
        QTest::addColumn<bool>("printMode");
        QTest::newRow("editing") << false;
        QTest::newRow("printing") << true;
    }

    void sheetAndSeparatorsOnlyOutsidePrintMode()
    {
        QFETCH(bool, printMode);
        SectionedTemplate report(true, true, true);
        // Made on the heap because the scene takes ownership in addItem().
        auto* page = new TaReportPage(&report.model, 0, printMode);
        report.scene.addItem(page);
        QCOMPARE(page->zValue(), -1.0);
        // A group that handled its children's events would keep the mouse from the items inside
        // it.
        QVERIFY(!page->handlesChildEvents());
        QCOMPARE(page->isPrintMode(), printMode);
        if (printMode) {
            QVERIFY(!page->sheetItem());
            QVERIFY(!page->headerSeparator());
            QVERIFY(!page->footerSeparator());
            QCOMPARE(page->pageRect().topLeft(), QPoint(0, 0));
            // Searches the whole scene, so a sheet or line that the page's accessors do not report
            // would be found too.
            const auto items = report.scene.items();
            for (QGraphicsItem* item : items) {
                QVERIFY(!qgraphicsitem_cast<QGraphicsRectItem*>(item));
                QVERIFY(!qgraphicsitem_cast<QGraphicsLineItem*>(item));
            }
            // The checks below use the sheet and the lines, which a print page does not have.
            return;
        }
        QVERIFY(page->sheetItem());
        QCOMPARE(page->sheetItem()->rect(), QRectF(page->pageRect()));
        QCOMPARE(page->sheetItem()->brush().color(), QColor(Qt::white));
        QCOMPARE(page->sheetItem()->zValue(), -2.0);
        for (QGraphicsLineItem* line : {page->headerSeparator(), page->footerSeparator()}) {
            QVERIFY(line);
            // The line starts at its own origin and runs the page's width; its position on the
            // page comes from pos(), checked below.
            QCOMPARE(line->line(), QLineF(0, 0, 952, 0));
            QCOMPARE(line->zValue(), 5.0);
            QCOMPARE(line->pen().color(), QColor(QStringLiteral("#00659D")));
            QCOMPARE(line->pen().dashPattern(), QVector<qreal>({5, 2}));
            QCOMPARE(line->parentItem(), page);
        }
        QCOMPARE(page->headerSeparator()->pos(), QPointF(page->contentRect().topLeft()));
        // Separators run the page's width, on the footer's top line.
        QCOMPARE(page->footerSeparator()->pos(), QPointF(page->pageRect().left(), page->footerRect().top()));
    }

    // The header takes the top of the content area, the footer the bottom, each as wide as a
    // block's content and within the blocks' side margins; the content between them is what the
    // context learns.
    void sectionsTakeTheirShareOfTheContent()
    {
        SectionedTemplate report(true, true, false);
        TaReportPage page(&report.model, 1, false);
        TaReportProxyWidgetItem* header = page.headerItem();
        TaReportProxyWidgetItem* footer = page.footerItem();
        QVERIFY(header && footer);
        // A section has no template node behind it, unlike a block.
        QVERIFY(!header->hasNode());
        QVERIFY(dynamic_cast<TaHeaderWidget*>(header->displayWidget()));
        QVERIFY(dynamic_cast<TaFooterWidget*>(footer->displayWidget()));
        QCOMPARE(header->zValue(), 2.0);
        // 952 less a side margin of 114 on each side.
        QCOMPARE(header->widget()->width(), 724);
        QCOMPARE(footer->widget()->width(), 724);

        const QRect pageRect = page.pageRect();
        const QRect headerRect = page.headerRect();
        const QRect footerRect = page.footerRect();
        QCOMPARE(headerRect.topLeft(), QPoint(20 + 114, pageRect.top() + 20));
        QCOMPARE(footerRect.left(), 20 + 114);
        QCOMPARE(headerRect.width(), 724);
        QCOMPARE(header->pos(), QPointF(headerRect.topLeft()));
        QVERIFY(headerRect.height() >= 10);
        // The footer's two paragraphs make it taller than the header's one.
        QVERIFY(footerRect.height() > headerRect.height());
        // Written as top plus height because QRect::bottom() is one less than that sum.
        QCOMPARE(page.contentRect().top(), headerRect.top() + headerRect.height());
        // Here bottom() is meant as it is: the footer starts on the content's last row, not on the
        // row below it.
        QCOMPARE(footerRect.top(), page.contentRect().bottom());
        // For this second page bottom() is 1386 + 1346 - 1 = 2731, so the footer's top plus its
        // height is 2711.
        QCOMPARE(footerRect.top() + footerRect.height(), pageRect.bottom() - 20);
        QCOMPARE(footer->pos(), QPointF(footerRect.topLeft()));
        QCOMPARE(report.model.context()->contentHeight(), page.contentRect().height() - 2);

        QCOMPARE(page.sectionItemAt(headerRect.center()), header);
        QCOMPARE(page.sectionItemAt(footerRect.center()), footer);
        QCOMPARE(page.sectionItemAt(page.contentRect().center()), nullptr);
        // The page's corner belongs to the margin, outside both sections.
        QCOMPARE(page.sectionItemAt(pageRect.topLeft()), nullptr);
    }

    // A section that grew is measured again: the content shrinks and the context hears it once.
    void relayoutFollowsAGrownSection()
    {
        SectionedTemplate report(true, true, false);
        TaReportPage page(&report.model, 0, false);
        const QRect before = page.contentRect();
        const int footerBefore = page.footerRect().height();
        auto* header = static_cast<TaHeaderWidget*>(page.headerItem()->widget());
        // Set up after the page was built, so the height published at construction is not counted.
        QSignalSpy changed(report.model.context(), &TaTemplateContext::signalContentHeightChanged);
        // The text goes straight to the widget and not through the model, so the page has to be
        // told to measure again.
        header->setDisplayText(QStringLiteral("<p>One</p><p>Two</p><p>Three</p>"));
        page.relayoutSections();
        const int grown = page.headerRect().height();
        QVERIFY(grown > 30);
        // The content starts below the 20 at the top and the grown header; its bottom stays, as
        // the footer did not change.
        QCOMPARE(page.contentRect().top(), page.pageRect().top() + 20 + grown);
        QCOMPARE(page.headerSeparator()->pos(), QPointF(page.contentRect().topLeft()));
        QCOMPARE(page.contentRect().bottom(), before.bottom());
        QCOMPARE(page.footerRect().height(), footerBefore);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(report.model.context()->contentHeight(), page.contentRect().height() - 2);

        // Measuring again with nothing changed gives the same height, so the context stays silent.
        page.relayoutSections();
        QCOMPARE(changed.count(), 1);
    }

    // The page number sits 40 from the right and 30 from the bottom, and shows the whole "k/N"
    // once the number of pages is known.
    void pageNumberShowsTheWholeTotal()
    {
        SectionedTemplate report(false, false, true);
        // The index counts from 0 and the label from 1, so index 9 shows as 10.
        TaReportPage page(&report.model, 9, true);
        TaReportProxyWidgetItem* item = page.pageNumberItem();
        QVERIFY(item);
        auto* label = qobject_cast<TaPageCountWidget*>(item->widget());
        QVERIFY(label);
        QCOMPARE(item->displayWidget(), static_cast<TaBaseDisplayWidget*>(label));
        QCOMPARE(item->zValue(), 3.0);
        QCOMPARE(label->text(), QStringLiteral("10"));
        // Run before and after the total is known. The size plus the distance is truncated before
        // it is subtracted: with bounds 30.5 wide, int(70.5) = 70 is taken from right(), which is
        // 951 on this page, and x is 881.
        const auto checkPlace = [&] {
            const QRectF bounds = item->boundingRect();
            QCOMPARE(item->x(), qreal(page.pageRect().right() - int(bounds.width() + 40)));
            QCOMPARE(item->y(), qreal(page.pageRect().bottom() - int(bounds.height() + 30)));
        };
        checkPlace();

        page.setPageCount(12);
        QCOMPARE(label->text(), QStringLiteral("10/12"));
        // The longer text needs a wider label. If the label kept its width, the text would be cut
        // off; if the item kept its place, it would come too near the right edge.
        QVERIFY(label->width() >= label->sizeHint().width());
        checkPlace();
    }

    // A print-mode page made for the first page becomes any other: its number and its place as a
    // page made for it would have them. An editing page keeps its number and place.
    void aPrintPageTakesAnotherNumber()
    {
        SectionedTemplate report(true, true, true);
        TaReportPage reused(&report.model, 0, true);
        // The reference: a page built for index 9 from the start and given the same total.
        TaReportPage made(&report.model, 9, true);
        made.setPageCount(12);
        reused.setPageCount(12);
        reused.setPageNumber(9, 12);
        QCOMPARE(reused.pageIndex(), 9);
        // Fetched once and read again after the next change of number, which works because the
        // page updates its label instead of replacing it.
        const auto* label = qobject_cast<TaPageCountWidget*>(reused.pageNumberItem()->widget());
        QCOMPARE(label->text(), QStringLiteral("10/12"));
        QCOMPARE(reused.pageNumberItem()->pos(), made.pageNumberItem()->pos());
        QCOMPARE(reused.pageRect(), made.pageRect());
        QCOMPARE(reused.contentRect(), made.contentRect());
        reused.setPageNumber(0, 12);
        QCOMPARE(label->text(), QStringLiteral("1/12"));

        TaReportPage editing(&report.model, 2, false);
        // The whole call has no effect on an editing page: the label stays at 3 and does not take
        // the total either.
        editing.setPageNumber(5, 12);
        QCOMPARE(editing.pageIndex(), 2);
        QCOMPARE(qobject_cast<TaPageCountWidget*>(editing.pageNumberItem()->widget())->text(), QStringLiteral("3"));
    }

    void noPageNumberWithoutNumbering()
    {
        SectionedTemplate report(true, false, false);
        TaReportPage page(&report.model, 0, true);
        QVERIFY(!page.pageNumberItem());
        QVERIFY(!page.footerItem());
        // There is no label to update here, so what is tried is that the call can be made at all.
        page.setPageCount(3);
    }

    // The item forgets a display widget that is destroyed, and with it the node's display.
    void proxyItemForgetsItsDisplayWidget()
    {
        TaTemplateContext context(nullptr);
        TestNodeFactory factory(QStringLiteral("Block"));
        // Declared after the context and the factory it is given, so it is destroyed before them.
        TaReportNode node(nullptr, &factory, &context);
        TaReportProxyWidgetItem item;
        QVERIFY(!item.hasNode());
        QCOMPARE(item.displayWidget(), nullptr);
        item.setNode(&node);
        QVERIFY(item.hasNode());
        TaBaseDisplayWidget* display = node.displayWidget();
        item.setDisplayWidget(display);
        QCOMPARE(item.displayWidget(), display);
        // Deletes the widget behind the item's back, as its owner might. The item has to notice by
        // itself, or it would return a dangling pointer.
        delete display->widget(0);
        QCOMPARE(item.displayWidget(), nullptr);
        // The node is held apart from its display, so losing one leaves the other.
        QVERIFY(item.hasNode());
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_ReportPages.moc"
