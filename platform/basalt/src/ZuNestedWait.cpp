#include "ZuNestedWait.h"

namespace {

int s_depth = 0;

} // namespace

ZuNestedWait::ZuNestedWait()
{
    ++s_depth;
}

ZuNestedWait::~ZuNestedWait()
{
    --s_depth;
}

bool ZuNestedWait::isActive()
{
    return s_depth > 0;
}
