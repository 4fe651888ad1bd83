#pragma once

#include "ZuAppStatus.h"

#include <QMutex>
#include <QStringList>

// Collects every status that reaches the log while it lives, warnings included.
class DvLogCapture
{
public:
    DvLogCapture() : m_limit(ZuAppStatus::getLogLimit())
    {
        ZuAppStatus::setLogLimit(ZuAppStatus::Info);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            QMutexLocker locker(&m_mutex);
            m_lines.append(status.fullStatusMsg());
        });
    }
    ~DvLogCapture()
    {
        ZuAppStatus::setLogCB(nullptr);
        ZuAppStatus::setLogLimit(m_limit);
    }
    DvLogCapture(const DvLogCapture&) = delete;
    DvLogCapture& operator=(const DvLogCapture&) = delete;

    // The lines that contain the text.
    QStringList linesWith(const QString& text) const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines.filter(text);
    }

private:
    int m_limit;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
