#pragma once

#include <QtGlobal>
#include <algorithm>
#include <limits>

// How large a send buffer a frame stream asks the kernel for, so that a whole frame goes to the
// kernel in one call and the sending thread sleeps until the next frame rather than waking each
// time the socket drains a little. The kernel grows a TCP socket's send buffer on its own, up to
// `tunedMax` (the last field of net.ipv4.tcp_wmem). Asking fixes the buffer for good at twice the
// request, the request cut to `askMax` (net.core.wmem_max). So the buffer is asked for only where
// that gives more than the kernel's own tuning could reach; on a system with a small wmem_max,
// asking would shrink the buffer instead.
struct ZuSendBufferFit
{
    // The size to ask for with SO_SNDBUF, or 0 to leave the kernel's tuning alone.
    static int requestFor(qint64 frameBytes, qint64 tunedMax, qint64 askMax)
    {
        if (frameBytes <= 0 || tunedMax <= 0 || askMax <= 0)
            return 0;
        const qint64 request = std::min({frameBytes, askMax, qint64(std::numeric_limits<int>::max() / 2)});
        return 2 * request > tunedMax ? int(request) : 0;
    }
};
