#include "TaEditingKeyGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isEditableItself(const QObject* object)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(object))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(object))
        return !spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(object))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(object))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    return false;
}

} // namespace

TaEditingKeyGuard::TaEditingKeyGuard(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

bool TaEditingKeyGuard::isEditableField(const QObject* object)
{
    if (!object)
        return false;
    // The line edit inside a spin box or combo box answers for its owner, which may be read-only.
    if (qobject_cast<const QLineEdit*>(object) && object->parent()
        && (qobject_cast<const QAbstractSpinBox*>(object->parent()) || qobject_cast<const QComboBox*>(object->parent())))
        return isEditableItself(object->parent());
    return isEditableItself(object);
}

bool TaEditingKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // The main window may sit inside a title-bar strip: the top-level window is what counts.
    if (widget && widget->window() == m_window->window() && isEditableField(widget)) {
        // An accepted override sends the key to the field as an ordinary key press.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
