#pragma once

#include <QWidget>

class QLabel;
class TaToolBase;

// The panel of a recording capture mode (time-lapse, video, slow motion) with its tool. It shows
// the recording size and the elapsed time; the recording itself is not run from here yet, so the
// panel holds nothing else.
class TaCaptureModePanel : public QWidget
{
    Q_OBJECT

public:
    TaCaptureModePanel(QWidget* mainWindow, const QString& iconName, const QString& title, const QString& idName);

    TaToolBase* tool() const { return m_tool; }
    void setResolution(const QSize& size);
    void showElapsedTime(int elapsedMs);

private:
    TaToolBase* m_tool;
    QLabel* m_resolutionLabel;
    QLabel* m_elapsedLabel;
};
