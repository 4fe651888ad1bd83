/*
 * Builds a small tool panel in code: a framed column with a row of buttons, a dividing line, and a
 * template chooser below it. Setup creates the widgets and layouts first and fills in the visible
 * wording last, through a separate step that can be repeated when the language changes. Widgets
 * get the panel or its frame as parent, so Qt deletes them with the panel and the stored pointers
 * are valid only that long.
 */
#include "GuiTabulorUi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Looks texts up under one fixed context, which has to match the context in the translation files.
// Without a translation Qt returns the source text.
QString tr(const char* text)
{
    return QCoreApplication::translate("GuiTabulorUi", text);
}

// The object name is what style sheets and findChild go by. Auto-raise draws the button flat until
// the mouse is over it.
QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    return button;
}

} // namespace

void GuiTabulorUi::setupUi(QWidget* panel)
{
    // A name the caller has already given is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("GuiTabulorUi"));
    panel->resize(152, 150);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The width may vary only between 152 and 158 pixels, while the height is free up to 150.
    panel->setMinimumSize(152, 0);
    panel->setMaximumSize(158, 150);

    verticalLayout_2 = new QVBoxLayout(panel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout_2->addWidget(frame);

    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    // Created without a parent; it gets one when it is added to the column below. Its buttons
    // belong to the frame from the start.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(4);
    theEditorButton = toolButton(frame, "theEditorButton");
    theEditorButton->setCheckable(true);
    // Keeps the button independent of its neighbours, so it can be switched off by a second click.
    theEditorButton->setAutoExclusive(false);
    horizontalLayout_2->addWidget(theEditorButton);
    theExportButton = toolButton(frame, "theExportButton");
    horizontalLayout_2->addWidget(theExportButton);
    // Takes up the spare width and so pushes the statistics button to the right edge.
    horizontalSpacer_2 = new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_2);
    theStatisticsButton = toolButton(frame, "theStatisticsButton");
    theStatisticsButton->setCheckable(true);
    horizontalLayout_2->addWidget(theStatisticsButton);
    verticalLayout->addLayout(horizontalLayout_2);

    measureline_3 = new QFrame(frame);
    measureline_3->setObjectName(QStringLiteral("measureline_3"));
    measureline_3->setFrameShape(QFrame::HLine);
    measureline_3->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(measureline_3);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(4);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    // Holds the label at its preferred size, so the spacer beside it gets the remaining width.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    theBrowseButton = toolButton(frame, "theBrowseButton");
    theBrowseButton->setArrowType(Qt::NoArrow);
    horizontalLayout->addWidget(theBrowseButton);
    verticalLayout_3->addLayout(horizontalLayout);
    theTemplatePath = new QComboBox(frame);
    theTemplatePath->setObjectName(QStringLiteral("theTemplatePath"));
    verticalLayout_3->addWidget(theTemplatePath);
    verticalLayout->addLayout(verticalLayout_3);

    // Has to come last, because it uses the buttons and the label through their pointers.
    retranslateUi(panel);
}

// Sets wording only and creates nothing, so it may run again after a new translator is installed,
// but not before setup.
void GuiTabulorUi::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(tr("Form"));
    theEditorButton->setToolTip(tr("Open Templates Editor"));
    theEditorButton->setStatusTip(tr("Opens Report Template Editor"));
    // The button shows no text of its own; its meaning is given by the tool tip and status tip.
    theEditorButton->setText(QString());
    theExportButton->setToolTip(tr("Generate Report File"));
    theExportButton->setStatusTip(tr("Exports current measurments to pdf file."));
    theExportButton->setText(QString());
    theStatisticsButton->setToolTip(tr("Open Statistics Window"));
    theStatisticsButton->setText(QString());
    label->setText(tr("Template:"));
    theBrowseButton->setToolTip(tr("Browse Templates"));
    theBrowseButton->setStatusTip(tr("Opens default template for report generation"));
    theBrowseButton->setText(QString());
}
