#pragma once

#include <QLabel>
#include <QTimer>

// A message laid over the foot of a panel of the main window, where the operator looks: why a
// file dropped on the split view's secondary panel is not shown, or which camera the image area
// waits for. It goes after its time, or when its owner clears it, and follows the panel's size
// meanwhile. GUI thread only.
class TaPanelNotice : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kShownMs = 30000;
    // A time for showText: the message stays until clear().
    static constexpr int kUntilCleared = 0;

    // A child of the panel, hidden until there is something to say.
    TaPanelNotice(QWidget* panel, const QString& objectName);

    // Shows the text (plain, never read as markup: it carries file and camera names) for shownMs.
    void showText(const QString& text, int shownMs = kShownMs);
    // Hides the message at once.
    void clear();
    // -1 while the message stays until cleared, or is hidden.
    int remainingMs() const { return m_timer.remainingTime(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QTimer m_timer;
};
