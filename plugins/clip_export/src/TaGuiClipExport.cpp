/*
 * Fills a form from the current medium, keeps its controls in step with each other and with the
 * kernel, and on OK passes the settings to an exporter. The constructor fills the form before it
 * connects any slot, and the caller then supplies the undo stack, without which frame choices do
 * not move the medium. A frame choice goes from the control through a slot to an undo command,
 * while a frame change made elsewhere comes back from the kernel into the controls. Signal
 * blockers and the m_ownChange flag keep these two directions from triggering each other.
 */
#include "TaGuiClipExport.h"

#include "CmdChangeFrame.h"
#include "FourCC.h"
#include "TaClipExportRules.h"
#include "TaClipExporter.h"
#include "TaQuestionBox.h"
#include "ZuAppStatus.h"
#include "ZuDisplayText.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

// Frame numbers that a spin box or the slider can hold.
int frameIndex(qint64 frame)
{
    // Negative numbers become 0 and those above INT_MAX stop there. A medium without frames gives
    // count - 1 = -1 and so a last index of 0.
    return int(qBound<qint64>(0, frame, INT_MAX));
}

// The parent may be null, which is how the warnings are shown once the dialog has been hidden.
void warn(QWidget* parent, const QString& title, const QString& text)
{
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = title;
    question.text = text;
    question.parent = parent;
    TaQuestionBox::ask(question);
}

// At most this many frame numbers are named in the warning; the log names every one.
constexpr int kFramesNamed = 20;

} // namespace

TaGuiClipExport::TaGuiClipExport(const QString& path, QWidget* parent) : QDialog(parent), m_path(path)
{
    m_ui.setupUi(this);
    fillFromMedium();
    connectForm();
}

// The exporter is created without a parent, so Qt does not delete it with the dialog. It is still
// null here when no compressor was tried and no export started.
TaGuiClipExport::~TaGuiClipExport()
{
    delete m_exporter;
}

// The default QSize is invalid and also counts as empty, so callers can detect a missing image by
// testing the size alone.
QSize TaGuiClipExport::imageAreaSize()
{
    const iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    return image ? image->getImageArea().size() : QSize();
}

void TaGuiClipExport::fillFromMedium()
{
    // The slots are not connected yet when the constructor calls this. The blockers keep the
    // method silent even on a connected form, where setting a value would push frame changes.
    const QSignalBlocker blockWidth(m_ui.theSBWidth);
    const QSignalBlocker blockHeight(m_ui.theSBHeight);
    const QSignalBlocker blockStart(m_ui.theSBStart);
    const QSignalBlocker blockEnd(m_ui.theSBEnd);
    const QSignalBlocker blockSlider(m_ui.theSlFrame);
    const QSignalBlocker blockStartButton(m_ui.theRBStart);
    const QSignalBlocker blockEndButton(m_ui.theRBEnd);

    ZuKernelData* kernel = ZuKernelData::getInstance();
    const ZuMediaInfo& media = kernel->getMediaInfo();
    const QSize area = imageAreaSize();
    // The limits come before the values, so that an image larger than the form's own limits
    // starts at its full size rather than at a size of other proportions.
    m_ui.theSBWidth->setMaximum(TaClipExportRules::widthMaximum(area));
    m_ui.theSBHeight->setMaximum(TaClipExportRules::heightMaximum(area));
    // Without a usable image area the boxes keep the values the form gave them.
    if (area.isValid() && !area.isEmpty()) {
        m_ui.theSBWidth->setValue(area.width());
        m_ui.theSBHeight->setValue(area.height());
    }
    m_ui.theSBFps->setValue(TaClipExportRules::initialFrameRate(media.getParameter(ZuMediaInfo::ParamFrameRate)));

    m_ui.theRBStart->setChecked(true);
    m_ui.theSBStart->setEnabled(true);
    m_ui.theSBEnd->setEnabled(false);

    // With 250 frames the last index is 249. A current frame of 300 would be cut to 249, and the
    // range would then start and end on that frame. Otherwise it runs from the current frame to
    // the end of the medium.
    const qint64 count = TaClipExportRules::frameCount(media.getParameter(ZuMediaInfo::ParamFrameCount));
    const int last = frameIndex(count - 1);
    const int current = qMin(frameIndex(kernel->getCurrentFrameNumber()), last);
    m_ui.theSlFrame->setMaximum(last);
    m_ui.theSBStart->setMaximum(last);
    m_ui.theSBStart->setValue(current);
    m_ui.theSBEnd->setMaximum(last);
    m_ui.theSBEnd->setValue(last);
    m_ui.theSlFrame->setValue(current);
    // Nothing to export without frames or without a picture to take them from.
    m_ui.thePBOk->setEnabled(count > 0 && kernel->getImage());

    // The code travels as the item's data and is read back with currentData when a compressor is
    // tried or the export starts, so name and code come from the same entry.
    for (const TaClipExporter::Compressor& compressor : TaClipExporter::listCompressors(m_path))
        m_ui.theCBCompressor->addItem(compressor.name, QVariant(uint(compressor.fourCC)));

    // The factor stored with each entry is what exportBitRate multiplies in. Index 1 preselects
    // the medium one, 1.0.
    m_ui.theCBQuality->addItem(tr("Low"), kQualityLow);
    m_ui.theCBQuality->addItem(tr("Medium"), kQualityMedium);
    m_ui.theCBQuality->addItem(tr("High"), kQualityHigh);
    m_ui.theCBQuality->setCurrentIndex(1);
}

void TaGuiClipExport::connectForm()
{
    connect(m_ui.thePBOk, SIGNAL(clicked()), this, SLOT(accept()));
    connect(m_ui.thePBCancel, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_ui.theSBStart, SIGNAL(valueChanged(int)), this, SLOT(slotStartFrameChanged(int)));
    connect(m_ui.theSBEnd, SIGNAL(valueChanged(int)), this, SLOT(slotEndFrameChanged(int)));
    connect(m_ui.theRBStart, SIGNAL(toggled(bool)), this, SLOT(slotStartFrameToggled(bool)));
    connect(m_ui.theRBEnd, SIGNAL(toggled(bool)), this, SLOT(slotEndFrameToggled(bool)));
    connect(m_ui.theSBWidth, SIGNAL(valueChanged(int)), this, SLOT(slotWidthChanged(int)));
    connect(m_ui.theSBHeight, SIGNAL(valueChanged(int)), this, SLOT(slotHeightChanged(int)));
    connect(m_ui.theSlFrame, SIGNAL(valueChanged(int)), this, SLOT(slotSliderFrameChanged(int)));
    connect(m_ui.theCBCompressor, SIGNAL(textActivated(QString)), this, SLOT(slotCompressorActivated(QString)));
    connect(m_ui.theChBAspect, &QCheckBox::toggled, this, &TaGuiClipExport::keepProportionsToggled);
    connect(m_ui.theBGResize, &QGroupBox::toggled, this, &TaGuiClipExport::resizeToggled);
}

// Keeps the signal center for later calls of followKernelFrames, which does nothing before this
// has run.
void TaGuiClipExport::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_signalSource = ZuSignalCenter::getInstance();
    followKernelFrames(true);
}

void TaGuiClipExport::followKernelFrames(bool follow)
{
    if (!m_signalSource)
        return;
    // The unique connection keeps a repeated call from delivering each frame change twice. This
    // matters because both setUndoStack and a failed export turn following on.
    if (follow)
        connect(m_signalSource, SIGNAL(signalFrameChanged(qint64)), this, SLOT(slotFrameChangedInKernel(qlonglong)),
                Qt::UniqueConnection);
    else
        disconnect(m_signalSource, SIGNAL(signalFrameChanged(qint64)), this, SLOT(slotFrameChangedInKernel(qlonglong)));
}

QSize TaGuiClipExport::exportSize() const
{
    return QSize(TaClipExportRules::evenBelow(m_ui.theSBWidth->value()),
                 TaClipExportRules::evenBelow(m_ui.theSBHeight->value()));
}

// Uses the even export size, not the raw box values, so that the rate fits the pictures really
// written.
quint64 TaGuiClipExport::exportBitRate() const
{
    const QSize size = exportSize();
    return TaClipExportRules::bitRate(size.width(), size.height(), m_ui.theSBFps->value(),
                                      m_ui.theCBQuality->currentData().toDouble());
}

// Creates the exporter on first need and keeps it for later trials and the export. It gets the
// undo stack known at that moment, which is why accept sets the stack again.
TaClipExporter* TaGuiClipExport::ensureExporter()
{
    if (!m_exporter)
        m_exporter = new TaClipExporter(m_undoStack);
    return m_exporter;
}

void TaGuiClipExport::moveMediumTo(int frame)
{
    if (!m_undoStack)
        return;
    // QUndoStack::push runs the command at once and takes ownership of it. A frame report arriving
    // during the push finds the flag set and is ignored by slotFrameChangedInKernel.
    m_ownChange = true;
    m_undoStack->push(new CmdChangeFrame(frame));
    m_ownChange = false;
}

void TaGuiClipExport::keepProportionsToggled(bool on)
{
    if (!on)
        return;
    // The width leads and the height follows. Both boxes are set because the result is a complete
    // size, and both are blocked so that slotWidthChanged and slotHeightChanged do not recompute
    // it. Without a result the boxes stay as they are.
    const std::optional<QSize> size = TaClipExportRules::proportionalSize(m_ui.theSBWidth->value(), imageAreaSize());
    if (!size)
        return;
    const QSignalBlocker blockWidth(m_ui.theSBWidth);
    const QSignalBlocker blockHeight(m_ui.theSBHeight);
    m_ui.theSBWidth->setValue(size->width());
    m_ui.theSBHeight->setValue(size->height());
}

void TaGuiClipExport::resizeToggled(bool on)
{
    const QSize area = imageAreaSize();
    // The boxes return to the image's own size on switching off as well as on. As exportSize reads
    // the boxes even while they are disabled, switching off means exporting at the image's size,
    // rounded down to even numbers.
    if (ZuKernelData::getInstance()->getImage() && !area.isEmpty()) {
        const QSignalBlocker blockWidth(m_ui.theSBWidth);
        const QSignalBlocker blockHeight(m_ui.theSBHeight);
        m_ui.theSBWidth->setValue(area.width());
        m_ui.theSBHeight->setValue(area.height());
    }
    m_ui.theSBWidth->setEnabled(on);
    m_ui.theSBHeight->setEnabled(on);
    m_ui.theChBAspect->setEnabled(on);
}

void TaGuiClipExport::slotWidthChanged(int width)
{
    if (!m_ui.theChBAspect->isChecked())
        return;
    const std::optional<int> height = TaClipExportRules::heightForWidth(width, imageAreaSize());
    if (!height)
        return;
    // Unblocked, the new height would run slotHeightChanged, which would compute a width again and
    // could alter the number the operator is typing.
    const QSignalBlocker block(m_ui.theSBHeight);
    m_ui.theSBHeight->setValue(*height);
}

void TaGuiClipExport::slotHeightChanged(int height)
{
    if (!m_ui.theChBAspect->isChecked())
        return;
    const std::optional<int> width = TaClipExportRules::widthForHeight(height, imageAreaSize());
    if (!width)
        return;
    const QSignalBlocker block(m_ui.theSBWidth);
    m_ui.theSBWidth->setValue(*width);
}

void TaGuiClipExport::slotStartFrameChanged(int value)
{
    // A start moved past the end takes the end along: with the range 10 to 100, a start of 120
    // gives 120 to 120, a single frame.
    if (m_ui.theSBEnd->value() < value) {
        const QSignalBlocker block(m_ui.theSBEnd);
        m_ui.theSBEnd->setValue(value);
    }
    {
        // The slider follows silently, since its own slot would push a second command for the same
        // frame.
        const QSignalBlocker block(m_ui.theSlFrame);
        m_ui.theSlFrame->setValue(value);
    }
    moveMediumTo(value);
}

void TaGuiClipExport::slotEndFrameChanged(int value)
{
    // The mirror case: with the range 80 to 200, an end of 50 pulls the start down to 50.
    if (m_ui.theSBStart->value() > value) {
        const QSignalBlocker block(m_ui.theSBStart);
        m_ui.theSBStart->setValue(value);
    }
    {
        const QSignalBlocker block(m_ui.theSlFrame);
        m_ui.theSlFrame->setValue(value);
    }
    moveMediumTo(value);
}

void TaGuiClipExport::slotStartFrameToggled(bool on)
{
    // Switching the choice makes both radio buttons emit toggled. Only the one turned on acts, so
    // the medium moves once, to the end of the range now being edited.
    if (!on)
        return;
    m_ui.theSBStart->setEnabled(true);
    m_ui.theSBEnd->setEnabled(false);
    {
        const QSignalBlocker block(m_ui.theSlFrame);
        m_ui.theSlFrame->setValue(m_ui.theSBStart->value());
    }
    moveMediumTo(m_ui.theSBStart->value());
}

void TaGuiClipExport::slotEndFrameToggled(bool on)
{
    if (!on)
        return;
    m_ui.theSBEnd->setEnabled(true);
    m_ui.theSBStart->setEnabled(false);
    {
        const QSignalBlocker block(m_ui.theSlFrame);
        m_ui.theSlFrame->setValue(m_ui.theSBEnd->value());
    }
    moveMediumTo(m_ui.theSBEnd->value());
}

void TaGuiClipExport::slotSliderFrameChanged(int value)
{
    // The slider edits whichever end is selected. The box is blocked because its slot would push
    // the same frame change again.
    QSpinBox* box = m_ui.theRBEnd->isChecked() ? m_ui.theSBEnd : m_ui.theSBStart;
    {
        const QSignalBlocker block(box);
        box->setValue(value);
    }
    moveMediumTo(value);
}

void TaGuiClipExport::slotFrameChangedInKernel(qlonglong aFrame)
{
    if (m_ownChange)
        return;
    // The medium is already at this frame, so the controls only take it over. With their signals
    // let through, each change made elsewhere would put another command on the undo stack.
    const QSignalBlocker blockStart(m_ui.theSBStart);
    const QSignalBlocker blockEnd(m_ui.theSBEnd);
    const QSignalBlocker blockSlider(m_ui.theSlFrame);
    const int frame = frameIndex(aFrame);
    if (m_ui.theRBStart->isChecked()) {
        m_ui.theSBStart->setValue(frame);
        if (m_ui.theSBEnd->value() < frame)
            m_ui.theSBEnd->setValue(frame);
        m_ui.theSlFrame->setValue(frame);
    } else if (m_ui.theRBEnd->isChecked()) {
        m_ui.theSBEnd->setValue(frame);
        if (m_ui.theSBStart->value() > frame)
            m_ui.theSBStart->setValue(frame);
        m_ui.theSlFrame->setValue(frame);
    }
}

void TaGuiClipExport::slotCompressorActivated(QString name)
{
    // Tries the compressor by opening its writer with the current range, size and frame rate. The
    // writer stays held afterwards, and the next setExportData finishes it before opening another.
    TaClipExporter* exporter = ensureExporter();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QSize size = exportSize();
    const ZuAppStatus status = exporter->setExportData(
        name, m_path, m_ui.theSBStart->value(), m_ui.theSBEnd->value(), size.width(), size.height(),
        m_ui.theSBFps->value(), kTestBitRate, FourCC(m_ui.theCBCompressor->currentData().toUInt()));
    // Restored before the warning appears, so the operator does not answer it under a wait cursor.
    // Every override needs exactly one restore, because Qt stacks them.
    QApplication::restoreOverrideCursor();
    if (status.isError()) {
        warn(this, tr("Invalid compression"), tr("Cannot use selected compressor. Media type can be incompatible."));
        const QSignalBlocker block(m_ui.theCBCompressor);
        m_ui.theCBCompressor->setCurrentIndex(0);
    }
}

void TaGuiClipExport::accept()
{
    // The export steps the medium through its frames, and following those steps would overwrite
    // the selected range boxes with each one.
    followKernelFrames(false);
    TaClipExporter* exporter = ensureExporter();
    exporter->setUndoStack(m_undoStack);
    const QSize size = exportSize();
    // The writer is opened anew even if this compressor was just tried, because the trial used a
    // fixed bit rate and the settings may have changed since.
    const ZuAppStatus status = exporter->setExportData(
        m_ui.theCBCompressor->currentText(), m_path, m_ui.theSBStart->value(), m_ui.theSBEnd->value(), size.width(),
        size.height(), m_ui.theSBFps->value(), exportBitRate(), FourCC(m_ui.theCBCompressor->currentData().toUInt()));
    hide();
    bool exported = false;
    if (status.isError())
        status.logStatus();
    else
        exported = exporter->run(ZuKernelData::getInstance()->getDisplayMode() == 1);
    // Reached both when the writer did not open and when run gave up. A cancelled export counts as
    // done and brings no failure message.
    if (!exported) {
        warn(nullptr, tr("Export failed"),
             tr("Export failed to start or terminated unexpectedly. Look into log for details."));
        followKernelFrames(true);
    } else if (!exporter->skippedFrames().isEmpty()) {
        reportSkippedFrames();
    }
    QDialog::accept();
    close();
}

void TaGuiClipExport::reportSkippedFrames()
{
    const QList<qint64>& skipped = m_exporter->skippedFrames();
    QStringList numbers;
    // With 25 skipped frames the text names the first 20 and then "...", while the count in the
    // message still says 25. With exactly 20 no dots are added.
    for (int i = 0; i < skipped.size() && i < kFramesNamed; ++i)
        numbers << QString::number(skipped.at(i));
    if (skipped.size() > kFramesNamed)
        numbers << QStringLiteral("...");
    warn(nullptr, tr("Export incomplete"),
         tr("%n frame(s) did not arrive in time and are missing from the file: %1", nullptr, int(skipped.size()))
             .arg(ZuDisplayText::leftToRight(numbers.join(QStringLiteral(", ")))));
}

// Frame changes already pushed stay on the undo stack, and the medium is not moved back to where
// it was when the dialog opened.
void TaGuiClipExport::reject()
{
    QDialog::reject();
    close();
}
