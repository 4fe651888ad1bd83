#pragma once

#include <QFrame>
#include <QPoint>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form of the title bar.
struct TaWindowTitleBarUi
{
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* theUiTitleBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* windowTitle = nullptr;
    QPushButton* closeButton = nullptr;

    void setupUi(QFrame* bar);
};

// The title bar of a frameless window (the template editor, the statistics window): dragging it
// moves the window, dragging its top 3 pixels resizes the window from the top, never below the
// window's minimum height, and its button closes the window. Without a target it ignores the mouse.
class TaWindowTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit TaWindowTitleBar(QWidget* parent = nullptr);
    ~TaWindowTitleBar() override;

    // Not owned.
    void setTargetWindow(QWidget* target) { m_target = target; }
    QWidget* targetWindow() const { return m_target; }
    void setTitle(const QString& title);

    const TaWindowTitleBarUi& form() const { return m_form; }

public slots:
    // Closes the target through its own close handling.
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum DragMode { NoDrag = 0, MovingWindow = 1, ResizingTop = 2 };
    static constexpr int kResizeBand = 3;

    TaWindowTitleBarUi m_form;
    QWidget* m_target = nullptr;
    QPoint m_anchor;
    int m_mode = NoDrag;
};
