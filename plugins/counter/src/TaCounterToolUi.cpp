/*
 * Builds the counter panel's widgets in code and gives them their texts. setupUi() stacks two
 * field rows with a line after each, then the grid row and the colour row, in one vertical layout;
 * small factory functions supply the recurring widgets with parent, object name and look already
 * set. It calls retranslateUi() near its end, once the members point at widgets, because that
 * method dereferences them without a check.
 */
#include "TaCounterToolUi.h"

#include "MySlider.h"
#include "QShadowLabel.h"
#include "TaCounterTool.h"
#include "TaCustomSpinBox.h"

#include <QCoreApplication>

namespace Ui {

namespace {

const QString kFontFamily = QStringLiteral("Segoe UI");
// Every title of the panel ("Font size", "Outline width", "Color") in one size, whatever its
// length and language.
constexpr int kTitlePointSize = 12;
// The panel's 152 pixels less a margin of 6 on either side leave 140 for the content; the lines
// and the slider's upper limit of 136 stay inside that.
constexpr int kControlWidth = 136;
constexpr int kPanelWidth = 152;
constexpr int kMargin = 6;
// Between a slider and its field.
constexpr int kFieldSpacing = 2;

QShadowLabel* title(QWidget* panel, const char* name)
{
    auto* label = new QShadowLabel(kFontFamily, kTitlePointSize, panel);
    label->setObjectName(QLatin1String(name));
    return label;
}

TaCustomSpinBox* field(QWidget* panel, const char* name, int minimum, int maximum, int value)
{
    auto* box = new TaCustomSpinBox(panel);
    box->setObjectName(QLatin1String(name));
    QFont font = box->font();
    font.setFamily(kFontFamily);
    box->setFont(font);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The range comes first because a spin box clamps setValue() to the range it has at that
    // moment.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

MySlider* slider(QWidget* panel, const char* name, int minimum, int maximum)
{
    auto* bar = new MySlider(panel);
    bar->setObjectName(QLatin1String(name));
    bar->setDoubleClickHandling(false);
    bar->setOrientation(Qt::Horizontal);
    // One step per click in the groove; Qt's default page step of 10 would cross half of the width
    // range 1..20.
    bar->setPageStep(1);
    // Equal limits fix the height at 15, while the width may shrink below 136 to leave room for
    // the field in the same grid row.
    bar->setMinimumHeight(15);
    bar->setMaximumHeight(15);
    bar->setMaximumWidth(kControlWidth);
    bar->setRange(minimum, maximum);
    return bar;
}

QFrame* line(QWidget* panel, const char* name)
{
    auto* frame = new QFrame(panel);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFixedWidth(kControlWidth);
    return frame;
}

// The title over the whole row 0, so that it has the panel's width in every language; the slider,
// a gap and the field in row 1. Beside its field in a panel of 152 pixels, "Outline width" only
// fitted in a smaller size than the other titles.
struct FieldRow
{
    QShadowLabel* title;
    QSpacerItem* spacer;
    TaCustomSpinBox* field;
    MySlider* slider;
    QGridLayout* grid;
};

FieldRow fieldRow(QWidget* panel, const char* gridName, const char* titleName, const char* fieldName,
                  const char* sliderName, int minimum, int maximum, int value)
{
    // Braces evaluate from left to right, so the field is created before the slider and precedes
    // it in Qt's default tab order, though it stands to its right. The widgets belong to the
    // panel, the spacer to the grid once added, and the grid to the layout that setupUi() adds it
    // to.
    FieldRow row{title(panel, titleName), new QSpacerItem(kFieldSpacing, 10, QSizePolicy::Fixed, QSizePolicy::Minimum),
                 field(panel, fieldName, minimum, maximum, value), slider(panel, sliderName, minimum, maximum),
                 new QGridLayout};
    row.grid->setObjectName(QLatin1String(gridName));
    row.grid->setContentsMargins(0, 0, 0, 2);
    row.grid->setHorizontalSpacing(0);
    // The panel's fixed height leaves the rows little room: the style's spacing between title and
    // field would cut the field's descenders ("px").
    row.grid->setVerticalSpacing(2);
    row.grid->addWidget(row.title, 0, 0, 1, 3);
    row.grid->addWidget(row.slider, 1, 0);
    row.grid->addItem(row.spacer, 1, 1);
    row.grid->addWidget(row.field, 1, 2);
    return row;
}

} // namespace

void TaCounterToolUi::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("TaCounterToolUi"));
    // Of the 175 pixels the margins take 12 and the five gaps of 3 between the six items take 15.
    // The remaining 148 have to hold both field rows, both lines, the grid row and the colour row.
    panel->setFixedSize(kPanelWidth, 175);
    verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // The panel's fixed height holds two titles above their slider and field, the grid row and
    // the colour row only with little room between them.
    verticalLayout->setSpacing(3);

    // 24 is just the field's value when setupUi() returns; the reset default is kDefaultFontSize,
    // 16. The slider gets a range but no value, and nothing here ties the two together, so whoever
    // sets one has to set the other.
    const FieldRow size = fieldRow(panel, "gridLayout_4", "label3_2", "theSBSize", "theSLSize",
                                   TaCounterTool::kMinFontSize, TaCounterTool::kMaxFontSize, 24);
    label3_2 = size.title;
    horizontalSpacer = size.spacer;
    theSBSize = size.field;
    theSLSize = size.slider;
    gridLayout_4 = size.grid;
    verticalLayout->addLayout(gridLayout_4);

    textToolline_4 = line(panel, "textToolline_4");
    verticalLayout->addWidget(textToolline_4);

    const FieldRow width = fieldRow(panel, "gridLayout_5", "label3_3", "theSBWidth", "theSLWidth",
                                    TaCounterTool::kMinLineWidth, TaCounterTool::kMaxLineWidth, 2);
    label3_3 = width.title;
    horizontalSpacer_2 = width.spacer;
    theSBWidth = width.field;
    theSLWidth = width.slider;
    gridLayout_5 = width.grid;
    verticalLayout->addLayout(gridLayout_5);

    textToolline_3 = line(panel, "textToolline_3");
    verticalLayout->addWidget(textToolline_3);

    // Created without a parent: addLayout() below hands it to the vertical layout, as it does with
    // the two grids.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_2 = new QLabel(panel);
    label_2->setObjectName(QStringLiteral("label_2"));
    theChBUseGrid = new QCheckBox(panel);
    theChBUseGrid->setObjectName(QStringLiteral("theChBUseGrid"));
    horizontalLayout->addWidget(label_2);
    horizontalLayout->addWidget(theChBUseGrid);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label = title(panel, "label");
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    theColorButton = new QToolButton(panel);
    theColorButton->setObjectName(QStringLiteral("theColorButton"));
    theColorButton->setFixedSize(16, 16);
    theColorButton->setIconSize(QSize(20, 20));
    theColorButton->setCheckable(true);
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(theColorButton);
    verticalLayout->addLayout(horizontalLayout_2);

    retranslateUi(panel);
    // Looks children up by object name, so it has to come after the widgets are named.
    QMetaObject::connectSlotsByName(panel);
}

// Replaces texts and leaves values and layout alone, so it can run again after a change of
// language.
void TaCounterToolUi::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(tr("Form"));
    label3_2->setText(tr("Font size"));
    theSBSize->setSuffix(tr("px"));
    theSBSize->setToolTip(tr("Font size"));
    theSBSize->setStatusTip(tr("Font size"));
    theSLSize->setToolTip(tr("Font size"));
    theSLSize->setStatusTip(tr("Font size"));
    label3_3->setText(tr("Outline width"));
    theSBWidth->setSuffix(tr("px"));
    theSBWidth->setToolTip(tr("Outline width"));
    theSBWidth->setStatusTip(tr("Outline width"));
    theSLWidth->setToolTip(tr("Outline width"));
    theSLWidth->setStatusTip(tr("Outline width"));
    label_2->setText(tr("Use grid"));
    theChBUseGrid->setToolTip(tr("Uses grid to separate counters"));
    theChBUseGrid->setStatusTip(tr("If grid is visible, counters are created and updated per grid cell."));
    label->setText(tr("Color"));
    theColorButton->setToolTip(tr("color picker"));
    theColorButton->setStatusTip(tr("color picker"));
    theColorButton->setWhatsThis(tr("Qt solutions color picker"));
}

} // namespace Ui
