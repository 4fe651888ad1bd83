#pragma once

#include "TaQuestionBox.h"
#include "ZuAppStatus.h"

#include <QStringList>

// A capture message box with one Ok button, through TaQuestionBox so that tests can answer it.
inline void showCaptureWarning(const QString& title, const QString& text, QWidget* parent,
                               QMessageBox::Icon icon = QMessageBox::Warning)
{
    TaQuestionBox::Question question;
    question.icon = icon;
    question.title = title;
    question.text = text;
    question.parent = parent;
    TaQuestionBox::ask(question);
}

// Why a capture was refused, for its box: the chain of causes below the device library's own line
// (the camera's reason, then what it rests on), joined by ": ", or that line itself when the camera
// gave none. A cause that only repeats the end of the one above it ("Cannot write ...: the disk is
// full" above "the disk is full") is said once.
inline QString refusalReasons(const ZuAppStatus& refusal)
{
    QStringList reasons;
    for (ZuAppStatus cause = refusal.getCause(); !cause.isOk(); cause = cause.getCause()) {
        if (reasons.isEmpty() || !reasons.last().endsWith(cause.getMessage()))
            reasons << cause.getMessage();
    }
    if (reasons.isEmpty())
        reasons << refusal.getMessage();
    return reasons.join(QStringLiteral(": "));
}
