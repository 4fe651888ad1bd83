#include "TaUndoKeys.h"

QList<QKeySequence> TaUndoKeys::undo()
{
    return {QKeySequence(Qt::CTRL + Qt::Key_Z)};
}

QList<QKeySequence> TaUndoKeys::redo()
{
    return {QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)};
}
