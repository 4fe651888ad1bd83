#pragma once

#include "PaneloqExport.h"

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The program's modal questions (message boxes and text input boxes) and the plug-ins' own modal
// dialogs pass through here, so that tests and headless runs can answer them without a person at
// the screen.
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
        // The text is never shown, not even while it is typed.
        bool password = false;
        QWidget* parent = nullptr;
    };

    using Answerer = std::function<QMessageBox::StandardButton(const Question&)>;
    // Returns false for a cancelled box; the text goes to the second argument.
    using TextAnswerer = std::function<bool(const TextQuestion&, QString&)>;

    // Answers a dialog in place of the operator: returns the result the dialog ends with.
    using DialogAnswerer = std::function<int(QDialog&)>;

    static QMessageBox::StandardButton ask(const Question& question);
    static bool askText(const TextQuestion& question, QString& text);
    // Runs a plug-in's modal dialog and returns its result. An answerer, when one is set, answers
    // instead of the operator, and the dialog ends with its answer as if a button had been
    // pressed. In an unattended run (ZuUnattendedRun) nobody could answer: the dialog is not
    // shown, it ends rejected (the safe answer: Cancel, Abort) and a log line names the dialog and
    // adds unattendedNote, which tells the setting that answers the question for good.
    static int execDialog(QDialog& dialog, const QString& unattendedNote);

    // Replaces the boxes by the given functions; an empty function brings the boxes back.
    static void setAnswerer(Answerer answerer);
    // The function set now; empty while the boxes are shown.
    static Answerer currentAnswerer();
    static void setTextAnswerer(TextAnswerer answerer);
    static void setDialogAnswerer(DialogAnswerer answerer);
};
