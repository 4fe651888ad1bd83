/*
 * Declares the form as a plain class of widget pointers with two methods, one that builds the tree
 * and one that sets its texts. A dialog inherits it next to QDialog and passes itself to setupUi,
 * after which it can use the pointers as its own members.
 */
#pragma once

#include <QCoreApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

class QDialog;

// The widget tree of the "File Save Settings" dialog, with the object names and texts that other
// code and the translations rely on. The dialog inherits it, so the widgets are its members.
// Texts are translated in the context "PrefStorageIndividualOptionsUi".
class Ui_PrefStorageIndividualOptionsUi
{
    // Supplies tr() to a class that isn't a QObject. The macro ends in a private section, so the
    // access specifier after it is needed.
    Q_DECLARE_TR_FUNCTIONS(PrefStorageIndividualOptionsUi)

public:
    // All pointers are null until setupUi has run. The objects belong to the Qt parent tree of the
    // dialog, so nothing is deleted through these members.
    QVBoxLayout* verticalLayout_6 = nullptr;
    QGroupBox* theLocationGP = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* theLocationLB = nullptr;
    QPushButton* theLocationPB = nullptr;
    QGroupBox* theFileNameGP = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* theOrderLb = nullptr;
    QGridLayout* gridLayout = nullptr;
    QComboBox* theOrder1CB = nullptr;
    QLineEdit* theDescr1LE = nullptr;
    QLineEdit* theField1TE = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* theStartNbLB = nullptr;
    QSpinBox* theStartNbSB = nullptr;
    QComboBox* theOrder2CB = nullptr;
    QLineEdit* theDescr2LE = nullptr;
    QLineEdit* theField2TE = nullptr;
    QComboBox* theOrder3CB = nullptr;
    QLineEdit* theDescr3LE = nullptr;
    QLineEdit* theField3TE = nullptr;
    QGroupBox* theImageFormatGP = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QComboBox* theImageFormatCB = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* theImageOptionsCB = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QCheckBox* theShowDialogCB = nullptr;
    QCheckBox* theCreateDirCB = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* theOKPB = nullptr;
    QPushButton* theCancelPB = nullptr;
    QPushButton* theHelpPB = nullptr;

    // Call it once, before a member is used.
    void setupUi(QDialog* dialog);
    // Needs setupUi first; may be repeated when the language changes.
    void retranslateUi(QDialog* dialog);
};
