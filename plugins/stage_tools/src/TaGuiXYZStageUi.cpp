/*
 * Builds the widget tree of a narrow XYZ stage panel in code: two mode buttons above a stack that
 * holds a basic and an expert page. The helpers in the unnamed namespace create, name and size
 * single widgets, and the two page builders put them into group boxes from top to bottom. setupUi
 * must run first and once: it creates the stack, has both pages added to it, fills in the texts
 * and last connects slots by object name. Widgets are kept in members for later use, while Qt's
 * parent links own and delete them. retranslateUi touches only existing widgets, so it can run
 * again after a change of language.
 */
#include "TaGuiXYZStageUi.h"

#include "QShadowLabel.h"
#include "QtThumbWheel.h"
#include "TaCustomSpinBox.h"

#include <QCoreApplication>

namespace Ui {

namespace {

// Returns the pointer it was given, with its type kept, so that creating, naming and assigning fit
// in one expression. It works for widgets and layouts alike, since both are QObjects; spacer items
// are not, which is why the spacer helpers do without it.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    // The name is more than a label for debugging: connectSlotsByName at the end of setupUi finds
    // its senders by it, and style sheets can select by it. Keep it equal to the member's name
    // when renaming either.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Passing the group to the constructor installs the layout on it, so widgets added later are laid
// out inside the box. A group can hold only one layout; call this once for each box.
QVBoxLayout* groupLayout(QGroupBox* group, const char* name)
{
    auto* layout = named(new QVBoxLayout(group), name);
    layout->setSpacing(4);
    // The side margins count in the narrow panel: 152 pixels less 4 + 4 of the panel and 4 + 4
    // here leave at most 136 for a row, before the style takes its share for the frame of the box.
    layout->setContentsMargins(4, 2, 4, 2);
    return layout;
}

// The layout that receives the item through addItem owns it and deletes it; until then it has no
// owner.
QSpacerItem* makeHorizontalSpacer()
{
    // Expanding lets the width grow from the hint of 40 or shrink to 0, so the spacer yields to
    // the widgets beside it. Minimum makes the 20 a lower bound, so a row with such a spacer is at
    // least 20 pixels high.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The counterpart for columns: placed last on a page, it takes the spare height, so the controls
// above stay together at the top instead of being spread out.
QSpacerItem* makeVerticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A title of an axis row.
QShadowLabel* axisTitle(QWidget* parent, const char* name)
{
    return named(new QShadowLabel(QStringLiteral("Segoe UI"), 12, parent), name);
}

// A position read-out. It shares its row with nothing that could squeeze it: a position of the
// whole travel (seven digits and a sign) shows whole in the narrow panel, beside any title.
QLabel* positionReadOut(QWidget* parent, const char* name)
{
    QLabel* label = named(new QLabel(parent), name);
    // A minimum width set by hand replaces the one QLabel derives from its text, so a number that
    // grows longer cannot force the layout wider. The height of 0 sets no bound and leaves the
    // label's own hint in force.
    label->setMinimumSize(QSize(30, 0));
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

// A slider with its rest position in the middle: a new QSlider stands at 0, which the symmetric
// range keeps valid, so it starts centred with nine steps to either side.
QSlider* speedSlider(QWidget* parent, const char* name)
{
    QSlider* slider = named(new QSlider(parent), name);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(-9, 9);
    // With a page step of 0 a click in the groove does not make the slider jump a page.
    slider->setPageStep(0);
    // Without focus the slider gets no key presses, so arrow keys meant for another control cannot
    // shift it.
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setMinimumSize(QSize(120, 16));
    // Minimum and maximum height are both 16, which fixes the height; the width has only its lower
    // bound of 120, which fits into the 136 pixels of a group row.
    slider->setMaximumSize(QSize(QWIDGETSIZE_MAX, 16));
    return slider;
}

// The fields of the expert page: frameless, right aligned, without arrows, 0 to 100 until a drive
// is activated. Each lies in a row of its own under its caption: beside the caption a position of
// the whole travel (seven digits and a sign) would not fit the narrow panel. Each drives the stage:
// it takes only a whole number of the drive's range, as typed.
TaCustomSpinBox* field(QWidget* parent, const char* name)
{
    TaCustomSpinBox* box = named(new TaCustomSpinBox(parent), name);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setRange(0, 100);
    // Set by name, so the compiler checks nothing: if the class declared no property of this name,
    // Qt would just store a dynamic one and the call would have no effect on the number format.
    box->setProperty("decimals", 0);
    box->setDrivesDevice(true);
    return box;
}

// A button of the narrow tool panel, two to a row or smaller: the style's wide side padding would
// leave its text no room (the style draws a text only inside its padding), so it keeps a little.
QPushButton* narrowButton(QWidget* parent, const char* name)
{
    QPushButton* button = named(new QPushButton(parent), name);
    // The sheet of a single widget takes precedence over those of its parents and of the
    // application, but only for the two paddings named here; their other rules for buttons still
    // apply.
    button->setStyleSheet(QStringLiteral("QPushButton { padding-left: 2px; padding-right: 2px; }"));
    return button;
}

// Five of these share a row with a spacer: at their 24 pixels a letter such as "S" would keep
// only its middle between the style's paddings.
QPushButton* positionButton(QWidget* parent, const char* name)
{
    QPushButton* button = narrowButton(parent, name);
    // This is a lower bound, not a fixed size. Five buttons need 5 x 24 = 120 pixels and four gaps
    // of 4 another 16, together 136 of the 144 between the panel's margins.
    button->setMinimumSize(QSize(24, 24));
    return button;
}


// Only the upper size is bounded, so the two stop buttons of a row take at most 48 pixels and
// leave the rest to the home button.
QToolButton* stopButton(QWidget* parent, const char* name)
{
    QToolButton* button = named(new QToolButton(parent), name);
    button->setMaximumSize(QSize(24, 24));
    return button;
}

// Appends an empty row at the present end of the column, so the order of the calls is the order on
// the screen. The layout is created without a parent; addLayout makes it a child of the column,
// from which it also inherits the spacing of 4.
QHBoxLayout* row(QVBoxLayout* column, const char* name)
{
    auto* layout = named(new QHBoxLayout(), name);
    column->addLayout(layout);
    return layout;
}

// Sets both tips together: the short one appears at the mouse pointer, the longer one goes to the
// status bar of the window, if it has one.
void setTexts(QWidget* widget, const QString& toolTip, const QString& statusTip)
{
    widget->setToolTip(toolTip);
    widget->setStatusTip(statusTip);
}

} // namespace

// The panel must exist and must not have a layout yet, since a widget accepts only one. The order
// inside matters: the stack before the pages, the pages before the texts, and the connection of
// slots at the very end.
void TaGuiXYZStageUi::setupUi(QWidget* panel)
{
    // A name the caller has already given is kept, so that look-ups and style rules that use it go
    // on working.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("TaGuiXYZStageUi"));
    panel->resize(152, 350);
    // Minimum and maximum width are equal, so the panel is always 152 pixels wide; its height may
    // shrink but not exceed 350.
    panel->setMinimumSize(QSize(152, 0));
    panel->setMaximumSize(QSize(152, 350));

    verticalLayout = named(new QVBoxLayout(panel), "verticalLayout");
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    horizontalLayout = row(verticalLayout, "horizontalLayout");
    thePbBasic = narrowButton(panel, "thePbBasic");
    thePbBasic->setCheckable(true);
    thePbBasic->setChecked(true);
    // Auto-exclusive buttons exclude each other only if they have the same parent. Both mode
    // buttons are therefore children of the panel; moving one into another container would let
    // both be checked at once.
    thePbBasic->setAutoExclusive(true);
    horizontalLayout->addWidget(thePbBasic);
    thePbExpert = narrowButton(panel, "thePbExpert");
    thePbExpert->setCheckable(true);
    thePbExpert->setAutoExclusive(true);
    horizontalLayout->addWidget(thePbExpert);

    theStackWidget = named(new QStackedWidget(panel), "theStackWidget");
    // The order of these two calls sets the page indexes: basic becomes 0 and expert 1. Both
    // builders add their page to theStackWidget, so it has to exist by now.
    setupBasicPage();
    setupExpertPage();
    verticalLayout->addWidget(theStackWidget);

    // Writes through the member pointers of both pages, so it cannot come before either of the
    // builders.
    retranslateUi(panel);
    theStackWidget->setCurrentIndex(1);
    // Searches the children of the panel for the sender of each slot named
    // on_objectName_signalName. It has to come last: a widget created, named or attached to the
    // panel afterwards would not be connected.
    QMetaObject::connectSlotsByName(panel);
}

// Fills the page from top to bottom: a box for X and Y, a box for Z, then the row of stored
// positions. In each axis the title has a row of its own, and the read-out, thumb wheel and slider
// follow as direct entries of the column, each over the full width.
void TaGuiXYZStageUi::setupBasicPage()
{
    // The page starts without a parent; theStackWidget->addWidget at the end of this method takes
    // it over, and with it everything built on it.
    basicPage = named(new QWidget(), "basicPage");
    verticalLayout_2 = named(new QVBoxLayout(basicPage), "verticalLayout_2");
    verticalLayout_2->setSpacing(4);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    groupBox_2 = named(new QGroupBox(basicPage), "groupBox_2");
    verticalLayout_3 = groupLayout(groupBox_2, "verticalLayout_3");
    horizontalLayout_2 = row(verticalLayout_3, "horizontalLayout_2");
    theLBX = axisTitle(groupBox_2, "theLBX");
    horizontalLayout_2->addWidget(theLBX);
    horizontalSpacer = makeHorizontalSpacer();
    horizontalLayout_2->addItem(horizontalSpacer);
    theLBXPos = positionReadOut(groupBox_2, "theLBXPos");
    verticalLayout_3->addWidget(theLBXPos);
    theTWXPos = named(new QtThumbWheel(groupBox_2), "theTWXPos");
    verticalLayout_3->addWidget(theTWXPos);
    theSLXSpeed = speedSlider(groupBox_2, "theSLXSpeed");
    verticalLayout_3->addWidget(theSLXSpeed);
    horizontalLayout_3 = row(verticalLayout_3, "horizontalLayout_3");
    theLBY = axisTitle(groupBox_2, "theLBY");
    horizontalLayout_3->addWidget(theLBY);
    horizontalSpacer_2 = makeHorizontalSpacer();
    horizontalLayout_3->addItem(horizontalSpacer_2);
    theLBYPos = positionReadOut(groupBox_2, "theLBYPos");
    verticalLayout_3->addWidget(theLBYPos);
    theTWYPos = named(new QtThumbWheel(groupBox_2), "theTWYPos");
    verticalLayout_3->addWidget(theTWYPos);
    theSLYSpeed = speedSlider(groupBox_2, "theSLYSpeed");
    verticalLayout_3->addWidget(theSLYSpeed);
    horizontalLayout_4 = row(verticalLayout_3, "horizontalLayout_4");
    thePBHomeXY = narrowButton(groupBox_2, "thePBHomeXY");
    horizontalLayout_4->addWidget(thePBHomeXY);
    thePBCalibrate = narrowButton(groupBox_2, "thePBCalibrate");
    horizontalLayout_4->addWidget(thePBCalibrate);
    verticalLayout_2->addWidget(groupBox_2);

    groupBox_4 = named(new QGroupBox(basicPage), "groupBox_4");
    verticalLayout_4 = groupLayout(groupBox_4, "verticalLayout_4");
    horizontalLayout_5 = row(verticalLayout_4, "horizontalLayout_5");
    theLBZ = axisTitle(groupBox_4, "theLBZ");
    horizontalLayout_5->addWidget(theLBZ);
    horizontalSpacer_3 = makeHorizontalSpacer();
    horizontalLayout_5->addItem(horizontalSpacer_3);
    theLBZPos = positionReadOut(groupBox_4, "theLBZPos");
    verticalLayout_4->addWidget(theLBZPos);
    theTWZPos = named(new QtThumbWheel(groupBox_4), "theTWZPos");
    verticalLayout_4->addWidget(theTWZPos);
    theSLZSpeed = speedSlider(groupBox_4, "theSLZSpeed");
    verticalLayout_4->addWidget(theSLZSpeed);
    horizontalLayout_6 = row(verticalLayout_4, "horizontalLayout_6");
    horizontalSpacer_4 = makeHorizontalSpacer();
    horizontalLayout_6->addItem(horizontalSpacer_4);
    // Not a narrowButton like the XY pair: it stands alone in its row, so the style's padding
    // leaves its text enough room. The spacers on both sides share the spare width and centre it.
    thePBHomeZ = named(new QPushButton(groupBox_4), "thePBHomeZ");
    horizontalLayout_6->addWidget(thePBHomeZ);
    horizontalSpacer_5 = makeHorizontalSpacer();
    horizontalLayout_6->addItem(horizontalSpacer_5);
    verticalLayout_2->addWidget(groupBox_4);

    horizontalLayout_7 = row(verticalLayout_2, "horizontalLayout_7");
    thePbPos1 = positionButton(basicPage, "thePbPos1");
    horizontalLayout_7->addWidget(thePbPos1);
    thePbPos2 = positionButton(basicPage, "thePbPos2");
    horizontalLayout_7->addWidget(thePbPos2);
    thePbPos3 = positionButton(basicPage, "thePbPos3");
    horizontalLayout_7->addWidget(thePbPos3);
    // The place in the row has no influence on what the button does: slotCustomPosPressed looks up
    // the sender in positionButtons, where the centre is entry 0 although it stands fourth here.
    thePbPosCent = positionButton(basicPage, "thePbPosCent");
    horizontalLayout_7->addWidget(thePbPosCent);
    // Pushes the store button to the right edge, apart from the four buttons that name a target.
    horizontalSpacer_6 = makeHorizontalSpacer();
    horizontalLayout_7->addItem(horizontalSpacer_6);
    thePbPosSet = positionButton(basicPage, "thePbPosSet");
    // Store mode is nothing but the checked state of this button, which slotCustomPosPressed reads
    // and clears. Without this line isChecked would always be false, and a press of 1, 2 or 3
    // would always move the stage.
    thePbPosSet->setCheckable(true);
    horizontalLayout_7->addWidget(thePbPosSet);
    verticalSpacer = makeVerticalSpacer();
    verticalLayout_2->addItem(verticalSpacer);
    theStackWidget->addWidget(basicPage);
}

// Follows the basic page in its split into an XY and a Z box, but each axis has two entry fields,
// velocity above position. The row made before a field holds only its caption; the field itself
// goes into the column and so comes to lie below it.
void TaGuiXYZStageUi::setupExpertPage()
{
    expertPage = named(new QWidget(), "expertPage");
    verticalLayout_5 = named(new QVBoxLayout(expertPage), "verticalLayout_5");
    verticalLayout_5->setSpacing(4);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);

    groupBox = named(new QGroupBox(expertPage), "groupBox");
    verticalLayout_6 = groupLayout(groupBox, "verticalLayout_6");
    horizontalLayout_8 = row(verticalLayout_6, "horizontalLayout_8");
    label = named(new QLabel(groupBox), "label");
    horizontalLayout_8->addWidget(label);
    theSbXVel = field(groupBox, "theSbXVel");
    verticalLayout_6->addWidget(theSbXVel);
    horizontalLayout_9 = row(verticalLayout_6, "horizontalLayout_9");
    label_2 = named(new QLabel(groupBox), "label_2");
    horizontalLayout_9->addWidget(label_2);
    theSbXPos = field(groupBox, "theSbXPos");
    verticalLayout_6->addWidget(theSbXPos);
    horizontalLayout_10 = row(verticalLayout_6, "horizontalLayout_10");
    theLBXPosStatus = named(new QLabel(groupBox), "theLBXPosStatus");
    theLBXPosStatus->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_10->addWidget(theLBXPosStatus);
    // Keeps the two labels apart: the status stays at the left edge and the read-out at the right,
    // however long the number gets within the row.
    horizontalSpacer_7 = makeHorizontalSpacer();
    horizontalLayout_10->addItem(horizontalSpacer_7);
    theLBXPosAdv = named(new QLabel(groupBox), "theLBXPosAdv");
    theLBXPosAdv->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    horizontalLayout_10->addWidget(theLBXPosAdv);
    // "Reverse" in a row of its own: beside the read-out a long position would cut it.
    theChBXRev = named(new QCheckBox(groupBox), "theChBXRev");
    verticalLayout_6->addWidget(theChBXRev);

    horizontalLayout_11 = row(verticalLayout_6, "horizontalLayout_11");
    // The numbers of the Y captions run against their order on the screen: label_4 belongs to the
    // velocity and label_3 to the position. retranslateUi relies on the same pairing.
    label_4 = named(new QLabel(groupBox), "label_4");
    horizontalLayout_11->addWidget(label_4);
    theSbYVel = field(groupBox, "theSbYVel");
    verticalLayout_6->addWidget(theSbYVel);
    horizontalLayout_12 = row(verticalLayout_6, "horizontalLayout_12");
    label_3 = named(new QLabel(groupBox), "label_3");
    horizontalLayout_12->addWidget(label_3);
    theSbYPos = field(groupBox, "theSbYPos");
    verticalLayout_6->addWidget(theSbYPos);
    horizontalLayout_13 = row(verticalLayout_6, "horizontalLayout_13");
    theLBYPosStatus = named(new QLabel(groupBox), "theLBYPosStatus");
    theLBYPosStatus->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_13->addWidget(theLBYPosStatus);
    horizontalSpacer_8 = makeHorizontalSpacer();
    horizontalLayout_13->addItem(horizontalSpacer_8);
    theLBYPosAdv = named(new QLabel(groupBox), "theLBYPosAdv");
    theLBYPosAdv->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    horizontalLayout_13->addWidget(theLBYPosAdv);
    theChBYRev = named(new QCheckBox(groupBox), "theChBYRev");
    verticalLayout_6->addWidget(theChBYRev);

    horizontalLayout_14 = row(verticalLayout_6, "horizontalLayout_14");
    theTbStopXY = stopButton(groupBox, "theTbStopXY");
    theTbStopXY->setIconSize(QSize(16, 16));
    theTbStopXY->setAutoRaise(false);
    horizontalLayout_14->addWidget(theTbStopXY);
    theTbStopXYe = stopButton(groupBox, "theTbStopXYe");
    horizontalLayout_14->addWidget(theTbStopXYe);
    // The words of a home run are long in some languages: the button takes the row beside the lamps.
    thePbHomeXYAdv = narrowButton(groupBox, "thePbHomeXYAdv");
    // The two stop buttons and the gaps take up to 2 x 24 + 2 x 4 = 56 of at most 136 pixels,
    // which leaves about 80 for this button.
    thePbHomeXYAdv->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout_14->addWidget(thePbHomeXYAdv);
    verticalLayout_5->addWidget(groupBox);

    // Built like one axis of the XY box, but without a "Reverse" check box; the stop and home
    // buttons here are separate from those of XY.
    groupBox_3 = named(new QGroupBox(expertPage), "groupBox_3");
    verticalLayout_7 = groupLayout(groupBox_3, "verticalLayout_7");
    horizontalLayout_15 = row(verticalLayout_7, "horizontalLayout_15");
    label_15 = named(new QLabel(groupBox_3), "label_15");
    horizontalLayout_15->addWidget(label_15);
    theSbZVel = field(groupBox_3, "theSbZVel");
    verticalLayout_7->addWidget(theSbZVel);
    horizontalLayout_16 = row(verticalLayout_7, "horizontalLayout_16");
    label_16 = named(new QLabel(groupBox_3), "label_16");
    horizontalLayout_16->addWidget(label_16);
    theSbZPos = field(groupBox_3, "theSbZPos");
    verticalLayout_7->addWidget(theSbZPos);
    horizontalLayout_17 = row(verticalLayout_7, "horizontalLayout_17");
    theLBZPosStatus = named(new QLabel(groupBox_3), "theLBZPosStatus");
    theLBZPosStatus->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_17->addWidget(theLBZPosStatus);
    horizontalSpacer_10 = makeHorizontalSpacer();
    horizontalLayout_17->addItem(horizontalSpacer_10);
    theLBZPosAdv = named(new QLabel(groupBox_3), "theLBZPosAdv");
    theLBZPosAdv->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    horizontalLayout_17->addWidget(theLBZPosAdv);
    horizontalLayout_18 = row(verticalLayout_7, "horizontalLayout_18");
    theTbStopZ = stopButton(groupBox_3, "theTbStopZ");
    horizontalLayout_18->addWidget(theTbStopZ);
    theTbStopZe = stopButton(groupBox_3, "theTbStopZe");
    horizontalLayout_18->addWidget(theTbStopZe);
    // The words of a home run are long in some languages: the button takes the row beside the lamps.
    thePbHomeZAdv = narrowButton(groupBox_3, "thePbHomeZAdv");
    thePbHomeZAdv->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    horizontalLayout_18->addWidget(thePbHomeZAdv);
    verticalLayout_5->addWidget(groupBox_3);
    verticalSpacer_2 = makeVerticalSpacer();
    verticalLayout_5->addItem(verticalSpacer_2);
    theStackWidget->addWidget(expertPage);
}

// Looks up each text anew for the language now in use and replaces it in place; no widget is
// created and no value or checked state is changed. The panel itself is needed only for the window
// title.
void TaGuiXYZStageUi::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(tr("XYZ"));
    thePbBasic->setText(tr("Basic"));
    setTexts(thePbBasic, tr("Basic mode"), tr("Basic control mode."));
    thePbExpert->setText(tr("Expert"));
    setTexts(thePbExpert, tr("Expert mode"), tr("Advanced control mode"));

    groupBox_2->setTitle(tr("XY"));
    theLBX->setText(tr("X Position"));
    theSLXSpeed->setToolTip(tr("Move in X"));
    theSLXSpeed->setWhatsThis(tr("Use to move the stage in X."));
    theLBY->setText(tr("Y Position"));
    theSLYSpeed->setToolTip(tr("Move in Y"));
    theSLYSpeed->setWhatsThis(tr("Use to move the stage in Y."));
    thePBHomeXY->setText(tr("Home"));
    setTexts(thePBHomeXY, tr("Reset XY"), tr("Activates XY stage and moves to reference position."));
    thePBCalibrate->setText(tr("Calibrate"));
    setTexts(thePBCalibrate, tr("Create calibration"), tr("Creates new lens calibration using the XY stage."));

    groupBox_4->setTitle(tr("Z"));
    theLBZ->setText(tr("Z Position"));
    theSLZSpeed->setToolTip(tr("Move in Z"));
    theSLZSpeed->setWhatsThis(tr("Use to move the stage in Z."));
    thePBHomeZ->setText(tr("Home"));
    setTexts(thePBHomeZ, tr("Reset Z"), tr("Activates Z stage and moves to reference position."));

    // The caption is only for display. The entry behind a button follows from its pointer in
    // positionButtons, so a translation may change this text freely.
    thePbPos1->setText(tr("1"));
    setTexts(thePbPos1, tr("Go to position 1"),
             tr("Go to predefined position 1. To define the position, press 'S' button and then this button."));
    thePbPos2->setText(tr("2"));
    setTexts(thePbPos2, tr("Go to position 2"),
             tr("Go to predefined position 2. To define the position, press 'S' button and then this button."));
    thePbPos3->setText(tr("3"));
    setTexts(thePbPos3, tr("Go to position 3"),
             tr("Go to predefined position 3. To define the position, press 'S' button and then this button."));
    thePbPosCent->setText(tr("C"));
    setTexts(thePbPosCent, tr("Go to center position"),
             tr("Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted."));
    thePbPosSet->setText(tr("S"));
    setTexts(thePbPosSet, tr("Store current position as 1, 2, or 3"),
             tr("To store the current position, press the button and then press button 1, 2, or 3."));
    // Must follow setText of the same button: QAbstractButton::setText replaces the shortcut by
    // the mnemonic of the new text, or clears it if there is none. The shortcut clicks the button,
    // so a second Ctrl+S leaves store mode again.
    thePbPosSet->setShortcut(QKeySequence(tr("Ctrl+S")));

    groupBox->setTitle(tr("XY"));
    label->setText(tr("X vel."));
    setTexts(theSbXVel, tr("X velocity"), tr("X velocity in um/s"));
    label_2->setText(tr("X pos."));
    setTexts(theSbXPos, tr("Go to X position"), tr("Go to X position"));
    theChBXRev->setText(tr("Reverse"));
    setTexts(theChBXRev, tr("Reverse X axis"), tr("If checked, X axis values and speed will be reversed."));
    // The read-outs get tips but no text here, so a change of language does not wipe out the
    // position they are showing.
    setTexts(theLBXPosAdv, tr("Current X pos."), tr("Current X position"));
    label_4->setText(tr("Y vel."));
    setTexts(theSbYVel, tr("Y velocity"), tr("Y velocity in um/s"));
    label_3->setText(tr("Y pos."));
    setTexts(theSbYPos, tr("Go to Y position"), tr("Go to Y position"));
    theChBYRev->setText(tr("Reverse"));
    setTexts(theChBYRev, tr("Reverse Y axis"), tr("If checked, Y axis values and speed will be reversed."));
    setTexts(theLBYPosAdv, tr("Current Y pos."), tr("Current Y position"));
    // A tool button shows only its icon by default; these dots appear just as long as it has none.
    theTbStopXY->setText(tr("..."));
    setTexts(theTbStopXY, tr("Stop XY"), tr("Stops moving in X and Y"));
    theTbStopXYe->setText(tr("..."));
    setTexts(theTbStopXYe, tr("Break stop XY"), tr("Immediately stops movement in XY. May cause position error."));
    thePbHomeXYAdv->setText(tr("Home"));
    setTexts(thePbHomeXYAdv, tr("Reset XY"), tr("Activates XY stage and moves to reference position."));

    groupBox_3->setTitle(tr("Z"));
    label_15->setText(tr("Z vel."));
    setTexts(theSbZVel, tr("Z velocity"), tr("Z velocity in um/s"));
    label_16->setText(tr("Z pos."));
    setTexts(theSbZPos, tr("Go to Z position"), tr("Go to Z position"));
    theSbZPos->setWhatsThis(tr("Go to Z position"));
    setTexts(theLBZPosAdv, tr("Current Z pos."), tr("Current Z position"));
    theTbStopZ->setText(tr("..."));
    setTexts(theTbStopZ, tr("Stop Z"), tr("Stops moving in Z"));
    theTbStopZe->setText(tr("..."));
    setTexts(theTbStopZe, tr("Break stop Z"), tr("Immediately stops movement in Z. May cause position error."));
    thePbHomeZAdv->setText(tr("Home"));
    setTexts(thePbHomeZAdv, tr("Reset Z"), tr("Activates Z stage and moves to reference position."));
}

} // namespace Ui
