/*
 * Runs the clock of a recording on the panel. While the timer is active, each tick reads the
 * elapsed clock and rewrites the time label, so late or merged ticks cause no drift. The running
 * timer is also what marks the panel as recording.
 */
#include "VideoMode.h"

#include "TaGuiMainWindowBase.h"
#include "TaPanelFont.h"
#include "TaToolBase.h"

VideoMode::VideoMode(QWidget* mainWindow)
{
    setupUi(this);
    useCompactPanelFont(this);
    m_tool = new TaToolBase(qobject_cast<TaGuiMainWindowBase*>(mainWindow), QStringLiteral("video"), tr("Video"),
                            QStringLiteral("Video"), true);
    m_tool->blockDeactivationByButton(true);
    m_tool->setResetVisible(false);
    // Read before the connections, because the field has no initial value and activation passes it
    // back to the tool.
    m_expanded = m_tool->isExpanded();
    connect(m_tool, &TaToolBase::guiExpanded, this, &VideoMode::slotGuiExpanded);
    connect(m_tool, &TaToolBase::toolActivated, this, &VideoMode::slotToolActivated);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &VideoMode::updateTimer);
}

void VideoMode::setResolution(const QSize& size)
{
    resolutionValLbl->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
}

QString VideoMode::elapsedText(qint64 ms)
{
    // 3723004 ms gives 1 h, 2 min, 3 s and 4 ms: "01:02:03:004".
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms % 3600000) / 60000;
    const qint64 seconds = (ms % 60000) / 1000;
    return QStringLiteral("%1:%2:%3:%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void VideoMode::showElapsedTime(int ms)
{
    // During a recording the next tick overwrites this text.
    timeLeftValLbl->setText(elapsedText(ms));
}

void VideoMode::setRecording(bool recording)
{
    if (recording) {
        m_elapsed.restart();
        m_timer.start();
    } else {
        // The label keeps the time of the last tick.
        m_timer.stop();
    }
}

void VideoMode::slotGuiExpanded(bool anExpanded)
{
    m_expanded = anExpanded;
}

void VideoMode::updateTimer()
{
    timeLeftValLbl->setText(elapsedText(m_elapsed.elapsed()));
}

void VideoMode::slotToolActivated()
{
    // Restores the fold state last reported by guiExpanded.
    m_tool->slotExpandGui(m_expanded);
}
