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

    // Window shortcuts of `window` for these keys on `stack`. A field being edited takes the
    // platform's undo keys for its own text first; the others never reach past it to the image.
    static void install(QWidget* window, QUndoStack* stack);
};
