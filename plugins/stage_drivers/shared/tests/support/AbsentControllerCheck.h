#pragma once

#include "SimDevicePlugin.h"
#include "SimStageChoice.h"
#include "ZuDeviceDirector.h"
#include "ZuAccessoryDriver.h"

#include <QStringList>
#include <QtTest>
#include <functional>

// The device library loads the microscope's own devices beside a vendor's driver plug-in whose
// controller neither answers (the microscope's own stage is chosen) nor is configured in the
// fresh profile, as the programs do at start: the library holds the microscope's stage, and the
// log (read through `log`) holds one plain line about the vendor's controller, no error.
inline void verifyAbsentControllerIsOneLine(QObject& vendorPlugin, const QString& vendor,
                                            const std::function<QStringList()>& log)
{
    SimStageChoice::choose(SimStageChoice::Controller::Own);
    SimDevicePlugin simulated;
    QVERIFY(ZuDeviceDirector::registerPlugin(&simulated));
    QVERIFY(ZuDeviceDirector::registerPlugin(&vendorPlugin));
    ZuDeviceDirector::getInstance()->createPhotoDevices();
    const QMap<int, ZuAccessoryDriver*>& drivers = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers();
    const int xyDrivers = drivers.count(ZuAccessoryDriver::AccTypeXY);
    const int zDrivers = drivers.count(ZuAccessoryDriver::AccTypeZ);
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&simulated);
    ZuDeviceDirector::unregisterPlugin(&vendorPlugin);
    QCOMPARE(xyDrivers, 1);
    QCOMPARE(zDrivers, 1);
    const QStringList lines = log();
    QVERIFY2(lines.size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    const QString expected = QStringLiteral("No %1 stage controller answers and the profile configures none (group %1Devices): "
                                            "its XY and Z drivers are not offered")
                                 .arg(vendor);
    QVERIFY2(lines.first().contains(expected), qPrintable(lines.first()));
}
