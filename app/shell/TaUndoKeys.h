#pragma once

#include <QKeySequence>
#include <QList>

class QUndoStack;
class QWidget;

// The keys that undo and redo the edits of the image, the same on every platform: Ctrl+Z undoes,
// Ctrl+Y and Ctrl+Shift+Z redo (Qt maps Ctrl to the Command key on macOS). The platform's own
// bindings name only some of them (an X11 desktop knows no Ctrl+Y), and operators coming from
// either habit expect theirs.
class TaUndoKeys
{
public:
    static QList<QKeySequence> undo();
    static QList<QKeySequence> redo();

    // Window shortcuts of `window` for these keys on `stack`. A field being edited keeps every one
    // of them for its own text: the platform's keys reach the field first, the others come to it
    // from the shortcut as the platform's key for the same edit; none reaches past it to the image.
    static void install(QWidget* window, QUndoStack* stack);
};
