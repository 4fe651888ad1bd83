/*
 * Builds the widgets of a small fixed-size page: one sharpen row with a slider and a number box,
 * then two rows with a slider of four positions and a caption, with separator lines between the
 * rows. setupUi() creates everything, stores the pointers in the public members and ends with
 * retranslateUi(), which fills in texts and tips. Nothing here connects signals or talks to a
 * camera; the class that inherits this form does that through the members.
 */
#include "DvGuiPlineEffectUi.h"

#include "DvCameraPage.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kRowSpacing = 2;

// One text serves both as the title and as the tip of the controls of that row, so the two cannot
// drift apart in translation.
void section(QLabel* label, const QList<QWidget*>& controls, const QString& text)
{
    label->setText(text);
    for (QWidget* control : controls)
        DvPageKit::setTips(control, text);
}

} // namespace

void DvGuiPlineEffectUi::setupUi(QWidget* page)
{
    using namespace DvPageKit;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DvGuiPlineEffectUi"));
    page->setFixedSize(152, 165);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(8);
    verticalLayout->setContentsMargins(7, 8, 7, 5);

    label1 = title(page, "label1");
    theSBSharpen = doubleSpinBox(page, "theSBSharpen", 2);
    // Box and slider cover the same span at the same fineness: 0.01 in the box is one slider step,
    // so 0.37 corresponds to position 37.
    theSBSharpen->setRange(0.0, 1.0);
    theSBSharpen->setSingleStep(0.01);
    theSLSharpen = slider(page, "theSLSharpen");
    theSLSharpen->setRange(0, 100);
    theSLSharpen->setSingleStep(1);
    theSLSharpen->setPageStep(1);
    gridLayout = sliderRow(label1, theSBSharpen, theSLSharpen);
    gridLayout->setContentsMargins(0, 0, 2, 0);
    verticalLayout->addLayout(gridLayout);
    effectToolline = separator(page, "effectToolline");
    verticalLayout->addWidget(effectToolline);

    label2 = title(page, "label2");
    theLBDynamicState = caption(page, "theLBDynamicState");
    theLBDynamicState->setMargin(0);
    theSLDynamic = slider(page, "theSLDynamic");
    // The positions 0 to 3 are level numbers, and a page step of 1 keeps a click beside the handle
    // from skipping a level.
    theSLDynamic->setRange(0, 3);
    theSLDynamic->setPageStep(1);
    gridLayout_2 = sliderRow(label2, theLBDynamicState, theSLDynamic);
    gridLayout_2->setHorizontalSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 2, 0);
    verticalLayout->addLayout(gridLayout_2);
    effectToolline_2 = separator(page, "effectToolline_2");
    verticalLayout->addWidget(effectToolline_2);

    label3 = title(page, "label3");
    theLBNoiseState = caption(page, "theLBNoiseState");
    theSLNoiseRed = slider(page, "theSLNoiseRed");
    theSLNoiseRed->setRange(0, 3);
    theSLNoiseRed->setPageStep(1);
    // This row is laid out by hand instead of by sliderRow(); the slider spans both columns below
    // the title and the level.
    gridLayout_3 = new QGridLayout;
    gridLayout_3->setContentsMargins(0, 0, 2, 0);
    // Title and level share the narrow row with no spacer between them.
    gridLayout_3->setHorizontalSpacing(4);
    gridLayout_3->addWidget(label3, 0, 0);
    gridLayout_3->addWidget(theLBNoiseState, 0, 1);
    gridLayout_3->addWidget(theSLNoiseRed, 1, 0, 1, 2);
    // The page's fixed height leaves the rows little room: without the grids' own vertical spacing
    // the sharpen box keeps the full height of its digits.
    for (QGridLayout* grid : {gridLayout, gridLayout_2, gridLayout_3})
        grid->setVerticalSpacing(kRowSpacing);
    verticalLayout->addLayout(gridLayout_3);

    // Must come last, because it uses the labels, sliders and boxes made above.
    retranslateUi(page);
}

void DvGuiPlineEffectUi::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Form"));
    section(label1, {theSLSharpen, theSBSharpen}, tr("Sharpen"));
    section(label2, {theSLDynamic, theLBDynamicState}, tr("Dynamic"));
    section(label3, {theSLNoiseRed, theLBNoiseState}, tr("Noise Reduction"));
    // Both captions go back to the text of level 0 whatever the sliders show, so the levels have
    // to be shown again after a later call.
    theLBDynamicState->setText(tr("off"));
    theLBNoiseState->setText(tr("off"));
}
