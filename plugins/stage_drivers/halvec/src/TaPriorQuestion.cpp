/*
 * Builds the confirmation dialog and returns true at once when its saved check box answers it;
 * otherwise the question box decides.
 */
#include "TaPriorQuestion.h"

#include "TaGuiChBoxDialog.h"
#include "TaQuestionBox.h"

#include <QDialogButtonBox>

bool TaPriorQuestion::ask() const
{
    TaGuiChBoxDialog dialog(key);
    dialog.setMessage(message);
    dialog.setCheckBoxText(checkBoxText);
    dialog.setWindowTitle(title);
    dialog.getButtonBox()->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (dialog.getSavedCheckBoxStatus())
        return true;
    const QString note = QStringLiteral("Set %1/%2 to true to answer it with Ok without asking.")
                             .arg(TaGuiChBoxDialog::kChBoxDialogSettingsSection, dialog.getKey());
    // Cancel closes a dialog with QDialog::Rejected, which is 0, so any other code counts as
    // consent.
    return TaQuestionBox::execDialog(dialog, note) != 0;
}
