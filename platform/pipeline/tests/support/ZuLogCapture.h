#pragma once

#include "ZuAppStatus.h"

#include <QStringList>
#include <algorithm>

// Collects the log lines of one test, from Info up as the camera server logs them, and gives the
// log back as it was when it goes.
class ZuLogCapture
{
public:
    ZuLogCapture() : m_limit(ZuAppStatus::getLogLimit())
    {
        ZuAppStatus::setLogLimit(ZuAppStatus::Info);
        ZuAppStatus::setLogCB([this](const ZuAppStatus& status) {
            lines.append(status.getMessage());
            statuses.append(status);
        });
    }
    ~ZuLogCapture()
    {
        ZuAppStatus::setLogCB({});
        ZuAppStatus::setLogLimit(m_limit);
    }
    ZuLogCapture(const ZuLogCapture&) = delete;
    ZuLogCapture& operator=(const ZuLogCapture&) = delete;

    int count(const QString& text) const
    {
        return int(std::count_if(lines.cbegin(), lines.cend(), [&text](const QString& line) { return line.contains(text); }));
    }

    QStringList lines;
    // The same, whole (category, code, source).
    QList<ZuAppStatus> statuses;

private:
    int m_limit;
};
