#pragma once

#include "TaReportProxyWidgetItem.h"

#include <QGraphicsView>
#include <QPointF>
#include <QPointer>
#include <QVector>
#include <functional>

class QDrag;
class QGraphicsItemGroup;
class QGraphicsRectItem;
class QMimeData;
class TaBaseDisplayWidget;
class TaReportNode;
class TaReportPage;

class TaTemplateModel;

// The template editor's view of a report: a column of pages on a dark background over which the
// template's blocks are stacked as the printer stacks them. The operator selects a block with a
// click (frame, handles and a delete button), moves it by dragging, and inserts blocks by dragging
// a node type from the editor's tool list or a still image from the media gallery. Size changes of
// blocks reflow the existing items; list changes of the model lay everything out again.
//
// The view owns its scene, pages and items, not the template model. GUI thread only.
class TaReportPagedView : public QGraphicsView
{
    Q_OBJECT

public:
    // Runs a block's move drag and returns when it ends; by default QDrag::exec.
    using DragRunner = std::function<Qt::DropAction(QDrag* drag)>;

    static constexpr int kSideGap = 20;
    static constexpr int kIndicatorHeight = 40;

    explicit TaReportPagedView(QWidget* parent = nullptr);
    ~TaReportPagedView() override;

    // Binds the view to the editor's template model for the view's life; lays nothing out.
    void setModel(TaTemplateModel* model);
    void setDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }

    const QVector<TaReportPage*>& pages() const { return m_pages; }
    const QVector<TaReportProxyWidgetItem*>& blockItems() const { return m_blockItems; }
    TaReportProxyWidgetItem* selectedItem() const { return m_selectedItem; }
    QGraphicsItemGroup* selectionFrame() const { return m_selectionFrame; }
    QGraphicsRectItem* dropIndicator() const { return m_dropIndicator; }
    int insertionPosition() const { return m_insertionPosition; }

signals:
    void signalSelectionChanged(TaBaseDisplayWidget* aSelectedWidget);

public slots:
    void slotCloseAllEditors();
    void slotWidgetsListChanged();
    void slotUpdateSceneWithSizes();
    void slotBeforeDeleteNode(TaReportNode* aNode);
    void slotDeleteButtonClicked();
    void slotFocusBackToPageView();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class DragKind { NodeType, Block, GalleryFile, Other };

    void rebuildScene();
    void reflowBlocks();
    QRect addPage();
    QRect pageContentRect(int pageIndex);
    void trimPages(int lastPageIndex);
    void updatePageCounts();
    void updateSceneRect();
    QGraphicsRectItem* createDropIndicator();
    void updateSelectionFrame();
    void select(TaReportProxyWidgetItem* item);
    void clearSelection();
    void connectDisplaySignals(TaBaseDisplayWidget* display);
    TaReportProxyWidgetItem* blockAt(const QPointF& viewPos) const;
    bool isOnSelectedBlock(const QPointF& viewPos) const;
    TaReportProxyWidgetItem* nodeBlockUnder(const QPoint& viewPos) const;
    bool isOnPage(const QPoint& viewPos) const;
    int insertionPositionAt(qreal sceneY) const;
    void startBlockDrag(TaReportProxyWidgetItem* item);
    void setInsertionPosition(int position);
    void dropGalleryFile(const QString& path, const QPoint& viewPos);

    static DragKind dragKindOf(const QMimeData* data);
    // The absolute path of the gallery's still image; empty when the file is no existing still.
    static QString galleryStillPath(const QMimeData* data);

    QGraphicsScene* m_scene;
    TaTemplateModel* m_model = nullptr;
    QVector<TaReportPage*> m_pages;
    QVector<TaReportProxyWidgetItem*> m_blockItems;
    QVector<QGraphicsItem*> m_layoutItems;
    QGraphicsRectItem* m_dropIndicator = nullptr;
    int m_insertionPosition = -1;
    QPointer<TaReportProxyWidgetItem> m_pressedItem;
    QPointF m_pressPosition;
    bool m_gestureConsumed = false;
    QGraphicsItemGroup* m_selectionFrame = nullptr;
    QPointer<TaReportProxyWidgetItem> m_selectedItem;
    TaReportNode* m_draggedNode = nullptr;
    int m_draggedPosition = -1;
    QPointer<TaReportNode> m_nodeToSelect;
    bool m_reflowing = false;
    DragRunner m_dragRunner;
};
