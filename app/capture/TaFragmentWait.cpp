/*
 * Passes the request straight to ZuImageTools and keeps no state.
 */
#include "TaFragmentWait.h"

#include "ZuImageTools.h"

ZuImage* TaFragmentWait::takeWholeImage(iZUKernelImage* image, int timeoutMs)
{
    return ZuImageTools::takeWholeImage(image, timeoutMs);
}
