/*
 * Turns a node command message into a command kind in two steps: read takes the text out of the
 * JSON, then parse looks it up in a fixed table. Failures share one status source.
 */
#include "ZuQuilveCommand.h"

#include <QJsonValue>

namespace {

struct CommandName
{
    const char* text;
    ZuQuilveCommand::Kind kind;
};

// Entries must be lower case, since parse folds only the incoming text: "Ref_XY" becomes "ref_xy"
// and gives RefXY.
constexpr CommandName kCommands[] = {
    {"play", ZuQuilveCommand::Kind::Play},        {"stop", ZuQuilveCommand::Kind::Stop},
    {"shot", ZuQuilveCommand::Kind::Shot},        {"break_shot", ZuQuilveCommand::Kind::BreakShot},
    {"resetxy", ZuQuilveCommand::Kind::ResetXY},  {"resetz", ZuQuilveCommand::Kind::ResetZ},
    {"ref_xy", ZuQuilveCommand::Kind::RefXY},     {"ref_z", ZuQuilveCommand::Kind::RefZ},
};

} // namespace

ZuQuilveCommand::Kind ZuQuilveCommand::parse(const QString& text)
{
    const QString lower = text.toLower();
    for (const CommandName& command : kCommands) {
        if (lower == QLatin1String(command.text))
            return command.kind;
    }
    return Kind::Unknown;
}

bool ZuQuilveCommand::read(const QJsonObject& message, QString& text, ZuAppStatus& status)
{
    const QJsonValue command = message.value(QStringLiteral("command"));
    if (!command.isObject())
        return false;
    const QJsonValue cmd = command.toObject().value(QStringLiteral("cmd"));
    // A cmd that is present but not a string becomes an empty text, which parse reports as
    // Unknown.
    if (cmd.isUndefined())
        status = invalid();
    else
        text = cmd.toString();
    return true;
}

ZuAppStatus ZuQuilveCommand::failure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, QStringLiteral("ZuQuilve::executeCommand"));
}
