/*
 * Waits for a window's first paint through an event filter, logs its size one event-loop round
 * later and then deletes itself.
 */
#include "TaWindowShownNote.h"

#include "ZuAppStatus.h"
#include "ZuCloseRequest.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void TaWindowShownNote::watch(QWidget* window)
{
    window->installEventFilter(new TaWindowShownNote(window));
}

TaWindowShownNote::TaWindowShownNote(QWidget* window) : QObject(window), m_window(window)
{
}

bool TaWindowShownNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Paint)
        return false;
    // Removed at the first paint, so later paints cannot start a second timer.
    m_window->removeEventFilter(this);
    // After the events that the first paint and the layout before it left behind.
    QTimer::singleShot(0, this, [this] {
        // A close may have been requested between the paint and this call.
        if (!ZuCloseRequest::isRequested())
            ZuAppStatus(ZuAppStatus::Info, 0,
                        QStringLiteral("main window shown: %1 x %2 pixels").arg(m_window->width()).arg(m_window->height()),
                        QStringLiteral("main"))
                .logStatus();
        deleteLater();
    });
    // The paint event must still reach the window.
    return false;
}
