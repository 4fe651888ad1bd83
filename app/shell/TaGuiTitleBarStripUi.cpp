/*
 * Builds the strip's widget tree in two grid rows: a title bar 20 pixels high and, below it, an
 * empty widget. setupUi leaves what the strip has to reach later in the struct's members.
 * Everything it creates is owned by the strip, one of its children or a layout, so nothing here
 * needs deleting.
 */
#include "TaGuiTitleBarStripUi.h"

#include <QCoreApplication>

namespace {

// The Fixed policy keeps a button at its size hint, held between the two sizes; equal sizes, as
// for theMinPB, pin it. NoFocus leaves the keyboard focus where it was when the button is clicked.
QPushButton* titleButton(QWidget* parent, const char* name, const QSize& minimum, const QSize& maximum)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(minimum);
    button->setMaximumSize(maximum);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

} // namespace

void TaGuiTitleBarStripUi::setupUi(QWidget* strip)
{
    if (strip->objectName().isEmpty())
        strip->setObjectName(QStringLiteral("TaGuiTitleBarStripUi"));
    strip->resize(798, 455);

    actionClose = new QAction(strip);
    actionClose->setObjectName(QStringLiteral("actionClose"));
    actionClose->setText(QCoreApplication::translate("TaGuiTitleBarStripUi", "Close"));
    actionClose->setShortcut(QKeySequence(QCoreApplication::translate("TaGuiTitleBarStripUi", "Ctrl+Q")));

    gridLayout = new QGridLayout(strip);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    theUiTitleBar = new QWidget(strip);
    theUiTitleBar->setObjectName(QStringLiteral("theUiTitleBar"));
    theUiTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    theUiTitleBar->setMinimumSize(0, 20);
    // Minimum and maximum height are equal, so the second grid row takes all the remaining height.
    // 16777215 is Qt's own limit for a widget's size, which leaves the width free.
    theUiTitleBar->setMaximumSize(16777215, 20);
    theUiTitleBar->setFocusPolicy(Qt::NoFocus);

    theMenuHorizontalLayout = new QHBoxLayout(theUiTitleBar);
    theMenuHorizontalLayout->setObjectName(QStringLiteral("theMenuHorizontalLayout"));
    theMenuHorizontalLayout->setSpacing(0);
    theMenuHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    theMenuHorizontalLayout->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    theIconLB = new QLabel(theUiTitleBar);
    theIconLB->setObjectName(QStringLiteral("theIconLB"));
    theMenuHorizontalLayout->addWidget(theIconLB);
    // This spacer and the 40-pixel one after the title both expand and share the spare width on
    // either side of theTitleLB.
    titleSpacer = new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    theMenuHorizontalLayout->addItem(titleSpacer);
    theTitleLB = new QLabel(theUiTitleBar);
    theTitleLB->setObjectName(QStringLiteral("theTitleLB"));
    theTitleLB->setText(QCoreApplication::translate("TaGuiTitleBarStripUi", "PELMORA ORVANTA"));
    theMenuHorizontalLayout->addWidget(theTitleLB);
    theMenuHorizontalLayout->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    theMinPB = titleButton(theUiTitleBar, "theMinPB", QSize(24, 20), QSize(24, 20));
    theMaxPB = titleButton(theUiTitleBar, "theMaxPB", QSize(20, 16), QSize(24, 20));
    theClosePB = titleButton(theUiTitleBar, "theClosePB", QSize(40, 20), QSize(40, 20));
    theMenuHorizontalLayout->addWidget(theMinPB);
    theMenuHorizontalLayout->addWidget(theMaxPB);
    theMenuHorizontalLayout->addWidget(theClosePB);
    gridLayout->addWidget(theUiTitleBar, 0, 0);

    theCentralWidget = new QWidget(strip);
    theCentralWidget->setObjectName(QStringLiteral("theCentralWidget"));
    gridLayout->addWidget(theCentralWidget, 1, 0);

    // The action goes through QWidget::close, so the strip's closeEvent still has its say.
    QObject::connect(actionClose, &QAction::triggered, strip, &QWidget::close);
}
