#include "TaUndoKeys.h"

#include "TaEditingKeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QUndoStack>

namespace {

// A key of the program's that the platform does not bind for fields reaches the window's shortcut
// also while a field has the focus: the field gets it as the key the platform binds for the same
// edit of its text (an X11 desktop redoes a field's text with Ctrl+Shift+Z only, never Ctrl+Y).
void giveToField(QWidget* field, QKeySequence::StandardKey edit)
{
    const QList<QKeySequence> fieldKeys = QKeySequence::keyBindings(edit);
    if (fieldKeys.isEmpty() || fieldKeys.first().isEmpty())
        return;
    const int combined = fieldKeys.first()[0];
    const auto key = Qt::Key(combined & ~Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

template <typename Action>
void addShortcuts(QWidget* window, const QList<QKeySequence>& keys, QUndoStack* stack, Action action,
                  QKeySequence::StandardKey fieldEdit)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, stack, [stack, action, fieldEdit] {
            QWidget* focus = QApplication::focusWidget();
            if (TaEditingKeyGuard::isEditableField(focus))
                giveToField(focus, fieldEdit);
            else
                (stack->*action)();
        });
    }
}

} // namespace

QList<QKeySequence> TaUndoKeys::undo()
{
    return {QKeySequence(Qt::CTRL + Qt::Key_Z)};
}

QList<QKeySequence> TaUndoKeys::redo()
{
    return {QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)};
}

void TaUndoKeys::install(QWidget* window, QUndoStack* stack)
{
    addShortcuts(window, undo(), stack, &QUndoStack::undo, QKeySequence::Undo);
    addShortcuts(window, redo(), stack, &QUndoStack::redo, QKeySequence::Redo);
}
