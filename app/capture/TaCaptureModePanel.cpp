/*
 * Shows two values that callers push in: nothing here polls a camera or a clock, so each label
 * keeps its text until the next call.
 */
#include "TaCaptureModePanel.h"

#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"

#include <QLabel>
#include <QTime>
#include <QVBoxLayout>

TaCaptureModePanel::TaCaptureModePanel(QWidget* mainWindow, const QString& iconName, const QString& title,
                                       const QString& idName)
    : m_tool(new TaToolBase(qobject_cast<TaGuiMainWindowBase*>(mainWindow), iconName, title, idName, true))
    , m_resolutionLabel(new QLabel(this))
    , m_elapsedLabel(new QLabel(this))
{
    m_tool->blockDeactivationByButton(true);
    m_tool->setResetVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_resolutionLabel);
    layout->addWidget(m_elapsedLabel);
    showElapsedTime(0);
}

void TaCaptureModePanel::setResolution(const QSize& size)
{
    // A default QSize is invalid (-1 by -1) and clears the label, so a caller can pass one when no
    // size is known.
    m_resolutionLabel->setText(size.isValid() ? QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())
                                              : QString());
}

void TaCaptureModePanel::showElapsedTime(int elapsedMs)
{
    // Whole seconds are shown and the rest is cut off: 3725900 ms reads 01:02:05.
    m_elapsedLabel->setText(QTime(0, 0).addMSecs(elapsedMs).toString(QStringLiteral("hh:mm:ss")));
}
