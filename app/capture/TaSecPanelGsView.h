#pragma once

#include <QGraphicsView>

class TaSecPanelGsEditor;

// The view of the split view's secondary side: shows the secondary editor's window, sized to its
// frame and centred in the secondary window (its parent widget).
class TaSecPanelGsView : public QGraphicsView
{
    Q_OBJECT

public:
    TaSecPanelGsView(TaSecPanelGsEditor* editor, QGraphicsScene* scene, QWidget* parent);

    TaSecPanelGsEditor* getEditor() const { return m_editor; }
    // Fits the view to the rectangle, by default (a null one) the editor window's, and lets the
    // editor clamp its position to the frame.
    void adjustView(QRectF rect);

private:
    QWidget* m_parent;
    TaSecPanelGsEditor* m_editor;
};
