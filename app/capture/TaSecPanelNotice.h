#pragma once

#include <QLabel>
#include <QTimer>

// A message laid over the foot of the split view's secondary panel, where a file was dropped: why
// the file is not shown, in full. It goes after kShownMs, or when the panel hides it (a file shown,
// the panel closed), and follows the panel's size meanwhile. GUI thread only.
class TaSecPanelNotice : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kShownMs = 30000;

    // A child of the panel, hidden until there is something to say.
    explicit TaSecPanelNotice(QWidget* panel);

    // Shows the text (plain, never read as markup: it carries file names) for kShownMs.
    void showText(const QString& text);
    // Hides the message at once.
    void clear();
    int remainingMs() const { return m_timer.remainingTime(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QTimer m_timer;
};
