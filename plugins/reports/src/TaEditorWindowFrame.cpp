/*
 * Applies the shared window behaviour to a main window from outside, through calls made by its
 * event handlers. Whether the window is frameless is decided once, at construction, and the mouse
 * handling depends on it. A resize runs from mousePressed through mouseMoved to mouseReleased,
 * with m_resizing and the last global pointer position carried between the calls.
 */
#include "TaEditorWindowFrame.h"

#include "TaTemplatesEditorWindowUi.h"
#include "TaWindowTitleBar.h"

#include <QFrame>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>

TaEditorWindowFrame::TaEditorWindowFrame(QMainWindow* window, TaTemplatesEditorWindowUi* form, QWidget* parent)
    : m_window(window)
    , m_form(form)
    , m_frameless(parent && parent->window()->windowFlags().testFlag(Qt::FramelessWindowHint))
{
    // Comes first because both branches below use the form's widgets.
    m_form->setupUi(m_window);
    if (!m_frameless) {
        m_form->topBar->hide();
        return;
    }
    m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setAttribute(Qt::WA_MouseTracking);
    // Moves without a button are delivered only to widgets that track the mouse, and the children
    // cover the window; without this the resize cursor would not appear over them.
    m_form->centralwidget->setMouseTracking(true);
    m_form->bottomBar->setMouseTracking(true);
    m_form->topBar->setTargetWindow(m_window);
}

void TaEditorWindowFrame::setTitle(const QString& title)
{
    // A frameless window is named by its window title too (task bar, window list): the form's
    // own title must not stand there.
    m_window->setWindowTitle(title);
    if (m_frameless)
        m_form->topBar->setTitle(title);
}

void TaEditorWindowFrame::mousePressed(const QMouseEvent* event)
{
    m_resizing = m_frameless && event->pos().y() > m_window->height() - kBottomResizeBand;
    if (m_resizing)
        m_lastMousePosition = event->globalPos();
}

void TaEditorWindowFrame::mouseMoved(const QMouseEvent* event)
{
    if (!m_frameless)
        return;
    if (!m_resizing && event->buttons() == Qt::NoButton) {
        if (event->pos().y() > m_window->height() - kBottomResizeBand)
            m_window->setCursor(Qt::SizeVerCursor);
        else
            m_window->unsetCursor();
        return;
    }
    if (!m_resizing || !(event->buttons() & Qt::LeftButton))
        return;
    // Adds the pointer's vertical step: height 500 and a move from y = 800 to 790 give 490.
    int newHeight = m_window->height() + event->globalPos().y() - m_lastMousePosition.y();
    m_lastMousePosition = event->globalPos();
    const int minimum = m_window->minimumHeight();
    if (newHeight < minimum) {
        // The pointer went past the minimum: the edge waits until it comes back to it.
        m_lastMousePosition.ry() += minimum - newHeight;
        newHeight = minimum;
    }
    m_window->resize(m_window->width(), newHeight);
}

void TaEditorWindowFrame::mouseReleased()
{
    m_resizing = false;
}

void TaEditorWindowFrame::keepTopOnScreen()
{
    const int frameTop = m_window->frameGeometry().top();
    // For a top-level window y() includes the frame, as move() does, so the bracket is 0 and the
    // frame top lands at 30.
    if (frameTop < 0)
        m_window->move(m_window->x(), kShownTopMinimum + (m_window->y() - frameTop));
}

void TaEditorWindowFrame::keepBottomOnScreen()
{
    QScreen* shownOn = m_window->screen();
    if (!shownOn)
        return;
    const int available = shownOn->availableGeometry().height();
    const int over = m_window->geometry().bottom() - available;
    // Qt bounds resize() by the minimum size, so a window already at its minimum height can still
    // overhang.
    if (over > 0)
        m_window->resize(m_window->width(), m_window->height() - over);
}
