/*
 * Lays out the bar with the description box, the image scale, the progress of running work and
 * optional undo and redo buttons. Progress signals all lead to one slot that reads the indicator's
 * present state, and loading a medium refreshes the scale text. The bar can also burn the current
 * description into an image, if the settings ask for it.
 */
#include "TaGuiStatusBar.h"

#include "TaGuiCustomStatBox.h"
#include "TaProgressIndicator.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuLanguageNumbers.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QToolButton>
#include <QUndoStack>

namespace {

// One step back or forth on the stack. The button keeps its plain name, so that it keeps its size
// and the other one stays where the pointer left it; the step it takes shows in its tips (as a
// help text, "Undo: Add count mark").
QToolButton* makeStepButton(QUndoStack* stack, bool undo, const QString& name, QWidget* parent)
{
    auto* action = new QAction(name, parent);
    const auto refresh = [action, stack, undo, name] {
        action->setEnabled(undo ? stack->canUndo() : stack->canRedo());
        const QString step = undo ? stack->undoText() : stack->redoText();
        const QString tip = step.isEmpty() ? name : QStringLiteral("%1: %2").arg(name, step);
        action->setToolTip(tip);
        action->setStatusTip(tip);
    };
    // The signals below report only later changes, so the present state of the stack is taken over
    // once by hand.
    refresh();
    // With the action as context, these connections end when the action is destroyed, and refresh
    // cannot run on a dead action.
    QObject::connect(stack, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged, action, refresh);
    QObject::connect(stack, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action, refresh);
    QObject::connect(action, &QAction::triggered, stack, undo ? &QUndoStack::undo : &QUndoStack::redo);
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TaGuiStatusBar::TaGuiStatusBar(QWidget* parent, QUndoStack* undoStack)
    : QFrame(parent),
      theCustomStatBox(new TaGuiCustomStatBox(this)),
      m_scaleLabel(new QLabel(this)),
      m_progressBar(new QProgressBar(this)),
      m_cancelButton(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(theCustomStatBox, 2);
    layout->addWidget(m_scaleLabel);
    layout->addStretch(1);
    layout->addWidget(m_progressBar, 1);
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setToolTip(tr("Cancel"));
    layout->addWidget(m_cancelButton);
    if (undoStack) {
        layout->addWidget(makeStepButton(undoStack, true, tr("Undo"), this));
        layout->addWidget(makeStepButton(undoStack, false, tr("Redo"), this));
    }
    m_scaleLabel->hide();
    m_progressBar->hide();
    m_cancelButton->hide();

    TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
    connect(indicator, &TaProgressIndicator::signalProgressStarted, this, &TaGuiStatusBar::slotProgressChanged);
    connect(indicator, &TaProgressIndicator::signalProgressChanged, this, &TaGuiStatusBar::slotProgressChanged);
    connect(indicator, &TaProgressIndicator::signalProgressStopped, this, &TaGuiStatusBar::slotProgressChanged);
    connect(m_cancelButton, &QToolButton::clicked, indicator, &TaProgressIndicator::requestCancel);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoaded, this, &TaGuiStatusBar::slotMediaLoaded);
}

void TaGuiStatusBar::setScaleVisible(bool visible)
{
    m_scaleLabel->setVisible(visible);
    // Fills in the text at once instead of waiting for the next medium to load.
    if (visible)
        slotMediaLoaded();
}

bool TaGuiStatusBar::isScaleVisible() const
{
    // Asks for the label's own hidden flag: isVisible would also be false while the bar or its
    // window is not shown.
    return !m_scaleLabel->isHidden();
}

bool TaGuiStatusBar::addDescToImage(ZuImage* image) const
{
    // Returns false with the image untouched if the image is missing or null, the description is
    // blank, or the setting is off, which is its default.
    const QString description = theCustomStatBox->getDescription().trimmed();
    if (!image || image->isNull() || description.isEmpty()
        || !ZuAppSettings::value(QStringLiteral("SB_DescToImage"), false).toBool())
        return false;
    QFont font = this->font();
    // The text height is a fortieth of the image height within 10 to 96 px: 1200 gives 30, 200
    // gives 10 instead of 5, and 4800 gives 96 instead of 120.
    font.setPixelSize(qBound(10, image->getHeight() / 40, 96));
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 3;
    // The box never exceeds the image, so a description too long for the width is clipped at its
    // right end.
    const QSize box(qMin(image->getWidth(), metrics.horizontalAdvance(description) + 2 * margin),
                    qMin(image->getHeight(), metrics.height() + 2 * margin));
    QImage overlay(box, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(QColor(0, 0, 0, 160));
    {
        // The inner block destroys the painter, and so finishes the drawing, before the overlay is
        // used below.
        QPainter painter(&overlay);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(overlay.rect().adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignVCenter,
                         description);
    }
    // Places the box in the bottom left corner of the image.
    return ZuImageTools::blendOverlay(image, overlay, QPoint(0, image->getHeight() - box.height()));
}

void TaGuiStatusBar::slotMediaLoaded()
{
    const QSizeF umPerPixel = ZuKernelData::getInstance()->getMediaInfo().getUmPerPixel();
    // A width of zero or less counts as no calibration. The number keeps four significant digits,
    // so 0.123456 is written from 0.1235.
    m_scaleLabel->setText(umPerPixel.width() > 0.0 ? tr("1\u00A0px = %1\u00A0\u00b5m").arg(ZuLanguageNumbers::written(QString::number(umPerPixel.width(), 'g', 4)))
                                                   : tr("Not calibrated"));
}

void TaGuiStatusBar::slotProgressChanged()
{
    const TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
    m_progressBar->setVisible(indicator->isRunning());
    m_cancelButton->setVisible(indicator->isRunning() && indicator->isCancelable());
    if (!indicator->isRunning())
        return;
    if (indicator->isBusy()) {
        // An empty range from 0 to 0 makes QProgressBar show its busy animation instead of a
        // percentage.
        m_progressBar->setRange(0, 0);
        return;
    }
    // Set again on each update, because a busy phase leaves the range at 0 to 0 and the bar would
    // stay in its busy look.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(indicator->getPercent());
    m_progressBar->setTextVisible(indicator->isShowPercent());
}
