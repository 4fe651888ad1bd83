/*
 * Sorts the command line into a test mode or the two serving texts, by comparing the first
 * argument with each test mode's option. The texts are passed on unchecked.
 */
#include "TaServerArguments.h"

namespace {

// Serve stays out of this list: its option is empty, so an empty first argument followed by a port
// would match it and lose the port.
constexpr TaServerArguments::Mode kTestModes[] = {
    TaServerArguments::Mode::LocalTest, TaServerArguments::Mode::ClientTest, TaServerArguments::Mode::ScriptTest,
    TaServerArguments::Mode::StorageTest};

} // namespace

TaServerArguments TaServerArguments::parse(const QStringList& arguments)
{
    TaServerArguments result;
    // value() gives an empty string beyond the end of the list.
    const QString first = arguments.value(0);
    for (Mode mode : kTestModes) {
        if (first == modeOption(mode)) {
            result.m_mode = mode;
            return result;
        }
    }
    result.m_addressText = first;
    result.m_portText = arguments.value(1);
    return result;
}

QString TaServerArguments::programName() const
{
    return m_mode == Mode::ScriptTest ? QStringLiteral("TestPipelineClient") : QStringLiteral("OrvantaServer");
}

QString TaServerArguments::modeOption(Mode mode)
{
    switch (mode) {
    case Mode::LocalTest:
        return QStringLiteral("-local");
    case Mode::ClientTest:
        return QStringLiteral("-client");
    case Mode::ScriptTest:
        return QStringLiteral("-script");
    case Mode::StorageTest:
        return QStringLiteral("-storage");
    case Mode::Serve:
        break;
    }
    return QString();
}
