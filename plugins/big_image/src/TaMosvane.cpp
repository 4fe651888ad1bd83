/*
 * Answers the signal bus's requests about tiled big images. Each request handler first tests
 * whether the request is still open and concerns this kind of medium, and otherwise returns
 * without marking it handled. Opening, saving and creating exchange their image and media record
 * with the rest of the program through ZuKernelData or the request's own reference arguments. New
 * objects stay in a unique_ptr until the step that hands them over, so an early return frees them.
 * Opening does its failing checks before it touches the current medium, and that order must stay.
 */
#include "TaMosvane.h"

#include "TaBigImageDescription.h"
#include "TaFileDialogColumns.h"
#include "TaMosvaneKernelImage.h"
#include "TaMosvaneMedia.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuOutsideImageFile.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMediaLoaders.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <new>

namespace {

// Gives the folder question and the refusal box a parent window. It takes the first QMainWindow
// among the top-level widgets, and null when there is none, in which case the dialogs open without
// a parent.
QWidget* firstMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget))
            return widget;
    }
    return nullptr;
}

// A create request carries no status argument, so its failures are told through the log alone. A
// cause that is ok adds nothing and is left out of the entry.
void logCreateFailure(const QString& message, const ZuAppStatus& cause = ZuAppStatus())
{
    ZuAppStatus status;
    const QString source = QStringLiteral("TaMosvane::slotMediaCreateRequest");
    if (cause.isOk())
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, source);
    else
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, source, cause);
}

} // namespace

TaMosvane::TaMosvane(QObject* parent, QUndoStack* undoStack) : QObject(parent), m_undoStack(undoStack)
{
    // Both functions are set here and their setters refuse empty ones, so chooseNewFolder can call
    // them without a test.
    m_folderDialog = &TaMosvane::askForFolder;
    m_refusal = [](QWidget* boxParent, const QString& title, const QString& text) {
        QMessageBox::warning(boxParent, title, text);
    };
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    connect(bus, &ZuSignalCenter::signalGetLoadExtensions, this, &TaMosvane::slotGetLoadExtensions);
    connect(bus, &ZuSignalCenter::signalGetSaveExtensions, this, &TaMosvane::slotGetSaveExtensions);
    connect(bus, &ZuSignalCenter::signalMediaLoadRequest, this, &TaMosvane::slotMediaLoadRequest);
    // The request's quality and its last flag are not passed on.
    connect(bus, &ZuSignalCenter::signalMediaSaveRequest, this, &TaMosvane::slotMediaSaveRequest);
    connect(bus, &ZuSignalCenter::signalMediaCreateRequest, this, &TaMosvane::slotMediaCreateRequest);
    connect(bus, &ZuSignalCenter::signalMediaGetImage, this, &TaMosvane::slotMediaLoadIcon);
}

QString TaMosvane::askForFolder(QWidget* parent, const QString& title, const QString& startFolder)
{
    // On the heap: whatever ends the dialog's own event loop may take its parent, and it, along.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, title, startFolder);
    // Save mode lets the operator name a folder that does not exist yet, which an open dialog
    // would refuse.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    TaFileDialogColumns::fitToContents(*dialog);
    const int result = dialog->exec();
    // The QPointer turns null when the dialog was destroyed during exec(). Touching the old
    // pointer or deleting it again would then be an error, so this counts as a cancelled question.
    if (!dialog)
        return QString();
    // The choice is read before the dialog is deleted. value(0) gives an empty string for an empty
    // list, where first() would not be allowed.
    const QString chosen = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return chosen;
}

void TaMosvane::setFolderDialog(FolderDialog dialog)
{
    // An empty function is ignored and the present one stays, which keeps m_folderDialog callable.
    if (dialog)
        m_folderDialog = std::move(dialog);
}

void TaMosvane::setRefusal(Refusal refusal)
{
    if (refusal)
        m_refusal = std::move(refusal);
}

// ---- Suffixes ----------------------------------------------------------------------------------

void TaMosvane::addSuffix(QMap<QString, QStringList>& aMap)
{
    // The index operator creates the group when no handler has added it yet. Suffixes that are
    // already in the list are kept.
    aMap[ZuMediaLoaders::imagesGroupName()] << QStringLiteral("msvi");
}

void TaMosvane::slotGetLoadExtensions(QMap<QString, QStringList>& aMap)
{
    addSuffix(aMap);
}

void TaMosvane::slotGetSaveExtensions(QMap<QString, QStringList>& aMap)
{
    // Without this test the save dialog would offer the suffix for media that slotMediaSaveRequest
    // then leaves alone.
    if (ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaTiledBigImage)
        addSuffix(aMap);
}

// ---- Opening -----------------------------------------------------------------------------------

void TaMosvane::slotMediaLoadRequest(QString aFilePath, bool, bool& isHandled, ZuAppStatus& anErr)
{
    if (isHandled)
        return;
    const QString path = TaMosvaneMedia::descriptionPathOf(aFilePath);
    if (!TaMosvaneMedia::isDescriptionPath(path))
        return;
    // Set before loading, so that a description which cannot be opened is reported through anErr
    // and not taken for a request that still needs a handler.
    isHandled = true;
    if (!loadBigImage(path))
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, tr("Image read error"),
                              QStringLiteral("TaMosvane::slotMediaLoadRequest"));
}

// The description is read and checked, the image object is built, and only then is the new medium
// announced. Every return of false lies before signalNewMediaReady; from there on the method runs
// through to true.
bool TaMosvane::loadBigImage(const QString& path)
{
    const QString source = QStringLiteral("TaMosvane::loadBigImage");
    QString text;
    if (!TaBigImageDescription::readText(path, text, source).isOk())
        return false;
    ZuMediaInfo record;
    const ZuAppStatus read = TaMosvaneMedia::readMediaRecord(text, path, record);
    if (!read.isOk()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, read.getMessage(), source);
        return false;
    }
    // Only the depth is taken from the layout here, the channel count being fixed at 3. The
    // image's constructor throws for a depth other than 8 or 16 bits per channel, which the catch
    // below turns into a logged failure.
    const TaMosvaneMedia::PixelLayout layout = TaMosvaneMedia::pixelLayout(
        record.getParameter(ZuMediaInfo::ParamBitsPerPixel), record.getParameter(ZuMediaInfo::ParamPixelFormat));
    // The pyramid is checked before the current medium goes: a description the image could not
    // show must not replace what is open.
    TaBigImageDescription description;
    if (!TaBigImageDescription::parse(text, ZuDisplayText::path(path), 3, layout.bitsPerChannel, source, description).isOk())
        return false;
    const QSize size = record.getParameter(ZuMediaInfo::ParamImageSize).toSize();
    std::unique_ptr<TaMosvaneKernelImage> image;
    try {
        image = std::make_unique<TaMosvaneKernelImage>(size.width(), size.height(), 3, layout.bitsPerChannel);
    } catch (const ZuAppStatus& failure) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot show %1").arg(path), source, failure);
        return false;
    }

    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    bool handled = false;
    // Listeners may deal with the medium that is about to go and say so in handled. If none did,
    // the clean state is made here, before the new image enters the kernel.
    emit bus->signalNewMediaReady(record, handled);
    if (!handled)
        ZuImageTools::makeCleanState();
    // Gives the image a picture and a view before others can ask for them. No refresh is wanted
    // yet, because the editor is refreshed only for the image that the kernel holds.
    image->initialize(QColor(Qt::white), false);
    ZuKernelData* kernel = ZuKernelData::getInstance();
    TaMosvaneKernelImage* shown = image.release();
    kernel->setImage(shown);
    // Starts the compose worker. It has to run before update(), which waits for a first picture
    // from it and would otherwise show the background only.
    shown->enableConnections(true, 0);
    kernel->setMediaInfo(record);
    shown->update(path, true, true);
    emit bus->signalMediaLoaded();
    // Comes last, so that nothing done while opening leaves a freshly opened image marked as
    // unsaved.
    kernel->setSavedState(true);
    return true;
}

// ---- Saving ------------------------------------------------------------------------------------

void TaMosvane::slotMediaSaveRequest(QString aFile, bool& isHandled, ZuAppStatus& anErr)
{
    if (isHandled || !TaMosvaneMedia::isDescriptionPath(aFile))
        return;
    ZuKernelData* kernel = ZuKernelData::getInstance();
    // Any other kind of image gives null here, and the request is left for another handler.
    auto* image = qobject_cast<TaMosvaneKernelImage*>(kernel->getImage());
    if (!image)
        return;
    const QString source = QStringLiteral("TaMosvane::slotMediaSaveRequest");
    // The description may be saved in any folder, so it names its tile folder by absolute path. A
    // relative one would be looked for beside the new file.
    const QString media = QFileInfo(image->pyramid().tileFolder).absoluteFilePath();
    QString text;
    const ZuAppStatus composed =
        TaBigImageDescription::fromPyramid(image->pyramid(), media).composeText(ZuImageTools::codeMetadata(false), text);
    if (!composed.isOk()) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, composed.getMessage(), source);
        return;
    }
    const ZuAppStatus written = TaBigImageDescription::writeFile(aFile, text, source);
    if (!written.isOk()) {
        anErr.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("File open error."), source, written);
        return;
    }
    // The record is changed as a local value and then set again. This happens only after the file
    // was written, so a failed save leaves the kernel's path as it was.
    ZuMediaInfo record = kernel->getMediaInfo();
    record.setParameter(ZuMediaInfo::ParamFilePath, aFile);
    kernel->setMediaInfo(record);
    isHandled = true;
}

// ---- Creating ----------------------------------------------------------------------------------

QString TaMosvane::chooseNewFolder()
{
    QWidget* parent = firstMainWindow();
    const QString title = tr("Create new image folder");
    // The slash makes the dialog start inside the folder and not with the folder selected. With
    // MediaPath unset the start is "/".
    const QString start = ZuAppSettings::value(QStringLiteral("MediaPath"), QString()).toString() + QLatin1Char('/');
    // Asks again after each refusal, until the operator cancels or names a usable folder. An
    // existing file is refused as well, since it is no folder.
    for (;;) {
        const QString chosen = m_folderDialog(parent, title, start);
        if (chosen.isEmpty())
            return QString();
        const QFileInfo info(chosen);
        // Finishing builds only the tiles that are missing: tiles of an earlier image in the
        // folder would show through the new one.
        if (!info.exists() || (info.isDir() && QDir(chosen).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)))
            return info.absoluteFilePath();
        m_refusal(parent, title,
                  tr("%1 is not empty. A new image needs a new or empty folder.").arg(ZuDisplayText::path(chosen)));
    }
}

void TaMosvane::slotMediaCreateRequest(iZUKernelImage** anImage, ZuMediaInfo& aInfo, bool& isHandled)
{
    if (!anImage || isHandled || aInfo.getMediaKind() != ZuMediaInfo::MediaTiledBigImage)
        return;
    // Ends the request without an image: marking it handled keeps other handlers from making an
    // image of another kind, and the pointer is nulled so that the caller does not use the image
    // just freed.
    auto answerWithoutImage = [&] {
        isHandled = true;
        delete *anImage;
        *anImage = nullptr;
    };
    const TaMosvaneMedia::PixelLayout layout = TaMosvaneMedia::pixelLayout(
        aInfo.getParameter(ZuMediaInfo::ParamBitsPerPixel), aInfo.getParameter(ZuMediaInfo::ParamPixelFormat));
    if (layout.channels < 1) {
        logCreateFailure(QStringLiteral("No image of %1 bits in the pixel format %2")
                             .arg(aInfo.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt())
                             .arg(aInfo.getParameter(ZuMediaInfo::ParamPixelFormat).value<FourCC>().toString()));
        answerWithoutImage();
        return;
    }
    const QString folder = chooseNewFolder();
    if (folder.isEmpty()) {
        answerWithoutImage();
        return;
    }
    const QSize size = aInfo.getParameter(ZuMediaInfo::ParamImageSize).toSize();
    std::unique_ptr<TaMosvaneKernelImage> image;
    try {
        image = std::make_unique<TaMosvaneKernelImage>(size.width(), size.height(), layout.channels,
                                                       layout.bitsPerChannel);
    } catch (const ZuAppStatus& failure) {
        logCreateFailure(QStringLiteral("No tiled image of %1 x %2 pixels").arg(size.width()).arg(size.height()), failure);
        answerWithoutImage();
        return;
    }
    // completeBaseName() cuts from the last dot on, so a folder "slide.v2" gives the name "slide",
    // while the folder itself keeps its full name.
    const QString name = QFileInfo(folder).completeBaseName();
    image->setTileFiles(folder, QStringLiteral("bi"), name, QStringLiteral("jpg"));
    // Levels count from 1, so a pyramid of 4 levels gets the folders L1 to L4. mkpath also creates
    // the image folder itself and accepts folders that exist.
    for (int level = 1; level <= image->pyramid().levels; ++level) {
        const QString levelFolder = folder + QStringLiteral("/L") + QString::number(level);
        if (!QDir().mkpath(levelFolder)) {
            logCreateFailure(QStringLiteral("Cannot create the folder %1").arg(levelFolder));
            answerWithoutImage();
            return;
        }
    }
    // The constructor fits a pyramid to the requested size and takes the image size from it, so
    // the caller is told the size the image has, which need not be the one it asked for.
    aInfo.setParameter(ZuMediaInfo::ParamImageSize, image->getImageSize());
    aInfo.setParameter(ZuMediaInfo::ParamMediaName, name);
    aInfo.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    // The caller's old image goes only now that its successor is complete.
    delete *anImage;
    *anImage = image.release();
    isHandled = true;
}

// ---- Previews ----------------------------------------------------------------------------------

void TaMosvane::slotMediaLoadIcon(QString aName, ZuImage** anImage, int aWidth, ZuAppStatus& anError)
{
    // A preview that an earlier handler supplied is kept, and anError with it.
    if (!anImage || *anImage)
        return;
    anError.clear();
    const QString path = TaMosvaneMedia::descriptionPathOf(aName);
    if (!TaMosvaneMedia::isDescriptionPath(path))
        return;
    const QString source = QStringLiteral("TaMosvane::slotMediaLoadIcon");
    QString text;
    const ZuAppStatus read = TaBigImageDescription::readText(path, text, source, false);
    if (!read.isOk()) {
        anError = read;
        return;
    }
    QDomDocument document;
    const ZuAppStatus parsed = TaMosvaneMedia::parseDocument(
        text, ZuDisplayText::path(path), tr("Cannot read .msvi metadata. DOM error in line "), source, document);
    if (!parsed.isOk()) {
        anError = parsed;
        return;
    }
    int levels = 0;
    QString tileName;
    QString tileExtension;
    if (!TaMosvaneMedia::readTileNames(document, levels, tileName, tileExtension))
        return;
    // The highest level is the coarsest, so one of its tiles shows the largest part of the image.
    // Its folder is looked for beside the description file.
    const QDir levelFolder(QFileInfo(path).absolutePath() + QStringLiteral("/L") + QString::number(levels));
    // With the names "bi" and "jpg" the filter is "bi*.jpg". The first entry found serves as the
    // preview, in whatever order the directory gives them.
    const QStringList tiles = levelFolder.entryList({tileName + QStringLiteral("*.") + tileExtension}, QDir::Files,
                                                    QDir::Unsorted);
    if (tiles.isEmpty())
        return;
    const QString tilePath = levelFolder.filePath(tiles.first());
    ZuImage tile;
    // The big image may come from anywhere: its tile is a file from outside, read in its decoder
    // while the window goes on. Nothing of this object is used after the wait: it may be gone.
    const ZuAppStatus loaded = ZuOutsideImageFile::loadWaiting(tilePath, tile);
    // Computed before the load is checked, but used only once the test below has shown that the
    // tile was read and the size is valid.
    const QSize size = TaMosvaneMedia::previewSize(tile.getSize(), aWidth);
    if (!loaded.isOk() || tile.isNull() || !size.isValid()) {
        anError.setStatus(ZuAppStatus::Error, -1,
                          !loaded.isOk() || tile.isNull()
                              ? QStringLiteral("No preview from %1: the tile cannot be read").arg(tilePath)
                              : QStringLiteral("No preview of %1 pixels").arg(aWidth),
                          source);
        return;
    }
    try {
        auto preview = std::make_unique<ZuImage>(
            ZuImage::uninitialized(size.width(), size.height(), 3, tile.getBitDepth()));
        // The preview has three channels and the tile's own depth. It reaches the caller only
        // after the resize succeeded; until then the unique_ptr frees it on every way out.
        const ZuAppStatus resized = ZuPixwright::getInstance()->resize(tile, *preview);
        if (!resized.isOk()) {
            anError = resized;
            return;
        }
        *anImage = preview.release();
    } catch (const ZuAppStatus& failure) {
        anError.setStatus(ZuAppStatus::Error, -1, QStringLiteral("No preview of %1 pixels").arg(aWidth), source, failure);
    } catch (const std::bad_alloc&) {
        anError.setStatus(ZuAppStatus::Error, -1, QStringLiteral("No memory for a preview"), source);
    }
}
