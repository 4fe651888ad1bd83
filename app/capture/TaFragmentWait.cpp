#include "TaFragmentWait.h"

#include "iZUKernelImage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

ZuImage* TaFragmentWait::takeWholeImage(iZUKernelImage* image, int timeoutMs)
{
    if (!image)
        return nullptr;
    const iZUKernelImage::ProxyData fragment = image->getImageFragment(QRect(), 1.0, false);
    if (fragment.image || fragment.tag <= 0)
        return fragment.image;
    ZuImage* delivered = nullptr;
    QObject receiver;
    QObject::connect(image, &iZUKernelImage::signalImageCompleted, &receiver,
                     [&delivered, tag = fragment.tag](FrameData data, bool& handled) {
                         if (data.tag != tag || handled || delivered)
                             return;
                         delivered = data.image;
                         handled = true;
                     });
    QDeadlineTimer deadline(timeoutMs);
    while (!delivered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        int(qMax<qint64>(1, qMin<qint64>(50, deadline.remainingTime()))));
    return delivered;
}
