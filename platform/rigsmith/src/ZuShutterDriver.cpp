/*
 * Hands the parent to the accessory base class.
 */
#include "ZuShutterDriver.h"

ZuShutterDriver::ZuShutterDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}
