/*
 * Puts questions to the operator as message boxes, text prompts or dialogs, each kind with a
 * replaceable function that can answer instead. ask(), askText() and execDialog() try their
 * function first and open a window only when none is set. execDialog() also checks for an
 * unattended run, after its function and before showing the dialog. The functions are shared by
 * the whole process and stay until a setter replaces them.
 */
#include "TaQuestionBox.h"

#include "ZuAppStatus.h"
#include "ZuUnattendedRun.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

TaQuestionBox::Answerer& answerer()
{
    // Built on first use, so a setter called during static initialization finds it ready.
    static TaQuestionBox::Answerer instance;
    return instance;
}

TaQuestionBox::TextAnswerer& textAnswerer()
{
    static TaQuestionBox::TextAnswerer instance;
    return instance;
}

TaQuestionBox::DialogAnswerer& dialogAnswerer()
{
    static TaQuestionBox::DialogAnswerer instance;
    return instance;
}

} // namespace

QMessageBox::StandardButton TaQuestionBox::ask(const Question& question)
{
    if (answerer())
        return answerer()(question);
    QMessageBox box(question.icon, question.title, question.text, question.buttons, question.parent);
    if (question.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(question.defaultButton);
    if (question.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(question.escapeButton);
    for (auto it = question.buttonTexts.constBegin(); it != question.buttonTexts.constEnd(); ++it) {
        // A text for a button that the box does not have is skipped.
        if (QAbstractButton* button = box.button(it.key()))
            button->setText(it.value());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool TaQuestionBox::askText(const TextQuestion& question, QString& text)
{
    if (textAnswerer())
        return textAnswerer()(question, text);
    bool accepted = false;
    // Cancelling empties text as well, so only the return value tells a cancelled prompt from an
    // empty answer.
    text = QInputDialog::getText(question.parent, question.title, question.label,
                                 question.password ? QLineEdit::Password : QLineEdit::Normal, QString(),
                                 &accepted);
    return accepted;
}

int TaQuestionBox::execDialog(QDialog& dialog, const QString& unattendedNote)
{
    if (dialogAnswerer()) {
        const int result = dialogAnswerer()(dialog);
        // The dialog was not run, so done() gives it the result and sends finished() as a real
        // closing would.
        dialog.done(result);
        return result;
    }
    if (ZuUnattendedRun::isUnattended()) {
        // A message, not a warning: it must reach the log whatever the log limit is, because it
        // is the only trace of a question that decided something.
        ZuAppStatus::logMessage(QStringLiteral("No operator: \"%1\" was not shown and counts as cancelled. %2")
                                    .arg(dialog.windowTitle(), unattendedNote));
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

void TaQuestionBox::setAnswerer(Answerer function)
{
    // An empty function brings the real message box back.
    answerer() = std::move(function);
}

TaQuestionBox::Answerer TaQuestionBox::currentAnswerer()
{
    // Returned by value, so a caller can keep it and set it again later.
    return answerer();
}

void TaQuestionBox::setTextAnswerer(TextAnswerer function)
{
    textAnswerer() = std::move(function);
}

void TaQuestionBox::setDialogAnswerer(DialogAnswerer function)
{
    dialogAnswerer() = std::move(function);
}
