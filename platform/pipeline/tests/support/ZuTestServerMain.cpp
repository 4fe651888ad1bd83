// A camera server for the loopback tests, in a process of its own so that a test can stall it
// (SIGSTOP) or kill it while a request waits. It serves its pipeline with the test nodes on
// 127.0.0.1 and the given control port (0: any), announces it on the loopback interface when
// given a discovery port, prints "ready <control port>" and then answers lines on its standard
// input: "nodes" prints "nodes <count>", "quit" stops serving (saying goodbye) and ends. With a
// third argument "library-only" it offers the library's own nodes only.

#include "ZuLocalPipeline.h"
#include "ZuPipelineNode.h"
#include "support/ZuTestNodes.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int controlPort = arguments.value(1).toInt();
    const int discoveryPort = arguments.value(2).toInt();

    ZuTestNodes::Plugin plugin;
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    if (arguments.value(3) != QLatin1String("library-only"))
        pipeline->addNodePlugin(&plugin);
    if (pipeline->setRemoteCtrlConnection(QHostAddress(QHostAddress::LocalHost), controlPort).isError())
        return 2;
    if (discoveryPort > 0 && pipeline->startRemoteControl(discoveryPort).isError())
        return 3;
    say("ready " + QByteArray::number(pipeline->getControlPort()));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(count));
        int end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "nodes") {
                const auto nodes = pipeline->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype);
                say("nodes " + QByteArray::number(nodes.size()));
            } else if (line == "quit") {
                pipeline->stopRemoteControl();
                app.quit();
            }
        }
    });
    return app.exec();
}
