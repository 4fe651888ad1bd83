/*
 * Shows a template as a column of pages and turns mouse input into selecting, moving and adding
 * blocks. rebuildScene() throws all items away and stacks the blocks anew after a change of the
 * model or of the drop position; reflowBlocks() moves the existing items when merely a size
 * changed. A drag is described by m_draggedNode, m_draggedPosition and m_insertionPosition, which
 * rebuildScene() reads to leave out the dragged block and to show the drop indicator. Since a
 * rebuild invalidates every item pointer, a selection that must outlast it is handed over as a
 * node in m_nodeToSelect.
 */
#include "TaReportPagedView.h"

#include "QtAdvancedStylesheet.h"
#include "TaBaseButtonIcon.h"
#include "TaBaseDisplayWidget.h"
#include "TaBaseDisplayWidgetSignals.h"
#include "TaBaseEditorNodeCfg.h"
#include "TaEditorDragPayload.h"
#include "TaNodeWrapperWidget.h"
#include "TaReportBlockStacker.h"
#include "TaReportNode.h"
#include "TaReportPage.h"
#include "TaReportProxyWidgetItem.h"
#include "TaTemplateModel.h"
#include "ZuFileName.h"
#include "ZuMediaInfo.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUrl>
#include <QtMath>

namespace {

const QColor kFrameColor(QStringLiteral("#00659D"));
const QString kGalleryFormat = QStringLiteral("GalleryDrag");
const QString kUriListFormat = QStringLiteral("text/uri-list");
const QString kImageNodeType = QStringLiteral("Image View");
const QString kTrashIcon = QStringLiteral("Icons/IconTrash.svg");
constexpr int kHandleWidth = 6;
constexpr int kHandleHeight = 4;
constexpr int kDeleteButtonRightGap = 10;
constexpr int kScrollStrip = 30;
constexpr int kScrollMargin = 50;

// Gives null for a null item and for plain items such as the drop indicator, which are no
// QObjects.
TaReportProxyWidgetItem* asBlockItem(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    return qobject_cast<TaReportProxyWidgetItem*>(object);
}

QRectF scrollStrip(const QPointF& scenePoint)
{
    // A strip around the pointer rather than the point itself: y 500 gives 470 to 530, so together
    // with the margin the view scrolls before the pointer reaches its edge.
    return QRectF(scenePoint.x(), scenePoint.y() - kScrollStrip, 1, 2 * kScrollStrip);
}

} // namespace

// The blocking call that runs a drag is kept as a function, so it can be exchanged without
// touching startBlockDrag().
TaReportPagedView::TaReportPagedView(QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_dragRunner([](QDrag* drag) { return drag->exec(Qt::MoveAction); })
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    m_scene->setBackgroundBrush(QColor(QStringLiteral("#313131")));
    setScene(m_scene);
    setAcceptDrops(true);
    rebuildScene();
}

TaReportPagedView::~TaReportPagedView()
{
    // The model outlives no view in the editor, but its signals must not reach a half-destroyed one.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
}

// Connects the model but lays nothing out: pages appear at its next change signal or at a resize
// that gives it a new page width.
void TaReportPagedView::setModel(TaTemplateModel* model)
{
    m_model = model;
    connect(model, &TaTemplateModel::signalCloseAllEditors, this, &TaReportPagedView::slotCloseAllEditors);
    connect(model, &TaTemplateModel::signalListChanged, this, &TaReportPagedView::slotWidgetsListChanged);
    connect(model, &TaTemplateModel::signalHeaderStateChanged, this, &TaReportPagedView::slotWidgetsListChanged);
    connect(model, &TaTemplateModel::signalFooterStateChanged, this, &TaReportPagedView::slotWidgetsListChanged);
    connect(model, &TaTemplateModel::signalPageNumberingStateChanged, this,
            &TaReportPagedView::slotWidgetsListChanged);
    connect(model, &TaTemplateModel::signalBeforeDeleteNode, this, &TaReportPagedView::slotBeforeDeleteNode);
}

// ---- Layout ----

void TaReportPagedView::rebuildScene()
{
    // Read first because adding the first new page shrinks the scene to that one page, which can
    // pull the scroll bar back. The value is restored once all pages exist.
    const int scrollPosition = verticalScrollBar()->value();
    // Runs while the items still exist, so listeners hear that nothing is selected before the
    // selected widget is destroyed.
    if (m_selectionFrame)
        clearSelection();
    // clear() on the scene destroys every item together with its embedded widget, so all stored
    // item pointers are dropped before it.
    m_blockItems.clear();
    m_layoutItems.clear();
    m_pages.clear();
    m_dropIndicator = nullptr;
    m_selectionFrame = nullptr;
    m_pressedItem = nullptr;
    m_scene->clear();
    if (!m_model)
        return;

    // The stacker starts on the first page and asks for further content areas by page index, which
    // creates those pages on demand.
    TaReportBlockStacker stacker(addPage(), [this](int index) { return pageContentRect(index); });
    auto placeIndicator = [&] {
        m_dropIndicator = createDropIndicator();
        m_layoutItems.append(m_dropIndicator);
        stacker.place(m_dropIndicator, kIndicatorHeight, 0);
    };
    // Insertion positions count the nodes without the dragged one. With A, B, C and B being
    // dragged, position 1 lies before C: C has index 2, less one skipped.
    int skipped = 0;
    for (int i = 0; i < m_model->nodeCount(); ++i) {
        TaReportNode* node = m_model->nodeAt(i);
        if (node == m_draggedNode) {
            ++skipped;
            continue;
        }
        if (i - skipped == m_insertionPosition)
            placeIndicator();
        TaBaseDisplayWidget* display = node->displayWidget();
        // Repeated at every rebuild because the node may have had to make a new display widget
        // since the last one.
        connectDisplaySignals(display);
        for (int k = 0; k < node->widgetCount(); ++k) {
            TaNodeWrapperWidget* wrapper = node->createWrapperWidget(k);
            if (!wrapper)
                continue;
            wrapper->adjustSize();
            auto* item = new TaReportProxyWidgetItem;
            item->setWidget(wrapper);
            item->setNode(node);
            item->setDisplayWidget(display);
            // The size must be settled here, because place() below is given the item's height.
            wrapper->updateSize();
            m_blockItems.append(item);
            m_layoutItems.append(item);
            m_scene->addItem(item);
            stacker.place(item, item->boundingRect().height(), TaReportPage::kBlockGap);
        }
    }
    // The loop puts the indicator before a node, so the position behind the last one is handled
    // here. For three nodes with none dragged that is 3; for an empty template it is 0.
    if (m_model->nodeCount() - skipped == m_insertionPosition)
        placeIndicator();
    trimPages(stacker.pageIndex());

    // A node with several parts is selected by its first one. The request is dropped afterwards
    // even when no item matched, so it cannot act on a later rebuild.
    if (m_nodeToSelect) {
        for (TaReportProxyWidgetItem* item : qAsConst(m_blockItems)) {
            if (item->node() == m_nodeToSelect) {
                select(item);
                break;
            }
        }
    }
    m_nodeToSelect = nullptr;
    verticalScrollBar()->setValue(scrollPosition);
}

// Keeps the block items and their widgets alive, so a block that grows while it is edited is not
// destroyed under the user's hands. The order in m_layoutItems, drop indicator included, is that
// of the last rebuild.
void TaReportPagedView::reflowBlocks()
{
    TaReportBlockStacker stacker(pageContentRect(0), [this](int index) { return pageContentRect(index); });
    for (QGraphicsItem* item : qAsConst(m_layoutItems)) {
        // The indicator is stacked by its fixed height, since its bounding rectangle also includes
        // the width of the outline.
        if (item == m_dropIndicator) {
            stacker.place(item, kIndicatorHeight, 0);
            continue;
        }
        if (TaReportProxyWidgetItem* block = asBlockItem(item)) {
            if (auto* wrapper = qobject_cast<TaNodeWrapperWidget*>(block->widget()))
                wrapper->updateSize();
        }
        stacker.place(item, item->boundingRect().height(), TaReportPage::kBlockGap);
    }
    trimPages(stacker.pageIndex());
}

QRect TaReportPagedView::addPage()
{
    // The number of pages so far is the new page's index, so the page must be made before it is
    // appended.
    auto* page = new TaReportPage(m_model, m_pages.size(), false);
    for (TaReportProxyWidgetItem* section : {page->headerItem(), page->footerItem()}) {
        // A header or footer that changes its height changes the room for the blocks, so its edits
        // trigger the same reflow as those of a block.
        if (section && section->displayWidget())
            connect(section->displayWidget()->widgetSignals(), &TaBaseDisplayWidgetSignals::signalWidgetChanged, this,
                    &TaReportPagedView::slotUpdateSceneWithSizes);
    }
    m_scene->addItem(page);
    m_pages.append(page);
    updateSceneRect();
    updatePageCounts();
    return page->contentRect();
}

QRect TaReportPagedView::pageContentRect(int pageIndex)
{
    while (m_pages.size() <= pageIndex)
        addPage();
    TaReportPage* page = m_pages.at(pageIndex);
    // Measured at every request, since header or footer may have changed size after the page was
    // built.
    page->relayoutSections();
    return page->contentRect();
}

void TaReportPagedView::trimPages(int lastPageIndex)
{
    // Removes surplus pages from the end, so the indexes of the others stay valid. With last page
    // index 1 and four pages, pages 3 and 2 go.
    while (m_pages.size() > lastPageIndex + 1)
        delete m_pages.takeLast();
    updatePageCounts();
    updateSceneRect();
}

void TaReportPagedView::updatePageCounts()
{
    for (TaReportPage* page : qAsConst(m_pages))
        page->setPageCount(m_pages.size());
}

void TaReportPagedView::updateSceneRect()
{
    if (m_pages.isEmpty())
        return;
    const QRect last = m_pages.last()->pageRect();
    // right() and bottom() are inclusive, hence the + 1: a page 800 wide that starts at 20 has its
    // right edge at 819 and ends at 820.
    m_scene->setSceneRect(QRectF(0, 0, last.right() + 1 + kSideGap, last.bottom() + 1 + TaReportPage::kPageGap));
}

QGraphicsRectItem* TaReportPagedView::createDropIndicator()
{
    auto* indicator = new QGraphicsRectItem(kSideGap, 0, m_model->pageWidth() - 2 * kSideGap, kIndicatorHeight);
    indicator->setPen(QPen(kFrameColor));
    QColor fill = kFrameColor;
    fill.setAlphaF(0.3);
    indicator->setBrush(fill);
    m_scene->addItem(indicator);
    return indicator;
}

// ---- Selection ----

void TaReportPagedView::updateSelectionFrame()
{
    // The frame is drawn anew instead of moved. Deleting the group also deletes its handles and
    // the delete button.
    delete m_selectionFrame;
    m_selectionFrame = nullptr;
    if (!m_selectedItem)
        return;
    const qreal x = m_selectedItem->x();
    const qreal y = m_selectedItem->y();
    const qreal bw = m_selectedItem->size().width();
    const qreal bh = m_selectedItem->size().height();

    QList<QGraphicsItem*> parts;
    auto* frame = m_scene->addRect(x, y, bw, bh, QPen(kFrameColor), Qt::NoBrush);
    frame->setZValue(1);
    parts.append(frame);
    // The offsets are half a handle, so each handle is centred on its corner: a block at x 20 with
    // width 760 gets handles at 17 and 777, each 6 wide, around 20 and 780.
    const QPointF corners[] = {{x - 3, y - 2},
                               {x + std::trunc(bw - 3), y - 2},
                               {x - 3, y + std::trunc(bh - 2)},
                               {x + std::trunc(bw - 3), y + std::trunc(bh - 2)}};
    for (const QPointF& corner : corners) {
        auto* handle = m_scene->addRect(QRectF(corner, QSizeF(kHandleWidth, kHandleHeight)), QPen(kFrameColor), Qt::white);
        handle->setZValue(2);
        parts.append(handle);
    }
    // Header and footer items have no node and so get no delete button.
    if (m_selectedItem->hasNode()) {
        auto* button = new TaTransparentIconButton;
        button->setNormalColor(0xF0B1B5);
        button->setHoverColor(0xA61D24);
        button->setPressedColor(0xE84749);
        button->setDisabledColor(0x4D4D4D);
        const QString icon = acss::getPathSVG(acss::ReportIcons, kTrashIcon);
        if (!icon.isEmpty())
            button->setSvgIcon(icon);
        auto* buttonItem = new QGraphicsProxyWidget;
        buttonItem->setWidget(button);
        buttonItem->setZValue(2);
        const QSizeF buttonSize = buttonItem->boundingRect().size();
        buttonItem->setPos(x + std::trunc(bw - buttonSize.width() - kDeleteButtonRightGap),
                           y + std::trunc((bh - buttonSize.height()) * 0.5));
        m_scene->addItem(buttonItem);
        // Queued because the slot leads to the destruction of this very button, which must first
        // have finished handling its click.
        connect(button, &QPushButton::clicked, this, &TaReportPagedView::slotDeleteButtonClicked, Qt::QueuedConnection);
        parts.append(buttonItem);
    }
    m_selectionFrame = m_scene->createItemGroup(parts);
    // Otherwise the group would take the mouse events itself and the delete button would not
    // receive its clicks.
    m_selectionFrame->setHandlesChildEvents(false);
}

void TaReportPagedView::select(TaReportProxyWidgetItem* item)
{
    m_selectedItem = item;
    updateSelectionFrame();
    // Both focus calls are needed: the scene's focus item decides which block gets the keys, and
    // the view must have the focus for keys to arrive at all.
    m_scene->setFocusItem(item, Qt::OtherFocusReason);
    setFocus(Qt::OtherFocusReason);
    emit signalSelectionChanged(item->displayWidget());
}

void TaReportPagedView::clearSelection()
{
    // Cleared before updateSelectionFrame(), which then removes the old frame and draws no new
    // one.
    m_selectedItem = nullptr;
    m_scene->setFocusItem(nullptr);
    updateSelectionFrame();
    emit signalSelectionChanged(nullptr);
}

void TaReportPagedView::connectDisplaySignals(TaBaseDisplayWidget* display)
{
    if (!display || !display->widgetSignals())
        return;
    // Unique: every layout passes here again for the same display widget.
    const auto unique = Qt::UniqueConnection;
    TaBaseDisplayWidgetSignals* displaySignals = display->widgetSignals();
    // Queued because a rebuild destroys the widgets, among them the one whose signal is just being
    // emitted.
    connect(displaySignals, &TaBaseDisplayWidgetSignals::signalSubWidgetsChanged, this,
            &TaReportPagedView::slotWidgetsListChanged, Qt::ConnectionType(Qt::QueuedConnection | unique));
    // Can stay direct, since a reflow moves the blocks without destroying them.
    connect(displaySignals, &TaBaseDisplayWidgetSignals::signalWidgetChanged, this,
            &TaReportPagedView::slotUpdateSceneWithSizes, unique);
    connect(displaySignals, &TaBaseDisplayWidgetSignals::signalFocusBackToPageView, this,
            &TaReportPagedView::slotFocusBackToPageView, unique);
}

// ---- Slots ----

void TaReportPagedView::slotCloseAllEditors()
{
    // Without a frame nothing is selected, and listeners are spared a needless selection signal.
    if (m_selectionFrame)
        clearSelection();
}

void TaReportPagedView::slotWidgetsListChanged()
{
    rebuildScene();
}

void TaReportPagedView::slotUpdateSceneWithSizes()
{
    // Blocks hold still between press and release, so the release is compared with the same layout
    // as the press. m_reflowing stops the recursion when resizing a wrapper during the reflow
    // reports another size change.
    if (m_pressedItem || m_reflowing || !m_model)
        return;
    m_reflowing = true;
    reflowBlocks();
    updateSelectionFrame();
    m_reflowing = false;
}

void TaReportPagedView::slotBeforeDeleteNode(TaReportNode* aNode)
{
    // The items are collected first, because removing them from m_blockItems while looping over it
    // would break the iteration. A node can have several.
    QVector<TaReportProxyWidgetItem*> doomed;
    for (TaReportProxyWidgetItem* item : qAsConst(m_blockItems)) {
        if (item->node() == aNode)
            doomed.append(item);
    }
    for (TaReportProxyWidgetItem* item : qAsConst(doomed)) {
        m_blockItems.removeAll(item);
        m_layoutItems.removeAll(item);
        // The selection must not keep a pointer to an item that is about to be deleted.
        if (item == m_selectedItem)
            m_selectedItem = nullptr;
        m_scene->removeItem(item);
        delete item;
    }
}

void TaReportPagedView::slotDeleteButtonClicked()
{
    if (!m_selectedItem || !m_model)
        return;
    // The node is read before the selection is dropped, and the selection is dropped before the
    // model call, during which slotBeforeDeleteNode() may delete the item.
    TaReportNode* node = m_selectedItem->node();
    m_selectedItem = nullptr;
    if (node)
        m_model->deleteNode(node);
}

void TaReportPagedView::slotFocusBackToPageView()
{
    m_scene->setFocusItem(m_selectedItem, Qt::OtherFocusReason);
    setFocus(Qt::OtherFocusReason);
}

// ---- Mouse ----

TaReportProxyWidgetItem* TaReportPagedView::blockAt(const QPointF& viewPos) const
{
    const QPointF scenePoint = mapToScene(viewPos.toPoint());
    // Sections are tested before the blocks, so a header or footer wins where the two overlap.
    for (TaReportPage* page : m_pages) {
        if (TaReportProxyWidgetItem* section = page->sectionItemAt(scenePoint.toPoint()))
            return section;
    }
    for (TaReportProxyWidgetItem* item : m_blockItems) {
        // The dragged node keeps its items until the next rebuild; they are no target in the
        // meantime.
        if (m_draggedNode && item->node() == m_draggedNode)
            continue;
        if (QRectF(item->pos(), item->size()).contains(scenePoint))
            return item;
    }
    return nullptr;
}

bool TaReportPagedView::isOnSelectedBlock(const QPointF& viewPos) const
{
    if (!m_selectedItem)
        return false;
    const QRectF area(m_selectedItem->pos(), m_selectedItem->boundingRect().size());
    return area.contains(mapToScene(viewPos.toPoint()));
}

void TaReportPagedView::mousePressEvent(QMouseEvent* event)
{
    // Over the selected block events go to its embedded widget, which can then be edited. Any
    // other press is just remembered here and handed on by mouseReleaseEvent() if it turns out to
    // be a click.
    if (isOnSelectedBlock(event->localPos())) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    m_gestureConsumed = false;
    m_pressPosition = event->localPos();
    m_pressedItem = blockAt(m_pressPosition);
}

void TaReportPagedView::mouseMoveEvent(QMouseEvent* event)
{
    if (isOnSelectedBlock(event->localPos())) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // The distance is the sum of both axes: with a drag distance of 10, a move by 6 and 5 counts
    // as 11 and goes on to the drag handling.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->localPos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    TaReportProxyWidgetItem* item = blockAt(event->localPos());
    // A drag needs the block the press began on, and one with a node, so header and footer cannot
    // be dragged.
    if (item && item->hasNode() && item == m_pressedItem && m_model)
        startBlockDrag(item);
    else if (item && item->hasNode())
        m_draggedPosition = -1;
    // Keeps the following release from being taken for a click. After startBlockDrag() the item
    // pointer is dead, since that method ends with a rebuild.
    m_gestureConsumed = true;
}

void TaReportPagedView::startBlockDrag(TaReportProxyWidgetItem* item)
{
    m_draggedNode = item->node();
    m_draggedPosition = m_model->indexOf(m_draggedNode);
    auto* drag = new QDrag(this);
    drag->setMimeData(TaReportNode::createMimeData(m_draggedPosition));
    // By default this blocks until the drag is over. The view's own drag and drop events arrive
    // during the call and rely on the dragged node and position set above.
    m_dragRunner(drag);
    drag->deleteLater();
    // Reset after a cancelled drag as well. A rebuild made by the drop still left the dragged
    // block out, so the one below brings it back.
    m_draggedNode = nullptr;
    m_draggedPosition = -1;
    m_insertionPosition = -1;
    rebuildScene();
}

void TaReportPagedView::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken over and cleared at once: while m_pressedItem is set, size changes cause no reflow,
    // and every way out of this method must lift that.
    TaReportProxyWidgetItem* pressed = m_pressedItem;
    m_pressedItem = nullptr;
    if (isOnSelectedBlock(event->localPos())) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // A release outside the selected block ends the selection, whether or not another block is
    // selected below.
    if (m_selectionFrame)
        clearSelection();
    if (m_gestureConsumed) {
        m_gestureConsumed = false;
        return;
    }
    // A click counts if press and release meet the same item.
    if (!pressed || blockAt(event->localPos()) != pressed)
        return;
    // The embedded widget receives a whole click.
    QMouseEvent press(QEvent::MouseButtonPress, event->localPos(), event->windowPos(), event->screenPos(),
                      event->button(), event->buttons() | event->button(), event->modifiers());
    // The base class has not seen the press yet, so it gets one now, at the place of the release.
    // The button is added to the pressed ones because a release event no longer lists it.
    QGraphicsView::mousePressEvent(&press);
    QGraphicsView::mouseReleaseEvent(event);
    select(pressed);
}

void TaReportPagedView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const int width = event->size().width() - 2 * kSideGap;
    // A change of height alone keeps the page width and needs no rebuild.
    if (m_model && m_model->pageWidth() != width) {
        m_model->setPageWidth(width);
        rebuildScene();
    }
}

// ---- Drag and drop ----

TaReportPagedView::DragKind TaReportPagedView::dragKindOf(const QMimeData* data)
{
    if (!data)
        return DragKind::Other;
    if (data->hasFormat(TaEditorDragPayload::nodeTypeFormat()))
        return DragKind::NodeType;
    if (data->hasFormat(TaEditorDragPayload::nodeIndexFormat()))
        return DragKind::Block;
    // Both formats are required, so files dragged in from elsewhere, with a URL list alone, count
    // as Other.
    if (data->hasFormat(kGalleryFormat) && data->hasFormat(kUriListFormat))
        return DragKind::GalleryFile;
    return DragKind::Other;
}

QString TaReportPagedView::galleryStillPath(const QMimeData* data)
{
    if (dragKindOf(data) != DragKind::GalleryFile)
        return QString();
    // Of several dragged files the first one counts. An empty result means that the drag is not
    // accepted, for instance for a missing file or one whose suffix does not stand for a still
    // image.
    const QFileInfo file(ZuFileName::fromLocalFileUrl(ZuFileName::firstUrlOfList(data->data(kUriListFormat))));
    if (!file.isFile() ||
        ZuMediaInfo::findMediaType(ZuMediaInfo::findMediaFileFormat(file.suffix())) != ZuMediaInfo::MediaCameraStill)
        return QString();
    return file.absoluteFilePath();
}

bool TaReportPagedView::isOnPage(const QPoint& viewPos) const
{
    for (TaReportPage* page : m_pages) {
        if (mapFromScene(QRectF(page->pageRect())).boundingRect().contains(viewPos))
            return true;
    }
    return false;
}

TaReportProxyWidgetItem* TaReportPagedView::nodeBlockUnder(const QPoint& viewPos) const
{
    // The items under the point include pages, frame and handles. The test against m_blockItems
    // also rules out headers and footers.
    for (QGraphicsItem* item : items(viewPos)) {
        TaReportProxyWidgetItem* block = asBlockItem(item);
        if (block && block->hasNode() && m_blockItems.contains(block))
            return block;
    }
    return nullptr;
}

int TaReportPagedView::insertionPositionAt(qreal sceneY) const
{
    // The upper half of a block means before its node, the lower half behind it. With A at y 40,
    // height 100, and B at 141, height 60: y 80 gives 0, 120 gives 1, 160 gives 1 and 300 gives 2.
    // Without blocks the result is 0.
    int position = -1;
    const TaReportNode* previous = nullptr;
    for (TaReportProxyWidgetItem* item : m_blockItems) {
        // Left out here as in rebuildScene(), so both count positions in the same way.
        if (m_draggedNode && item->node() == m_draggedNode)
            continue;
        // The parts of one node share its position.
        if (item->node() != previous) {
            ++position;
            previous = item->node();
        }
        const qreal top = item->y();
        const qreal height = item->size().height();
        if (sceneY < top + height * 0.5)
            return position;
        if (sceneY < top + height)
            return position + 1;
    }
    return position + 1;
}

void TaReportPagedView::setInsertionPosition(int position)
{
    // Drag moves arrive in quick succession; without this check each of them would rebuild the
    // whole scene.
    if (position == m_insertionPosition)
        return;
    m_insertionPosition = position;
    rebuildScene();
}

void TaReportPagedView::dragEnterEvent(QDragEnterEvent* event)
{
    const DragKind kind = dragKindOf(event->mimeData());
    const bool accepted = m_model && (kind == DragKind::NodeType || kind == DragKind::Block ||
                                      (kind == DragKind::GalleryFile && !galleryStillPath(event->mimeData()).isEmpty()));
    if (accepted) {
        event->acceptProposedAction();
        return;
    }
    // Removes an indicator that may still be shown before the drag is refused.
    m_insertionPosition = -1;
    rebuildScene();
    event->ignore();
}

void TaReportPagedView::dragMoveEvent(QDragMoveEvent* event)
{
    const DragKind kind = dragKindOf(event->mimeData());
    const QPoint pos = event->pos();
    const bool onPage = m_model && isOnPage(pos);
    bool place = false;
    bool dropOnBlock = false;
    if (kind == DragKind::NodeType || kind == DragKind::Block) {
        place = onPage;
    } else if (kind == DragKind::GalleryFile && onPage && !galleryStillPath(event->mimeData()).isEmpty()) {
        // A picture over a block is meant for that block and needs no indicator; over free page
        // area it becomes a new block at the indicated place.
        dropOnBlock = nodeBlockUnder(pos) != nullptr;
        place = !dropOnBlock;
    }
    const QPointF scenePoint = mapToScene(pos);
    if (!place) {
        // A dragged block's indicator returns to where the block came from. With -1 no indicator
        // is shown, since no node position is negative.
        setInsertionPosition(m_draggedPosition);
        // Scrolls off the pages too, so a drag can cross the gap between two pages.
        ensureVisible(scrollStrip(scenePoint), kScrollMargin, kScrollMargin);
        if (dropOnBlock)
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    setInsertionPosition(insertionPositionAt(scenePoint.y()));
    ensureVisible(scrollStrip(scenePoint), kScrollMargin, kScrollMargin);
    event->acceptProposedAction();
}

void TaReportPagedView::dropEvent(QDropEvent* event)
{
    // Refused unless one of the branches below succeeds and accepts it.
    event->ignore();
    const QMimeData* data = event->mimeData();
    const QPoint pos = event->pos();
    if (m_model) {
        switch (dragKindOf(data)) {
        case DragKind::GalleryFile: {
            const QString path = galleryStillPath(data);
            if (!path.isEmpty() && isOnPage(pos)) {
                dropGalleryFile(path, pos);
                event->acceptProposedAction();
            }
            break;
        }
        case DragKind::NodeType: {
            QString type;
            if (TaEditorDragPayload::readNodeType(data, type) && isOnPage(pos)) {
                // Remembered for the rebuild at the end of this method, which selects the new
                // block. A rebuild caused by addNode() itself comes too early for that.
                if (TaReportNode* node = m_model->addNode(type, m_insertionPosition))
                    m_nodeToSelect = node;
                event->acceptProposedAction();
            }
            break;
        }
        case DragKind::Block: {
            qint32 from = -1;
            // A negative position means that no drop place is indicated, so the block stays where
            // it is.
            if (TaEditorDragPayload::readNodeIndex(data, from) && m_insertionPosition >= 0) {
                m_model->moveNode(from, m_insertionPosition);
                event->acceptProposedAction();
            }
            break;
        }
        case DragKind::Other:
            break;
        }
    }
    // Must be reset before the rebuild, which would otherwise draw the indicator again.
    m_insertionPosition = -1;
    rebuildScene();
}

void TaReportPagedView::dropGalleryFile(const QString& path, const QPoint& viewPos)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (TaReportProxyWidgetItem* block = nodeBlockUnder(viewPos)) {
        // Only image blocks read "imgPath"; the others reload their own values unchanged.
        QJsonObject json;
        // The block keeps its other settings: they are written to JSON, the path is replaced and
        // "imgData" is taken out, so loading does not find the data of the former state beside the
        // new path.
        block->node()->config()->saveToJson(json);
        json.insert(QStringLiteral("imgPath"), path);
        json.remove(QStringLiteral("imgData"));
        block->node()->loadConfig(json);
    } else if (TaReportNode* node = m_model->addNode(kImageNodeType, m_insertionPosition)) {
        node->loadConfig(QJsonObject{{QStringLiteral("imgPath"), path},
                                     {QStringLiteral("alignment"), QStringLiteral("132")},
                                     {QStringLiteral("widthPercent"), QStringLiteral("75")}});
        m_nodeToSelect = node;
    }
    QApplication::restoreOverrideCursor();
}
