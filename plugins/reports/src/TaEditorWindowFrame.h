#pragma once

#include <QPoint>
#include <QString>

class QMainWindow;
class QMouseEvent;
class QWidget;
struct TaTemplatesEditorWindowUi;

// What the windows built on the editor form (the template editor, the statistics window) share as
// windows: frameless with their own title bar exactly when the main window that is their parent
// is; when frameless, resized by dragging their bottom 3 pixels, never below their minimum
// height; kept on the screen vertically when shown and when resized. Held by the window, which
// calls it from its event handlers. GUI thread only.
class TaEditorWindowFrame
{
public:
    static constexpr int kBottomResizeBand = 3;
    static constexpr int kShownTopMinimum = 30;

    // Sets the form up on the window; then a frameless window gets its flags, its mouse tracking
    // and the title bar, and a framed one hides the title bar. The form stays the caller's.
    TaEditorWindowFrame(QMainWindow* window, TaTemplatesEditorWindowUi* form, QWidget* parent);

    bool isFrameless() const { return m_frameless; }
    // The window title, and the title bar's text when frameless.
    void setTitle(const QString& title);

    void mousePressed(const QMouseEvent* event);
    void mouseMoved(const QMouseEvent* event);
    void mouseReleased();
    // A window whose frame lies above the screen top is moved down to 30, keeping x.
    void keepTopOnScreen();
    // A window reaching below the available area of its screen loses the height it overhangs.
    void keepBottomOnScreen();

private:
    QMainWindow* m_window;
    TaTemplatesEditorWindowUi* m_form;
    bool m_frameless;
    QPoint m_lastMousePosition;
    bool m_resizing = false;
};
