#pragma once

#include "TaGuiVideoUi.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class TaToolBase;

// The video capture mode's panel: the elapsed time of the recording and its resolution. The
// widget has no parent until its tool takes it.
class VideoMode : public QWidget, public TaGuiVideoUi
{
    Q_OBJECT

public:
    explicit VideoMode(QWidget* mainWindow);

    TaToolBase* tool() const { return m_tool; }
    void setResolution(const QSize& size);
    // "hh:mm:ss:zzz"; the hours take more digits when they need them.
    void showElapsedTime(int ms);
    // True starts the clock from 0, false stops it.
    void setRecording(bool recording);
    bool isRecording() const { return m_timer.isActive(); }

    static QString elapsedText(qint64 ms);

public slots:
    void slotGuiExpanded(bool anExpanded);
    void updateTimer();
    void slotToolActivated();

private:
    TaToolBase* m_tool;
    bool m_expanded;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};
