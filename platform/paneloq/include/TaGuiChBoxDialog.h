#pragma once

#include "PaneloqExport.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

// A question with a check box that hides it next time ("Don't display again"). The dialog's flag
// lives under its own key in the settings group kChBoxDialogSettingsSection; it is stored only
// when the operator accepts the dialog, so that ticking the box and cancelling never skips the
// question for good. Callers ask getSavedCheckBoxStatus() and show the dialog only while it is
// false. resetAllSavedStatuses brings every hidden question back ("Show hidden dialogs").
class PANELOQ_EXPORT TaGuiChBoxDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString kChBoxDialogSettingsSection;

    explicit TaGuiChBoxDialog(const QString& key, QWidget* parent = nullptr);
    ~TaGuiChBoxDialog() override;

    QString getKey() const { return m_key; }
    void setMessage(const QString& message);
    void setCheckBoxText(const QString& text);
    // The buttons; their accept and reject roles close the dialog.
    QDialogButtonBox* getButtonBox() const { return m_buttonBox; }
    QCheckBox* getCheckBox() const { return m_checkBox; }
    // True when the operator chose not to see this question again.
    bool getSavedCheckBoxStatus() const;

    // Sets every flag of the group to false, from whatever group is current.
    static void resetAllSavedStatuses();

    void done(int result) override;

private:
    QString m_key;
    QLabel* m_message;
    QCheckBox* m_checkBox;
    QDialogButtonBox* m_buttonBox;
};
