/*
 * Builds the widget tree of the header bar in one pass and leaves pointers to its parts in the
 * struct. From left to right come a stretching gap, the three-button record bar, the strip for the
 * objective buttons, another gap and a stack of three status pages. Three local helpers give
 * buttons, labels and pages their common form. Texts go through tr() once, here, so the language
 * has to be set before setupUi runs.
 */
#include "TaGuiHeaderWindowUi.h"

#include <QCoreApplication>
#include <QSpacerItem>

namespace {

// Equal minimum and maximum sizes pin the button at 36 by 24, so layouts cannot stretch it.
QToolButton* recordBarButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(36, 24);
    button->setMaximumSize(36, 24);
    button->setIconSize(QSize(36, 24));
    button->setToolTip(tip);
    button->setStatusTip(tip);
    return button;
}

// The width never grows past what the text asks for, while the stretch of 1 gives the label
// preference when the layout shares out space.
QLabel* rightAlignedLabel(QWidget* parent, const char* name, QSizePolicy::Policy vertical)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Maximum, vertical);
    policy.setHorizontalStretch(1);
    label->setSizePolicy(policy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Returns the inner layout for the caller to fill. It has no parent until addLayout hands it to
// the outer one, which belongs to the page.
QHBoxLayout* pageLayout(QWidget* page)
{
    auto* outer = new QHBoxLayout(page);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    inner->setSpacing(0);
    outer->addLayout(inner);
    return inner;
}

} // namespace

// To be called once, on a widget that has no layout yet: Qt refuses a second layout on the same
// widget.
void TaGuiHeaderWindowUi::setupUi(QWidget* header)
{
    // A name the caller has already given is kept.
    if (header->objectName().isEmpty())
        header->setObjectName(QStringLiteral("TaGuiHeaderWindowUi"));
    header->resize(746, 40);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->setMinimumHeight(40);
    header->setMaximumHeight(40);

    horizLayout = new QHBoxLayout(header);
    horizLayout->setSpacing(0);
    // The margins of 8 above and below leave 40 - 16 = 24 pixels, exactly the height of the
    // buttons.
    horizLayout->setContentsMargins(2, 8, 8, 8);
    horizLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

    theFRRecBar = new QFrame(header);
    theFRRecBar->setObjectName(QStringLiteral("theFRRecBar"));
    theFRRecBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Room for three buttons of 36 pixels without spacing: 3 x 36 = 108. TaGuiHeaderWindow
    // replaces this size with the one from TaAppLook.
    theFRRecBar->setFixedSize(108, 24);
    theFRRecBar->setFrameShape(QFrame::NoFrame);
    theFRRecBar->setFrameShadow(QFrame::Raised);
    headerLayout = new QHBoxLayout(theFRRecBar);
    headerLayout->setObjectName(QStringLiteral("headerLayout"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_moveButton = recordBarButton(theFRRecBar, "m_moveButton", tr("Magnifier/Selection/Hand Tool"));
    m_recStopLiveButton = recordBarButton(theFRRecBar, "m_recStopLiveButton", tr("Rec/Live"));
    m_fitToScreenButton = recordBarButton(theFRRecBar, "m_fitToScreenButton", tr("Fit to screen/1:1"));
    headerLayout->addWidget(m_moveButton);
    headerLayout->addWidget(m_recStopLiveButton);
    headerLayout->addWidget(m_fitToScreenButton);
    horizLayout->addWidget(theFRRecBar);

    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setSpacing(0);
    theFRLensButtons = new QWidget(header);
    theFRLensButtons->setObjectName(QStringLiteral("theFRLensButtons"));
    theFRLensButtons->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    // Keeps a place for the strip while it holds no button; TaGuiHeaderWindow::addLensButton fills
    // it later.
    theFRLensButtons->setMinimumWidth(37);
    theLYLensButtons = new QHBoxLayout(theFRLensButtons);
    theLYLensButtons->setObjectName(QStringLiteral("theLYLensButtons"));
    theLYLensButtons->setSpacing(0);
    theLYLensButtons->setContentsMargins(4, 0, 0, 0);
    horizontalLayout_3->addWidget(theFRLensButtons);
    horizontalLayout_3->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    theStWStack = new QStackedWidget(header);
    theStWStack->setObjectName(QStringLiteral("theStWStack"));
    theStWStack->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The pages are made without a parent; the stack becomes their parent and owner when they are
    // added to it below.
    theLiveWidget = new QWidget;
    theLiveWidget->setObjectName(QStringLiteral("theLiveWidget"));
    QHBoxLayout* live = pageLayout(theLiveWidget);
    m_liveFpsLabel = rightAlignedLabel(theLiveWidget, "m_liveFpsLabel", QSizePolicy::Preferred);
    m_liveFpsLabel->setText(tr("Live (fps)"));
    m_liveFpsLabel->setToolTip(tr("Current framerate can be hardware limited!"));
    m_liveFpsLabel->setStatusTip(tr("Current framerate can be hardware limited! set framerate limit in "
                                    "Preferences->Device configuration to lower the CPU usage."));
    // Has no text yet: it stays blank until a first frame rate is written to it.
    m_liveFpsValue = new QLabel(theLiveWidget);
    m_liveFpsValue->setObjectName(QStringLiteral("m_liveFpsValue"));
    m_liveFpsValue->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_zoomLabel = new QLabel(tr("Zoom"), theLiveWidget);
    m_zoomLabel->setObjectName(QStringLiteral("m_zoomLabel"));
    m_zoomValue = new QLabel(QStringLiteral("100%"), theLiveWidget);
    m_zoomValue->setObjectName(QStringLiteral("m_zoomValue"));
    live->addWidget(m_liveFpsLabel);
    live->addItem(new QSpacerItem(4, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    live->addWidget(m_liveFpsValue);
    live->addItem(new QSpacerItem(12, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    live->addWidget(m_zoomLabel);
    live->addItem(new QSpacerItem(4, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    live->addWidget(m_zoomValue);

    theRecWidget = new QWidget;
    theRecWidget->setObjectName(QStringLiteral("theRecWidget"));
    theRecLabel = rightAlignedLabel(theRecWidget, "theRecLabel", QSizePolicy::Maximum);
    theRecLabel->setWordWrap(true);
    pageLayout(theRecWidget)->addWidget(theRecLabel);

    theOffLineWidget = new QWidget;
    theOffLineWidget->setObjectName(QStringLiteral("theOffLineWidget"));
    theOffLineLabel = rightAlignedLabel(theOffLineWidget, "theOffLineLabel", QSizePolicy::Preferred);
    theOffLineLabel->setText(tr("Offline"));
    pageLayout(theOffLineWidget)->addWidget(theOffLineLabel);

    // The order of these calls fixes the page indexes: 0 live, 1 recording, 2 offline.
    theStWStack->addWidget(theLiveWidget);
    theStWStack->addWidget(theRecWidget);
    theStWStack->addWidget(theOffLineWidget);
    // Starts on the recording page, whose label has no text yet, so neither "Live" nor "Offline"
    // is shown until a page is chosen.
    theStWStack->setCurrentIndex(1);
    horizontalLayout_3->addWidget(theStWStack);
    horizLayout->addLayout(horizontalLayout_3);
}
