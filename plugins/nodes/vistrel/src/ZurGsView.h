#pragma once

#include "TaZuGsView.h"

class QFrame;

// The display node's view of the image editor: the main view's kind of view (wheel and gestures
// to the editor, no scroll bars, no frame), placed in the display window and sized by the
// manipulator (layoutView).
class ZurGsView : public TaZuGsView
{
    Q_OBJECT

public:
    ZurGsView(QGraphicsScene* scene, QFrame* window);

    QFrame* window() const { return m_window; }

private:
    QFrame* m_window;
};
