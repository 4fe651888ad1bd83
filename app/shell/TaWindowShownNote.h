#pragma once

#include <QObject>

class QWidget;

// Notes in the log, once, that the program's window stands: laid out and painted for the first
// time, with what that first round of events brought ("main window shown: <width> x <height>
// pixels"). Whoever watches a start from outside (support reading the log, a test of the program)
// knows from it that every complaint of the window's layout would have come by then. A program
// that closes before it notes nothing. GUI thread.
class TaWindowShownNote : public QObject
{
    Q_OBJECT

public:
    // Watches the window, which owns the note.
    static void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TaWindowShownNote(QWidget* window);

    QWidget* m_window;
};
