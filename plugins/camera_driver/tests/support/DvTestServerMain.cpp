// A camera server for the network camera's loopback tests, in a process of its own: it serves
// the test camera node (with the pipeline library's own stream nodes) on the address given and
// an ephemeral control port, announces itself on the discovery port when one is given, prints
// "ready <control port>", prints "set <id> <value>" for every value set on a camera node and
// what the test nodes tell ("command <cmd>", "display created", ...). On its standard input it
// answers the line "nodes" with "nodes <count>"; "stills off" and "stills on" switch the stills
// of "shot", "<command>s refused" and "<command>s allowed" ("stops refused", "shots allowed") the
// failure of that command; "no screen" and "screen back" whether the server has a screen for a
// display node, "screen ended" the end of the screen of the display node that lives, "window
// ended" the end of its window alone.
// "--silence <ms>" ends a session whose client has been silent that long (a program held past
// it), instead of after the pipeline's ten seconds.
//   dv_test_server <address> <discovery port or 0> [--camera-fails] [--display] [--silence <ms>]

#include "DvTestCameraNode.h"
#include "ZuLocalPipeline.h"

#include <QCoreApplication>
#include <QFile>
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
    const bool withDisplay = arguments.contains(QStringLiteral("--display"));
    const int silence = arguments.indexOf(QStringLiteral("--silence"));

    DvTestCameraPlugin plugin(
        cameraFails, [](int id, const QVariant& value) { say("set " + QByteArray::number(id) + ' ' + value.toString().toUtf8()); },
        say, withDisplay);
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    pipeline->addNodePlugin(&plugin);
    if (silence > 0)
        pipeline->setSessionSilenceTimeoutMs(arguments.value(silence + 1).toInt());
    if (pipeline->setRemoteCtrlConnection(address, 0).isError())
        return 2;
    if (discoveryPort > 0 && pipeline->startRemoteControl(discoveryPort).isError())
        return 3;
    say("ready " + QByteArray::number(pipeline->getControlPort()));

    // One command a line; the end of the input ends the server.
    QFile input;
    // Unbuffered: every line that has come is answered when it comes.
    input.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        const QByteArray command = input.readLine();
        const QList<QByteArray> words = command.trimmed().split(' ');
        const bool refusal = words.size() == 2 && words.first().endsWith('s')
            && (words.last() == "refused" || words.last() == "allowed");
        if (command.isEmpty())
            app.quit();
        else if (command.trimmed() == "nodes")
            say("nodes " + QByteArray::number(pipeline->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype).size()));
        else if (command.trimmed() == "stills off" || command.trimmed() == "stills on")
            DvTestCameraNode::setStillsSent(command.trimmed() == "stills on");
        else if (refusal)
            DvTestCameraNode::setRefused(QString::fromLatin1(words.first().chopped(1)), words.last() == "refused");
        else if (command.trimmed() == "no screen" || command.trimmed() == "screen back")
            DvTestDisplayNode::setScreen(command.trimmed() == "screen back");
        else if (command.trimmed() == "screen ended")
            DvTestDisplayNode::endWindow(true);
        else if (command.trimmed() == "window ended")
            DvTestDisplayNode::endWindow(false);
    });
    return app.exec();
}
