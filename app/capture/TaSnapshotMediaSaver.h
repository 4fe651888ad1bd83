#pragma once

#include "FrameData.h"
#include "TaStillsUnderWay.h"
#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"
#include "ZuProConQueue.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QUndoStack;
class QWidget;
class ZuImage;
class ZuPendingWrite;
struct FIBITMAP;

// One file the saver thread writes. Made on the GUI thread; from a successful push on it and its
// still belong to the worker, which builds the bitmap from the still (TaStillBitmap), gives it the
// metadata text and resolution, writes it and deletes the entry (still and bitmap go with it).
struct SaveQueueEntry
{
    QString path;
    // The still, a copy of its own, as it came (the worker prepares it for the file).
    std::unique_ptr<ZuImage> still;
    int bitsPerChannel = 8;
    bool monochrome = false;
    // XMP packet text, coded on the GUI thread where the bus's handlers add to it.
    QString metadata;
    QSizeF umPerPixel;
    // The resolution is set even when the metadata took (a BMP keeps no metadata of its own).
    bool alwaysSetResolution = false;
    FIBITMAP* bitmap = nullptr;
    int saveFlags = 0;
    int imageFormat = -1;
    ~SaveQueueEntry();
};

// The media saver of the program: it claims the signal bus's save requests for stills named by
// a key without suffix, names the file, copies the still and codes its metadata on the GUI thread
// and hands both to its own worker thread through a queue of 20, which builds the bitmap and
// writes it, so that the operator can capture the next still while the last one is encoded. One per process, a Qt child of the main window;
// everybody else reaches it through the signal bus.
//
// Whatever ends the program (a signal, the close, its screen gone), the worker writes every still
// it was handed before the process ends, within the bound of an end (TaStillsUnderWay,
// ZuPendingWrite): the worker needs no screen, and it is never terminated.
//
// Threads: every slot and the destructor on the GUI thread; run() only pops, builds the bitmap,
// writes and frees.
class TaSnapshotMediaSaver : public QThread
{
    Q_OBJECT

public:
    static constexpr int kQueueCapacity = 20;
    static constexpr int kFragmentWaitMs = 10000;
    static constexpr int kQueueWaitMs = 3000;

    // Writes one bitmap and says why it could not; ZuImageFile::writeBitmap unless a test replaces it.
    using Writer = std::function<ZuAppStatus(const QString& path, FIBITMAP* bitmap, int saveFlags, int format)>;
    // The save dialog: parent, folder, filter list and the selected filter in and out; the chosen
    // path, empty when cancelled.
    using SaveDialog = std::function<QString(QWidget* parent, const QString& folder, const QString& filters,
                                             QString* selectedFilter)>;
    // Asked before an individually named still overwrites a file; true saves over it.
    using OverwriteQuestion = std::function<bool(const QString& path)>;

    // Creates and starts the one saver; does nothing when it exists.
    static void createInstance(QUndoStack* undoStack, QWidget* mainWindow);
    // Null before createInstance and after the saver was destroyed. For tests and benchmarks.
    static TaSnapshotMediaSaver* instance();
    // True from the hand-over of a still's file to the worker until the worker has written it or
    // failed: the still on screen is its file's picture, and the file is on its way.
    static bool isWriting(const QString& path);

    ~TaSnapshotMediaSaver() override;

    // Test seams; set before the first request.
    void setWriter(Writer writer);
    void setSaveDialog(SaveDialog dialog);
    void setOverwriteQuestion(OverwriteQuestion question);

    int queuedCount() const { return m_queue.size(); }
    int writtenCount() const { return m_writtenCount.load(); }

signals:
    // From the worker to the GUI thread: the file was written, or not (that is logged already).
    void signalWriteFinished(const QString& path, bool written);

protected:
    void run() override;

private slots:
    void slotAppAboutToStart();
    void slotMediaSaveRequest(const QString& aFile, bool& isHandled, ZuAppStatus& anErr,
                              ZuMediaInfo::MediaFormatQuality aQuality, bool aStartLive);
    void slotImageSaveRequest(const ZuImage* aImage, ZuMediaInfo& aMediaInfo, const QString& aFile, bool& isHandled,
                              ZuAppStatus& anErr, ZuMediaInfo::MediaFormatQuality aQuality);
    void slotImageCompleted(FrameData aData, bool& aHandled);
    void slotReviewTimeElapsed(int aPercent, double aValue);
    void slotNewMediaReady(const ZuMediaInfo& aMediaInfo, bool& aCleanedUp);
    void slotReviewedStillEdited(bool saved);
    void slotWriteFinished(const QString& path, bool written);

private:
    TaSnapshotMediaSaver(QUndoStack* undoStack, QWidget* mainWindow);

    void saveImageMediaFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& aFile, bool& isHandled,
                            ZuAppStatus& anErr, ZuMediaInfo::MediaFormatQuality aQuality, bool aStartLive);
    void saveSequenceMediaFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& aFile, bool& isHandled,
                               ZuAppStatus& anErr, ZuMediaInfo::MediaFormatQuality aQuality);
    static void attachServiceFiles();
    // Queues the still (null image: the kernel's current image) with its metadata.
    ZuAppStatus saveImageFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& path, int bitsPerChannel,
                              int formatCode, int quality, int* bitsPerPixel);
    // The kernel's image at full resolution, waiting for a fragment that is computed later.
    ZuImage* takeKernelImage(ZuAppStatus& status);
    bool pushEntry(SaveQueueEntry* entry);
    // The worker's part: the entry's bitmap from its still, with metadata and resolution.
    static ZuAppStatus buildBitmap(SaveQueueEntry& entry);
    // Path of the still in the mode of "ST_AutoSave"; empty with nothing saved when the operator
    // cancelled or declined (live view resumed where asked), or the name was unsafe (anErr set).
    QString chooseStillPath(int mode, const QString& folder, const QString& format, const QString& aFile,
                            int& quality, int& bitsPerChannel, bool aStartLive, ZuAppStatus& anErr);
    void afterStillSaved(bool passedImage, bool showImage);
    // The editor's objects and the undo history go, the still counts as saved.
    void clearSavedStill();
    static void resumeLiveView();
    void stopReview();
    // The review is over: the editor is cleared and live view restarts.
    void endReview();
    // The review ends early, the still staying as it is; the indicator stops when its time runs.
    void abandonReview();

    ZuProConQueue<SaveQueueEntry> m_queue;
    QUndoStack* m_undoStack;
    QPointer<QWidget> m_mainWindow;
    std::atomic_bool m_stopRequested{false};
    std::atomic_int m_writtenCount{0};
    Writer m_writer;
    SaveDialog m_saveDialog;
    OverwriteQuestion m_overwriteQuestion;
    // Fragments awaited by saves in progress, by number. A save that waits processes events, so
    // a second save may start inside it: each waits for its own number and keeps its own image.
    QHash<int, ZuImage*> m_fragments;
    // Files handed to the worker and not yet written or failed, by path (a count, as a name can
    // come twice).
    QHash<QString, int> m_pendingWrites;
    // Stills on their way whose request restarts live view: a failed write restarts it at once.
    QSet<QString> m_liveAfterWrite;
    // The file of the still under review; its review ends only once its write has succeeded.
    QString m_reviewedPath;
    bool m_reviewTimeUp = false;
    QMetaObject::Connection m_reviewStopped;
    QMetaObject::Connection m_reviewNewMedia;
    QMetaObject::Connection m_reviewEdited;
    TaStillsUnderWay m_stillsUnderWay;
    std::unique_ptr<ZuPendingWrite> m_pendingWrite;
    static TaSnapshotMediaSaver* s_instance;
};
