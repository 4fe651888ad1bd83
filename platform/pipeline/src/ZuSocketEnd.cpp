#include "ZuSocketEnd.h"

#include "ZuPipelineError.h"

#include <QTcpSocket>

void zuWatchSocketEnd(QTcpSocket* socket, QObject* context, const QString& what, const QString& source,
                      ZuAppStatus::Category closedCategory, std::function<void(const ZuAppStatus&)> onEnd)
{
    QObject::connect(socket, &QTcpSocket::disconnected, context, [what, source, closedCategory, onEnd] {
        ZuAppStatus status(closedCategory, ZuPipelineError::Disconnected, QStringLiteral("%1 closed by the peer").arg(what),
                           source);
        if (status.isError())
            status.logStatus();
        onEnd(status);
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, context,
                     [socket, what, source, onEnd](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             return;
                         ZuAppStatus status;
                         status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Socket,
                                                QStringLiteral("%1 failed: %2").arg(what, socket->errorString()), source);
                         onEnd(status);
                     });
}
