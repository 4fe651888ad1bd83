#include "TaPriorPortDialogUi.h"

#include "TaPriorScanDevice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontInfo>

namespace {

constexpr qreal kMessageScale = 0.75;

} // namespace

void TaPriorPortDialogUi::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("TaPriorPortDialogUi"));
    const QSize size(300, 150);
    dialog->resize(size);
    dialog->setMinimumSize(size);
    dialog->setMaximumSize(size);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    theLbMessage = new QLabel(dialog);
    theLbMessage->setObjectName(QStringLiteral("theLbMessage"));
    theLbMessage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    // The dialog cannot grow, so a message longer than its width has to wrap rather than run off the edge.
    theLbMessage->setWordWrap(true);
    // Nor can it grow downwards: in the program's own type the two sentences take four lines and
    // more, of which three fit above the port; three quarters of that size hold them in every
    // language.
    QFont message = theLbMessage->font();
    message.setPointSizeF(QFontInfo(message).pointSizeF() * kMessageScale);
    theLbMessage->setFont(message);
    verticalLayout->addWidget(theLbMessage);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout->addWidget(label);
    theSbPort = new QSpinBox(dialog);
    theSbPort->setObjectName(QStringLiteral("theSbPort"));
    theSbPort->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    theSbPort->setMinimumSize(QSize(40, 0));
    theSbPort->setMaximumSize(QSize(QWIDGETSIZE_MAX, 40));
    theSbPort->setMinimum(1);
    // Up to the highest stored port, so that the port after any failed one can be offered.
    theSbPort->setMaximum(TaPriorScanDevice::kMaxPort);
    horizontalLayout->addWidget(theSbPort);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Abort);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void TaPriorPortDialogUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("TaPriorPortDialogUi", "Dialog"));
    label->setText(QCoreApplication::translate("TaPriorPortDialogUi", "Port number:"));
}
