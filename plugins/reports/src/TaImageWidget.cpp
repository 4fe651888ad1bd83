/*
 * Shows an image block's picture on a page and carries edits from its options pane back to the
 * configuration. The pane's signals end in this widget's slots, which work on the widget's own
 * copy of path and picture; writeBack() is what moves that copy into the configuration.
 * showConfig() lets the same widget go on to another image block.
 */
#include "TaImageWidget.h"

#include "TaImageNodeCfg.h"
#include "TaImageNodeOptionsWidget.h"
#include "TaTemplateContext.h"

namespace {
const QSize kImagePlaceholderSize(128, 96);
} // namespace

TaImageWidget::TaImageWidget(QWidget* parent, TaImageNodeCfg* cfg)
    : TaPictureBlockWidget(parent, cfg, kImagePlaceholderSize)
    , m_cfg(cfg)
    , m_imagePath(cfg ? cfg->imagePath() : QString())
{
    if (cfg)
        setPicture(pictureOf(cfg));
}

QPixmap TaImageWidget::pictureOf(const TaImageNodeCfg* cfg)
{
    if (!cfg->picture().isNull())
        return cfg->picture();
    // A cache of one file: blocks naming a.png, a.png and b.png in turn cost two reads, not three.
    // A null result does not count as cached, so a file that gave no picture is tried again on the
    // next call.
    if (m_readPicture.isNull() || m_readPath != cfg->imagePath()) {
        m_readPath = cfg->imagePath();
        m_readPicture = TaImageNodeCfg::readPicture(m_readPath);
    }
    return m_readPicture;
}

bool TaImageWidget::showConfig(TaBaseEditorNodeCfg* cfg)
{
    auto* image = qobject_cast<TaImageNodeCfg*>(cfg);
    // An open pane is connected to this widget and still holds the old block's values, so
    // switching now would let its edits land in the new block. The QPointer becomes null when the
    // pane is destroyed, which permits switching again.
    if (!image || m_optionsWidget)
        return false;
    m_cfg = image;
    m_imagePath = image->imagePath();
    setPicture(pictureOf(image));
    showPlacement(image);
    return true;
}

TaImageWidget::~TaImageWidget() = default;

const QString& TaImageWidget::displayName() const
{
    // Translated at first use, when the plug-in's translation is installed.
    static const QString name = tr("Image");
    return name;
}

void TaImageWidget::slotImagePathChanged(QString aPath, QPixmap aImage)
{
    m_imagePath = aPath;
    setPicture(aImage);
    optionChanged();
}

void TaImageWidget::writeBack()
{
    if (!m_cfg)
        return;
    writePlacement(m_cfg);
    m_cfg->setImagePath(m_imagePath);
    m_cfg->setPicture(picture());
    // Emitted after the three stores above, so that receivers read the new values from the
    // configuration.
    emit m_signals->signalWidgetConfigChanged(m_cfg);
    if (TaTemplateContext* ctx = context())
        ctx->notifyTemplateModified();
}

TaBaseOptionsWidget* TaImageWidget::createOptionsWidget(QWidget* parent, bool /*showPlacementOptions*/)
{
    auto* pane = new TaImageNodeOptionsWidget(parent);
    m_optionsWidget = pane;
    connect(pane, &TaImageNodeOptionsWidget::signalWidthChanged, this, &TaImageWidget::slotWidthChanged);
    connect(pane, &TaImageNodeOptionsWidget::signalAlignmentChanged, this, &TaImageWidget::slotAlignmentChanged);
    connect(pane, &TaImageNodeOptionsWidget::signalImagePathChanged, this, &TaImageWidget::slotImagePathChanged);
    connect(pane, &TaImageNodeOptionsWidget::signalRotateAngleChanged, this, &TaImageWidget::slotRotateAngleChanged);
    pane->setConfig(m_cfg);
    return pane;
}
