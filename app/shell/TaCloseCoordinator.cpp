#include "TaCloseCoordinator.h"

#include "ZuCloseRequest.h"
#include "ZuNestedWait.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QWidget>

namespace {

// More modal boxes than this stacked on each other are not expected; the bound only keeps a box
// that refuses to close from holding the loop.
constexpr int kMaxModalBoxes = 32;

} // namespace

bool TaCloseCoordinator::mustWait()
{
    return QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1 || ZuNestedWait::isActive();
}

void TaCloseCoordinator::requestClose()
{
    ZuCloseRequest::request();
    endModalBoxes();
    // Every running event loop returns once the event it handles is done, and any loop started
    // from now on returns at once: the main loop ends when the stack has unwound.
    QCoreApplication::exit(0);
}

void TaCloseCoordinator::finishRequestedClose(QWidget* window)
{
    if (ZuCloseRequest::isRequested() && window)
        window->close();
}

void TaCloseCoordinator::endModalBoxes()
{
    for (int round = 0; round < kMaxModalBoxes; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}
