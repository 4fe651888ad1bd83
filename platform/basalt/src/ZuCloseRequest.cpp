/*
 * Keeps one process-wide close flag that signals once until reset.
 */
#include "ZuCloseRequest.h"

ZuCloseRequest* ZuCloseRequest::getInstance()
{
    static ZuCloseRequest* instance = new ZuCloseRequest();
    return instance;
}

bool ZuCloseRequest::isRequested()
{
    return getInstance()->m_requested;
}

void ZuCloseRequest::request()
{
    ZuCloseRequest* instance = getInstance();
    if (instance->m_requested)
        return;
    // Set before the emit, so a slot that calls request again returns early.
    instance->m_requested = true;
    emit instance->signalCloseRequested();
}

void ZuCloseRequest::reset()
{
    getInstance()->m_requested = false;
}
