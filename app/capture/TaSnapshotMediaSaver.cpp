#include "TaSnapshotMediaSaver.h"

#include "PrefStorageIndividualOptions.h"
#include "TaCameraIds.h"
#include "TaCaptureRules.h"
#include "TaCaptureSettings.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaProgressIndicator.h"
#include "TaStillAnnotations.h"
#include "TaStillBitmap.h"
#include "TaStillNaming.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMetadata.h"
#include "ZuNestedWait.h"
#include "ZuPendingWrite.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"
#include "uniqueCopyFileName.h"

#include <FreeImage.h>
#include <cstdlib>

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

#include <memory>

TaSnapshotMediaSaver* TaSnapshotMediaSaver::s_instance = nullptr;

namespace {

const QString kSaveImageFile = QStringLiteral("TaSnapshotMediaSaver::saveImageFile");
// The end of a program whose still writer did not return after its writing was broken off: a
// failure, as the end at a lost screen.
constexpr int kWriterNotReturnedExitCode = 1;

QVariant setting(const char* key, const QVariant& defaultValue)
{
    return ZuAppSettings::value(QLatin1String(key), defaultValue);
}

QString folderSetting(const char* key)
{
    const QString folder = setting(key, QString()).toString();
    return folder.isEmpty() ? ZuAppSettings::getUserImagesPath() : folder;
}

int effectiveQuality(ZuMediaInfo::MediaFormatQuality quality)
{
    return quality == ZuMediaInfo::QualityDefault ? TaCaptureSettings::imageQuality() : int(quality);
}

// Quality, capture time, creator and a new identity: what every saved still's record carries.
void stampRecord(ZuMediaInfo& info, int quality)
{
    info.setParameter(ZuMediaInfo::ParamQuality, quality);
    info.setParameter(ZuMediaInfo::ParamCaptureTime, QDateTime::currentDateTime());
    const QString creator = QCoreApplication::translate("TaSnapshotMediaSaver", "Created by: %1 %2 ver. %3")
                                .arg(ZuAppSettings::getVendor(), ZuAppSettings::getProgramName(),
                                     ZuAppSettings::getProgramVersion());
    info.setParameter(ZuMediaInfo::ParamCreatorTool, creator);
    info.setParameter(ZuMediaInfo::ParamSoftware, creator);
    info.createId();
}

void recordSavedFile(ZuMediaInfo& info, const QString& path, int bitsPerPixel, int quality)
{
    if (!info.isImage())
        return;
    info.setParameter(ZuMediaInfo::ParamFilePath, path);
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, bitsPerPixel);
    info.setParameter(ZuMediaInfo::ParamQuality, quality);
}

// Runs pending events but no user input until the condition holds or the time is up. The
// condition is tried exactly once per round, as it may act (a push hands an entry over). The
// clock is monotonic so that a change of the wall clock neither cuts nor stretches the wait.
template <typename Condition>
bool waitProcessingEvents(int timeoutMs, Condition done)
{
    // The program's close waits for this wait to return: the caller holds the entry and the image.
    ZuNestedWait nested;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(1);
    }
}

// A still saved without the answer it was waiting for, because the program closes.
void logKeptStill(const QString& path)
{
    ZuAppStatus status(ZuAppStatus::Warning, 0,
                       QCoreApplication::translate("TaSnapshotMediaSaver", "The program closed before the still was "
                                                                           "named; it is saved as %1")
                           .arg(ZuDisplayText::path(path)),
                       QStringLiteral("TaSnapshotMediaSaver::saveImageMediaFile"));
    status.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
    status.logStatus();
}

ZuAppStatus fileSaveError(const QString& path, const QString& source, const ZuAppStatus& cause)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, -1,
                           QCoreApplication::translate("TaSnapshotMediaSaver", "File save error: %1")
                               .arg(ZuDisplayText::path(path)),
                           source,
                           cause);
    return status;
}

// The folder of the file is made before anything is queued, so that a folder that cannot be made
// is told with its own reason (a data folder that cannot be written, a file in the way) rather
// than as a file that does not exist when the worker writes it.
ZuAppStatus makeFolderOf(const QString& path, const QString& source)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString notMade = ZuFileError::makeFolder(folder);
    if (notMade.isEmpty())
        return ZuAppStatus();
    return ZuAppStatus(ZuAppStatus::Error, -1, ZuFileError::cannotCreateFolder(folder, notMade), source);
}

} // namespace

SaveQueueEntry::~SaveQueueEntry()
{
    TaBitmapUnloader()(bitmap);
}

void TaSnapshotMediaSaver::createInstance(QUndoStack* undoStack, QWidget* mainWindow)
{
    if (s_instance)
        return;
    s_instance = new TaSnapshotMediaSaver(undoStack, mainWindow);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, s_instance,
            &TaSnapshotMediaSaver::slotAppAboutToStart);
    s_instance->start(QThread::InheritPriority);
}

TaSnapshotMediaSaver* TaSnapshotMediaSaver::instance()
{
    return s_instance;
}

bool TaSnapshotMediaSaver::isWriting(const QString& path)
{
    return s_instance && !path.isEmpty() && s_instance->m_pendingWrites.contains(path);
}

TaSnapshotMediaSaver::TaSnapshotMediaSaver(QUndoStack* undoStack, QWidget* mainWindow)
    : QThread(mainWindow)
    , m_queue(kQueueCapacity)
    , m_undoStack(undoStack)
    , m_mainWindow(mainWindow)
    , m_writer([](const QString& path, FIBITMAP* bitmap, int saveFlags, int format) {
        return ZuImageFile::writeBitmap(bitmap, path, format, saveFlags);
    })
    , m_pendingWrite(std::make_unique<ZuPendingWrite>(tr("the stills being saved"), [this](qint64 deadlineMs) {
        return m_stillsUnderWay.waitUntilWritten(deadlineMs);
    }))
{
    connect(this, &TaSnapshotMediaSaver::signalWriteFinished, this, &TaSnapshotMediaSaver::slotWriteFinished,
            Qt::QueuedConnection);
}

TaSnapshotMediaSaver::~TaSnapshotMediaSaver()
{
    // From here on this destructor sees the queue written, not the program's end.
    m_pendingWrite.reset();
    // Every still already queued is written: the stop item goes behind them. Within the bound of
    // any end of the program; what is not whole by then is named as lost, and the worker's
    // writing is broken off, so that it returns at its next write. It is never terminated: a
    // thread killed mid-write would leave its file and whatever it held behind.
    m_stopRequested = true;
    const ZuPendingWrite::Outcome outcome =
        m_stillsUnderWay.waitUntilWritten(ZuPendingWrite::steadyNowMs() + ZuPendingWrite::kEndBoundMs);
    if (!outcome.lost.isEmpty()) {
        ZuAppStatus lost(ZuAppStatus::Error, -1,
                         tr("Not finished: %1.").arg(outcome.lost.join(QStringLiteral("; "))),
                         QStringLiteral("TaSnapshotMediaSaver::~TaSnapshotMediaSaver"));
        lost.setPreferredDestination(ZuAppStatus::DestLogFile | ZuAppStatus::DestConsole);
        lost.logStatus();
    }
    // Broken off or done, the worker empties the queue; the stop item finds room. A broken-off
    // worker that does not return (an encoder that goes on with its picture whatever its writes
    // say, a write the system holds on a hung mount) would hold the end for as long as it takes:
    // its still is named as lost already, and the program ends without it, as at a lost screen.
    // (At the program's end the end itself has ended the program by then: a held still.)
    if (m_stillsUnderWay.meter().isBrokenOff()) {
        const int returnMs = TaStillsUnderWay::kBreakOffReturnMs;
        if (!m_queue.push(nullptr, returnMs) || !wait(QDeadlineTimer(returnMs)))
            std::_Exit(kWriterNotReturnedExitCode);
    } else {
        m_queue.push(nullptr, -1);
    }
    m_queue.blockPush(true);
    wait();
    stopReview();
    qDeleteAll(m_fragments);
    if (s_instance == this)
        s_instance = nullptr;
}

void TaSnapshotMediaSaver::setWriter(Writer writer)
{
    m_writer = std::move(writer);
}

void TaSnapshotMediaSaver::setSaveDialog(SaveDialog dialog)
{
    m_saveDialog = std::move(dialog);
}

void TaSnapshotMediaSaver::setOverwriteQuestion(OverwriteQuestion question)
{
    m_overwriteQuestion = std::move(question);
}

void TaSnapshotMediaSaver::run()
{
    // What the worker writes is counted, and broken off at the end's deadline.
    const ZuWriteMeter::Scope metered(m_stillsUnderWay.meter());
    for (;;) {
        SaveQueueEntry* item = nullptr;
        if (!m_queue.popAndAcquire(item, -1))
            continue;
        // A null entry is the stop item: everything queued before it has been written.
        if (!item && m_stopRequested)
            return;
        if (!item)
            continue;
        std::unique_ptr<SaveQueueEntry> entry(item);
        if (m_stillsUnderWay.meter().isBrokenOff()) {
            // Named as lost already by the end that broke the writing off.
            m_stillsUnderWay.done(entry->path, false, QString());
            continue;
        }
        m_stillsUnderWay.begun(entry->path);
        ZuAppStatus written = buildBitmap(*entry);
        if (written.isOk())
            written = m_writer(entry->path, entry->bitmap, entry->saveFlags, entry->imageFormat);
        if (written.isOk()) {
            ++m_writtenCount;
        } else {
            // Logged here, so that a failure while the program closes is reported as well; the
            // log hands dialogs to the GUI thread. The message names the file and the reason.
            ZuAppStatus status(ZuAppStatus::Error, -1,
                               QCoreApplication::translate("TaSnapshotMediaSaver", "Image save error: %1")
                                   .arg(ZuDisplayText::isolated(written.getMessage())),
                               QStringLiteral("TaSnapshotMediaSaver::run"));
            status.setPreferredDestination(ZuAppStatus::DestDialog);
            status.logStatus();
        }
        m_stillsUnderWay.done(entry->path, written.isOk(), written.getMessage());
        emit signalWriteFinished(entry->path, written.isOk());
    }
}

ZuAppStatus TaSnapshotMediaSaver::buildBitmap(SaveQueueEntry& entry)
{
    ZuAppStatus status;
    if (!entry.still)
        return status;
    const ZuAppStatus prepared = TaStillBitmap::prepare(*entry.still, entry.bitsPerChannel, entry.monochrome);
    if (prepared.isError()) {
        status.setStatus(ZuAppStatus::Error, -1,
                         QCoreApplication::translate("TaSnapshotMediaSaver", "Freetype conversion returned null image"),
                         kSaveImageFile, prepared);
        return status;
    }
    TaBitmapPtr bitmap = TaStillBitmap::build(*entry.still, status);
    entry.still.reset();
    if (!bitmap)
        return status;
    if (!ZuImageTools::saveMetadata(bitmap.get(), entry.metadata) || entry.alwaysSetResolution)
        TaStillBitmap::setResolution(bitmap.get(), entry.umPerPixel);
    TaBitmapUnloader()(entry.bitmap);
    entry.bitmap = bitmap.release();
    return status;
}

void TaSnapshotMediaSaver::slotWriteFinished(const QString& path, bool written)
{
    auto pending = m_pendingWrites.find(path);
    if (pending != m_pendingWrites.end() && --pending.value() <= 0)
        m_pendingWrites.erase(pending);
    const bool liveAfterWrite = m_liveAfterWrite.remove(path);
    const bool isReviewed = path == m_reviewedPath;
    if (isReviewed && !m_pendingWrites.contains(path))
        m_reviewedPath.clear();
    // Only the still on screen is concerned; a later one has replaced any other.
    ZuKernelData* kernel = ZuKernelData::getInstance();
    if (kernel->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString() != path)
        return;
    if (!written) {
        // The still was marked saved when it was handed over; its file is not there. The worker
        // told the operator why; the still counts as unsaved, its objects stay, and live view
        // comes back at once, as after any still that got no file.
        if (isReviewed)
            abandonReview();
        kernel->setSavedState(false);
        if (liveAfterWrite)
            resumeLiveView();
        return;
    }
    if (isReviewed && m_reviewTimeUp) {
        m_reviewTimeUp = false;
        endReview();
    }
}

void TaSnapshotMediaSaver::slotAppAboutToStart()
{
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    connect(bus, &ZuSignalCenter::signalMediaSaveRequest, this, &TaSnapshotMediaSaver::slotMediaSaveRequest,
            Qt::UniqueConnection);
    connect(bus, &ZuSignalCenter::signalImageSaveRequest, this, &TaSnapshotMediaSaver::slotImageSaveRequest,
            Qt::UniqueConnection);
}

void TaSnapshotMediaSaver::slotMediaSaveRequest(const QString& aFile, bool& isHandled, ZuAppStatus& anErr,
                                                ZuMediaInfo::MediaFormatQuality aQuality, bool aStartLive)
{
    if (aFile.isEmpty() || isHandled || !QFileInfo(aFile).suffix().isEmpty())
        return;
    anErr = ZuAppStatus();
    ZuMediaInfo none;
    const ZuMediaInfo& current = ZuKernelData::getInstance()->getMediaInfo();
    if (current.getParameter(ZuMediaInfo::ParamMediaKind).toInt() == ZuMediaInfo::MediaImageSequence)
        saveSequenceMediaFile(nullptr, none, aFile, isHandled, anErr, aQuality);
    else if (current.isImage())
        saveImageMediaFile(nullptr, none, aFile, isHandled, anErr, aQuality, aStartLive);
}

void TaSnapshotMediaSaver::slotImageSaveRequest(const ZuImage* aImage, ZuMediaInfo& aMediaInfo, const QString& aFile,
                                                bool& isHandled, ZuAppStatus& anErr,
                                                ZuMediaInfo::MediaFormatQuality aQuality)
{
    if (!aImage || aImage->isNull() || aFile.isEmpty() || isHandled || !QFileInfo(aFile).suffix().isEmpty())
        return;
    anErr = ZuAppStatus();
    const int kind = aMediaInfo.getParameter(ZuMediaInfo::ParamMediaKind).toInt();
    if (kind == ZuMediaInfo::MediaImageSequence)
        saveSequenceMediaFile(aImage, aMediaInfo, aFile, isHandled, anErr, aQuality);
    else if (kind == ZuMediaInfo::MediaCameraStill)
        saveImageMediaFile(aImage, aMediaInfo, aFile, isHandled, anErr, aQuality, false);
}

void TaSnapshotMediaSaver::slotImageCompleted(FrameData aData, bool& aHandled)
{
    auto awaited = m_fragments.find(aData.tag);
    if (aHandled || awaited == m_fragments.end() || awaited.value())
        return;
    aHandled = true;
    awaited.value() = aData.image;
}

QString TaSnapshotMediaSaver::chooseStillPath(int mode, const QString& folder, const QString& format,
                                              const QString& aFile, int& quality, int& bitsPerChannel, bool aStartLive,
                                              ZuAppStatus& anErr)
{
    const QString source = QStringLiteral("TaSnapshotMediaSaver::saveImageMediaFile");
    if (mode < 1) {
        if (ZuGsEditor::hasInstance())
            ZuGsEditor::getInstance()->refreshImage(-1, true);
        emit ZuSignalCenter::getInstance()->signalMediaLoaded();
        const QString filters = QStringLiteral("*.jpg;;*.tif;;*.png;;*.bmp");
        QString selected = QStringLiteral("*.") + format;
        const QWidgetList tops = QApplication::topLevelWidgets();
        QWidget* parent = tops.isEmpty() ? nullptr : tops.first();
        const QString chosen = m_saveDialog
                                   ? m_saveDialog(parent, folder, filters, &selected)
                                   : QFileDialog::getSaveFileName(parent, tr("Save"), folder, filters, &selected,
                                                                  QFileDialog::DontUseNativeDialog);
        if (!chosen.isEmpty()) {
            ZuAppSettings::setValue(QStringLiteral("LastSavePath"),
                                    QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
            return TaStillNaming::dialogPath(chosen, selected);
        }
        if (!ZuCloseRequest::isRequested()) {
            if (aStartLive)
                resumeLiveView();
            return QString();
        }
        // The program closes under the dialog: the still is kept under its automatic name.
        const QString kept = TaStillNaming::automaticPath(
            folderSetting("MediaPath"), aFile, QDateTime::currentDateTime(),
            TaStillNaming::isKnownImageSuffix(format) ? format : QStringLiteral("jpg"));
        logKeptStill(kept);
        return kept;
    }
    // Without a name (a mode above 2) there is no format either.
    if (mode > 2 || (mode == 1 && !TaStillNaming::isKnownImageSuffix(format))) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Image format not supported"), source);
        return QString();
    }
    if (mode == 1) {
        const QString path = TaStillNaming::automaticPath(folder, aFile, QDateTime::currentDateTime(), format);
        if (path.isEmpty())
            anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Invalid file name: %1").arg(ZuDisplayText::isolated(aFile)), source);
        return path;
    }

    auto* window = qobject_cast<TaGuiMainWindowBase*>(m_mainWindow.data());
    auto* options = window ? qobject_cast<PrefStorageIndividualOptions*>(window->getStorageOptionsDialog()) : nullptr;
    if (!options)
        return QString();
    const QString target = options->getTargetFolder();
    if (options->isCreateFolderTarget() && !QDir(target).exists())
        QDir().mkdir(target);
    QString path = TaStillNaming::individualPath(target, options->getFileName());
    if (path.isEmpty()) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Invalid file name: %1").arg(ZuDisplayText::isolated(options->getFileName())),
                              source);
        return QString();
    }
    options->incrementStartNumber();
    emit options->signalNewIndividualFileName(options->getFileBaseName());
    if (QFileInfo::exists(path) && ZuCloseRequest::isRequested()) {
        // Nobody can be asked while the program closes: the existing file stays, the still is kept beside it.
        path = uniqueCopyFileName(QFileInfo(path));
        logKeptStill(path);
    } else if (QFileInfo::exists(path)) {
        const bool overwrite =
            m_overwriteQuestion
                ? m_overwriteQuestion(path)
                : QMessageBox::question(nullptr, tr("File already exist"),
                                        tr("File %1 already exist").arg(ZuDisplayText::path(path)) + QLatin1Char('\n')
                                            + tr("Do you want to override existing file?"),
                                        QMessageBox::Save | QMessageBox::Discard)
                      != QMessageBox::Discard;
        if (!overwrite) {
            resumeLiveView();
            return QString();
        }
    }
    QString type;
    int option = 0;
    options->getImageFormat(type, option);
    const TaStillNaming::IndividualFormat chosen = TaStillNaming::individualFormat(type, option, quality);
    quality = chosen.quality;
    bitsPerChannel = chosen.bitsPerChannel;
    return path;
}

void TaSnapshotMediaSaver::saveImageMediaFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& aFile,
                                              bool& isHandled, ZuAppStatus& anErr,
                                              ZuMediaInfo::MediaFormatQuality aQuality, bool aStartLive)
{
    const QString source = QStringLiteral("TaSnapshotMediaSaver::saveImageMediaFile");
    const bool serviceMode = setting("ServiceMode", false).toBool();
    isHandled = true;
    const int mode = setting("ST_AutoSave", 1).toInt();
    const QString folder = folderSetting(mode < 1 ? "LastSavePath" : "MediaPath");
    const QString format = serviceMode ? QStringLiteral("tif") : setting("ST_ImgFormat", QStringLiteral("jpg")).toString();
    int quality = effectiveQuality(aQuality);
    int bitsPerChannel = 8;
    QString path = chooseStillPath(mode, folder, format, aFile, quality, bitsPerChannel, aStartLive, anErr);
    if (path.isEmpty()) {
        if (anErr.isError() && aStartLive)
            resumeLiveView();
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (mode != 2) {
        const int fileFormat = ZuMediaInfo::findMediaFileFormat(suffix);
        const bool deep = fileFormat == ZuMediaInfo::FormatTiff || fileFormat == ZuMediaInfo::FormatPng;
        bitsPerChannel = setting("ST_16BitColor", false).toBool() && deep ? 16 : 8;
    }
    if (serviceMode)
        bitsPerChannel = 16;
    const int formatCode = TaStillNaming::isKnownImageSuffix(suffix) ? ZuImage::findImageFormat(path) : -1;
    if (formatCode < 0) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Image format not supported"), source);
        if (aStartLive)
            resumeLiveView();
        return;
    }
    const bool showImage = setting("ST_ShowImage", true).toBool();
    if (serviceMode) {
        attachServiceFiles();
        path = TaStillNaming::servicePath(path);
    }

    // An existing file is not removed here: the worker writes beside it and replaces it only
    // once the new file is complete.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int bitsPerPixel = 0;
    ZuAppStatus saved = makeFolderOf(path, kSaveImageFile);
    if (saved.isOk())
        saved = saveImageFile(image, mediaInfo, path, bitsPerChannel, formatCode, quality, &bitsPerPixel);
    QGuiApplication::restoreOverrideCursor();
    if (saved.isError()) {
        // The still stays unsaved, with the editor's objects, and live view comes back at once:
        // the operator hears why from the requester and takes the next still when the cause is
        // mended.
        anErr = fileSaveError(path, source, saved);
        if (aStartLive)
            resumeLiveView();
        return;
    }
    if (aStartLive)
        m_liveAfterWrite.insert(path);
    if (image) {
        recordSavedFile(mediaInfo, path, bitsPerPixel, quality);
    } else {
        ZuKernelData* kernel = ZuKernelData::getInstance();
        ZuMediaInfo info = kernel->getMediaInfo();
        recordSavedFile(info, path, bitsPerPixel, quality);
        kernel->setMediaInfo(info);
        if (showImage)
            emit ZuSignalCenter::getInstance()->signalMediaLoaded();
    }
    if (aStartLive)
        afterStillSaved(image != nullptr, showImage);
}

void TaSnapshotMediaSaver::saveSequenceMediaFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& aFile,
                                                 bool& isHandled, ZuAppStatus& anErr,
                                                 ZuMediaInfo::MediaFormatQuality aQuality)
{
    const QString source = QStringLiteral("TaSnapshotMediaSaver::saveSequenceMediaFile");
    isHandled = true;
    const QString format = setting("ST_ImgFormat", QStringLiteral("jpg")).toString();
    const bool deep = ZuMediaInfo::findMediaFileFormat(format) == ZuMediaInfo::FormatTiff;
    const int bitsPerChannel = deep && setting("ST_16BitColor", false).toBool() ? 16 : 8;
    const int quality = effectiveQuality(aQuality);
    const QString path = TaStillNaming::sequencePath(folderSetting("MediaPath"), aFile,
                                                     setting("ST_ActiveImageKey", QStringLiteral("Image")).toString(),
                                                     format);
    const int formatCode = path.isEmpty() ? -1 : ZuImage::findImageFormat(path);
    if (formatCode < 0) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Image format not supported"), source);
        return;
    }
    ZuAppStatus saved = makeFolderOf(path, kSaveImageFile);
    if (saved.isOk())
        saved = saveImageFile(image, mediaInfo, path, bitsPerChannel, formatCode, quality, nullptr);
    if (saved.isError())
        anErr = fileSaveError(path, source, saved);
}

void TaSnapshotMediaSaver::attachServiceFiles()
{
    const QString camera = TaDeviceSetManager::getInstance()->getCameraParam(0).toString()
                           + TaDeviceSetManager::getInstance()->getCameraParam(1).toString();
    const QList<QPair<QString, int>> files{
        {QStringLiteral("image.bia"), ZuMediaInfo::ParamServiceImage},
        {QStringLiteral("parameters.json"), ZuMediaInfo::ParamServiceParameters},
        {QStringLiteral("KovoSDK.log"), ZuMediaInfo::ParamServiceSdkLog},
        {QStringLiteral("errlog.txt"), ZuMediaInfo::ParamServiceErrorLog},
        {TaStillNaming::safeComponent(camera + QStringLiteral("_whshad.dat")), ZuMediaInfo::ParamServiceWhiteShading},
        {TaStillNaming::safeComponent(camera + QStringLiteral("_blshad1.dat")), ZuMediaInfo::ParamServiceBlackShading}};
    ZuKernelData* kernel = ZuKernelData::getInstance();
    ZuMediaInfo info = kernel->getMediaInfo();
    for (const auto& file : files) {
        QFile service(ZuAppSettings::getAppDataPath() + QLatin1Char('/') + file.first);
        if (service.open(QIODevice::ReadOnly))
            info.setParameter(file.second, service.readAll());
    }
    kernel->setMediaInfo(info);
}

ZuImage* TaSnapshotMediaSaver::takeKernelImage(ZuAppStatus& status)
{
    iZUKernelImage* kernelImage = ZuKernelData::getInstance()->getImage();
    if (!kernelImage) {
        status.setStatus(ZuAppStatus::Error, -1, tr("Current kernel image returned empty proxy"), kSaveImageFile);
        return nullptr;
    }
    const QRect limit = kernelImage->getLimit();
    kernelImage->resetLimit();
    const iZUKernelImage::ProxyData fragment = kernelImage->getImageFragment(QRect(), 1.0, false);
    kernelImage->setLimit(limit);
    std::unique_ptr<ZuImage> picture(fragment.image);
    if (!picture && fragment.tag == 0) {
        status.setStatus(ZuAppStatus::Error, -1, tr("Current kernel image returned empty proxy"), kSaveImageFile);
        return nullptr;
    }
    if (!picture) {
        m_fragments.insert(fragment.tag, nullptr);
        const QMetaObject::Connection completed = connect(kernelImage, &iZUKernelImage::signalImageCompleted, this,
                                                          &TaSnapshotMediaSaver::slotImageCompleted);
        waitProcessingEvents(kFragmentWaitMs, [this, &fragment] { return m_fragments.value(fragment.tag) != nullptr; });
        disconnect(completed);
        picture.reset(m_fragments.take(fragment.tag));
    }
    if (!picture) {
        status.setStatus(ZuAppStatus::Error, -1, tr("Current kernel image completed empty proxy image"),
                         kSaveImageFile);
        return nullptr;
    }
    return picture.release();
}

bool TaSnapshotMediaSaver::pushEntry(SaveQueueEntry* entry)
{
    // Named before the worker can have it, so that the worker's report never comes first.
    const QString path = entry->path;
    m_stillsUnderWay.handedOver(path);
    const bool pushed = waitProcessingEvents(kQueueWaitMs, [this, entry] { return m_queue.pushAndRelease(entry); });
    if (!pushed)
        m_stillsUnderWay.withdrawn(path);
    return pushed;
}

ZuAppStatus TaSnapshotMediaSaver::saveImageFile(const ZuImage* image, ZuMediaInfo& mediaInfo, const QString& path,
                                                int bitsPerChannel, int formatCode, int quality, int* bitsPerPixel)
{
    ZuAppStatus result;
    ZuKernelData* kernel = ZuKernelData::getInstance();
    // The pending image is this call's own: a second save that starts while this one waits
    // keeps its own image and never frees or replaces this one.
    std::unique_ptr<ZuImage> pending(image ? new ZuImage(*image) : takeKernelImage(result));
    if (!pending)
        return result;
    // The record that describes these pixels: the passed one for a passed image (a time-lapse
    // shot keeps its own depth and calibration), else the kernel's.
    ZuMediaInfo kernelInfo = kernel->getMediaInfo();
    ZuMediaInfo& record = image ? mediaInfo : kernelInfo;
    stampRecord(record, quality);
    if (!image)
        kernel->setMediaInfo(kernelInfo);

    const int recordBits = record.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt();
    const bool monochrome = pending->getChannelNum() == 1 || recordBits == 8 || recordBits == 16;
    if (bitsPerPixel)
        *bitsPerPixel = TaStillBitmap::preparedChannels(pending->getChannelNum(), monochrome) * bitsPerChannel;

    auto entry = std::make_unique<SaveQueueEntry>();
    // Both let the bus's handlers add their elements (signalMetadataAboutToSave) to the record's
    // packet; the passed record is coded itself, not the kernel's.
    entry->metadata = image ? ZuMetadata::codeMetadata(record) : ZuImageTools::codeMetadata(false);
    entry->umPerPixel = record.getUmPerPixel();
    entry->alwaysSetResolution = formatCode == FIF_BMP;
    entry->path = path;
    entry->still = std::move(pending);
    entry->bitsPerChannel = bitsPerChannel;
    entry->monochrome = monochrome;
    entry->saveFlags = TaStillBitmap::saveFlags(formatCode, quality);
    entry->imageFormat = formatCode;
    if (!pushEntry(entry.get())) {
        result.setStatus(ZuAppStatus::Error, -1, tr("Timeout reached while trying to push image into the save queue"),
                         kSaveImageFile);
        return result;
    }
    entry.release();
    ++m_pendingWrites[path];
    // The file holds the picture only. Marks the operator put on it meanwhile (the wait above runs
    // events) or before are not in it: they keep the still unsaved, for an annotated copy.
    if (!image)
        kernel->setSavedState(!TaStillAnnotations::anyMarkBesideThePicture());
    return result;
}

void TaSnapshotMediaSaver::afterStillSaved(bool passedImage, bool showImage)
{
    if (passedImage || !showImage) {
        clearSavedStill();
        resumeLiveView();
        return;
    }
    const int reviewMs = TaCaptureSettings::reviewSeconds() * 1000;
    if (reviewMs <= 0)
        return;
    // Marked before its review began, as one marked during it: the still stays with its marks
    // until the operator goes back to live view.
    if (TaStillAnnotations::anyMarkBesideThePicture())
        return;
    stopReview();
    m_reviewedPath = ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString();
    m_reviewTimeUp = false;
    TaProgressIndicator* indicator = TaProgressIndicator::getInstance();
    indicator->startProgress(unsigned(reviewMs), true);
    m_reviewStopped = connect(indicator, &TaProgressIndicator::signalProgressStopped, this,
                              &TaSnapshotMediaSaver::slotReviewTimeElapsed);
    m_reviewNewMedia = connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
                               &TaSnapshotMediaSaver::slotNewMediaReady);
    // The review time is for looking; a still the operator marks or edits meanwhile is kept.
    m_reviewEdited = connect(ZuKernelData::getInstance(), &ZuKernelData::signalSavedStateChanged, this,
                             &TaSnapshotMediaSaver::slotReviewedStillEdited);
}

void TaSnapshotMediaSaver::clearSavedStill()
{
    if (ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->slotDeleteAllGsItems();
    if (m_undoStack)
        m_undoStack->clear();
    ZuKernelData::getInstance()->setSavedState(true);
}

void TaSnapshotMediaSaver::resumeLiveView()
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    switch (TaCaptureRules::liveResume(devices->getCameraParam(TaCameraIds::kParamState).toInt())) {
    case TaCaptureRules::LiveResume::Start: devices->startLiveVideo(true); break;
    case TaCaptureRules::LiveResume::Unpause: devices->pauseLiveVideo(false); break;
    case TaCaptureRules::LiveResume::None: break;
    }
}

void TaSnapshotMediaSaver::stopReview()
{
    disconnect(m_reviewStopped);
    disconnect(m_reviewNewMedia);
    disconnect(m_reviewEdited);
}

void TaSnapshotMediaSaver::slotReviewTimeElapsed(int aPercent, double)
{
    if (aPercent < 100)
        return;
    disconnect(m_reviewStopped);
    // A still whose file is still being written stays until the worker says how that went; new
    // media or the operator's marks may still end the review meanwhile.
    if (m_pendingWrites.contains(m_reviewedPath)) {
        m_reviewTimeUp = true;
        return;
    }
    endReview();
}

void TaSnapshotMediaSaver::endReview()
{
    stopReview();
    m_reviewedPath.clear();
    m_reviewTimeUp = false;
    clearSavedStill();
    TaDeviceSetManager::getInstance()->startLiveVideo(true);
}

void TaSnapshotMediaSaver::abandonReview()
{
    // Once the time is up the indicator may be running for somebody else.
    if (!m_reviewTimeUp)
        TaProgressIndicator::getInstance()->breakProgress(false);
    stopReview();
    m_reviewedPath.clear();
    m_reviewTimeUp = false;
}

void TaSnapshotMediaSaver::slotNewMediaReady(const ZuMediaInfo&, bool&)
{
    abandonReview();
}

void TaSnapshotMediaSaver::slotReviewedStillEdited(bool saved)
{
    // The operator's marks are not taken away with the still: it stays until they go back to
    // live view themselves, where unsaved marks are treated as on any other still.
    if (!saved)
        abandonReview();
}
