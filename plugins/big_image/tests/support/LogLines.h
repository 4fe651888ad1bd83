#pragma once

#include "ZuAppStatus.h"

#include <QMutex>
#include <QList>
#include <QMutexLocker>
#include <QStringList>

// Collects the messages logged while it exists (from any thread), errors and warnings included,
// as "<source>: <message>".
class LogLines
{
public:
    LogLines()
    {
        m_previousLimit = ZuAppStatus::getLogLimit();
        ZuAppStatus::setLogLimit(ZuAppStatus::Info);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            QMutexLocker lock(&m_mutex);
            m_lines << status.getSource() + QStringLiteral(": ") + status.getMessage();
            m_statuses << status;
        });
    }
    ~LogLines()
    {
        ZuAppStatus::setLogCB({});
        ZuAppStatus::setLogLimit(m_previousLimit);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // True when a line contains the text.
    bool contains(const QString& text) const
    {
        for (const QString& line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    // The first status whose message contains the text, destinations and all; an Ok status when
    // none does.
    ZuAppStatus find(const QString& text) const
    {
        QMutexLocker lock(&m_mutex);
        for (const ZuAppStatus& status : m_statuses) {
            if (status.getMessage().contains(text))
                return status;
        }
        return ZuAppStatus();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    QList<ZuAppStatus> m_statuses;
    int m_previousLimit = ZuAppStatus::Error;
};
