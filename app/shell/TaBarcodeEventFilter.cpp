/*
 * Gathers the text of key releases into one string and reports it when Return arrives before the
 * interval has run out. The collected text, the timer and the fresh flag change together: a reset
 * empties the text and makes the next key the first of a burst.
 */
#include "TaBarcodeEventFilter.h"

#include <QKeyEvent>

TaBarcodeEventFilter::TaBarcodeEventFilter(QObject* parent, int intervalMs)
    : QObject(parent)
    , m_intervalMs(intervalMs)
{
    m_sinceLastKey.start();
}

void TaBarcodeEventFilter::resetBurst()
{
    m_collected.clear();
    m_fresh = true;
}

bool TaBarcodeEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!watched || (type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_F4)
            return QObject::eventFilter(watched, event);
        event->accept();
        return true;
    }
    if (key->key() == Qt::Key_F4) {
        emit signalKeyF4Pressed();
        return true;
    }
    // A pause longer than the interval ends a burst: what was collected was typed by a person.
    if (!m_fresh && m_sinceLastKey.elapsed() > m_intervalMs) {
        resetBurst();
        m_sinceLastKey.restart();
        return false;
    }
    if (key->key() == Qt::Key_Return) {
        // A lone character is no scan: "7" and Return report nothing, "47" and Return report "47".
        if (m_collected.size() > 1)
            emit signalTextChangedByBarcodeScener(m_collected);
        resetBurst();
        return false;
    }
    // While m_fresh is set the timer is not consulted, so a burst may start after any pause.
    m_fresh = false;
    m_collected += key->text();
    m_sinceLastKey.restart();
    return false;
}
