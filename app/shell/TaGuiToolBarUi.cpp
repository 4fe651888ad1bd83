/*
 * Builds the tool bar's widget tree: the fold strip beside a column that holds, from top to
 * bottom, the mode buttons, the tool buttons, a scroll area for the panels between two arrow
 * buttons, the help panel and the bar with the check box. The spare height goes to the scroll
 * area, as the blocks around it are held to their own height. setupUi only creates and arranges;
 * TaGuiToolBar adds the icons, connections and event filters afterwards and decides what is
 * hidden.
 */
#include "TaGuiToolBarUi.h"

#include <QCoreApplication>
#include <QSpacerItem>

namespace {

QFrame* sunkenLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Auto-repeat makes a held button emit pressed again and again, first after 250 ms, so holding an
// arrow keeps asking for the next scroll step.
QToolButton* arrowButton(QWidget* parent, const char* name, QSizePolicy::Policy horizontal)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(horizontal, QSizePolicy::Fixed);
    button->setFixedHeight(12);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(250);
    button->setAutoRaise(true);
    return button;
}

// The margins as the form gives them, left to right. Right to left the two sides change places:
// Qt's layouts mirror the order of their items but keep each margin on the side it was given, and
// the panels' titles would then start right at the fold strip.
QMargins mirrored(const QWidget* widget, int left, int top, int right, int bottom)
{
    // For theFrTools the form's left margin of 6 becomes a right margin of 6 when right to left.
    // The direction is read once, during setupUi; a later change does not move the margins.
    return widget->isRightToLeft() ? QMargins(right, top, left, bottom) : QMargins(left, top, right, bottom);
}

} // namespace

void TaGuiToolBarUi::setupUi(QWidget* toolBar)
{
    if (toolBar->objectName().isEmpty())
        toolBar->setObjectName(QStringLiteral("TaGuiToolBarUi"));
    // TaGuiToolBar compares this width with that of theTBLeft right after setupUi, so it has to
    // stay above 16 for the bar to start unfolded.
    toolBar->resize(379, 502);
    toolBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    horizontalLayout_2 = new QHBoxLayout(toolBar);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    theTBLeft = new QToolButton(toolBar);
    theTBLeft->setObjectName(QStringLiteral("theTBLeft"));
    theTBLeft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // Equal minimum and maximum pin the strip to 16 pixels, which is also the width of the folded
    // bar. The limits take effect at once, so the width can be read before any layout has run.
    theTBLeft->setMinimumSize(16, 0);
    theTBLeft->setMaximumSize(16, 16777215);
    theTBLeft->setToolTip(QCoreApplication::translate("TaGuiToolBarUi", "Open / Collapse Toolbar"));
    horizontalLayout_2->addWidget(theTBLeft);

    theFRToolbarContents = new QWidget(toolBar);
    theFRToolbarContents->setObjectName(QStringLiteral("theFRToolbarContents"));
    theFRToolbarContents->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalLayout_2->addWidget(theFRToolbarContents);

    verticalLayout_2 = new QVBoxLayout(theFRToolbarContents);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    theFrTools = new QWidget(theFRToolbarContents);
    theFrTools->setObjectName(QStringLiteral("theFrTools"));
    // Maximum keeps this block from growing past its size hint, so added height goes to the panels
    // below.
    theFrTools->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    verticalLayout = new QVBoxLayout(theFrTools);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(mirrored(toolBar, 6, 0, 0, 0));

    theFRModeButtons = new QWidget(theFrTools);
    theFRModeButtons->setObjectName(QStringLiteral("theFRModeButtons"));
    theFRModeButtons->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    theFRModeButtons->setMinimumHeight(30);
    theLyModeButtons = new QHBoxLayout(theFRModeButtons);
    theLyModeButtons->setObjectName(QStringLiteral("theLyModeButtons"));
    theLyModeButtons->setSpacing(0);
    theLyModeButtons->setContentsMargins(mirrored(toolBar, 0, 8, 12, 8));
    verticalLayout->addWidget(theFRModeButtons);
    toolBarline3 = sunkenLine(theFrTools, "toolBarline3");
    verticalLayout->addWidget(toolBarline3);

    theFRToolButtons = new QWidget(theFrTools);
    theFRToolButtons->setObjectName(QStringLiteral("theFRToolButtons"));
    theFRToolButtons->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    theFRToolButtons->setMinimumSize(152, 30);
    theLyToolButtons = new QGridLayout(theFRToolButtons);
    theLyToolButtons->setObjectName(QStringLiteral("theLyToolButtons"));
    theLyToolButtons->setSpacing(6);
    theLyToolButtons->setContentsMargins(0, 8, 0, 8);
    verticalLayout->addWidget(theFRToolButtons);
    toolBarline2 = sunkenLine(theFrTools, "toolBarline2");
    verticalLayout->addWidget(toolBarline2);
    verticalLayout_2->addWidget(theFrTools);

    verticalLayout_2->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // The arrows lie outside the scroll area and so stay in place while the panels move.
    theTBUp = arrowButton(theFRToolbarContents, "theTBUp", QSizePolicy::Minimum);
    verticalLayout_2->addWidget(theTBUp);

    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setSpacing(0);
    // The form gives only the left margin; the other three are read back from the layout to keep
    // its defaults.
    const QMargins defaults = verticalLayout_4->contentsMargins();
    verticalLayout_4->setContentsMargins(mirrored(toolBar, 6, defaults.top(), defaults.right(), defaults.bottom()));
    theScAToolScroll = new QScrollArea(theFRToolbarContents);
    theScAToolScroll->setObjectName(QStringLiteral("theScAToolScroll"));
    theScAToolScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    theScAToolScroll->setFrameShape(QFrame::NoFrame);
    theScAToolScroll->setFrameShadow(QFrame::Plain);
    theScAToolScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off the scroll range still exists, and TaGuiToolBar moves through it
    // with ensureVisible.
    theScAToolScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theScAToolScroll->setWidgetResizable(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    theWTools = new QWidget();
    theWTools->setObjectName(QStringLiteral("theWTools"));
    // The scroll area resizes this widget, and the Maximum policy stops it from stretching the
    // column past the height its panels ask for. updateArrows compares that height with the
    // viewport's.
    theWTools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    theWTools->setGeometry(0, 0, 356, 16);
    theLyTools = new QVBoxLayout(theWTools);
    theLyTools->setObjectName(QStringLiteral("theLyTools"));
    theLyTools->setSpacing(0);
    theLyTools->setContentsMargins(0, 0, 0, 0);
    // QScrollArea wants the widget's layout to be in place before setWidget, hence the order.
    theScAToolScroll->setWidget(theWTools);
    verticalLayout_4->addWidget(theScAToolScroll);
    verticalLayout_2->addLayout(verticalLayout_4);

    theTBDown = arrowButton(theFRToolbarContents, "theTBDown", QSizePolicy::Expanding);
    verticalLayout_2->addWidget(theTBDown);
    verticalLayout_2->addItem(new QSpacerItem(10, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    theHelpPanel = new QWidget(theFRToolbarContents);
    theHelpPanel->setObjectName(QStringLiteral("theHelpPanel"));
    theHelpPanel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The fixed height keeps the panels above from shifting whenever a help text of another length
    // appears; longer lines wrap inside the label.
    theHelpPanel->setFixedHeight(112);
    verticalLayout_5 = new QVBoxLayout(theHelpPanel);
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(6, 6, 6, 6);
    toolBarline1 = sunkenLine(theHelpPanel, "toolBarline1");
    toolBarline1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    verticalLayout_5->addWidget(toolBarline1);
    theLBHelp = new QLabel(theHelpPanel);
    theLBHelp->setObjectName(QStringLiteral("theLBHelp"));
    theLBHelp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    theLBHelp->setMaximumWidth(65535);
    theLBHelp->setFrameShadow(QFrame::Sunken);
    theLBHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    theLBHelp->setWordWrap(true);
    verticalLayout_5->addWidget(theLBHelp);
    verticalLayout_2->addWidget(theHelpPanel);

    theFRHelpBar = new QFrame(theFRToolbarContents);
    theFRHelpBar->setObjectName(QStringLiteral("theFRHelpBar"));
    theFRHelpBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    theFRHelpBar->setFixedHeight(40);
    theFRHelpBar->setFrameShape(QFrame::NoFrame);
    theFRHelpBar->setFrameShadow(QFrame::Sunken);
    theFRHelpBar->setLineWidth(1);
    horizontalLayout = new QHBoxLayout(theFRHelpBar);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(mirrored(toolBar, 12, 4, 4, 0));
    helpcheckBox = new QCheckBox(theFRHelpBar);
    helpcheckBox->setObjectName(QStringLiteral("helpcheckBox"));
    helpcheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    helpcheckBox->setText(QCoreApplication::translate("TaGuiToolBarUi", "Help"));
    horizontalLayout->addWidget(helpcheckBox);
    // The expanding spacer takes the spare width, which holds the check box at the side where the
    // line starts.
    horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(theFRHelpBar);
}
