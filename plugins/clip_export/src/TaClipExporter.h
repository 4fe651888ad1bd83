#pragma once

#include "FourCC.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QProgressDialog;
class QUndoStack;
class iZuVideoWriter;

// Writes the frames of the current video medium, or a range of them, into a video file through a
// video writer that a provider hands over on ZuSignalCenter::signalVideoWriterRequest.
//
// The export steps the medium frame by frame through the main undo stack (CmdChangeFrame) and
// writes each frame when the kernel announces it, so the frames are the ones the editor shows,
// after the image filters when asked. It runs on the GUI thread; while it waits for a frame the
// event loop keeps running, with an application-modal progress dialog whose Cancel is the only
// thing the operator can reach.
//
// Owned by the export dialog; the writer stays held after run until the next setExportData or
// the exporter's end.
class TaClipExporter : public QObject
{
    Q_OBJECT

public:
    // A compressor as the export dialog offers it: its name and its FourCC's value.
    struct Compressor
    {
        QString name;
        quint32 fourCC = 0;
        bool operator==(const Compressor& other) const { return name == other.name && fourCC == other.fourCC; }
    };

    // How long the export waits for the kernel to deliver one frame before it goes on without it.
    static constexpr int kFrameWaitMs = 4000;

    explicit TaClipExporter(QUndoStack* undoStack = nullptr);
    ~TaClipExporter() override;

    void setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }

    // What the writers that can write the path offer for its suffix, in writer and table order.
    // Suffixes are compared without regard to case.
    static QList<Compressor> listCompressors(const QString& path);

    // Chooses the writer of the named compressor for the path and opens it with the range, size,
    // rate (at least 1 frame per second) and bit rate. A writer held from before is finished and
    // let go first. "Cannot find video writer for the selected format" when no writer offers the
    // compressor; otherwise the writer's own answer to open.
    ZuAppStatus setExportData(const QString& compressorName, const QString& path, qint64 startFrame, qint64 endFrame,
                              int width, int height, double framesPerSecond, quint64 bitRate, FourCC fourCC);

    // Writes the range; false when the writer could not start or a frame could not be written
    // (the reason is logged and no file is left). A cancelled export keeps the frames written so
    // far and counts as done.
    bool run(bool useProcessedFrames);

    // After run: frames that the kernel did not deliver within kFrameWaitMs, in export order.
    const QList<qint64>& skippedFrames() const { return m_skippedFrames; }
    // After run: frames written into the file.
    int writtenFrames() const { return m_writtenFrames; }
    bool wasCancelled() const { return m_cancelled; }
    // The progress dialog of the export in progress; null otherwise.
    QProgressDialog* progressDialog() const { return m_progressDialog; }

public slots:
    // Writes the awaited frame of the current medium; any other frame, or the awaited one again,
    // is left alone.
    void slotFrameReadyInKernel(qlonglong aFrame);
    void slotCancelExport();

private:
    // Finishes and lets go of the held writer; the status of its finish.
    ZuAppStatus releaseWriter();
    // Position of a frame in the range, from 1.
    qint64 positionOf(qint64 frame) const;
    void updateProgress(qint64 position, qint64 count);
    // Moves the medium to the frame and waits for it; false when it did not come in time.
    bool stepTo(qint64 frame);
    bool runFrames(qint64 count);

    QProgressDialog* m_progressDialog = nullptr;
    QUndoStack* m_undoStack = nullptr;
    bool m_useProcessedFrames = false;
    bool m_cancelled = false;
    bool m_frameDone = false;
    qint64 m_startFrame = 0;
    qint64 m_endFrame = 0;
    int m_width = 0;
    int m_height = 0;
    double m_framesPerSecond = 1.0;
    QString m_path;
    std::shared_ptr<iZuVideoWriter> m_writer;
    bool m_backwards = false;

    // The frame a slotFrameReadyInKernel may write; -1 while none is awaited.
    qint64 m_awaitedFrame = -1;
    // The first failure while writing frames; the export ends with it.
    ZuAppStatus m_writeStatus;
    QList<qint64> m_skippedFrames;
    int m_writtenFrames = 0;
};
