/*
 * Passes the node's parameters and pictures to a window process instead of showing them itself.
 * The constructor starts that process, the two setters feed it, and its two signals come back to
 * the client as values of ParamWindow. The rectangle that windowShown() stores is what later
 * values are fitted to; until it arrives, m_screen is a null rectangle.
 */
#include "ZuVistrelRelay.h"

#include "DeviceParamDescr.h"
#include "ZuPipelineError.h"
#include "ZuVistrelWindowProcess.h"
#include "ZuWindowScreen.h"

ZuVistrelRelay::ZuVistrelRelay()
    : ZuVistrelNode(QStringLiteral("ZuVistrelRelay::ZuVistrelRelay")), m_display(ZuWindowScreen::display())
{
    if (m_display.isEmpty())
        throw ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::NoScreen,
                          QStringLiteral("The camera server has no screen to show the picture on: it was started "
                                         "without one (DISPLAY was not set)"),
                          QStringLiteral("ZuVistrelRelay::ZuVistrelRelay"));
    addParameters(WindowOpening);
    m_window = new ZuVistrelWindowProcess(m_display, this);
    // Connected before start(), because a program that fails to start may emit ended() from inside
    // that call.
    connect(m_window, &ZuVistrelWindowProcess::shown, this, &ZuVistrelRelay::windowShown);
    connect(m_window, &ZuVistrelWindowProcess::ended, this, &ZuVistrelRelay::windowEnded);
    m_window->start();
}

ZuVistrelRelay::~ZuVistrelRelay()
{
    // The window goes with the node; its frames thread stops before the node's members go.
    delete m_window;
}

ZuAppStatus ZuVistrelRelay::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const QString source = QStringLiteral("ZuVistrelRelay::setNodeParamInternal");
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> descriptor = checkedParameter(parameter, value, source, status);
    // Without a descriptor the check has refused the parameter, and status holds the answer for
    // the caller.
    if (!descriptor)
        return status;
    const int id = descriptor->getId();
    if (id != ParamPosition && id != ParamSize && id != ParamFullscreen && id != ParamZoom)
        return notTaken(*descriptor, source);
    // The size is held as a point, x for width and y for height, and is repacked for
    // fittedValue().
    const QVariant size = paramTable().value(ParamSize)->getValue();
    const QVariant taken = fittedValue(id, value, QSize(size.toPoint().x(), size.toPoint().y()), m_screen);
    // The window and the parameter table get the same fitted value, not the one asked for, so that
    // they agree.
    m_window->sendParameter(id, taken);
    return descriptor->setValue(taken);
}

ZuAppStatus ZuVistrelRelay::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> media)
{
    // This succeeds even if the frame is dropped later for a newer one.
    m_window->sendFrame(std::move(image), std::move(media));
    return ZuAppStatus();
}

void ZuVistrelRelay::windowShown(const QRect& screen)
{
    m_screen = screen;
    reportParam(ParamWindow, int(WindowShown));
}

void ZuVistrelRelay::windowEnded(int how, const QString& reason)
{
    const bool noScreen = how == ZuVistrelWindowProcess::EndedWithoutScreen;
    ZuAppStatus(ZuAppStatus::Warning, noScreen ? ZuPipelineError::NoScreen : 0,
                noScreen ? QStringLiteral("The display node's window cannot be shown on the screen %1: %2")
                               .arg(m_display, reason)
                         : QStringLiteral("The display node's window on the screen %1 ended: %2").arg(m_display, reason),
                QStringLiteral("ZuVistrelRelay::windowEnded"))
        .logStatus();
    // The screen's end is told apart from the window's alone: the screen may be there still.
    const WindowState state = noScreen ? WindowNoScreen
        : how == ZuVistrelWindowProcess::EndedWithItsScreen ? WindowScreenEnded
                                                             : WindowEnded;
    reportParam(ParamWindow, int(state));
}
