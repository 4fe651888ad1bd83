/*
 * Adds a measurements check box to the placement controls of the base pane and passes its changes
 * on as a signal of the pane; setConfig fills the controls from a configuration.
 */
#include "TaCameraImageNodeOptionsWidget.h"

#include "TaCameraImageNodeCfg.h"

#include <QCheckBox>
#include <QGridLayout>

TaCameraImageNodeOptionsWidget::TaCameraImageNodeOptionsWidget(QWidget* parent)
    : TaPictureBlockOptionsWidget(parent, QStringLiteral("TaCameraImageNodeOptionsWidget"), tr("Camera image view"))
{
    m_renderMeasurements = new QCheckBox(tr("Render measurements"), this);
    grid()->addWidget(m_renderMeasurements, 3, 0, 1, 2);
    connect(m_renderMeasurements, &QCheckBox::stateChanged, this,
            &TaCameraImageNodeOptionsWidget::signalRenderMeasurementsStateChanged);
}

TaCameraImageNodeOptionsWidget::~TaCameraImageNodeOptionsWidget() = default;

void TaCameraImageNodeOptionsWidget::setConfig(const TaBaseEditorNodeCfg* cfg)
{
    const auto* cameraCfg = qobject_cast<const TaCameraImageNodeCfg*>(cfg);
    if (!cameraCfg)
        return;
    showPlacement(cameraCfg->alignment(), cameraCfg->widthPercent(), cameraCfg->rotation());
    // setChecked would emit stateChanged, which the pane forwards; unblocked, showing a
    // configuration would look like an operator's edit.
    const QSignalBlocker blocker(m_renderMeasurements);
    m_renderMeasurements->setChecked(cameraCfg->renderMeasurements());
}
