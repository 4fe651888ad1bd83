#pragma once

#include "TaQuestionBox.h"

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
