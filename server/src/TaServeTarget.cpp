/*
 * Settles the address first and then the port, each with its fallback in place before the text is
 * looked at, so an early return still leaves a usable value. A refused text stops nothing: it
 * becomes a warning in the target, which the caller logs. The two choices share only that list,
 * where the address's warning comes before the port's.
 */
#include "TaServeTarget.h"

TaServeTarget TaServeTarget::resolve(const QString& addressText, const QString& portText,
                                     const QList<QHostAddress>& localAddresses)
{
    TaServeTarget target;
    target.chooseAddress(addressText, localAddresses);
    target.choosePort(portText);
    return target;
}

void TaServeTarget::chooseAddress(const QString& addressText, const QList<QHostAddress>& localAddresses)
{
    // A computer without a network address can still serve programs on itself.
    const QHostAddress fallback = localAddresses.isEmpty() ? QHostAddress(QHostAddress::LocalHost)
                                                           : localAddresses.first();
    m_address = fallback;
    if (addressText.isEmpty()) {
        if (localAddresses.isEmpty())
            note(QStringLiteral("This computer has no network address; serving on %1 only").arg(fallback.toString()));
        return;
    }
    // A text that does not parse, a host name for instance, gives a null address; no name is
    // looked up here.
    const QHostAddress given(addressText);
    if (given.isLoopback() || (!given.isNull() && localAddresses.contains(given))) {
        m_address = given;
        return;
    }
    // The text may come from anywhere: keep the log line short and on one line.
    const QString shown = addressText.left(64).simplified();
    note(QStringLiteral("'%1' is not an address of this computer; serving on %2").arg(shown, fallback.toString()));
}

void TaServeTarget::choosePort(const QString& portText)
{
    m_port = kDefaultPort;
    if (portText.isEmpty())
        return;
    bool ok = false;
    const int port = portText.toInt(&ok, 10);
    // "70000" converts but fails the range, "80x" already fails the conversion; both end in the
    // warning below.
    if (ok && port >= 1 && port <= 65535) {
        m_port = port;
        return;
    }
    note(QStringLiteral("'%1' is no port from 1 to 65535; serving on port %2")
             .arg(portText.left(64).simplified())
             .arg(kDefaultPort));
}

void TaServeTarget::note(const QString& message)
{
    m_notes.append(ZuAppStatus(ZuAppStatus::Warning, 0, message, QStringLiteral("TaServeTarget::resolve")));
}
