#pragma once

#include "ZuAppStatus.h"

#include <QString>
#include <functional>

class QObject;
class QTcpSocket;

// Tells the owner of a socket when the socket's connection ends: closed by the peer
// (Disconnected, with `closedCategory`) or failed (Socket, an error). The status names what the
// connection was (`what`, as in "Frame stream from 127.0.0.1:49681") and is logged in its
// category (the log's limit decides whether information is written), through `log` when one is
// given. A peer's close is reported once, by disconnected(), not again as an error.
void zuWatchSocketEnd(QTcpSocket* socket, QObject* context, const QString& what, const QString& source,
                      ZuAppStatus::Category closedCategory, std::function<void(const ZuAppStatus&)> onEnd,
                      std::function<void(const ZuAppStatus&)> log = {});
