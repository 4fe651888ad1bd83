/*
 * Shows the data source's current camera picture on the page and keeps it in step with the source,
 * the options pane and the configuration. Both picture signals stay connected, and the flag
 * m_renderMeasurements decides which of them leads to a new picture. Pane signals change the
 * widget's own state first; writeBack then carries that state into the configuration and reports a
 * modification if a value really changed.
 */
#include "TaCameraImageWidget.h"

#include "TaCameraImageNodeCfg.h"
#include "TaCameraImageNodeOptionsWidget.h"
#include "TaReportKernelData.h"
#include "TaTemplateContext.h"

namespace {
const QSize kCameraPlaceholderSize(24, 24);
} // namespace

TaCameraImageWidget::TaCameraImageWidget(QWidget* parent, TaCameraImageNodeCfg* cfg)
    : TaPictureBlockWidget(parent, cfg, kCameraPlaceholderSize)
    , m_cfg(cfg)
    , m_renderMeasurements(cfg ? cfg->renderMeasurements() : true)
{
    // Needs m_renderMeasurements, which the initialiser list has set by now: from the
    // configuration, or true when there is none.
    takePicture();
    if (TaReportKernelData* source = dataSource()) {
        connect(source, &TaReportKernelData::signalCameraImageChanged, this,
                &TaCameraImageWidget::slotCameraImageChanged);
        connect(source, &TaReportKernelData::signalCameraImageWithDataChanged, this,
                &TaCameraImageWidget::slotCameraImageWithDataChanged);
        // A current picture now, not at the next tick of the source.
        source->slotDelayedPrepareCameraImage();
    }
}

TaCameraImageWidget::~TaCameraImageWidget() = default;

const QString& TaCameraImageWidget::displayName() const
{
    // Translated at first use, when the plug-in's translation is installed.
    static const QString name = tr("Camera image");
    return name;
}

TaReportKernelData* TaCameraImageWidget::dataSource() const
{
    TaTemplateContext* ctx = context();
    return ctx ? ctx->kernelData() : nullptr;
}

bool TaCameraImageWidget::showConfig(TaBaseEditorNodeCfg* cfg)
{
    auto* camera = qobject_cast<TaCameraImageNodeCfg*>(cfg);
    // m_optionsWidget is a QPointer and turns null when the pane is destroyed, so the widget can
    // be reused again once its pane is gone.
    if (!camera || m_optionsWidget)
        return false;
    m_cfg = camera;
    m_renderMeasurements = camera->renderMeasurements();
    takePicture();
    showPlacement(camera);
    return true;
}

void TaCameraImageWidget::takePicture()
{
    TaReportKernelData* source = dataSource();
    if (!source)
        return;
    // Starts as a null pixmap, so a source that leaves it unfilled makes setPicture receive a null
    // picture.
    QPixmap picture;
    source->getCameraImage(picture, m_renderMeasurements);
    setPicture(picture);
}

void TaCameraImageWidget::slotCameraImageChanged()
{
    // This test and its opposite in the slot below let a change of the flag switch pictures
    // without reconnecting signals.
    if (m_renderMeasurements)
        return;
    takePicture();
    updateGeometry();
    update();
    emit m_signals->signalWidgetChanged();
}

void TaCameraImageWidget::slotCameraImageWithDataChanged()
{
    if (!m_renderMeasurements)
        return;
    takePicture();
    updateGeometry();
    update();
    emit m_signals->signalWidgetChanged();
}

void TaCameraImageWidget::slotRenderMeasurementsStateChanged(int aState)
{
    // The state is a Qt::CheckState number: 0 is unchecked and 2 is checked, so 2 gives true.
    m_renderMeasurements = aState != 0;
    takePicture();
    optionChanged();
}

void TaCameraImageWidget::writeBack()
{
    if (!m_cfg)
        return;
    bool changed = writePlacement(m_cfg);
    // The setter stands left of || on purpose: with the operands swapped, a changed placement
    // would short-circuit the expression and the measurements flag would not be stored.
    changed = m_cfg->setRenderMeasurements(m_renderMeasurements) || changed;
    if (!changed)
        return;
    emit m_signals->signalWidgetConfigChanged(m_cfg);
    if (TaTemplateContext* ctx = context())
        ctx->notifyTemplateModified();
}

TaBaseOptionsWidget* TaCameraImageWidget::createOptionsWidget(QWidget* parent, bool /*showPlacementOptions*/)
{
    auto* pane = new TaCameraImageNodeOptionsWidget(parent);
    m_optionsWidget = pane;
    connect(pane, &TaCameraImageNodeOptionsWidget::signalWidthChanged, this, &TaCameraImageWidget::slotWidthChanged);
    connect(pane, &TaCameraImageNodeOptionsWidget::signalAlignmentChanged, this,
            &TaCameraImageWidget::slotAlignmentChanged);
    connect(pane, &TaCameraImageNodeOptionsWidget::signalRotateAngleChanged, this,
            &TaCameraImageWidget::slotRotateAngleChanged);
    connect(pane, &TaCameraImageNodeOptionsWidget::signalRenderMeasurementsStateChanged, this,
            &TaCameraImageWidget::slotRenderMeasurementsStateChanged);
    // Fills the pane from the configuration, not from the widget's own flag. With a null
    // configuration setConfig returns at once and the pane keeps its initial state.
    pane->setConfig(m_cfg);
    return pane;
}
