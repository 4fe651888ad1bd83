/*
 * Builds the widgets of the "File Save Settings" dialog and gives them their texts. setupUi
 * creates the widgets and layouts, sets the tab order and ends by calling retranslateUi, which
 * fills in the translated texts and the widths that depend on them. retranslateUi uses the
 * pointers that setupUi stores, so setupUi must have run first. No signals are connected here; the
 * code deals only with structure, starting values and texts.
 */
#include "PrefStorageIndividualOptionsUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStyle>

namespace {

// Returns the object with its own type, so that creating, naming and assigning fit in one
// expression. It works for layouts as well as widgets, because it needs nothing but setObjectName.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The form's sizes were made for a smaller font than the program's: each is kept as the least size,
// and a widget whose text needs more room gets it, so that no text is cut off.
constexpr int kDescriptionWidth = 125;
// Serves twice: as the minimum size in setupUi and as the lower bound when retranslateUi fixes the
// button to its text.
constexpr QSize kBrowseSize(90, 24);
constexpr int kStartNumberWidth = 45;

// A read-only line edit still takes the focus and lets its text be selected, which is why the
// three descriptions have places in the tab order of setupUi.
QLineEdit* descriptionEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = named(new QLineEdit(parent), name);
    edit->setAcceptDrops(false);
    edit->setReadOnly(true);
    return edit;
}

// The three descriptions share one width, the least that shows the longest of them whole.
void setDescriptions(QLineEdit* const (&edits)[3], const QString (&descriptions)[3])
{
    // The loop can only raise this value. With a default frame width of 1, frame is 2 and the
    // allowance is 2 * 2 + 8 = 12: a text 110 pixels wide needs 122 and leaves the width at 125,
    // one of 130 raises it to 142.
    int width = kDescriptionWidth;
    for (int index = 0; index < 3; ++index) {
        QLineEdit* edit = edits[index];
        edit->setText(descriptions[index]);
        // setText leaves the cursor at the end, which would scroll a text that is too long to its
        // tail; position 0 shows its beginning.
        edit->setCursorPosition(0);
        const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        width = qMax(width, edit->fontMetrics().horizontalAdvance(descriptions[index]) + 2 * frame + 8);
    }
    // A second loop is needed because the common width is known only after the last description
    // has been measured.
    for (QLineEdit* edit : edits)
        edit->setFixedWidth(width);
}

// The items run from "0" to "3", so the index of an item equals the number it shows. Adding or
// moving items would break that match. Name positions are 1 to 3, so "0" is no position.
QComboBox* orderCombo(QWidget* parent, const char* name)
{
    QComboBox* combo = named(new QComboBox(parent), name);
    combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    return combo;
}

} // namespace

// Meant to run once per dialog, before a widget member is used. Widgets get their Qt parent at
// creation; layouts created without one are taken over by the addLayout call that nests them, so
// the dialog ends up owning the whole tree.
void Ui_PrefStorageIndividualOptionsUi::setupUi(QDialog* dialog)
{
    // A name that the dialog already has is kept; the default fills in only when there is none.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PrefStorageIndividualOptionsUi"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(703, 409);
    verticalLayout_6 = named(new QVBoxLayout(dialog), "verticalLayout_6");

    theLocationGP = named(new QGroupBox(dialog), "theLocationGP");
    theLocationGP->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout_5 = named(new QVBoxLayout(theLocationGP), "verticalLayout_5");
    // Ties the group box to the size hint of its contents: it can't be stretched with the dialog,
    // and it follows the label when the label's text gets longer or shorter.
    verticalLayout_5->setSizeConstraint(QLayout::SetFixedSize);
    horizontalLayout_5 = named(new QHBoxLayout, "horizontalLayout_5");
    // Gets no text here or in retranslateUi, so a change of language leaves whatever it shows
    // alone.
    theLocationLB = named(new QLabel(theLocationGP), "theLocationLB");
    theLocationPB = named(new QPushButton(theLocationGP), "theLocationPB");
    theLocationPB->setMinimumSize(kBrowseSize);
    horizontalLayout_5->addWidget(theLocationLB);
    horizontalLayout_5->addWidget(theLocationPB);
    verticalLayout_5->addLayout(horizontalLayout_5);
    verticalLayout_6->addWidget(theLocationGP);

    theFileNameGP = named(new QGroupBox(dialog), "theFileNameGP");
    verticalLayout_4 = named(new QVBoxLayout(theFileNameGP), "verticalLayout_4");
    verticalLayout_3 = named(new QVBoxLayout, "verticalLayout_3");
    horizontalLayout_4 = named(new QHBoxLayout, "horizontalLayout_4");
    theOrderLb = named(new QLabel(theFileNameGP), "theOrderLb");
    horizontalLayout_4->addWidget(theOrderLb);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout_4);
    gridLayout = named(new QGridLayout, "gridLayout");
    theOrder1CB = orderCombo(theFileNameGP, "theOrder1CB");
    theDescr1LE = descriptionEdit(theFileNameGP, "theDescr1LE");
    theField1TE = named(new QLineEdit(theFileNameGP), "theField1TE");
    theOrder2CB = orderCombo(theFileNameGP, "theOrder2CB");
    theDescr2LE = descriptionEdit(theFileNameGP, "theDescr2LE");
    theField2TE = named(new QLineEdit(theFileNameGP), "theField2TE");
    theOrder3CB = orderCombo(theFileNameGP, "theOrder3CB");
    theDescr3LE = descriptionEdit(theFileNameGP, "theDescr3LE");
    theField3TE = named(new QLineEdit(theFileNameGP), "theField3TE");
    // The row is the index of the name field, and the columns are order, description and text. The
    // widgets of one field must stay in one row, as their numbered names pair them.
    QWidget* const rows[3][3] = {{theOrder1CB, theDescr1LE, theField1TE},
                                 {theOrder2CB, theDescr2LE, theField2TE},
                                 {theOrder3CB, theDescr3LE, theField3TE}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            gridLayout->addWidget(rows[row][column], row, column);
    }
    horizontalLayout_3 = named(new QHBoxLayout, "horizontalLayout_3");
    theStartNbLB = named(new QLabel(theFileNameGP), "theStartNbLB");
    theStartNbLB->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    theStartNbSB = named(new QSpinBox(theFileNameGP), "theStartNbSB");
    theStartNbSB->setMinimumWidth(kStartNumberWidth);
    theStartNbSB->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    theStartNbSB->setPrefix(QString());
    // Keeps the number within three digits, so 7 can be written as 007 and nothing exceeds 999. A
    // new spin box holds 0, which this call raises to 1; later values outside the range are
    // clamped to it.
    theStartNbSB->setRange(1, 999);
    horizontalLayout_3->addWidget(theStartNbLB);
    horizontalLayout_3->addWidget(theStartNbSB);
    gridLayout->addLayout(horizontalLayout_3, 0, 3);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 3);
    verticalLayout_3->addLayout(gridLayout);
    verticalLayout_4->addLayout(verticalLayout_3);
    verticalLayout_6->addWidget(theFileNameGP);

    theImageFormatGP = named(new QGroupBox(dialog), "theImageFormatGP");
    verticalLayout_2 = named(new QVBoxLayout(theImageFormatGP), "verticalLayout_2");
    horizontalLayout_2 = named(new QHBoxLayout, "horizontalLayout_2");
    label = named(new QLabel(theImageFormatGP), "label");
    theImageFormatCB = named(new QComboBox(theImageFormatGP), "theImageFormatCB");
    theImageFormatCB->setMinimumWidth(80);
    // The position in this list is the index that the combo box reports: 0 for bmp, 1 for jpg, 2
    // for tif, 3 for png. Reordering the items changes the meaning of each index.
    theImageFormatCB->addItems({QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("png")});
    label_2 = named(new QLabel(theImageFormatGP), "label_2");
    theImageOptionsCB = named(new QComboBox(theImageFormatGP), "theImageOptionsCB");
    // Three blank places for the translated texts. retranslateUi sets items 0 to 2 by index, and
    // setItemText does nothing for an item that doesn't exist, so they must be added first.
    theImageOptionsCB->addItems({QString(), QString(), QString()});
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(theImageFormatCB);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addWidget(theImageOptionsCB);
    verticalLayout_2->addLayout(horizontalLayout_2);
    verticalLayout_6->addWidget(theImageFormatGP);

    verticalLayout = named(new QVBoxLayout, "verticalLayout");
    theShowDialogCB = named(new QCheckBox(dialog), "theShowDialogCB");
    theCreateDirCB = named(new QCheckBox(dialog), "theCreateDirCB");
    for (QCheckBox* box : {theShowDialogCB, theCreateDirCB}) {
        box->setChecked(false);
        box->setTristate(false);
        verticalLayout->addWidget(box);
    }
    verticalLayout_6->addLayout(verticalLayout);
    verticalLayout_6->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    horizontalLayout = named(new QHBoxLayout, "horizontalLayout");
    theOKPB = named(new QPushButton(dialog), "theOKPB");
    theCancelPB = named(new QPushButton(dialog), "theCancelPB");
    theHelpPB = named(new QPushButton(dialog), "theHelpPB");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // could then press one. With both properties off, Enter typed elsewhere doesn't trigger OK,
    // Cancel or Help.
    for (QPushButton* button : {theOKPB, theCancelPB, theHelpPB}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        horizontalLayout->addWidget(button);
    }
    verticalLayout_6->addLayout(horizontalLayout);

    // Each call puts its second widget straight after its first, so the chain has to be built from
    // front to back. The start number follows the first text field because it sits in the same
    // grid row. A new widget needs both of its neighbours relinked.
    QWidget::setTabOrder(theLocationPB, theOrder1CB);
    QWidget::setTabOrder(theOrder1CB, theDescr1LE);
    QWidget::setTabOrder(theDescr1LE, theField1TE);
    QWidget::setTabOrder(theField1TE, theStartNbSB);
    QWidget::setTabOrder(theStartNbSB, theOrder2CB);
    QWidget::setTabOrder(theOrder2CB, theDescr2LE);
    QWidget::setTabOrder(theDescr2LE, theField2TE);
    QWidget::setTabOrder(theField2TE, theOrder3CB);
    QWidget::setTabOrder(theOrder3CB, theDescr3LE);
    QWidget::setTabOrder(theDescr3LE, theField3TE);
    QWidget::setTabOrder(theField3TE, theImageFormatCB);
    QWidget::setTabOrder(theImageFormatCB, theImageOptionsCB);
    QWidget::setTabOrder(theImageOptionsCB, theShowDialogCB);
    QWidget::setTabOrder(theShowDialogCB, theCreateDirCB);
    QWidget::setTabOrder(theCreateDirCB, theOKPB);
    QWidget::setTabOrder(theOKPB, theCancelPB);
    QWidget::setTabOrder(theCancelPB, theHelpPB);

    // Comes after the construction because it dereferences nearly all the widgets created above.
    retranslateUi(dialog);
    theOrder1CB->setCurrentIndex(0);
    theOrder2CB->setCurrentIndex(0);
    theOrder3CB->setCurrentIndex(0);
    theImageFormatCB->setCurrentIndex(0);
}

// Can be called again after a change of language: it replaces texts and recomputes the sizes that
// depend on them, but leaves the entered fields, the chosen indexes and the check boxes as they
// are.
void Ui_PrefStorageIndividualOptionsUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("File Save Settings"));
    theLocationGP->setTitle(tr("Location"));
    theLocationPB->setText(tr("Browse..."));
    // Must follow setText, as the size hint depends on the new text. expandedTo takes the larger
    // value for each dimension: a hint of 110 by 22 gives 110 by 24.
    theLocationPB->setFixedSize(theLocationPB->sizeHint().expandedTo(kBrowseSize));
    theFileNameGP->setTitle(tr("File Name (Prefix + 3-digit number)"));
    theOrderLb->setText(tr("Order:"));
    // Both lists must name the fields in the same order, since they are matched by index. The
    // array parameters take exactly three entries.
    setDescriptions({theDescr1LE, theDescr2LE, theDescr3LE},
                    {tr("Barcode"), tr("Letters | Numbers"), tr("Name")});
    theStartNbLB->setText(tr("Start Number:"));
    theImageFormatGP->setTitle(tr("Image Format"));
    label->setText(tr("Type:"));
    label_2->setText(tr("Options:"));
    theImageOptionsCB->setItemText(0, tr("High"));
    theImageOptionsCB->setItemText(1, tr("Middle"));
    theImageOptionsCB->setItemText(2, tr("Low"));
    theShowDialogCB->setText(tr("Show this dialog after capture"));
    theCreateDirCB->setText(tr("Create new target folder from file name"));
    theOKPB->setText(tr("OK"));
    theCancelPB->setText(tr("Cancel"));
    theHelpPB->setText(tr("Help"));
}
