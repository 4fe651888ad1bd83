/*
 * Builds a slim bar with a title and a close button, and turns mouse drags on it into moves or
 * top-edge resizes of a separate target window. A press chooses the drag mode and records an
 * anchor, later moves apply the drag, and the release ends it. The anchor is in bar coordinates
 * while moving but in screen coordinates while resizing, so it must be read together with the
 * mode.
 */
#include "TaWindowTitleBar.h"

#include "QtAdvancedStylesheet.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void TaWindowTitleBarUi::setupUi(QFrame* bar)
{
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("TaWindowTitleBarUi"));
    bar->resize(1171, 20);
    bar->setWindowTitle(QCoreApplication::translate("TaWindowTitleBarUi", "Frame"));

    verticalLayout = new QVBoxLayout(bar);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    theUiTitleBar = new QWidget(bar);
    theUiTitleBar->setObjectName(QStringLiteral("theUiTitleBar"));
    horizontalLayout = new QHBoxLayout(theUiTitleBar);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    windowTitle = new QLabel(theUiTitleBar);
    windowTitle->setObjectName(QStringLiteral("windowTitle"));
    windowTitle->setText(QCoreApplication::translate("TaWindowTitleBarUi", "Window title"));
    horizontalLayout->addWidget(windowTitle);
    // Takes up the spare width, which keeps the button at the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    closeButton = new QPushButton(theUiTitleBar);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    closeButton->setMinimumSize(40, 20);
    closeButton->setMaximumSize(40, 20);
    horizontalLayout->addWidget(closeButton);
    verticalLayout->addWidget(theUiTitleBar);
}

TaWindowTitleBar::TaWindowTitleBar(QWidget* parent)
    : QFrame(parent)
{
    m_form.setupUi(this);
    setMouseTracking(true);
    // The inner widget covers the whole bar, so it must track too, or moves without a pressed
    // button would not arrive and the resize cursor would not appear.
    m_form.theUiTitleBar->setMouseTracking(true);
    m_form.closeButton->setIcon(acss::createIcon(acss::AppIcons, QStringLiteral("titlebar-close"), QSize(36, 24)));
    m_form.closeButton->setIconSize(m_form.closeButton->maximumSize());
    connect(m_form.closeButton, &QPushButton::clicked, this, &TaWindowTitleBar::closeClicked);
}

TaWindowTitleBar::~TaWindowTitleBar() = default;

void TaWindowTitleBar::setTitle(const QString& title)
{
    m_form.windowTitle->setText(title);
}

void TaWindowTitleBar::closeClicked()
{
    if (m_target)
        m_target->close();
}

void TaWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (!m_target)
        return;
    if (event->pos().y() < kResizeBand) {
        m_mode = ResizingTop;
        m_anchor = event->globalPos();
    } else {
        m_mode = MovingWindow;
        // Subtracting this from the screen position gives the bar's corner, so moving expects the
        // bar at the window's top left.
        m_anchor = event->pos();
    }
}

void TaWindowTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_target)
        return;
    if (m_mode == NoDrag && event->buttons() == Qt::NoButton) {
        if (event->pos().y() < kResizeBand)
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    // A press sets the mode for whichever button went down, but only a held left button drags.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_mode == MovingWindow) {
        m_target->move(event->globalPos() - m_anchor);
    } else if (m_mode == ResizingTop) {
        const int dy = event->globalPos().y() - m_anchor.y();
        // With height 600 and minimum 580, a dy of 15 gives top + 15 and height 585, leaving the
        // bottom edge in place. A dy of 30 is refused and the anchor stays, so resizing resumes
        // once the pointer comes back within range.
        if (m_target->height() - dy >= m_target->minimumHeight()) {
            m_anchor = event->globalPos();
            const QRect geometry = m_target->geometry();
            m_target->setGeometry(geometry.x(), geometry.y() + dy, geometry.width(), geometry.height() - dy);
        }
    }
}

void TaWindowTitleBar::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_mode = NoDrag;
}
