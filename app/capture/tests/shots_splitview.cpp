// shots_splitview OUT [LANGUAGE]: the split view in the main window on the simulated microscope:
// opened empty, telling why a dropped file is not shown, with a stored picture of the specimen
// beside the live image, linked, and telling of a read that made no progress over a picture whose
// name holds bytes that are no text.
#include "LiveImageFile.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaProgramLook.h"
#include "TaZuGsManipZoom.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "TaSplitViewHandler.h"
#include "ZuFileName.h"
#include "ZuGsEditor.h"
#include "ZuMediaInfo.h"
#include "ZuOutsideImageFile.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>
#include <QToolButton>
#include <QAction>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("splitview"), app.arguments());
    if (!session.isValid())
        return 1;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    session.applyProgramLook(QStringLiteral("dark"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    window->setGeometry(80, 60, 1500, 860);
    window->show();
    if (!session.requireLiveImage(QStringLiteral("split view"))) {
        delete window;
        return session.exitCode();
    }

    for (QAction* action : window->actions()) {
        if (action->shortcut() == QKeySequence(Qt::Key_V))
            action->trigger();
    }
    session.shoot(window, QStringLiteral("empty"), 800);

    // A file that is not an image, dropped onto the panel's margin: why it is not shown.
    const QString notes = session.dataFolder() + QStringLiteral("/notes.txt");
    QFile text(notes);
    if (text.open(QIODevice::WriteOnly))
        text.write("not a picture");
    text.close();
    if (auto* panel = window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"))) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(notes)});
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &enter);
        QDropEvent drop(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &drop);
    }
    session.shoot(window, QStringLiteral("file-refused"), 800);

    const QString stored = session.dataFolder() + QStringLiteral("/specimen.png");
    if (!writeLiveImageFile(stored, 0.5))
        session.fail(QStringLiteral("No picture of the specimen in %1").arg(stored));
    emit window->signalDisplayOnSecondaryView(stored);
    // Read in a process of its own while the window goes on.
    auto* handler = window->findChild<TaSplitViewHandler*>();
    while (handler && !handler->loadingFilePath().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    session.shoot(window, QStringLiteral("file-beside-live"), 800);

    if (auto* link = window->findChild<QToolButton*>(QStringLiteral("theTbLeftLink")))
        link->click();
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    if (auto* header = window->findChild<TaGuiHeaderWindow*>())
        header->zoomManipulator()->zoomTo(editor->scale() * 2.0, QPointF(), false);
    session.shoot(window, QStringLiteral("linked-zoomed"), 800);

    // A picture whose name holds bytes that are no text, then a file whose read makes no progress
    // (a share whose server went away: here a decoder that waits for ever, under a limit of two
    // seconds) told over it.
    const QByteArray latin = QFile::encodeName(session.dataFolder()) + "/caf\xE9\xFF.png";
    if (::rename(QFile::encodeName(stored).constData(), latin.constData()) != 0)
        session.fail(QStringLiteral("No picture named with bytes that are no text"));
    emit window->signalDisplayOnSecondaryView(ZuFileName::fromBytes(latin));
    while (handler && !handler->loadingFilePath().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const QString waiting = session.dataFolder() + QStringLiteral("/waiting-decoder.sh");
    QFile script(waiting);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexec sleep 100000\n") < 0)
        session.fail(QStringLiteral("No decoder that waits in %1").arg(waiting));
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ZuOutsideImageFile::setDecoderProgram(waiting);
    ZuOutsideImageFile::setStallLimitMs(2000);
    const QString lostShare = session.dataFolder() + QStringLiteral("/on-a-lost-share.png");
    QFile share(lostShare);
    if (!share.open(QIODevice::WriteOnly) || share.write("held") < 0)
        session.fail(QStringLiteral("No file in %1").arg(lostShare));
    share.close();
    emit window->signalDisplayOnSecondaryView(lostShare);
    while (handler && !handler->loadingFilePath().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ZuOutsideImageFile::setStallLimitMs(0);
    ZuOutsideImageFile::setDecoderProgram(QString());
    session.shoot(window, QStringLiteral("file-stalled"), 800);
    // Qt lists such a name with replacement characters and could not remove it with the folder.
    ::unlink(latin.constData());

    window->close();
    delete window;
    return session.exitCode();
}
