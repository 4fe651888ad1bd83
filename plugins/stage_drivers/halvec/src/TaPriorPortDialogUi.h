#pragma once

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

class QDialog;

// The widget tree of the dialog that asks for another port when the Prior controller does not
// answer: a message, the port number and Ok / Abort.
struct TaPriorPortDialogUi
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* theLbMessage = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpinBox* theSbPort = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
