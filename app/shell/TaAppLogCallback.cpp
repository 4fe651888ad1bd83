#include "TaAppLogCallback.h"

#include "TaAppGlobals.h"
#include "TaLogFile.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayLoss.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTime>

namespace {

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void showWithoutMainWindow(const ZuAppStatus& status)
{
    if (onGuiThread()) {
        showStatusMessageBox(status, nullptr);
        return;
    }
    // A box built off the GUI thread would crash Qt: hand the copy to the GUI thread instead.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [status] { showStatusMessageBox(status, nullptr); },
                              Qt::QueuedConnection);
}

} // namespace

void showStatusMessageBox(const ZuAppStatus& status, QWidget* parent)
{
    switch (status.getCategory()) {
    case ZuAppStatus::Ok:
        return;
    case ZuAppStatus::Info:
        QMessageBox::information(parent, QApplication::translate("appLogCallback", "Info"), status.shortStatusMsg());
        return;
    case ZuAppStatus::Warning:
        QMessageBox::warning(parent, QApplication::translate("appLogCallback", "Warning!"), status.shortStatusMsg());
        return;
    case ZuAppStatus::Error:
    case ZuAppStatus::Critical:
        QMessageBox::critical(parent, QApplication::translate("appLogCallback", "Error!"), status.shortStatusMsg());
        return;
    }
}

void appLogCallback(ZuAppStatus status)
{
    const int destinations = status.getPreferredDestination();
    // A closing program answers its boxes at once (TaCloseCoordinator): what a box would have said
    // goes to the log and standard error instead, so that it is not lost unseen.
    const bool boxUnseen = (destinations & ZuAppStatus::DestDialog) && ZuCloseRequest::isRequested();
    if (destinations == ZuAppStatus::DestNone || (destinations & ZuAppStatus::DestLogFile) || noGuiMode || boxUnseen)
        TaLogFile::appendLine(TaLogFile::defaultPath(), TaLogFile::fileLine(status, QTime::currentTime()));

    if ((destinations & ZuAppStatus::DestConsole) || boxUnseen)
        TaLogFile::writeConsole(TaLogFile::consoleLine(status));
    if (boxUnseen)
        return;

    // Without a display nothing can be shown: the program's last words go to the file alone.
    if (noGuiMode || ZuDisplayLoss::isLost())
        return;

    if ((destinations & ZuAppStatus::DestStatusBar) && mainWindowInstance)
        mainWindowInstance->displayHelp(status.shortStatusMsg(), 30);

    if (destinations & ZuAppStatus::DestDialog) {
        if (mainWindowInstance)
            mainWindowInstance->showStatusDialog(status);
        else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            showWithoutMainWindow(status);
        else if (!QCoreApplication::instance())
            keepStartupError(status);
    }
}
