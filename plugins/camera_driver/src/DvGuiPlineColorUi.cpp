/*
 * Builds the widgets of the colour page in code and gives them their texts. setupUi() creates the
 * page's vertical layout first, and the helpers then append to it, so the order of the calls is
 * the order on the screen. The helpers hand the new widgets back through pointer references or
 * return values, which fills the public members the page works with. Texts are set apart from the
 * construction, so retranslateUi() can run again after a change of language, but only once
 * setupUi() has filled the pointers.
 */
#include "DvGuiPlineColorUi.h"

#include "DvCameraPage.h"
#include "MySlider.h"
#include "TaCustomDoubleSpinBox.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using DvPageKit::setTips;

} // namespace

void DvGuiPlineColorUi::setupUi(QWidget* page)
{
    using namespace DvPageKit;
    // A name the caller has already given is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DvGuiPlineColorUi"));
    // With margins of 4 on both sides the rows have 152 - 8 = 144 pixels of width.
    page->setFixedSize(152, 256);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(4, 4, 4, 4);

    // The last number is the count of decimals: contrast and saturation show whole positions,
    // while gamma shows the camera's own fractional value.
    gridLayout = addSection(page, "Contrast", 0, theLabelContrast, theSBContrast, theSLContrast);
    colorToolline = addSeparator(page, "colorToolline");
    gridLayout_2 = addSection(page, "Saturation", 0, theLabelSaturation, theSBSaturation, theSLSaturation);
    colorToolline_2 = addSeparator(page, "colorToolline_2");
    gridLayout_3 = addSection(page, "Gamma", 2, theLabelGamma, theSBGamma, theSLGamma);
    colorToolline_3 = addSeparator(page, "colorToolline_3");
    // A page step moves these sliders by a single position.
    for (MySlider* upper : {theSLContrast, theSLSaturation, theSLGamma})
        upper->setPageStep(1);

    horizontalLayout_4 = new QHBoxLayout;
    theLabelColorBalance = title(page, "theLabelColorBalance");
    // Its one letter needs all of the button's 24 pixels.
    thePbAwb = tightButton(page, "thePbAwb", 0);
    thePbAwb->setFixedSize(24, 24);
    horizontalLayout_4->addWidget(theLabelColorBalance);
    horizontalLayout_4->addWidget(thePbAwb);
    verticalLayout->addLayout(horizontalLayout_4);

    theFrCR = balanceRow(page, "theFrCR", label_8, "label_8", theSL_CR, "theSL_CR", label_9, "label_9");
    theFrMG = balanceRow(page, "theFrMG", label_10, "label_10", theSL_MG, "theSL_MG", label_11, "label_11");
    theFrYB = balanceRow(page, "theFrYB", label_6, "label_6", theSL_YB, "theSL_YB", label_7, "label_7");
    // The expanding spacer takes the height left over and so keeps the rows together at the top.
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(page);
}

QGridLayout* DvGuiPlineColorUi::addSection(QWidget* page, const char* name, int decimals, QLabel*& title,
                                           TaCustomDoubleSpinBox*& box, MySlider*& slider)
{
    // The suffix joins the object names of the three widgets: "Gamma" gives theLabelGamma,
    // theSBGamma and theSLGamma. The joined temporaries live until the end of each call, so their
    // constData() stays valid for it.
    const QByteArray suffix(name);
    title = DvPageKit::title(page, QByteArray("theLabel" + suffix).constData());
    box = DvPageKit::doubleSpinBox(page, QByteArray("theSB" + suffix).constData(), decimals);
    slider = DvPageKit::slider(page, QByteArray("theSL" + suffix).constData());
    QGridLayout* grid = DvPageKit::sliderRow(title, box, slider);
    verticalLayout->addLayout(grid);
    return grid;
}

QFrame* DvGuiPlineColorUi::addSeparator(QWidget* page, const char* name)
{
    QFrame* line = DvPageKit::separator(page, name);
    verticalLayout->addWidget(line);
    // Returned so that the page can set the line's width, or hide it together with its section.
    return line;
}

QFrame* DvGuiPlineColorUi::balanceRow(QWidget* page, const char* frameName, QLabel*& left, const char* leftName,
                                      MySlider*& slider, const char* sliderName, QLabel*& right, const char* rightName)
{
    // The captions and the slider are children of this frame, so hiding the frame removes the
    // whole row, as the page does with theFrMG for a balance of two.
    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(frameName));
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(3);
    row->setContentsMargins(0, 0, 0, 0);
    left = DvPageKit::caption(frame, leftName);
    slider = DvPageKit::slider(frame, sliderName);
    // Of the 144 pixels, 106 go to the slider and 2 x 3 to the gaps, which leaves 32 for the two
    // captions.
    slider->setFixedSize(106, 16);
    right = DvPageKit::caption(frame, rightName);
    row->addWidget(left);
    row->addWidget(slider);
    row->addWidget(right);
    verticalLayout->addWidget(frame);
    return frame;
}

void DvGuiPlineColorUi::retranslateUi(QWidget* page)
{
    page->setWindowTitle(tr("Form"));
    // One translated text serves as the title and as the tips of the box and the slider, so the
    // three cannot differ.
    const auto section = [](QLabel* label, QWidget* box, QWidget* slider, const QString& text) {
        label->setText(text);
        setTips(box, text);
        setTips(slider, text);
    };
    section(theLabelContrast, theSBContrast, theSLContrast, tr("Contrast"));
    section(theLabelSaturation, theSBSaturation, theSLSaturation, tr("Saturation"));
    section(theLabelGamma, theSBGamma, theSLGamma, tr("Gamma"));
    theLabelColorBalance->setText(tr("Color Balance"));
    thePbAwb->setText(tr("A"));
    thePbAwb->setToolTip(tr("Auto white balance"));
    thePbAwb->setStatusTip(tr("When switched on, automatic white balance will be active on the camera."));
    // The caption pairs follow the rows from left to right: label_8 and label_9 stand around
    // theSL_CR, label_10 and label_11 around theSL_MG, label_6 and label_7 around theSL_YB.
    label_8->setText(tr("C"));
    label_9->setText(tr("R"));
    label_10->setText(tr("M"));
    label_11->setText(tr("G"));
    label_6->setText(tr("Y"));
    label_7->setText(tr("B"));
    setTips(theSL_CR, tr("Cyan - Red"));
    setTips(theSL_MG, tr("Magenta - Green"));
    setTips(theSL_YB, tr("Yellow - Blue"));
}
