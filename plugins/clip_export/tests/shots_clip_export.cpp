// Screenshots of the clip export: the "Video Export" dialog that an export request for an mp4
// file opens on a video medium, the export's progress dialog while the frames are written, and the
// warning of an export that failed.
#include "TaGuiClipExport.h"
#include "TaKliperon.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QUndoStack>

namespace {

// A short video of a slowly moving colour ramp, through the kernel library's mp4 writer.
bool writeSampleVideo(const QString& path)
{
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    // The list is read straight after the emit, so this relies on handlers that fill it during the
    // call.
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(path, writers);
    if (writers.isEmpty())
        return false;
    const std::shared_ptr<iZuVideoWriter> writer = writers.first();
    const QSize size(1280, 720);
    // 25 frames per second; start is tried only if open succeeded.
    bool ok = writer->open(path, size, qMakePair(25, 1), 4000000, FourCC(), 0, QString()).isOk() && writer->start().isOk();
    for (int k = 0; k < 50 && ok; ++k) {
        ZuImage frame(size.width(), size.height(), 3, ZuImage::Depth8);
        for (int y = 0; y < size.height(); ++y) {
            uchar* row = frame.getScanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                // The ramp shifts left by 8 pixels a frame. The cast wraps past 255: at k = 0 the
                // right edge gives 1279 / 6 = 213, while from k = 33 it gives 1543 / 6 = 257,
                // stored as 1.
                row[3 * x] = uchar((x + 8 * k) / 6);
                row[3 * x + 1] = uchar(y / 3);
                row[3 * x + 2] = uchar(128 + k);
            }
        }
        // Times are in microseconds, 40000 being 1/25 s: frame 49 starts at 1960000, and the video
        // ends at 2 s.
        ok = writer->addFrame(&frame, k * 40000, 40000).isOk();
    }
    // finish stands first in the condition so that it runs even after a failed step.
    return writer->finish(0).isOk() && ok;
}

// The export makes its progress dialog itself, so it is looked up among the top-level windows;
// null when none is visible.
QProgressDialog* shownProgress()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("clip_export"), application.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    session.applyProgramLook(QStringLiteral("dark"));

    QUndoStack undoStack;
    TaKliperon plugin;
    plugin.createTool(TaKliperon::kToolName, nullptr, &undoStack);
    // Makes the plug-in collect its export suffixes; without this it would turn down the export
    // requests below.
    emit ZuSignalCenter::getInstance()->signalPluginsLoaded();

    const QString source = session.dataFolder() + QStringLiteral("/source.mp4");
    bool handled = false;
    ZuAppStatus status;
    if (writeSampleVideo(source))
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(source, true, handled, status);
    // handled stays false when the sample could not be written, so this one check covers a failed
    // write and a failed load.
    if (!handled || !status.isOk()) {
        session.fail(QStringLiteral("No video medium to export: %1").arg(status.getMessage()));
        return session.exitCode();
    }

    // The progress dialog is shot at the tenth frame of the export.
    bool progressShot = false;
    // The test is on the frame number the signal carries, not on a count of signals, so the range
    // set in the dialog below must include it. The flag is raised before the shot, so that the
    // same frame announced again cannot cause a second one.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyStop, [&](qint64 frame) {
        if (frame != 10 || progressShot)
            return;
        if (QProgressDialog* progress = shownProgress()) {
            progressShot = true;
            session.shoot(progress, QStringLiteral("progress"));
        }
    });
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Ok; });
    // Plays the operator: it sets a range, takes the shot while the dialog is still untouched by
    // the export, then presses OK. click() runs the connected slots before it returns, so the
    // result is read after them.
    TaQuestionBox::setDialogAnswerer([&session](QDialog& dialog) {
        auto* exportDialog = qobject_cast<TaGuiClipExport*>(&dialog);
        if (!exportDialog)
            return int(QDialog::Rejected);
        exportDialog->form().theSBStart->setValue(5);
        exportDialog->form().theSBEnd->setValue(40);
        session.shoot(&dialog, QStringLiteral("video-export"));
        exportDialog->form().thePBOk->click();
        return dialog.result();
    });
    // Still true from loading the medium, and the plug-in ignores a request that is already
    // handled.
    handled = false;
    emit ZuSignalCenter::getInstance()->signalMediaExportRequest(session.dataFolder() + QStringLiteral("/clip.mp4"),
                                                                 handled, status, ZuMediaInfo::QualityDefault);
    if (!progressShot)
        session.fail(QStringLiteral("The export showed no progress dialog"));

    // An export into a folder that is not there fails, and the operator is told.
    TaQuestionBox::setAnswerer({});
    // Replaces the first dialog answerer, which would shoot "video-export" again. The cleared
    // question answerer matters too: it would have answered the warning with Ok, whereas
    // shootModal needs a message box on the screen.
    TaQuestionBox::setDialogAnswerer([](QDialog& dialog) {
        if (auto* exportDialog = qobject_cast<TaGuiClipExport*>(&dialog))
            exportDialog->form().thePBOk->click();
        return dialog.result();
    });
    session.shootModal(QStringLiteral("warning-export-failed"), [&] {
        handled = false;
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(
            session.dataFolder() + QStringLiteral("/missing folder/clip.mp4"), handled, status,
            ZuMediaInfo::QualityDefault);
    }, [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });
    return session.exitCode();
}
