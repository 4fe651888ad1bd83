#pragma once

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QMainWindow;
class QMenuBar;
class QScreen;
struct TaGuiTitleBarStripUi;

// The frameless top-level window around the main window: a title bar of its own (logo, the main
// window's menu bar, a centred title, minimize, maximize/restore and close), resize zones along
// its edges, dragging by the title bar and a maximize that fills the available area of its screen.
//
// It owns the main window it wraps and deletes it with itself. Closing it goes through the main
// window's own close, so the main window's questions decide.
class TaGuiTitleBarStrip : public QWidget
{
    Q_OBJECT

public:
    // Edge zones of the resize gesture; 0 is none.
    enum Edge { NoEdge = 0, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft };
    static constexpr int kEdgeZonePx = 5;
    // Wider than any menu bar the strip shows, so that measuring the menus hides none of them.
    static constexpr int kMenuMeasureWidth = 4000;

    TaGuiTitleBarStrip(const QRect& geometry, bool maximized, QWidget* parent = nullptr);
    ~TaGuiTitleBarStrip() override;

    // Gives the strip or the main window it wraps the flags of a frameless window; the windows
    // the main window opens (the statistics window, the template editor) follow it.
    static void makeFrameless(QWidget* window);

    void setContentWindow(QMainWindow* window);
    bool isWindowMaximized() const { return m_maximized; }
    int titleBarMode() const { return m_titleBarMode; }
    // 0 hides minimize, maximize and close; 1, 2 minimize and maximize; 3 the whole title bar
    // and maximizes; 4 maximize; 5 minimize; 6 shows everything and undoes the maximize of 3;
    // 7 and above show the buttons.
    void setTitleBarMode(const int& mode);
    void updateMenuBarGeometry();

    int edgeAt(const QPoint& pos) const;
    void setEdgeCursor(int code);
    void resizeByEdge(QMouseEvent* event);

public slots:
    void moveWindow(QMouseEvent* anEvent);
    void maximizeButtonClicked();
    void minimizeButtonClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void slotContentClosing();
    void setNormalMargins();
    bool inTitleBar(const QPoint& pos) const;
    void dragBy(QMouseEvent* event);

    std::unique_ptr<TaGuiTitleBarStripUi> m_ui;
    QHBoxLayout* m_contentLayout = nullptr;
    QMainWindow* m_content = nullptr;
    QPointer<QMenuBar> m_menuBar;
    QScreen* m_screen = nullptr;
    QPoint m_lastGlobalPos;
    bool m_dragging = false;
    int m_edge = NoEdge;
    int m_leftWidth = 0;
    bool m_maximized = false;
    QPoint m_normalPos;
    QSize m_normalSize;
    int m_titleBarMode = 6;
    bool m_maximizedByMode = false;
    // Set when the main window itself announced the close: the strip then closes without asking.
    bool m_closingForContent = false;
    QIcon m_closeIcon;
    QIcon m_maximizeIcon;
    QIcon m_restoreIcon;
    QIcon m_minimizeIcon;
};
