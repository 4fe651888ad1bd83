/*
 * Builds the widgets as children of the dialog passed in, which owns and deletes them. setupUi
 * must run before any member is used; it leaves the combo box empty for the dialog to fill and
 * takes the texts from retranslateUi.
 */
#include "TaCalibSelDialogUi.h"

#include <QCoreApplication>

namespace Ui {

void TaCalibSelDialogUi::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog stays.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TaCalibSelDialogUi"));
    dialog->resize(494, 143);
    dialog->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);

    // Made without a parent: addLayout below hands it, with the combo box and the spacer in it, to
    // verticalLayout.
    horizontalLayout_13 = new QHBoxLayout();
    horizontalLayout_13->setObjectName(QStringLiteral("horizontalLayout_13"));
    magnificationsComboBox = new QComboBox(dialog);
    magnificationsComboBox->setObjectName(QStringLiteral("magnificationsComboBox"));
    magnificationsComboBox->setEditable(false);
    horizontalLayout_13->addWidget(magnificationsComboBox);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_13->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout_13);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Looks for slots named on_object_signal and matches them to the children by object name, so
    // it has to follow every setObjectName above.
    QMetaObject::connectSlotsByName(dialog);
}

void TaCalibSelDialogUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("TaCalibSelDialogUi", "Calibration successful"));
    label->setText(QCoreApplication::translate("TaCalibSelDialogUi",
                                               "Stage calibration finished.\nRedefine calibration for the selected objective?"));
}

} // namespace Ui
