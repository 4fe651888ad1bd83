#include "NxScanCommand.h"

#include "TaDeviceSetManager.h"
#include "TaPictureAtRest.h"
#include "ZuAccessoryDriver.h"
#include "ZuXYDriver.h"

#include <QObject>
#include <QVariant>

NxScanCommand::NxScanCommand(int type, const QString& name) : m_type(type), m_name(name) {}

NxScanCommand::~NxScanCommand() = default;

void NxScanCommand::abort() {}

int NxScanCommand::timeoutMs() const
{
    return 1000;
}

NxScanCommandMoveXY::NxScanCommandMoveXY(double x, double y, ZuXYDriver* driver)
    : NxScanCommand(TypeMoveXY, QObject::tr("MoveXY")), m_x(x), m_y(y), m_driver(driver)
{
}

bool NxScanCommandMoveXY::execute()
{
    if (!m_driver)
        return false;
    const QVariant target(QList<QVariant>{int(m_x), int(m_y)});
    // Sent so that the stage is known to be on its way from here: the tile after it is taken once
    // the stage reports that it stands.
    return TaPictureAtRest::sendMove(m_driver, ZuAccessoryDriver::AccParamXYPos, target).isOk();
}

NxScanCommandSnapshot::NxScanCommandSnapshot(int row, int column)
    : NxScanCommand(TypeSnapshot, QObject::tr("Snapshot")), m_row(row), m_column(column)
{
}

bool NxScanCommandSnapshot::execute()
{
    return !TaDeviceSetManager::getInstance()->snapshotPicture().isError();
}

void NxScanCommandSnapshot::abort()
{
    // The camera answers a break with its completion report, which ends the command.
    TaDeviceSetManager::getInstance()->breakSnapshot();
}

NxScanCommandWait::NxScanCommandWait(double durationMs)
    : NxScanCommand(TypeWait, QObject::tr("Wait")), m_durationMs(durationMs)
{
}
