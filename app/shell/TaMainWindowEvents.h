#pragma once

#include "ZuAppStatus.h"
#include "ZuEvent.h"

#include <QString>

// A help text for the tool bar's help line, posted to the main window from another thread.
class TaDisplayHelpEvent : public ZuEvent
{
public:
    TaDisplayHelpEvent(const QString& text, int seconds)
        : ZuEvent(ZuEventType::DisplayHelp), m_text(text), m_seconds(seconds)
    {
    }
    QString text() const { return m_text; }
    int seconds() const { return m_seconds; }

private:
    QString m_text;
    int m_seconds;
};

// A status to show as a message box, posted to the main window from another thread.
class TaDisplayStatusDialog : public ZuEvent
{
public:
    explicit TaDisplayStatusDialog(const ZuAppStatus& status)
        : ZuEvent(ZuEventType::DisplayStatusDialog), m_status(status)
    {
    }
    ZuAppStatus status() const { return m_status; }

private:
    ZuAppStatus m_status;
};
