// OrvantaDisplayWindow: the window of a camera server's display node, on the screen the server was
// started on, in a process of its own so that the end of that screen ends this process and never
// the server (plugins/nodes/vistrel/README.md, "The window process"). The server starts it with
// the two channels as file descriptors 3 and 4; nobody else does.
#include "ZuDisplayLoss.h"
#include "ZuImage.h"
#include "ZuVistrelWindowHost.h"
#include "ZuVistrelWindowProcess.h"

#include <QApplication>

#include <cstdio>

namespace {

void toStandardError(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    // The server's log gets what this process says (ZuVistrelWindowProcess reads it).
    ZuAppStatus::setLogCB([](ZuAppStatus status) { toStandardError(status.fullStatusMsg()); });
    ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
    ZuDisplayLoss::watch([] { toStandardError(QStringLiteral("The screen of the display window ended")); });
    QApplication application(argc, argv);
    // The server asks for the screen or, when it cannot be opened, the off-screen platform, on
    // which there is nothing to show.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        toStandardError(QStringLiteral("No screen to show the display window on (%1 cannot be opened)")
                            .arg(qEnvironmentVariable("DISPLAY")));
        return ZuVistrelWindowProcess::ExitNoScreen;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    ZuImage::setImplementationType(1);
    ZuVistrelWindowHost host(3, 4);
    const ZuAppStatus opened = host.open();
    if (opened.isError()) {
        toStandardError(opened.fullStatusMsg());
        return ZuVistrelWindowProcess::ExitBrokenChannel;
    }
    QObject::connect(&host, &ZuVistrelWindowHost::closed, &application, &QCoreApplication::exit);
    return application.exec();
}
