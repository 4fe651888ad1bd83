#pragma once

#include "ZuAppStatus.h"

#include <QList>

// Collects every status logged while it exists, with the log limit lowered to Info so that
// warnings reach it too; restores the program's defaults when it goes.
class LogCapture
{
public:
    LogCapture()
    {
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_statuses << status; });
        ZuAppStatus::setLogLimit(ZuAppStatus::Info);
    }
    ~LogCapture()
    {
        ZuAppStatus::setLogCB(nullptr);
        ZuAppStatus::setLogLimit(ZuAppStatus::Error);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<ZuAppStatus>& statuses() const { return m_statuses; }
    QList<int> codes() const
    {
        QList<int> codes;
        for (const ZuAppStatus& status : m_statuses)
            codes << status.getCode();
        return codes;
    }
    // The first status in words, for failure messages.
    QByteArray firstText() const { return m_statuses.value(0).fullStatusMsg().toUtf8(); }

private:
    QList<ZuAppStatus> m_statuses;
};
