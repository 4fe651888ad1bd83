#include "TaGuiAutomationXYUi.h"

#include "MySlider.h"
#include "QShadowLabel.h"
#include "TaGuiAutomationXY.h"
#include "TaScanCountBox.h"
#include "TaWrappingCheckBox.h"

#include <QCoreApplication>
#include <tuple>

namespace Ui {

namespace {

template <typename Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TaCustomDoubleSpinBox* countSpinBox(QWidget* form, const char* name)
{
    auto* box = named<TaScanCountBox>(form, name);
    box->setDecimals(0);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimum(1);
    box->setMaximum(60);
    // The counts and the margin set where the scan ends: only a whole number of the range counts.
    box->setDrivesDevice(true);
    return box;
}

MySlider* countSlider(QWidget* form, const char* name)
{
    auto* slider = named<MySlider>(form, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setMinimum(1);
    slider->setMaximum(60);
    return slider;
}

} // namespace

void TaGuiAutomationXYUi::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("TaGuiAutomationXYUi"));
    form->setMinimumWidth(152);
    form->setMaximumWidth(166);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    verticalLayout->setSpacing(4);

    thePlXYDummy = named<QLabel>(form, "thePlXYDummy");
    verticalLayout->addWidget(thePlXYDummy);

    gridLayout = new QGridLayout();
    gridLayout->setHorizontalSpacing(4);
    label = named<QShadowLabel>(form, "label");
    theSbRows = countSpinBox(form, "theSbRows");
    theSlRows = countSlider(form, "theSlRows");
    label_2 = named<QShadowLabel>(form, "label_2");
    theSbCols = countSpinBox(form, "theSbCols");
    theSlCols = countSlider(form, "theSlCols");
    label_3 = named<QShadowLabel>(form, "label_3");
    theSbMargins = countSpinBox(form, "theSbMargins");
    theSbMargins->setMinimum(0);
    theSbMargins->setMaximum(TaGuiAutomationXY::kMaxMarginPercent);
    theSlMargins = countSlider(form, "theSlMargins");
    theSlMargins->setMinimum(0);
    theSlMargins->setMaximum(TaGuiAutomationXY::kMaxMarginPercent);
    theSbMargins->setValue(0);
    theSlMargins->setValue(0);
    // Each caption has the panel's whole width, its box sits beside its slider: in the main
    // window's large font a caption beside its box is cut in many languages ("Перекрыти").
    int row = 0;
    for (auto [caption, box, slider] : {std::make_tuple(label, theSbRows, theSlRows),
                                        std::make_tuple(label_2, theSbCols, theSlCols),
                                        std::make_tuple(label_3, theSbMargins, theSlMargins)}) {
        gridLayout->addWidget(caption, row, 0, 1, 2);
        gridLayout->addWidget(slider, row + 1, 0);
        gridLayout->addWidget(box, row + 1, 1);
        row += 2;
    }
    verticalLayout->addLayout(gridLayout);

    line = named<QFrame>(form, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);
    // The options' translated names break into lines rather than being cut at the panel's edge.
    theChbSmoothSeams = named<TaWrappingCheckBox>(form, "theChbSmoothSeams");
    verticalLayout->addWidget(theChbSmoothSeams);
    theChbDevignetting = named<TaWrappingCheckBox>(form, "theChbDevignetting");
    verticalLayout->addWidget(theChbDevignetting);

    buttonLayout = new QGridLayout();
    thePbTl = named<QPushButton>(form, "thePbTl");
    thePbBr = named<QPushButton>(form, "thePbBr");
    // The style's wide padding would leave a written-out corner name too little of the narrow row.
    for (QPushButton* corner : {thePbTl, thePbBr})
        corner->setStyleSheet(QStringLiteral("QPushButton { padding-left: 2px; padding-right: 2px; }"));
    // One above the other: each corner's name is written out in full ("Oben links", "أعلى اليسار"),
    // which two buttons side by side in the narrow panel would cut.
    buttonLayout->addWidget(thePbTl, 0, 0);
    buttonLayout->addWidget(thePbBr, 1, 0);
    verticalLayout->addLayout(buttonLayout);
    verticalLayout->addStretch(1);

    retranslateUi(form);
}

void TaGuiAutomationXYUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("Device Automation"));
    label->setText(tr("Rows"));
    theSbRows->setToolTip(tr("Number of rows"));
    theSbRows->setStatusTip(tr("Number of rows in the scan"));
    label_2->setText(tr("Columns"));
    theSbCols->setToolTip(tr("Number of columns"));
    theSbCols->setStatusTip(tr("Number of columns in the scan"));
    label_3->setText(tr("Margins"));
    theSbMargins->setSuffix(tr("%"));
    theSbMargins->setToolTip(tr("Overlapping margins"));
    theSbMargins->setStatusTip(tr("Overlapping margins between neighbouring tiles."));
    theChbSmoothSeams->setText(tr("Smooth seams"));
    theChbSmoothSeams->setToolTip(tr("Use blended seams"));
    theChbSmoothSeams->setWhatsThis(
        tr("Overlapped margins between neigbours will be blended together to achive smooth seams."));
    theChbDevignetting->setText(tr("Devignetting"));
    theChbDevignetting->setToolTip(tr("Use devignetting for images"));
    theChbDevignetting->setWhatsThis(tr("When selected, every snapshot made has devignetting applied. That can "
                                        "compensate differences in lightness between edges and center of an image."));
    thePbTl->setText(tr("TL"));
    thePbTl->setToolTip(tr("Set current pos as top-left"));
    thePbTl->setStatusTip(tr("Set the current position as top-left for XY scanning."));
    thePbBr->setText(tr("BR"));
    thePbBr->setToolTip(tr("Set current pos. as bottom-right"));
    thePbBr->setStatusTip(tr("Set the current position as bottom-right for XY scanning."));
}

} // namespace Ui
