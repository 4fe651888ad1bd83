/*
 * Sizes a graphics view to a scene rectangle and centres it in its parent, cut down to the room
 * there. layoutView() chooses the rectangle, using the editor window's own when given a null one,
 * and placeViewOnRect() works out the geometry.
 */
#include "TaViewLayout.h"

#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"

#include <QGraphicsView>

void layoutView(QGraphicsView* view, QRectF rect)
{
    if (!view)
        return;
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    if (rect.isNull() && editor->boundingRect().isValid() && editor->getEditorWindow()) {
        const ZuGsEditorWindow* window = editor->getEditorWindow();
        rect = window->mapRectToScene(window->boundingRect());
    }
    placeViewOnRect(view, rect);
    editor->scrollEditorBy(QPointF(0, 0));
}

void placeViewOnRect(QGraphicsView* view, const QRectF& rect)
{
    view->setSceneRect(rect);
    // Rounds outwards, so a fractional rectangle is covered whole.
    QSize size = rect.toAlignedRect().size();
    view->setMaximumSize(size);
    const QSize room = view->parentWidget() ? view->parentWidget()->size() : size;
    int x = 0;
    // A 1000 x 400 rectangle in an 800 x 600 parent gets x = 0, width 800 and y = (600 - 400) / 2
    // = 100.
    if (room.width() >= size.width())
        x = (room.width() - size.width()) / 2;
    else
        size.setWidth(room.width());
    int y = (room.height() - size.height()) / 2;
    if (y < 0) {
        y = 0;
        size.setHeight(room.height());
    }
    view->setGeometry(x, y, size.width(), size.height());
    view->setSceneRect(rect);
}
