/*
 * Holds one flag for the whole process, false until set and atomic across threads.
 */
#include "ZuUnattendedRun.h"

#include <atomic>

namespace {

std::atomic<bool> s_unattended{false};

} // namespace

bool ZuUnattendedRun::isUnattended()
{
    return s_unattended.load();
}

void ZuUnattendedRun::setUnattended(bool unattended)
{
    s_unattended.store(unattended);
}
