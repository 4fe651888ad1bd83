#pragma once

#include "ZuAppStatus.h"

#include <QElapsedTimer>

// Logs a recurring failure at most once per interval, with the number of repeats held back
// meanwhile. Anyone on the network can send us datagrams; a flood of bad ones must not flood
// the log as well.
class ZuLogThrottle
{
public:
    explicit ZuLogThrottle(int intervalMs = 10000) : m_intervalMs(intervalMs) {}

    void log(const ZuAppStatus& status)
    {
        if (m_timer.isValid() && m_timer.elapsed() < m_intervalMs) {
            ++m_heldBack;
            return;
        }
        m_timer.start();
        if (m_heldBack == 0) {
            status.logStatus();
            return;
        }
        ZuAppStatus(status.getCategory(), status.getCode(),
                    QStringLiteral("%1 (%2 more like it held back)").arg(status.getMessage()).arg(m_heldBack),
                    status.getSource(), status.getCause())
            .logStatus();
        m_heldBack = 0;
    }

private:
    int m_intervalMs;
    QElapsedTimer m_timer;
    int m_heldBack = 0;
};
