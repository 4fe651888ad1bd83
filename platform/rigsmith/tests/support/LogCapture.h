#pragma once

#include "ZuAppStatus.h"

#include <QMutex>
#include <QStringList>

// Collects the messages of every status that reaches the log while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            QMutexLocker locker(&m_mutex);
            m_lines.append(status.fullStatusMsg());
        });
    }
    ~LogCapture() { ZuAppStatus::setLogCB(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines;
    }
    // The lines that contain every given text.
    QStringList linesWith(const QStringList& texts) const
    {
        QStringList found;
        for (const QString& line : lines()) {
            bool all = true;
            for (const QString& text : texts)
                all = all && line.contains(text);
            if (all)
                found.append(line);
        }
        return found;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
