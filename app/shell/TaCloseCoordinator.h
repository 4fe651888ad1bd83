#pragma once

class QWidget;

// Closes the desktop program when it is asked to from outside the code that runs at the moment:
// SIGTERM or SIGINT, or the window system closing the window while a modal box is open.
//
// A modal box runs its own event loop, and below it on the stack lies the code that opened it
// (a still being saved, a failed capture being reported). Closing the window right away would
// release the devices under that code. So a close request is marked (ZuCloseRequest, which long
// waits check), every modal box is ended, and every event loop is told to return; the program's
// main loop then ends once the work in progress has finished, and the window is closed after it,
// with nothing left on the stack. GUI thread only.
class TaCloseCoordinator
{
public:
    // True while a modal box, another nested event loop or a marked wait (ZuNestedWait, which
    // handles events without a loop of its own) runs: a close must wait for it.
    static bool mustWait();

    // Marks the close as requested, ends the modal boxes and leaves the event loops.
    static void requestClose();

    // After the main event loop has returned: closes the window when a requested close has not
    // closed it yet. The window's close then asks no questions.
    static void finishRequestedClose(QWidget* window);

    // Ends every modal box: dialogs give their "cancel" answer, other widgets are closed.
    static void endModalBoxes();
};
