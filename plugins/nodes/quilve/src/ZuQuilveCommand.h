#pragma once

#include "ZuAppStatus.h"

#include <QJsonObject>
#include <QString>

// The commands of the microscope node and how a node command message names them. Matching is
// case-insensitive: the text is lower-cased first. Pure; the node carries the commands out.
class ZuQuilveCommand
{
public:
    enum class Kind { Play, Stop, Shot, BreakShot, ResetXY, ResetZ, RefXY, RefZ, Unknown };

    static Kind parse(const QString& text);

    // True when the message is a command message ("command" holds an object). Then `text` is its
    // "cmd", or the status is "Invalid command" when it has none.
    static bool read(const QJsonObject& message, QString& text, ZuAppStatus& status);

    // The failures of a command, with the node's source "ZuQuilve::executeCommand".
    static ZuAppStatus failure(const QString& message);
    static ZuAppStatus unknown() { return failure(QStringLiteral("Unnknown command")); }
    static ZuAppStatus invalid() { return failure(QStringLiteral("Invalid command")); }
};
