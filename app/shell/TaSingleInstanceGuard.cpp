#include "TaSingleInstanceGuard.h"

#include "ZuAppStatus.h"

TaSingleInstanceGuard::TaSingleInstanceGuard(const QString& key)
    : m_memory(key)
{
}

bool TaSingleInstanceGuard::create()
{
    return m_memory.create(kSegmentBytes, QSharedMemory::ReadWrite);
}

TaSingleInstanceGuard::Result TaSingleInstanceGuard::acquire()
{
    if (m_memory.isAttached() || create())
        return Result::Acquired;
    if (m_memory.error() != QSharedMemory::AlreadyExists)
        return Result::Failed;

    // The segment exists. Attaching and detaching again removes it when nobody else is attached,
    // which is the case only when its creator died without cleaning up; a running instance keeps
    // its attachment and therefore its segment.
    if (m_memory.attach())
        m_memory.detach();
    if (create()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, 0,
                               QStringLiteral("Cleared the single-instance segment of a program that did not end properly"),
                               QStringLiteral("TaSingleInstanceGuard::acquire"));
        return Result::Acquired;
    }
    return m_memory.error() == QSharedMemory::AlreadyExists ? Result::AlreadyRunning : Result::Failed;
}
