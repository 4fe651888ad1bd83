#pragma once

#include <QHostAddress>

// True for no address and for the addresses that mean "every interface".
inline bool zuIsWildcardAddress(const QHostAddress& address)
{
    return address.isNull() || address == QHostAddress(QHostAddress::Any)
        || address == QHostAddress(QHostAddress::AnyIPv4) || address == QHostAddress(QHostAddress::AnyIPv6);
}
