#pragma once

#include "ZuAppStatus.h"

#include <QMutex>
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

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    int m_previousLimit = ZuAppStatus::Error;
};
