#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

// The widget tree of the dialog that ends a successful stage calibration: a question, the
// objective list and Ok / Cancel. Member names are the object names.
class TaCalibSelDialogUi
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    QComboBox* magnificationsComboBox = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui
