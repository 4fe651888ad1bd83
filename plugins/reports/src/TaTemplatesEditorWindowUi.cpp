/*
 * Builds the widget tree of the form and leaves the frames empty. A central grid of three rows and
 * two columns holds the title bar across row 0, the main and side frames next to each other in row
 * 1 and the button bar across row 2. Each frame gets its own layout, whose pointer stays in the
 * struct so that the window can add its content there afterwards. The pointers are null until
 * setupUi has run, and the widgets belong to their Qt parents, not to the struct.
 */
#include "TaTemplatesEditorWindowUi.h"

#include "TaWindowTitleBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>

namespace {

QFrame* newPlainFrame(QWidget* parent, const char* name, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setSizePolicy(horizontal, vertical);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// A negative spacing or margin leaves the default of the widget style in place, while 0 really
// means none. The margin applies to all four sides.
template <typename Layout>
Layout* newLayout(QWidget* on, const char* name, int spacing, int margin)
{
    auto* layout = new Layout(on);
    layout->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        layout->setSpacing(spacing);
    if (margin >= 0)
        layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

} // namespace

void TaTemplatesEditorWindowUi::setupUi(QMainWindow* window)
{
    // A name that the window already carries is kept, so style sheet rules and lookups by that
    // name go on matching.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("TaTemplatesEditorWindowUi"));
    window->resize(1310, 853);
    window->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    window->setWindowTitle(QCoreApplication::translate("TaTemplatesEditorWindowUi", "Report Templates Editor"));

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setEnabled(true);
    gridLayout = newLayout<QGridLayout>(centralwidget, "gridLayout", 0, 0);

    mainFrame = newPlainFrame(centralwidget, "mainFrame", QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Equal minimum and maximum widths pin the page area at 1000 pixels; 16777215 is Qt's widget
    // size limit, so the height stays free. With the 310 of the side frame this makes up the 1310
    // the window is resized to.
    mainFrame->setMinimumSize(1000, 500);
    mainFrame->setMaximumSize(1000, 16777215);
    verticalLayout_2 = newLayout<QVBoxLayout>(mainFrame, "verticalLayout_2", 0, 0);
    gridLayout->addWidget(mainFrame, 1, 0);

    bottomBar = newPlainFrame(centralwidget, "bottomBar", QSizePolicy::Preferred, QSizePolicy::Fixed);
    bottomBar->setMinimumHeight(40);
    horizontalLayout = newLayout<QHBoxLayout>(bottomBar, "horizontalLayout", 0, 0);
    leftButtons = newPlainFrame(bottomBar, "leftButtons", QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_2 = newLayout<QHBoxLayout>(leftButtons, "horizontalLayout_2", 9, 9);
    horizontalLayout->addWidget(leftButtons);
    // The expanding spacer takes up the spare width, which keeps the two button groups at opposite
    // ends of the bar.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    rightButtons = newPlainFrame(bottomBar, "rightButtons", QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_3 = newLayout<QHBoxLayout>(rightButtons, "horizontalLayout_3", -1, -1);
    horizontalLayout->addWidget(rightButtons);
    gridLayout->addWidget(bottomBar, 2, 0, 1, 2);

    sideFrame = newPlainFrame(centralwidget, "sideFrame", QSizePolicy::Preferred, QSizePolicy::Preferred);
    sideFrame->setMinimumSize(310, 0);
    sideFrame->setMaximumSize(310, 16777215);
    QFont kerned = sideFrame->font();
    kerned.setKerning(true);
    sideFrame->setFont(kerned);
    verticalLayout = newLayout<QVBoxLayout>(sideFrame, "verticalLayout", 0, 0);
    gridLayout->addWidget(sideFrame, 1, 1);

    topBar = new TaWindowTitleBar(centralwidget);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    topBar->setMinimumHeight(20);
    topBar->setFrameShape(QFrame::NoFrame);
    topBar->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(topBar, 0, 0, 1, 2);

    window->setCentralWidget(centralwidget);
}
