#include "TaCloseCoordinator.h"

#include "ZuCloseRequest.h"
#include "ZuNestedWait.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace {

// More modal boxes than this stacked on each other are not expected; the bound only keeps a box
// that refuses to close from holding the loop.
constexpr int kMaxModalBoxes = 32;

void endModalBox(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Once a close is requested nobody may be there to answer a box: a signal may have asked for it,
// and the close itself (live video stopped, a recording finished) can raise one after the main
// loop has returned, when Qt lets a new loop run again. Each modal box shown from then on gets its
// cancel answer as soon as its own loop runs; ending it while it is being shown would leave its
// loop waiting for ever.
class BoxesAnsweredWhileClosing : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal() && ZuCloseRequest::isRequested()) {
                QMetaObject::invokeMethod(
                    widget,
                    [box = QPointer<QWidget>(widget)] {
                        if (box && box->isVisible())
                            endModalBox(box);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

void answerBoxesWhileClosing()
{
    static QPointer<BoxesAnsweredWhileClosing> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new BoxesAnsweredWhileClosing(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

bool TaCloseCoordinator::mustWait()
{
    return QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1 || ZuNestedWait::isActive();
}

void TaCloseCoordinator::requestClose()
{
    ZuCloseRequest::request();
    answerBoxesWhileClosing();
    endModalBoxes();
    // Every running event loop returns once the event it handles is done, and any loop started
    // before the main loop has returned returns at once: the main loop ends when the stack has
    // unwound. A box of the close that follows is answered as it shows.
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
        endModalBox(modal);
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}
