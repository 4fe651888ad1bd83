/*
 * Turns two Qt signals of a socket into one kind of callback: each handler builds a status, logs
 * it and passes it to onEnd. Both are connected with the context object, so neither runs once that
 * is gone.
 */
#include "ZuSocketEnd.h"

#include "ZuPipelineError.h"

#include <QTcpSocket>

void zuWatchSocketEnd(QTcpSocket* socket, QObject* context, const QString& what, const QString& source,
                      ZuAppStatus::Category closedCategory, std::function<void(const ZuAppStatus&)> onEnd,
                      std::function<void(const ZuAppStatus&)> log)
{
    // Both handlers call log without testing it, and calling an empty std::function throws.
    if (!log)
        log = [](const ZuAppStatus& status) { status.logStatus(); };
    QObject::connect(socket, &QTcpSocket::disconnected, context, [what, source, closedCategory, onEnd, log] {
        const ZuAppStatus status(closedCategory, ZuPipelineError::Disconnected,
                                 QStringLiteral("%1 closed by the peer").arg(what), source);
        // With Ok as closedCategory, a peer's close is an expected end: onEnd still hears of it,
        // the log does not.
        if (status.getCategory() != ZuAppStatus::Ok)
            log(status);
        onEnd(status);
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, context,
                     [socket, what, source, onEnd, log](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             return;
                         const ZuAppStatus status(ZuAppStatus::Error, ZuPipelineError::Socket,
                                                  QStringLiteral("%1 failed: %2").arg(what, socket->errorString()), source);
                         log(status);
                         onEnd(status);
                     });
}
