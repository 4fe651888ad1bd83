#include "TaMediaSaveCommands.h"

#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "uniqueCopyFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace {

const QString kImages = QStringLiteral("Images");
const QString kVideo = QStringLiteral("Video");

QString firstSetting(const QStringList& keys, const QString& fallback)
{
    for (const QString& key : keys) {
        const QString value = ZuAppSettings::value(key, QString()).toString();
        if (!value.isEmpty())
            return value;
    }
    return fallback;
}

void widenPlaces(QFileDialog& dialog)
{
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!splitter || !places || splitter->count() != 2)
        return;
    const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.value(0) < needed && total > 2 * needed)
        splitter->setSizes({needed, total - needed});
}

// Grows the dialog, up to its screen's width, until the file columns fit beside the side bar.
void widenToColumns(QFileDialog& dialog, QTreeView* files)
{
    const int missing = files->header()->length() - files->viewport()->width();
    if (missing <= 0)
        return;
    const QScreen* screen = dialog.screen();
    const int widest = screen ? screen->availableGeometry().width() * 9 / 10 : dialog.width();
    const int width = qMin(dialog.width() + missing, qMax(widest, dialog.width()));
    // It stays centred where it was opened.
    dialog.setGeometry(dialog.x() - (width - dialog.width()) / 2, dialog.y(), width, dialog.height());
}

// Qt's own file dialog starts its side bar and its file columns at fixed widths, which cut off
// the places ("Co…") and the sizes and dates ("10.…MiB") in every language. The side bar gets
// the width of its widest place, and each file column, once the folder is read, at least the
// width of its texts (the operator can still drag them).
void giveFileListsTheirWidth(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!files || !model)
        return;
    // A folder's names come first and its sizes, types and dates a moment later, in batches: the
    // widths are taken once the batches have settled. The first folder is read once the dialog is
    // on screen, when the side bar has its width.
    auto* settled = new QTimer(files);
    settled->setSingleShot(true);
    settled->setInterval(50);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, settled, qOverload<>(&QTimer::start));
    QObject::connect(model, &QAbstractItemModel::rowsInserted, settled, qOverload<>(&QTimer::start));
    QObject::connect(model, &QAbstractItemModel::dataChanged, settled, qOverload<>(&QTimer::start));
    QObject::connect(settled, &QTimer::timeout, files, [&dialog, files, firstSettle = true]() mutable {
        QHeaderView* header = files->header();
        for (int column = 0; column < header->count(); ++column) {
            const int before = header->sectionSize(column);
            files->resizeColumnToContents(column);
            if (header->sectionSize(column) < before)
                header->resizeSection(column, before);
        }
        if (firstSettle)
            widenPlaces(dialog);
        firstSettle = false;
        widenToColumns(dialog, files);
    });
}

} // namespace

QString TaMediaSaveCommands::filterList(const QMap<QString, QStringList>& extensions, bool video)
{
    QStringList filters;
    if (video) {
        for (const QString& suffix : extensions.value(kVideo))
            filters << QStringLiteral("*.") + suffix;
    }
    for (const QString& suffix : extensions.value(kImages))
        filters << QStringLiteral("*.") + suffix;
    return filters.join(QStringLiteral(";;"));
}

QString TaMediaSaveCommands::completedFileName(const QString& chosen, const QString& selectedFilter,
                                               const QMap<QString, QStringList>& extensions, bool video)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (extensions.value(kImages).contains(suffix) || (video && extensions.value(kVideo).contains(suffix)))
        return chosen;
    QString appended = selectedFilter;
    appended.remove(0, 1);
    // A filter without a suffix of its own would leave a bare dot.
    if (appended.size() <= 1)
        return chosen;
    return chosen + appended;
}

QString TaMediaSaveCommands::startFolder(bool video)
{
    const QString userFolder = video ? ZuAppSettings::getUserVideosPath() : ZuAppSettings::getUserImagesPath();
    return QDir::toNativeSeparators(
        firstSetting({QStringLiteral("LastSavePath"), QStringLiteral("MediaPath")}, userFolder));
}

ZuAppStatus TaMediaSaveCommands::exportCurrentMedia(const QString& path)
{
    bool handled = false;
    ZuAppStatus status;
    emit ZuSignalCenter::getInstance()->signalMediaExportRequest(path, handled, status, ZuMediaInfo::QualityDefault);
    if (handled || status.isError())
        return status;
    ZuAppStatus unhandled(ZuAppStatus::Error, -1,
                          tr("Cannot save %1: files of this type cannot be written.").arg(ZuDisplayText::path(path)),
                          QStringLiteral("TaAppMenuBar::slotSaveFileAs"));
    unhandled.setPreferredDestination(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile);
    return unhandled;
}

void TaMediaSaveCommands::saveAs(QWidget* parent)
{
    QMap<QString, QStringList> extensions;
    emit ZuSignalCenter::getInstance()->signalGetExportExtensions(extensions);
    const bool video = ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaVideo;
    const QString formatKey = video ? QStringLiteral("ST_VideoFormat") : QStringLiteral("ST_ImgFormat");
    const QString preferred = ZuAppSettings::value(formatKey, QString()).toString();
    const QString filters = filterList(extensions, video);

    QFileDialog dialog(parent, tr("Save"), startFolder(video), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Room for the folder list beside the files, which Qt's own size leaves cramped.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
    giveFileListsTheirWidth(dialog);
    dialog.selectNameFilter(QStringLiteral("*.") + preferred);
    if (TaQuestionBox::execDialog(dialog, QStringLiteral("Save As needs a file name from the operator."))
        != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return;
    ZuAppSettings::setValue(QStringLiteral("LastSavePath"), QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));

    const ZuAppStatus status =
        exportCurrentMedia(completedFileName(chosen, dialog.selectedNameFilter(), extensions, video));
    if (status.isOk())
        ZuKernelData::getInstance()->setSavedState(true);
    else
        status.logStatus();
}

void TaMediaSaveCommands::saveImageCopy()
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    const ZuMediaInfo& media = kernel->getMediaInfo();
    if (media.getMediaKind() != ZuMediaInfo::MediaCameraStill || !media.isMediaFileExists() || kernel->isSavedState()
        || !media.isImage())
        return;
    const QFileInfo file(media.getParameter(ZuMediaInfo::ParamFilePath).toString());
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    editor->clearSelection();
    editor->slotShowAllGsItems();
    // The image with its objects never replaces the camera still on disk.
    const QString target =
        editor->getAllChildGsObjects().isEmpty() ? file.absoluteFilePath() : uniqueCopyFileName(file);
    const ZuAppStatus status = exportCurrentMedia(target);
    if (status.isError())
        status.logStatus();
    else
        kernel->setSavedState(true);
}
