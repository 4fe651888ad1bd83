#pragma once

#include "PaneloqExport.h"

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The program's modal questions (message boxes and text input boxes) pass through here, so that
// tests and headless runs can answer them without a person at the screen.
class PANELOQ_EXPORT TaQuestionBox
{
public:
    struct Question
    {
        QMessageBox::Icon icon = QMessageBox::Warning;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        // Own texts for some of the buttons ("Overwrite" on Ok, for instance).
        QMap<QMessageBox::StandardButton, QString> buttonTexts;
        QWidget* parent = nullptr;
    };

    struct TextQuestion
    {
        QString title;
        QString label;
        bool password = false;
        QWidget* parent = nullptr;
    };

    using Answerer = std::function<QMessageBox::StandardButton(const Question&)>;
    // Returns false for a cancelled box; the text goes to the second argument.
    using TextAnswerer = std::function<bool(const TextQuestion&, QString&)>;

    static QMessageBox::StandardButton ask(const Question& question);
    static bool askText(const TextQuestion& question, QString& text);

    // Replaces the boxes by the given functions; an empty function brings the boxes back.
    static void setAnswerer(Answerer answerer);
    static void setTextAnswerer(TextAnswerer answerer);
};
