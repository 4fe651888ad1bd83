#include "TaDeviceEntryWatcher.h"

#include "TaDeviceEntry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

TaDeviceEntryWatcher::TaDeviceEntryWatcher(TaDeviceEntry& entry, QAbstractSpinBox* field, QLineEdit* edit)
    : m_entry(entry)
    , m_field(field)
    , m_edit(edit)
{
    m_edit->installEventFilter(this);
    m_field->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

bool TaDeviceEntryWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_entry.isOn())
        return false;
    if (watched == m_edit)
        return editEvent(event);
    if (watched == m_field)
        return fieldEvent(event);
    return false;
}

bool TaDeviceEntryWatcher::editEvent(QEvent* event)
{
    using Happening = TaEntryState::Happening;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_entry.happened(Happening::Click);
        break;
    case QEvent::MouseButtonRelease:
        m_entry.clickEnded();
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        m_entry.happened(Happening::Acted);
        break;
    case QEvent::InputMethod:
        // Only what is committed: emptying the field would reset a composition under way.
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            m_entry.happened(Happening::Acted);
        break;
    default:
        break;
    }
    return false;
}

bool TaDeviceEntryWatcher::fieldEvent(QEvent* event)
{
    using Happening = TaEntryState::Happening;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape ends the entry, not the window's mode.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_entry.isUnderWay()) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Any key takes up a kept entry, Tab too, which moves the focus before the field's own
        // handling of keys sees it.
        m_entry.happened(Happening::OtherKey);
        break;
    case QEvent::ContextMenu:
        m_entry.happened(Happening::Acted);
        break;
    case QEvent::EnabledChange:
    case QEvent::Hide:
        if (!m_field->hasFocus() && (!m_field->isEnabled() || !m_field->isVisible()))
            m_entry.happened(Happening::Abandoned);
        break;
    default:
        break;
    }
    return false;
}

// The window's focus moved on while the field had it not: a kept entry ends there. The menu bar
// takes the focus without the operator leaving the field.
void TaDeviceEntryWatcher::focusChanged(const QWidget* now)
{
    if (!m_entry.isUnderWay() || !now || now->window() != m_field->window() || now == m_field
        || m_field->isAncestorOf(now) || qobject_cast<const QMenuBar*>(now))
        return;
    m_entry.happened(TaEntryState::Happening::Abandoned);
}
