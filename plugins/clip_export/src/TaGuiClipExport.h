#pragma once

#include "TaGuiClipExportData.h"

#include <QDialog>
#include <QSize>
#include <QString>

class QUndoStack;
class TaClipExporter;
class ZuSignalCenter;

// The "Video Export" dialog for one export request: compressor, quality, frame rate, output size
// and frame range of the current video medium. Frame choices move the medium at once (through the
// main undo stack), and the medium's own frame changes follow into the range. OK hands the
// settings to its TaClipExporter and runs the export.
class TaGuiClipExport : public QDialog
{
    Q_OBJECT

public:
    // Quality factors of the bit rate, in the order of the quality list.
    static constexpr double kQualityLow = 0.5;
    static constexpr double kQualityMedium = 1.0;
    static constexpr double kQualityHigh = 1.5;
    // The bit rate a compressor is tried with when the operator chooses it.
    static constexpr quint64 kTestBitRate = 4000000;

    explicit TaGuiClipExport(const QString& path, QWidget* parent = nullptr);
    ~TaGuiClipExport() override;

    // The main undo stack, through which the dialog moves the medium; from then on the dialog
    // follows the kernel's frame changes.
    void setUndoStack(QUndoStack* undoStack);

    Ui::TaGuiClipExportData& form() { return m_ui; }
    QString targetPath() const { return m_path; }
    // Null until a compressor is tried or the export starts.
    TaClipExporter* exporter() const { return m_exporter; }
    // The bit rate the export would be given now.
    quint64 exportBitRate() const;
    // The size the export would write now: the spin boxes' values rounded down to even numbers.
    QSize exportSize() const;

public slots:
    void accept() override;
    void reject() override;
    void slotFrameChangedInKernel(qlonglong aFrame);
    void slotStartFrameToggled(bool on);
    void slotEndFrameToggled(bool on);
    void slotStartFrameChanged(int value);
    void slotEndFrameChanged(int value);
    void slotWidthChanged(int width);
    void slotHeightChanged(int height);
    void slotSliderFrameChanged(int value);
    void slotCompressorActivated(QString name);

private:
    // The current kernel image's image area; empty when there is none.
    static QSize imageAreaSize();
    void fillFromMedium();
    void connectForm();
    void keepProportionsToggled(bool on);
    void resizeToggled(bool on);
    // Moves the medium to the frame; the kernel's report of it is the dialog's own change.
    void moveMediumTo(int frame);
    void followKernelFrames(bool follow);
    TaClipExporter* ensureExporter();
    // Frames that did not arrive in time, named to the operator.
    void reportSkippedFrames();

    Ui::TaGuiClipExportData m_ui;
    TaClipExporter* m_exporter = nullptr;
    QString m_path;
    bool m_ownChange = false;
    QUndoStack* m_undoStack = nullptr;
    ZuSignalCenter* m_signalSource = nullptr;
};
