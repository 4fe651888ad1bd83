#pragma once

#include <QKeySequence>
#include <QList>

// The keys that undo and redo the edits of the image, the same on every platform: Ctrl+Z undoes,
// Ctrl+Y and Ctrl+Shift+Z redo (Qt maps Ctrl to the Command key on macOS). The platform's own
// bindings name only some of them (an X11 desktop knows no Ctrl+Y), and operators coming from
// either habit expect theirs.
class TaUndoKeys
{
public:
    static QList<QKeySequence> undo();
    static QList<QKeySequence> redo();
};
