/*
 * Builds a narrow fixed-size form with two mode buttons on top and a stack of two pages below, one
 * for automatic and one for expert exposure. setupUi() creates the frame and the stack, has
 * setupAutoPage() and setupExpertPage() fill one page each, and then calls retranslateUi() for
 * texts, tips and the fitting of the slider rows. Small helpers give the tool buttons, page
 * layouts and number sections of both pages the same look. The form sets only starting ranges and
 * connects no signals; the class that inherits it does the rest through the public members.
 */
#include "DvGuiPlineExposureUi.h"

#include "DvCameraPage.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using DvPageKit::setTips;

// Two mode buttons share the narrow page's width.
constexpr int kModeButtonPadding = 2;
// Used twice: as the fixed width of the page and as the starting point for the width of the slider
// rows in retranslateUi(), which must agree.
constexpr int kPageWidth = 158;

// Pipette buttons are checkable and stay down while their pipette is in use; reset buttons are not
// and only give clicks. The icon is set later by the page class, since the style shows icons only.
QToolButton* toolButton(QWidget* parent, const char* name, bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

// The margin of 4 on each side is counted in the row width at the end of retranslateUi(), so the
// two must change together.
QVBoxLayout* pageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(4);
    layout->setContentsMargins(4, 4, 4, 4);
    return layout;
}

QHBoxLayout* buttonRow(const QList<QToolButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QToolButton* button : buttons)
        row->addWidget(button);
    // The expanding spacer takes the spare width and keeps the buttons together at the left, also
    // when some of them are hidden.
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// The object names for the three widgets of one section. Only pointers are kept, so the strings
// must outlive the call; the callers pass literals.
struct SectionNames
{
    const char* title;
    const char* box;
    const char* slider;
};

// A title with a box of whole numbers 0..100 and a slider 0..100.
QGridLayout* wholeNumberSection(QWidget* page, const SectionNames& names, QLabel*& title, TaCustomDoubleSpinBox*& box,
                                MySlider*& slider)
{
    // The three widgets are handed back through the reference parameters, which are the form's
    // members, while the caller only has to add the returned grid to its layout.
    title = DvPageKit::title(page, names.title);
    // A double box with no decimals looks like a whole-number box but signals doubles, which is
    // why the slots for these boxes take a double.
    box = DvPageKit::doubleSpinBox(page, names.box, 0);
    box->setRange(0.0, 100.0);
    slider = DvPageKit::slider(page, names.slider);
    slider->setRange(0, 100);
    return DvPageKit::sliderRow(title, box, slider);
}

} // namespace

// The stack must exist before the two page methods run, as each adds its page to it, and all
// widgets must exist before retranslateUi() sets their texts.
void DvGuiPlineExposureUi::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DvGuiPlineExposureUi"));
    page->setFixedSize(kPageWidth, 270);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(2, 4, 2, 2);

    auto* modeRow = new QHBoxLayout;
    thePBAuto = DvPageKit::tightButton(page, "thePBAuto", kModeButtonPadding);
    thePBExpert = DvPageKit::tightButton(page, "thePBExpert", kModeButtonPadding);
    // The expert button starts checked to match the page brought to the front below. The page
    // class corrects both from the camera's state in its first refresh.
    thePBExpert->setChecked(true);
    buttonGroup = new QButtonGroup(page);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // With an exclusive group, checking one mode button unchecks the other, and a click on the
    // checked one does not release it.
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(thePBAuto);
    buttonGroup->addButton(thePBExpert);
    modeRow->addWidget(thePBAuto);
    modeRow->addWidget(thePBExpert);
    verticalLayout->addLayout(modeRow);
    exposureToolline = DvPageKit::separator(page, "exposureToolline");
    verticalLayout->addWidget(exposureToolline);

    theStWStack = new QStackedWidget(page);
    theStWStack->setObjectName(QStringLiteral("theStWStack"));
    verticalLayout->addWidget(theStWStack);
    setupAutoPage();
    setupExpertPage();
    // A stack shows the first page added to it, here the auto page, so the expert page has to be
    // chosen explicitly.
    theStWStack->setCurrentWidget(thePageExpert);

    retranslateUi(page);
}

void DvGuiPlineExposureUi::setupAutoPage()
{
    using namespace DvPageKit;
    // Created without a parent; addWidget() at the end of the method hands the page to the stack,
    // which then owns it with its children.
    thePageAuto = new QWidget;
    thePageAuto->setObjectName(QStringLiteral("thePageAuto"));
    QVBoxLayout* layout = pageLayout(thePageAuto);

    label = title(thePageAuto, "label");
    theSBIntensity = spinBox(thePageAuto, "theSBIntensity");
    theSLIntensity = slider(thePageAuto, "theSLIntensity");
    layout->addLayout(sliderRow(label, theSBIntensity, theSLIntensity));

    // The time on this page is only a label, because the camera chooses it; the frame holds it in
    // one row with its caption.
    frame = new QFrame(thePageAuto);
    frame->setObjectName(QStringLiteral("frame"));
    auto* timeRow = new QHBoxLayout(frame);
    timeRow->setContentsMargins(0, 0, 0, 0);
    label_2 = caption(frame, "label_2");
    theTLAutoExpTime = new QLabel(frame);
    theTLAutoExpTime->setObjectName(QStringLiteral("theTLAutoExpTime"));
    theTLAutoExpTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeRow->addWidget(label_2);
    timeRow->addWidget(theTLAutoExpTime);
    layout->addWidget(frame);
    exposureToolline_2 = separator(thePageAuto, "exposureToolline_2");
    layout->addWidget(exposureToolline_2);

    // The twin of the section on the expert page, with its own widgets; the page class keeps the
    // two in step.
    layout->addLayout(wholeNumberSection(thePageAuto, {"labelColorSkew", "theColorSkewSpinBox", "theColorSkewSlider"},
                                         labelColorSkew, theColorSkewSpinBox, theColorSkewSlider));

    theTBGrayBalanceAuto = toolButton(thePageAuto, "theTBGrayBalanceAuto", true);
    theTBResetBalanceAuto = toolButton(thePageAuto, "theTBResetBalanceAuto", false);
    layout->addLayout(buttonRow({theTBGrayBalanceAuto, theTBResetBalanceAuto}));
    // Takes the spare height, so the few rows of this page stay at the top instead of spreading
    // out.
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    theStWStack->addWidget(thePageAuto);
}

// Fills the page for manual exposure: time, gain, skew and black level, each with a box and a
// slider, then the row of pipette and reset buttons.
void DvGuiPlineExposureUi::setupExpertPage()
{
    using namespace DvPageKit;
    thePageExpert = new QWidget;
    thePageExpert->setObjectName(QStringLiteral("thePageExpert"));
    QVBoxLayout* layout = pageLayout(thePageExpert);
    // Replaces the 4 set by pageLayout(), as this page has more rows to fit into the same fixed
    // height.
    layout->setSpacing(2);

    theTLTime = title(thePageExpert, "theTLTime");
    // Three decimals of a millisecond let the box hold whole microseconds, the unit in which the
    // slider's times are rounded.
    theSBExpTime = doubleSpinBox(thePageExpert, "theSBExpTime", 3);
    theTLMs = caption(thePageExpert, "theTLMs");
    theSLExposure = slider(thePageExpert, "theSLExposure");
    // The slider's scale is logarithmic with ten positions per natural unit, so a page step of 10
    // multiplies the time by about 2.72.
    theSLExposure->setPageStep(10);
    auto* timeGrid = new QGridLayout;
    timeGrid->addWidget(theTLTime, 0, 0);
    timeGrid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    timeGrid->addWidget(theSBExpTime, 0, 2);
    timeGrid->addWidget(theTLMs, 0, 3);
    // The slider spans all four columns of the row above: title, spacer, box and unit.
    timeGrid->addWidget(theSLExposure, 1, 0, 1, 4);
    layout->addLayout(timeGrid);
    exposureToolline_3 = separator(thePageExpert, "exposureToolline_3");
    layout->addWidget(exposureToolline_3);

    label_6 = title(thePageExpert, "label_6");
    theSBGain = spinBox(thePageExpert, "theSBGain");
    // A starting limit only; the page class replaces it with the camera's gain range.
    theSBGain->setMaximum(1000);
    theSLGain = slider(thePageExpert, "theSLGain");
    layout->addLayout(sliderRow(label_6, theSBGain, theSLGain));
    exposureToolline_4 = separator(thePageExpert, "exposureToolline_4");
    layout->addWidget(exposureToolline_4);

    layout->addLayout(wholeNumberSection(thePageExpert,
                                         {"labelColorSkew2", "theColorSkewSpinBox2", "theColorSkewSlider2"},
                                         labelColorSkew2, theColorSkewSpinBox2, theColorSkewSlider2));
    line = separator(thePageExpert, "line");
    layout->addWidget(line);

    layout->addLayout(wholeNumberSection(thePageExpert, {"labelBlackPt", "theSbBlackPt", "theSlBlackPt"}, labelBlackPt,
                                         theSbBlackPt, theSlBlackPt));

    theTBWhiteBalance = toolButton(thePageExpert, "theTBWhiteBalance", true);
    theTBGrayBalanceExpert = toolButton(thePageExpert, "theTBGrayBalanceExpert", true);
    theTBBlackBalance = toolButton(thePageExpert, "theTBBlackBalance", true);
    theTBResetBalanceExpert = toolButton(thePageExpert, "theTBResetBalanceExpert", false);
    // The order of the list is the order on screen, from left to right: white, grey, black, reset.
    layout->addLayout(buttonRow({theTBWhiteBalance, theTBGrayBalanceExpert, theTBBlackBalance, theTBResetBalanceExpert}));
    theStWStack->addWidget(thePageExpert);
}

// Sets all texts and tips again, so it can be repeated after a change of language. The slider rows
// are fitted last, when the new texts are in place, to 158 - 4 - 8 = 146 pixels.
void DvGuiPlineExposureUi::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Form"));
    thePBAuto->setText(tr("Auto"));
    setTips(thePBAuto, tr("Auto Exposure"));
    thePBExpert->setText(tr("Expert"));
    setTips(thePBExpert, tr("Expert Exposure"));
    label->setText(tr("Intensity"));
    setTips(theSBIntensity, tr("Intensity"));
    setTips(theSLIntensity, tr("Intensity"));
    label_2->setText(tr("Time"));
    setTips(theTLAutoExpTime, tr("Auto Exposure Time"));
    labelColorSkew->setText(tr("Ocular view"));
    labelColorSkew2->setText(tr("Ocular view"));
    setTips(theColorSkewSpinBox, tr("Intensity"));
    setTips(theColorSkewSpinBox2, tr("Intensity"));
    setTips(theColorSkewSlider, tr("Ocular view"));
    setTips(theColorSkewSlider2, tr("Ocular view"));
    theTLTime->setText(tr("Time"));
    theTLMs->setText(tr("ms"));
    setTips(theSBExpTime, tr("Expert Exposure Time"));
    setTips(theSLExposure, tr("Expert Exposure Time"));
    label_6->setText(tr("Gain"));
    setTips(theSBGain, tr("Gain"));
    setTips(theSLGain, tr("Gain"));
    labelBlackPt->setText(tr("Black level"));
    setTips(theSbBlackPt, tr("Black level"));
    setTips(theSlBlackPt, tr("Black level"));
    setTips(theTBGrayBalanceAuto, tr("Gray Balance pipette"));
    setTips(theTBGrayBalanceExpert, tr("Gray Balance pipette"));
    setTips(theTBWhiteBalance, tr("White Balance pipette"));
    setTips(theTBBlackBalance, tr("Black Balance pipette"));
    setTips(theTBResetBalanceAuto, tr("Auto reset"));
    setTips(theTBResetBalanceExpert, tr("Expert reset"));
    // The rows are the page's width less its own and its stacked pages' margins.
    DvPageKit::fitSliderRows(page, kPageWidth - 2 * 2 - 2 * 4);
}
