#include "ZuDisplayOpening.h"

#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace {

QtMessageHandler g_before = nullptr;
// The words of the opening that lives; null when none does.
std::function<void(const QString&)>* g_unreachable = nullptr;

// Qt's platform set-up reports what it could not open as warnings, then gives up with a fatal
// message, after which Qt aborts: while the application object is being made, a fatal message
// means that no platform could be opened.
void openingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg || !g_unreachable) {
        if (g_before)
            g_before(type, context, message);
        return;
    }
    (*g_unreachable)(message);
    std::fflush(nullptr);
    ::_exit(ZuDisplayOpening::kExitCode);
}

} // namespace

ZuDisplayOpening::ZuDisplayOpening(std::function<void(const QString& qtReport)> unreachable)
    : m_unreachable(std::move(unreachable))
{
    g_unreachable = &m_unreachable;
    g_before = qInstallMessageHandler(openingHandler);
}

ZuDisplayOpening::~ZuDisplayOpening()
{
    qInstallMessageHandler(g_before);
    g_before = nullptr;
    g_unreachable = nullptr;
}

QString ZuDisplayOpening::displayName()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    return x11.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x11;
}
