#pragma once

#include <QIcon>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
struct TaGuiToolBarUi;

// The tool bar of the main window's right dock: capture-mode buttons, tool buttons, a scrolling
// column of tool panels, the help line and its "Help" check box. A button along the left edge
// folds the bar to its own width and unfolds it to 180 pixels; the choice is kept in
// "ShowToolbar". It watches every event of the program to show the status tip of what the
// mouse rests on.
class TaGuiToolBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kUnfoldedWidth = 180;
    static constexpr int kAnimationMs = 250;

    explicit TaGuiToolBar(QWidget* parent = nullptr);
    ~TaGuiToolBar() override;

    QHBoxLayout* modeButtonsLayout() const;
    QGridLayout* toolButtonsLayout() const;
    QVBoxLayout* toolsLayout() const;

    // Shows a help text; with seconds above 0 it becomes the sticky text that returns whenever
    // the mouse rests on something without help, until its time is over. GUI thread only.
    void setHelpText(const QString& text, int seconds);
    // The text shown in the help panel at the moment.
    QString shownHelpText() const;
    // "Title: body" becomes a bold title above the body; a text without colon stays.
    static QString formatHelpText(const QString& text);
    bool isFolded() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slotShow(QVariant value);
    void slotScroll(QVariant aY);
    void scrollUp();
    void scrollDown();
    void onClickHelpBarCheckBox(int aState);
    void slotFold();

private:
    void initializeGui();
    void updateArrows();
    void renewFoldButton();
    void animate(int from, int to, const char* slot);
    QList<QWidget*> toolPanels() const;
    QString helpTextFor(QObject* watched, QEvent* event) const;

    std::unique_ptr<TaGuiToolBarUi> m_ui;
    int m_unfoldedWidth = kUnfoldedWidth;
    QString m_stickyText;
    int m_stickySeconds = 0;
    QIcon m_leftIcon;
    QIcon m_rightIcon;
};
