/*
 * An editable combo box with three fixed entries, one of which holds a description kept in the
 * settings. It is loaded at construction and stored when editing ends.
 */
#include "TaGuiCustomStatBox.h"

#include "ZuAppSettings.h"

#include <QLineEdit>

namespace {

const QString kDescriptionKey = QStringLiteral("SB_Description");

} // namespace

TaGuiCustomStatBox::TaGuiCustomStatBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Otherwise Return would add the typed text as a further entry.
    setInsertPolicy(QComboBox::NoInsert);
    addItem(QString());
    addItem(QString());
    addItem(QString());
    setToolTip(tr("Description"));
    setStatusTip(tr("Description: the text stored with the next image"));
    connect(lineEdit(), &QLineEdit::editingFinished, this, &TaGuiCustomStatBox::storeDescription);
    loadSavedDescription();
}

void TaGuiCustomStatBox::loadSavedDescription()
{
    setItemText(EntryDescription, ZuAppSettings::value(kDescriptionKey, QString()).toString());
    if (currentIndex() == EntryDescription)
        setEditText(itemText(EntryDescription));
}

QString TaGuiCustomStatBox::getDescription() const
{
    return currentText();
}

void TaGuiCustomStatBox::storeDescription()
{
    // Only the free description is the operator's to edit; file names come from the options.
    if (currentIndex() != EntryDescription)
        return;
    // Typed text does not change the item by itself; without this the description would be lost on
    // switching to another entry and back.
    setItemText(EntryDescription, currentText());
    ZuAppSettings::setValue(kDescriptionKey, currentText());
}
