#pragma once

#include "PaneloqExport.h"

#include <QComboBox>

// The description box of the status bar: an editable list whose current text describes the next
// still (it goes into the still's media record). Its first entries are its own:
//   0  no description (empty),
//   1  the operator's free description, kept in the setting "SB_Description",
//   2  the current individual file name (the storage options' base name);
// further entries are individual file names chosen during the run.
class PANELOQ_EXPORT TaGuiCustomStatBox : public QComboBox
{
    Q_OBJECT

public:
    enum Entry { EntryNone = 0, EntryDescription = 1, EntryIndividualName = 2 };

    explicit TaGuiCustomStatBox(QWidget* parent = nullptr);

    // Entry 1 takes the stored description again.
    void loadSavedDescription();
    // The text that describes the next still.
    QString getDescription() const;

private:
    void storeDescription();
};
