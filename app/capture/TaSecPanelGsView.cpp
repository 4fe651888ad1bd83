/*
 * Fits the secondary view to its editor's window, or to a given rectangle, and then has the editor
 * settle its position.
 */
#include "TaSecPanelGsView.h"

#include "TaSecPanelGsEditor.h"
#include "TaViewLayout.h"

TaSecPanelGsView::TaSecPanelGsView(TaSecPanelGsEditor* editor, QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), m_parent(parent), m_editor(editor)
{
    setAcceptDrops(true);
    setWhatsThis(tr("The workspace area. Use for images view and manipulation."));
}

void TaSecPanelGsView::adjustView(QRectF rect)
{
    if (rect.isNull() && m_editor->boundingRect().isValid() && m_editor->getEditorWindow()) {
        const EditorWindow* window = m_editor->getEditorWindow();
        rect = window->mapRectToScene(window->boundingRect());
    }
    placeViewOnRect(this, rect);
    // A scroll by zero still runs updateEditorWindow(), which fits the position to the frame.
    m_editor->scrollEditorBy(QPointF(0, 0));
}
