/*
 * Drives a paged report view with synthetic mouse and drag events sent to its viewport, then
 * checks the model, the block items and the pages that result. Each test function builds its own
 * ViewFixture, which ties two node factories, a tools list, a template model and the view
 * together. Blocks enter through the model, whose list notice makes the view lay out; a later size
 * change is announced by the display widget's signal instead. Item pointers do not survive a full
 * layout, so tests look items up again from their nodes after such a step. Drags run inside a
 * callback given to the view, which plays enter, move and drop while the mouse press is still
 * under way.
 */
#include "TaEditorDragPayload.h"
#include "TaEditorToolsList.h"
#include "TaImageNodeCfg.h"
#include "TaImageNodeFactory.h"
#include "TaPageSectionsCfg.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportPagedView.h"
#include "TaReportPrinter.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateModel.h"
#include "ZuAppStatus.h"
#include "ZuAtomicFile.h"
#include "support/ReportTestSupport.h"

#include <QBuffer>
#include <QDrag>
#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace {

// As long as a busy computer may take to compute and draw what changed: a passing test never waits
// it out.
constexpr int kWaitMs = 60000;

// Serves as the factory's type name, the key for addNode() and the type carried in drag payloads,
// so these have to stay the same string.
const QString kBlockType = QStringLiteral("Parted block");

// A block of one or more parts of a chosen height each, as the paged tables are.
class PartedBlockCfg : public TaBaseEditorNodeCfg
{
public:
    using TaBaseEditorNodeCfg::TaBaseEditorNodeCfg;
    bool saveToJson(QJsonObject& json) const override
    {
        // The number of parts is not stored, so a config read back keeps the parts it already had,
        // 1 for a new one.
        json.insert(QStringLiteral("height"), height);
        return true;
    }
    bool loadFromJson(const QJsonObject& json) override
    {
        // A missing or non-numeric height leaves the present one in place, as it is passed as the
        // default.
        height = json.value(QStringLiteral("height")).toInt(height);
        return true;
    }
    int height = 100;
    int parts = 1;
};

// One part's widget. It reads the height from the shared config each time it is asked, so a
// changed height shows at the next measuring without a new widget.
class BlockPart : public QWidget
{
public:
    explicit BlockPart(const PartedBlockCfg* cfg) : m_cfg(cfg) {}
    QSize sizeHint() const override { return QSize(400, m_cfg->height); }

private:
    // Not owned; the config has to outlive the part.
    const PartedBlockCfg* m_cfg;
};

// Displays a block as as many separate widgets as its config has parts. The parts are made when
// first asked for and made again once their page has deleted them.
class PartedBlockWidget : public QWidget, public TaBaseDisplayWidget
{
public:
    // Tests announce a size change by emitting through widgetSignals(), so the signals object is
    // made right at construction.
    explicit PartedBlockWidget(PartedBlockCfg* cfg) : m_cfg(cfg) { m_signals = new TaBaseDisplayWidgetSignals; }
    const QString& displayName() const override { return kBlockType; }
    int widgetCount() const override { return m_cfg->parts; }
    // A page that showed a part deletes it with its wrapper; the next layout gets a new one.
    QWidget* widget(int index) override
    {
        if (index < 0 || index >= m_cfg->parts)
            return nullptr;
        // Resizing keeps the parts already made and adds null entries for new ones, so the check
        // below covers both a part not yet made and one deleted since.
        m_parts.resize(m_cfg->parts);
        if (!m_parts[index])
            m_parts[index] = new BlockPart(m_cfg);
        return m_parts[index];
    }
    TaBaseOptionsWidget* createOptionsWidget(QWidget*, bool) override { return nullptr; }

private:
    PartedBlockCfg* m_cfg;
    // QPointer turns null when a page deletes the part; a plain pointer would dangle and widget()
    // would hand it out again.
    QVector<QPointer<QWidget>> m_parts;
};

class PartedBlockFactory : public TaBaseEditorNodeFactory
{
public:
    PartedBlockFactory() : TaBaseEditorNodeFactory(kBlockType, kBlockType, QIcon()) {}
    TaBaseDisplayWidget* createDisplayWidget(QWidget*, TaBaseEditorNodeCfg* cfg) override
    {
        // The cast holds because createConfig() below makes the configs for this type.
        return new PartedBlockWidget(static_cast<PartedBlockCfg*>(cfg));
    }
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override { return new PartedBlockCfg(context); }
};

// A view whose viewport is 640 wide (pages 600 wide) over a template of parted blocks and image blocks.
struct ViewFixture
{
    ViewFixture()
    {
        // The order matters: the factories are registered before the model gets the list, the
        // model is filled in before the view gets it, and the size is set last because
        // resizeViewport() measures the view as it stands.
        tools.registerFactory(&blocks);
        tools.registerFactory(&images);
        model.setToolsList(&tools);
        view.setModel(&model);
        view.show();
        resizeViewport(640, 900);
    }

    void resizeViewport(int width, int height)
    {
        // The view's width less its viewport's is what frame and scroll bar take. If that is 16,
        // asking for 640 makes the view 656 wide and leaves the viewport at 640. The height is not
        // corrected this way, so it is the view's own.
        view.resize(width + view.width() - view.viewport()->width(), height);
    }
    TaReportNode* addBlock(int height, int parts = 1)
    {
        TaReportNode* node = model.addNode(kBlockType);
        auto* cfg = static_cast<PartedBlockCfg*>(node->config());
        cfg->height = height;
        cfg->parts = parts;
        // Sent after height and parts are set, so the layout it causes measures the chosen values
        // and not the defaults.
        model.notifyListChanged();
        return node;
    }
    QVector<TaReportNode*> nodes() const
    {
        QVector<TaReportNode*> result;
        for (int i = 0; i < model.nodeCount(); ++i)
            result.append(model.nodeAt(i));
        return result;
    }
    // The view point over the scene point, scrolling it into sight first.
    QPoint viewPoint(const QPointF& scenePoint)
    {
        // Scrolling has to come before mapping, since the mapping depends on the scroll position.
        // For the same reason a point from an earlier call may be stale once another call has
        // scrolled.
        view.ensureVisible(QRectF(scenePoint, QSizeF(1, 1)), 10, 10);
        return view.mapFromScene(scenePoint);
    }
    // The view point at a share of an item's height, a little right of its left edge.
    QPoint pointIn(const QGraphicsWidget* item, qreal heightShare)
    {
        // The share may exceed 1 to reach below the item: on a 100 high block, 1.5 is 50 below its
        // lower edge and 3.0 is 200 below it.
        return viewPoint(item->pos() + QPointF(60, item->size().height() * heightShare));
    }
    TaReportProxyWidgetItem* firstItemOf(const TaReportNode* node) const
    {
        // Items follow the layout order, so for a block of several parts this finds the first
        // part. A node without an item gives null.
        for (TaReportProxyWidgetItem* item : view.blockItems()) {
            if (item->node() == node)
                return item;
        }
        return nullptr;
    }

    void moveMouse(const QPoint& to, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // The held button travels in the event, which QTest::mouseMove() cannot pass on. The event
        // is sent directly, so the view has handled it, including a drag it started, when this
        // returns.
        QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    void click(const QPoint& at)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    bool dragEnter(const QMimeData* data, const QPoint& at)
    {
        // Both actions are offered and the mime data stays the caller's. The returned flag is the
        // view's answer to this one event.
        QDragEnterEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }
    bool dragMove(const QMimeData* data, const QPoint& at)
    {
        QDragMoveEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }
    bool drop(const QMimeData* data, const QPoint& at)
    {
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }
    // Enter, move and drop at one point; whether the drop was accepted.
    bool dragAndDrop(const QMimeData* data, const QPoint& at)
    {
        // Qt passes moves and drops to a widget that accepted the enter, so this order is needed.
        // Tests that want the answers to enter and move call the steps singly.
        dragEnter(data, at);
        dragMove(data, at);
        return drop(data, at);
    }

    // Members are destroyed in reverse order: the view goes before the model it shows, and the
    // model before the tools list and factories it was given. Reordering them would leave pointers
    // to destroyed objects during teardown.
    PartedBlockFactory blocks;
    TaImageNodeFactory images;
    TaEditorToolsList tools;
    TaTemplateModel model{nullptr, nullptr};
    TaReportPagedView view;
};

// A media gallery's drag of one file.
QMimeData* galleryDrag(const QString& path)
{
    // The caller owns the result. The file travels as an encoded URL on a line ended by CR LF, as
    // the uri-list format asks, beside a marker format of its own.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("GalleryDrag"), QByteArray("1"));
    data->setData(QStringLiteral("text/uri-list"), QUrl::fromLocalFile(path).toEncoded() + "\r\n");
    return data;
}

// Encodes a small plain picture in memory, so tests can write a real image file without shipping
// one.
QByteArray pngBytes()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Where a block sits: its page and its distance from that page's content top.
struct Placement
{
    int page;
    qreal offset;
    // qFuzzyCompare() is of no use when one side is 0, and the first block on a page has offset 0.
    // Adding 1 to both sides turns that into comparing 1 with about 1.
    bool operator==(const Placement& other) const { return page == other.page && qFuzzyCompare(offset + 1, other.offset + 1); }
};

// Turns scene positions into page and offset, so that a view with all pages in one scene can be
// compared with a printer that lays out pages singly.
template <typename Item>
QVector<Placement> placementsOf(const QVector<Item*>& items, const QVector<TaReportPage*>& pages)
{
    QVector<Placement> result;
    for (Item* item : items) {
        // Pages run downwards, so the last one whose top is not below the item is its page. With
        // 848 high pages the tops are 20 and 888: an item at 908 passes for both and ends on page
        // 1 with offset 0. An item above all pages would count for page 0.
        int page = 0;
        for (int p = 0; p < pages.size(); ++p) {
            if (item->scene() == pages[p]->scene() && item->y() >= pages[p]->pageRect().top())
                page = p;
        }
        result.append({page, item->y() - pages[page]->contentRect().top()});
    }
    return result;
}

} // namespace

// QtTest runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data.
class TestReportPagedView : public QObject
{
    Q_OBJECT

private slots:
    void stacksBlocksAsThePrinter_data();
    void stacksBlocksAsThePrinter();
    void resizeAndSizeChangesRelayout();
    void clickSelectsAndMovingDrags();
    void sectionsSelectWithoutDeleteAndNeverDrag();
    void insertsAtTheIndicator_data();
    void insertsAtTheIndicator();
    void refusesPayloadsThatDoNotDecode_data();
    void refusesPayloadsThatDoNotDecode();
    void galleryStillsBecomeImageBlocks();
    void deletesTheSelectedBlock();
    void fullLayoutForgetsThePressedItem();
};

void TestReportPagedView::stacksBlocksAsThePrinter_data()
{
    QTest::addColumn<QVector<int>>("heights");
    QTest::addColumn<int>("pages");
    // Pages 600 wide are 848 high; their content area is 808 high.
    QTest::newRow("fit on one page") << QVector<int>{300, 300, 200} << 1;
    // The height is 600 x 1.4142 = 848.52, truncated. In the 808 left for content, 300 + 300 + 200
    // = 800 fits, but 450 + 450 = 900 does not.
    QTest::newRow("the second starts the next page") << QVector<int>{450, 450} << 2;
    // A block is not split: the 2000 high one runs over the end of its page without adding pages,
    // and the next block starts page two.
    QTest::newRow("taller than a page, first on its page") << QVector<int>{2000, 100} << 2;
    // The tall block does not stay behind the first one. It moves to a page of its own, which
    // leaves the last block for a third.
    QTest::newRow("taller than a page after another block") << QVector<int>{100, 2000, 100} << 3;
}

void TestReportPagedView::stacksBlocksAsThePrinter()
{
    QFETCH(QVector<int>, heights);
    QFETCH(int, pages);
    ViewFixture fixture;
    for (int height : heights)
        fixture.addBlock(height);
    // The heights in the rows were chosen for this width, so it is checked before the page count
    // that depends on it.
    QCOMPARE(fixture.model.pageWidth(), 600);
    QCOMPARE(fixture.view.pages().size(), pages);

    // The printer lays out the same model on its own. Both results are measured from the content
    // top of their page, which takes out the different page origins.
    TaReportPrinter printer(&fixture.model);
    printer.layout();
    QVector<Placement> printed;
    for (const TaReportPrinter::Placement& placed : printer.placements())
        printed.append({placed.page, placed.pos.y() - printer.contentRect().top()});
    QCOMPARE(printer.pageCount(), pages);
    QCOMPARE(placementsOf(fixture.view.blockItems(), fixture.view.pages()), printed);
}

void TestReportPagedView::resizeAndSizeChangesRelayout()
{
    ViewFixture fixture;
    // Two blocks of 380 make 760, which fits in the 808 of one page.
    TaReportNode* first = fixture.addBlock(380);
    fixture.addBlock(380);
    QCOMPARE(fixture.view.pages().size(), 1);
    // QPointer tells a deleted item for certain, even if a new item should get the same address.
    QPointer<TaReportProxyWidgetItem> before = fixture.view.blockItems().first();

    // A change of height alone leaves the page width at 600, and the items stay the same objects.
    fixture.resizeViewport(640, 700);
    QCOMPARE(fixture.model.pageWidth(), 600);
    QCOMPARE(fixture.view.blockItems().first(), before.data());

    // One pixel more in width changes the page width, which makes the items anew.
    fixture.resizeViewport(641, 700);
    QCOMPARE(fixture.model.pageWidth(), 601);
    QVERIFY(!before);

    // A block growing moves the next one to a new page without making items anew.
    const QVector<TaReportProxyWidgetItem*> items = fixture.view.blockItems();
    // 600 + 380 = 980 is more than the 809 of content on a page 601 wide (849 high less 40).
    static_cast<PartedBlockCfg*>(first->config())->height = 600;
    // Setting the field tells nobody; the view learns of the new size through this signal.
    emit first->displayWidget()->widgetSignals()->signalWidgetChanged();
    QCOMPARE(fixture.view.blockItems(), items);
    QCOMPARE(fixture.view.pages().size(), 2);
    QCOMPARE(items[1]->y(), qreal(fixture.view.pages()[1]->contentRect().top()));
    QCOMPARE(fixture.view.pages()[0]->pageRect().height(), TaReportPage::pageHeightOf(601));
}

void TestReportPagedView::clickSelectsAndMovingDrags()
{
    ViewFixture fixture;
    TaReportNode* a = fixture.addBlock(100);
    TaReportNode* b = fixture.addBlock(100);
    TaReportNode* c = fixture.addBlock(100);
    QVector<TaBaseDisplayWidget*> selections;
    QObject::connect(&fixture.view, &TaReportPagedView::signalSelectionChanged,
                     [&](TaBaseDisplayWidget* shown) { selections.append(shown); });

    // Less than the start distance is still a click.
    const QPoint onB = fixture.pointIn(fixture.firstItemOf(b), 0.5);
    // The press alone decides nothing yet: the distance moved before the release tells a click
    // from a drag.
    QTest::mousePress(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, onB);
    fixture.moveMouse(onB + QPoint(1, 0));
    QTest::mouseRelease(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, onB + QPoint(1, 0));
    QCOMPARE(fixture.view.selectedItem(), fixture.firstItemOf(b));
    QCOMPARE(selections.last(), b->displayWidget());
    QVERIFY(fixture.view.selectionFrame());
    QCOMPARE(fixture.view.selectionFrame()->childItems().size(), 6); // frame, four handles, delete

    // Moving past it drags the block; dropped below the last block it goes last.
    int drags = 0;
    qint32 dragIndex = -1;
    int blocksDuringDrag = -1;
    bool dropped = false;
    // Stands in for the drag loop, which would otherwise wait for a real mouse. It runs inside the
    // moveMouse() call that starts the drag, so the whole drag is over before the release is sent.
    fixture.view.setDragRunner([&](QDrag* drag) {
        ++drags;
        TaEditorDragPayload::readNodeIndex(drag->mimeData(), dragIndex);
        const QPoint belowLast = fixture.pointIn(fixture.firstItemOf(c), 1.5);
        fixture.dragEnter(drag->mimeData(), belowLast);
        fixture.dragMove(drag->mimeData(), belowLast);
        // While dragged, the block is left out of the layout.
        blocksDuringDrag = fixture.view.blockItems().size();
        dropped = fixture.drop(drag->mimeData(), belowLast);
        return Qt::MoveAction;
    });
    const QPoint onA = fixture.pointIn(fixture.firstItemOf(a), 0.5);
    QTest::mousePress(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, onA);
    // A move of exactly the start distance is enough to begin a drag.
    fixture.moveMouse(onA + QPoint(0, QApplication::startDragDistance()));
    QTest::mouseRelease(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, onA);
    QCOMPARE(drags, 1);
    QCOMPARE(dragIndex, 0);
    QCOMPARE(blocksDuringDrag, 2);
    QVERIFY(dropped);
    // Block a left position 0 and went behind the other two.
    QCOMPARE(fixture.nodes(), (QVector<TaReportNode*>{b, c, a}));
    // Block b was selected before. The drag ended that selection, and the release sent after it
    // did not make a new one.
    QVERIFY(!fixture.view.selectedItem());
    QCOMPARE(fixture.view.insertionPosition(), -1);
    QVERIFY(!fixture.view.dropIndicator());

    // A click on empty page space only deselects.
    fixture.click(fixture.pointIn(fixture.firstItemOf(b), 0.5));
    QVERIFY(fixture.view.selectedItem());
    // Block a is last now, so 3.0 lands 200 below the lowest block, still on the page.
    fixture.click(fixture.pointIn(fixture.firstItemOf(a), 3.0));
    QVERIFY(!fixture.view.selectedItem());
    QVERIFY(!fixture.view.selectionFrame());
    // Deselecting is reported too, with a null display widget.
    QVERIFY(!selections.last());
}

void TestReportPagedView::sectionsSelectWithoutDeleteAndNeverDrag()
{
    ViewFixture fixture;
    fixture.addBlock(100);
    fixture.model.header()->setText(QStringLiteral("<p>Inspection report</p>"));
    fixture.model.footer()->setText(QStringLiteral("<p>North wing</p>"));
    fixture.model.setHeaderEnabled(true);
    fixture.model.setFooterEnabled(true);
    int drags = 0;
    // The comma expression counts the call and then returns the action, so a wrongly started drag
    // shows in the count.
    fixture.view.setDragRunner([&](QDrag*) { return ++drags, Qt::IgnoreAction; });

    // Read after both sections are switched on, so that the page has them.
    TaReportPage* page = fixture.view.pages().first();
    for (TaReportProxyWidgetItem* section : {page->headerItem(), page->footerItem()}) {
        QVERIFY(section);
        const QPoint at = fixture.pointIn(section, 0.5);
        QTest::mousePress(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Three times the start distance would surely begin a drag on a block; on a section it
        // starts none and does not select it either.
        fixture.moveMouse(at + QPoint(0, 3 * QApplication::startDragDistance()));
        QTest::mouseRelease(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!fixture.view.selectedItem());

        fixture.click(fixture.pointIn(section, 0.5));
        QCOMPARE(fixture.view.selectedItem(), section);
        QCOMPARE(fixture.view.selectionFrame()->childItems().size(), 5); // no delete button
        // Needed before the next round, which expects nothing selected after its own attempt to
        // drag.
        fixture.click(fixture.pointIn(fixture.view.blockItems().first(), 3.0)); // deselect
    }
    QCOMPARE(drags, 0);
}

void TestReportPagedView::insertsAtTheIndicator_data()
{
    QTest::addColumn<int>("target");      // block whose item the cursor is over (-1: off the pages)
    QTest::addColumn<int>("part");        // which part of it
    QTest::addColumn<qreal>("share");     // where in its height
    QTest::addColumn<int>("position");    // the new node's position; -1 refused
    // Blocks: 0 of one part, 1 a three-part table, 2 of one part.
    QTest::newRow("upper half of the first") << 0 << 0 << 0.25 << 0;
    QTest::newRow("lower half of the first") << 0 << 0 << 0.75 << 1;
    QTest::newRow("upper half of the table's first part") << 1 << 0 << 0.25 << 1;
    // The parts of a table count as one block: below its last part is position 2, right after the
    // table, and not somewhere inside it.
    QTest::newRow("lower half of the table's last part") << 1 << 2 << 0.75 << 2;
    QTest::newRow("upper half of the last") << 2 << 0 << 0.25 << 2;
    // 2.0 is 100 below the lower edge of the last block, where a new node is appended.
    QTest::newRow("below the last block") << 2 << 0 << 2.0 << 3;
    QTest::newRow("off the pages") << -1 << 0 << 0.0 << -1;
}

void TestReportPagedView::insertsAtTheIndicator()
{
    QFETCH(int, target);
    QFETCH(int, part);
    QFETCH(qreal, share);
    QFETCH(int, position);
    ViewFixture fixture;
    fixture.addBlock(100);
    fixture.addBlock(80, 3);
    fixture.addBlock(100);
    const QVector<TaReportNode*> before = fixture.nodes();
    // One item per part: 1 + 3 + 1.
    QCOMPARE(fixture.view.blockItems().size(), 5);

    QPoint at;
    if (target < 0) {
        at = fixture.viewPoint(QPointF(5, 100)); // left of the pages
    } else {
        // Finds the block's first item and steps on by part, as the parts follow each other.
        // Target 1 with part 2 gives item 1 + 2 = 3.
        int index = 0;
        while (fixture.view.blockItems()[index]->node() != before[target])
            ++index;
        at = fixture.pointIn(fixture.view.blockItems()[index + part], share);
    }
    std::unique_ptr<QMimeData> data(TaEditorDragPayload::nodeTypeMimeData(kBlockType));
    // Entering is accepted even off the pages, since the payload can be read; it is the move that
    // finds whether there is a position.
    QVERIFY(fixture.dragEnter(data.get(), at));
    QCOMPARE(fixture.dragMove(data.get(), at), position >= 0);
    QCOMPARE(fixture.view.insertionPosition(), position);
    QCOMPARE(fixture.view.dropIndicator() != nullptr, position >= 0);
    QCOMPARE(fixture.drop(data.get(), at), position >= 0);

    QCOMPARE(fixture.model.nodeCount(), before.size() + (position >= 0 ? 1 : 0));
    // The indicator is gone after the drop, whether it was accepted or refused.
    QCOMPARE(fixture.view.insertionPosition(), -1);
    if (position >= 0) {
        TaReportNode* added = fixture.model.nodeAt(position);
        // Shows that a new node stands at the position, not an old one that was shifted there.
        QVERIFY(!before.contains(added));
        QCOMPARE(fixture.view.selectedItem()->node(), added);
    }
}

void TestReportPagedView::refusesPayloadsThatDoNotDecode_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    // Writes a payload as marker and value. The value's type decides the bytes written, which is
    // why the positions below are cast to qint32.
    auto stream = [](const QString& marker, auto value) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << marker << value;
        return bytes;
    };
    const QString type = TaEditorDragPayload::nodeTypeFormat();
    const QString index = TaEditorDragPayload::nodeIndexFormat();
    QTest::newRow("node type, wrong marker") << type << stream(QStringLiteral("nodeIndex"), kBlockType);
    // A QString is streamed as four bytes of length and two per character, so the marker takes 4 +
    // 8 x 2 = 20 bytes. The cut falls right behind it and leaves nothing of the type name.
    QTest::newRow("node type, cut short") << type << stream(QStringLiteral("nodeType"), kBlockType).left(20);
    // This one reads well but names a type with no registered factory.
    QTest::newRow("node type, unknown type") << type << stream(QStringLiteral("nodeType"), QStringLiteral("Nothing"));
    QTest::newRow("block, wrong marker") << index << stream(QStringLiteral("nodeType"), qint32(0));
    // The test has two blocks, so 0 and 1 are the valid positions.
    QTest::newRow("block, position out of range") << index << stream(QStringLiteral("nodeIndex"), qint32(7));
    QTest::newRow("block, negative position") << index << stream(QStringLiteral("nodeIndex"), qint32(-1));
}

void TestReportPagedView::refusesPayloadsThatDoNotDecode()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    ViewFixture fixture;
    fixture.addBlock(100);
    fixture.addBlock(100);
    const QVector<TaReportNode*> before = fixture.nodes();
    QMimeData data;
    data.setData(format, payload);
    // Over the upper half of the first block a readable type would go in at position 0, so the
    // unchanged list shows that the payload was refused.
    fixture.dragAndDrop(&data, fixture.pointIn(fixture.view.blockItems().first(), 0.25));
    QCOMPARE(fixture.nodes(), before);
    QVERIFY(!fixture.view.selectedItem());
    QCOMPARE(fixture.view.insertionPosition(), -1);
}

void TestReportPagedView::galleryStillsBecomeImageBlocks()
{
    ReportSettingsFixture settings;
    QTemporaryDir dir;
    const QString still = dir.filePath(QStringLiteral("still.png"));
    const QString other = dir.filePath(QStringLiteral("still2.png"));
    // Neither its name nor its content is that of a picture, while the missing file below has a
    // picture's name.
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(ZuAtomicFile::writeAtomically(still, pngBytes(), QStringLiteral("test")).isOk());
    QVERIFY(ZuAtomicFile::writeAtomically(other, pngBytes(), QStringLiteral("test")).isOk());
    QVERIFY(ZuAtomicFile::writeAtomically(text, "not a picture", QStringLiteral("test")).isOk());
    ViewFixture fixture;
    fixture.addBlock(100);

    // A non-image file and a missing one are refused when they enter and when dropped.
    const QPoint empty = fixture.pointIn(fixture.view.blockItems().first(), 3.0);
    for (const QString& refused : {text, dir.filePath(QStringLiteral("gone.png"))}) {
        std::unique_ptr<QMimeData> data(galleryDrag(refused));
        // The steps are called singly here because each has to refuse by itself.
        QVERIFY(!fixture.dragEnter(data.get(), empty));
        QVERIFY(!fixture.dragMove(data.get(), empty));
        QVERIFY(!fixture.drop(data.get(), empty));
        QCOMPARE(fixture.model.nodeCount(), 1);
    }

    // On empty page space: a new, selected image block at the indicator's place.
    std::unique_ptr<QMimeData> data(galleryDrag(still));
    QVERIFY(fixture.dragAndDrop(data.get(), empty));
    QCOMPARE(fixture.model.nodeCount(), 2);
    // The empty space lies below the one block, so the new node comes at position 1.
    TaReportNode* image = fixture.model.nodeAt(1);
    QCOMPARE(image->factory(), &fixture.images);
    QCOMPARE(fixture.view.selectedItem()->node(), image);
    QJsonObject config;
    image->config()->saveToJson(config);
    // The config stores these as JSON strings; toString() would give an empty string if they were
    // saved as numbers.
    QCOMPARE(config.value(QStringLiteral("alignment")).toString(), QStringLiteral("132"));
    QCOMPARE(config.value(QStringLiteral("widthPercent")).toString(), QStringLiteral("75"));
    QCOMPARE(static_cast<TaImageNodeCfg*>(image->config())->imagePath(), QFileInfo(still).absoluteFilePath());

    // On an image block: that block shows the new picture.
    std::unique_ptr<QMimeData> second(galleryDrag(other));
    // The count stays at 2, as the drop changes the block's path instead of adding a node.
    QVERIFY(fixture.dragAndDrop(second.get(), fixture.pointIn(fixture.firstItemOf(image), 0.5)));
    QCOMPARE(fixture.model.nodeCount(), 2);
    QCOMPARE(static_cast<TaImageNodeCfg*>(image->config())->imagePath(), QFileInfo(other).absoluteFilePath());
}

void TestReportPagedView::deletesTheSelectedBlock()
{
    ViewFixture fixture;
    TaReportNode* a = fixture.addBlock(100);
    // Two parts, so the single item left at the end shows that both went with their node.
    QPointer<TaReportNode> b = fixture.addBlock(100, 2);
    fixture.click(fixture.pointIn(fixture.firstItemOf(b), 0.5));
    QVERIFY(fixture.view.selectionFrame());
    QPushButton* button = nullptr;
    // The button is not offered by the view, so it is searched for among the frame's children,
    // where it is wrapped in a proxy item.
    for (QGraphicsItem* item : fixture.view.selectionFrame()->childItems()) {
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
            button = qobject_cast<QPushButton*>(proxy->widget());
    }
    QVERIFY(button);
    button->click();
    // The node may be deleted in a later turn of the event loop, so this keeps events running
    // until the QPointer is null.
    QTRY_VERIFY_WITH_TIMEOUT(!b, kWaitMs);
    QCOMPARE(fixture.nodes(), QVector<TaReportNode*>{a});
    QCOMPARE(fixture.view.blockItems().size(), 1);
    QVERIFY(!fixture.view.selectedItem());
    QVERIFY(!fixture.view.selectionFrame());
}

void TestReportPagedView::fullLayoutForgetsThePressedItem()
{
    ViewFixture fixture;
    TaReportNode* first = fixture.addBlock(100);
    fixture.addBlock(100);
    const QPoint at = fixture.pointIn(fixture.view.blockItems().first(), 0.5);
    // The release is held back until the end, so the layout below happens in the middle of a
    // press.
    QTest::mousePress(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    fixture.model.notifyListChanged(); // deletes the pressed item

    // No press is under way any more, so size changes reflow again.
    const qreal secondY = fixture.view.blockItems()[1]->y();
    static_cast<PartedBlockCfg*>(first->config())->height = 150;
    emit first->displayWidget()->widgetSignals()->signalWidgetChanged();
    // The first block grew from 100 to 150, so the second moves down by 50.
    QCOMPARE(fixture.view.blockItems()[1]->y(), secondY + 50);

    // A new item lies at this point now, but the press belonged to the deleted one, so the release
    // selects nothing.
    QTest::mouseRelease(fixture.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!fixture.view.selectedItem());
}

// QTEST_MAIN supplies main() with an application object. The moc file is included because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestReportPagedView)
#include "tst_ReportPagedView.moc"
