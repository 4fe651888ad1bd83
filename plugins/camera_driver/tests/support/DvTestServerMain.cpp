// A camera server for the network camera's loopback tests, in a process of its own: it serves
// the test camera node (with the pipeline library's own stream nodes) on the address given and
// an ephemeral control port, announces itself on the discovery port when one is given, prints
// "ready <control port>", prints "set <id> <value>" for every value set on a camera node, and
// answers lines on its standard input: "nodes" prints "nodes <count>", "quit" says goodbye and
// ends.
//   dv_test_server <address> <discovery port or 0> [--camera-fails]

#include "DvTestCameraNode.h"
#include "ZuLocalPipeline.h"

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
    const QHostAddress address(arguments.value(1));
    const int discoveryPort = arguments.value(2).toInt();
    const bool cameraFails = arguments.contains(QStringLiteral("--camera-fails"));

    DvTestCameraPlugin plugin(cameraFails, [](int id, const QVariant& value) {
        say("set " + QByteArray::number(id) + ' ' + value.toString().toUtf8());
    });
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    pipeline->addNodePlugin(&plugin);
    if (pipeline->setRemoteCtrlConnection(address, 0).isError())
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
