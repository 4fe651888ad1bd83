/*
 * Credits bytes to the calling thread's current meter, if it has one. Scopes nest: each restores
 * the meter it displaced, so they must end in reverse order.
 */
#include "ZuWriteMeter.h"

namespace {

thread_local ZuWriteMeter* t_meter = nullptr;

} // namespace

ZuWriteMeter::Scope::Scope(ZuWriteMeter& meter)
    : m_previous(t_meter)
{
    t_meter = &meter;
}

ZuWriteMeter::Scope::~Scope()
{
    t_meter = m_previous;
}

void ZuWriteMeter::count(qint64 bytes)
{
    if (t_meter)
        t_meter->m_bytes += bytes;
}

bool ZuWriteMeter::brokenOffHere()
{
    return t_meter && t_meter->isBrokenOff();
}
