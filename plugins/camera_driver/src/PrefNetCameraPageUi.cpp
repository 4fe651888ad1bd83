/*
 * Builds the widgets of the network camera page in code and sets their texts. setupUi creates the
 * rows from top to bottom, passing each label and its control to addRow, and calls retranslateUi
 * at the end. Both combo boxes are left empty here; the page that uses this class fills them.
 */
#include "PrefNetCameraPageUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Shared by the row labels and the network box.
constexpr int kLabelMinimumWidth = 150;

} // namespace

// Must run before any of the widget members is used. The widgets get the page as parent, so Qt
// deletes them with it. Meant for one call per page: a second would create another set of widgets,
// and the page would already have a layout.
void PrefNetCameraPageUi::setupUi(QWidget* page)
{
    // A name the caller has already given to the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("PrefNetCameraPageUi"));
    page->resize(534, 179);
    // Constructed with the page, the layout installs itself there; addRow needs it in place.
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    blackShadingDescLabel = new QLabel(page);
    blackShadingDescLabel->setObjectName(QStringLiteral("blackShadingDescLabel"));
    blackShadingDescLabel->setWordWrap(true);
    verticalLayout->addWidget(blackShadingDescLabel);

    cameraLabel_2 = new QLabel(page);
    cameraLabel_2->setObjectName(QStringLiteral("cameraLabel_2"));
    cameraLabel_2->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    theNetworkCB = new QComboBox(page);
    theNetworkCB->setObjectName(QStringLiteral("theNetworkCB"));
    theNetworkCB->setMinimumWidth(kLabelMinimumWidth);
    addRow(cameraLabel_2, theNetworkCB);

    cameraLabel = new QLabel(page);
    cameraLabel->setObjectName(QStringLiteral("cameraLabel"));
    theRemoteDisplayChB = new QCheckBox(page);
    theRemoteDisplayChB->setObjectName(QStringLiteral("theRemoteDisplayChB"));
    addRow(cameraLabel, theRemoteDisplayChB);

    cameraLabel_4 = new QLabel(page);
    cameraLabel_4->setObjectName(QStringLiteral("cameraLabel_4"));
    theQualityCB = new QComboBox(page);
    theQualityCB->setObjectName(QStringLiteral("theQualityCB"));
    addRow(cameraLabel_4, theQualityCB);

    // Takes up spare height, so the rows stay together at the top when the page grows.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Comes last because it uses the labels and controls through their members, which have to
    // exist by then.
    retranslateUi(page);
}

// The common minimum width lets the controls of different rows start at about the same position.
// The row layout is created without a parent and gets its owner when it is added to the vertical
// layout.
void PrefNetCameraPageUi::addRow(QLabel* label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    label->setMinimumWidth(kLabelMinimumWidth);
    row->addWidget(label);
    row->addWidget(control);
    // Takes up the spare width to the right of the control.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(row);
}

// Sets texts only, so it can be repeated after a language change once setupUi has run. The items
// of the combo boxes are not touched.
void PrefNetCameraPageUi::retranslateUi(QWidget*)
{
    blackShadingDescLabel->setText(QCoreApplication::translate("PrefNetCameraPageUi", "Select the network to search for network cameras."));
    // The context and the exact source text form the lookup key for a translation, here including
    // the trailing space: after a change to either, existing translations no longer match and the
    // source text is shown.
    cameraLabel_2->setText(QCoreApplication::translate("PrefNetCameraPageUi", "Network "));
    theNetworkCB->setToolTip(QCoreApplication::translate("PrefNetCameraPageUi", "Network selection"));
    theNetworkCB->setStatusTip(QCoreApplication::translate("PrefNetCameraPageUi", "Select the network to search for network cameras."));
    theNetworkCB->setWhatsThis(QCoreApplication::translate("PrefNetCameraPageUi", "Select the network to search for network cameras."));
    cameraLabel->setText(QCoreApplication::translate("PrefNetCameraPageUi", "Use remote display"));
    theRemoteDisplayChB->setToolTip(QCoreApplication::translate("PrefNetCameraPageUi", "Switch remote display"));
    theRemoteDisplayChB->setStatusTip(QCoreApplication::translate("PrefNetCameraPageUi", "Switch camera preview on the remote machine"));
    theRemoteDisplayChB->setWhatsThis(QCoreApplication::translate("PrefNetCameraPageUi", "Switch camera preview on the remote machine"));
    cameraLabel_4->setText(QCoreApplication::translate("PrefNetCameraPageUi", "Streaming quality"));
    theQualityCB->setToolTip(QCoreApplication::translate("PrefNetCameraPageUi", "Streaming quality selector"));
    theQualityCB->setStatusTip(QCoreApplication::translate("PrefNetCameraPageUi", "Select streamig quality from network cameras"));
    theQualityCB->setWhatsThis(QCoreApplication::translate("PrefNetCameraPageUi", "Select streamig quality from network cameras"));
}
