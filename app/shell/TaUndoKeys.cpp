#include "TaUndoKeys.h"

#include "TaEditingKeyGuard.h"

#include <QApplication>
#include <QShortcut>
#include <QUndoStack>

namespace {

template <typename Action>
void addShortcuts(QWidget* window, const QList<QKeySequence>& keys, QUndoStack* stack, Action action)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, stack, [stack, action] {
            if (!TaEditingKeyGuard::isEditableField(QApplication::focusWidget()))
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
    addShortcuts(window, undo(), stack, &QUndoStack::undo);
    addShortcuts(window, redo(), stack, &QUndoStack::redo);
}
