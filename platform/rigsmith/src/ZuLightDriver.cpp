/*
 * Passes the parent on to the accessory base class.
 */
#include "ZuLightDriver.h"

ZuLightDriver::ZuLightDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}
