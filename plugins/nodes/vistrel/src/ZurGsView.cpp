/*
 * Hands the scene and window to the base view, keeping the window.
 */
#include "ZurGsView.h"

#include <QFrame>

ZurGsView::ZurGsView(QGraphicsScene* scene, QFrame* window) : TaZuGsView(scene, window), m_window(window)
{
}
