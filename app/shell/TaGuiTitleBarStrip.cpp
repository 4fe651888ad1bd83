/*
 * Wraps a main window in a frameless widget with its own title row and takes over the work of a
 * window frame: moving, edge resizing, maximizing, minimizing and closing. The main window goes
 * into the central layout and its menu bar into the title row, where it is measured again whenever
 * the strip is resized. A left press chooses between dragging and resizing, the moves that follow
 * act on that choice, and a release clears it. A close is put to the main window first, which can
 * refuse it, unless the application's closing signal has already arrived. The maximized flag is
 * shared by all of this: while it is set, the strip has no resizable edges and cannot be dragged.
 */
#include "TaGuiTitleBarStrip.h"

#include "QtAdvancedStylesheet.h"
#include "TaGuiTitleBarStripUi.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHoverEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

// The maximized flag describes the geometry passed in: it selects the icon and the margins here,
// but the constructor does not enlarge the strip itself.
TaGuiTitleBarStrip::TaGuiTitleBarStrip(const QRect& geometry, bool maximized, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<TaGuiTitleBarStripUi>())
    , m_maximized(maximized)
    , m_normalSize(size())
{
    m_ui->setupUi(this);
    m_ui->theIconLB->setPixmap(acss::createPixmap(acss::AppIcons, QStringLiteral("Logo_Marvedel.svg"), QSize(20, 16), 0));
    m_ui->theClosePB->setIconSize(m_ui->theClosePB->maximumSize());
    m_ui->theMinPB->setIconSize(m_ui->theMinPB->maximumSize());
    m_ui->theMaxPB->setIconSize(m_ui->theMinPB->maximumSize());

    m_closeIcon = acss::createIcon(acss::AppIcons, QStringLiteral("titlebar-close"), QSize(40, 20));
    m_maximizeIcon = acss::createIcon(acss::AppIcons, QStringLiteral("titlebar-maximize"), QSize(24, 20));
    m_restoreIcon = acss::createIcon(acss::AppIcons, QStringLiteral("titlebar-maximize-restore"), QSize(24, 20));
    m_minimizeIcon = acss::createIcon(acss::AppIcons, QStringLiteral("titlebar-minimize"), QSize(24, 20));
    m_ui->theMinPB->setIcon(m_minimizeIcon);
    m_ui->theMaxPB->setIcon(m_maximized ? m_restoreIcon : m_maximizeIcon);
    m_ui->theClosePB->setIcon(m_closeIcon);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without mouse tracking, move events arrive only while a button is held, so the edge cursors
    // rely on the hover events this attribute turns on.
    setAttribute(Qt::WA_Hover);

    m_contentLayout = new QHBoxLayout(m_ui->theCentralWidget);
    addAction(m_ui->actionClose);

    connect(m_ui->theMinPB, &QPushButton::clicked, this, &TaGuiTitleBarStrip::minimizeButtonClicked);
    connect(m_ui->theMaxPB, &QPushButton::clicked, this, &TaGuiTitleBarStrip::maximizeButtonClicked);
    connect(m_ui->theClosePB, &QPushButton::clicked, this, &QWidget::close);

    // A null rectangle, with width and height both 0, means that no placement was given, so the
    // strip keeps its default one.
    if (!geometry.isNull())
        setGeometry(geometry);
    if (m_maximized)
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
    else
        setNormalMargins();
}

TaGuiTitleBarStrip::~TaGuiTitleBarStrip()
{
    // The main window first: its destructor still stores settings and may reach its menu bar.
    delete m_content;
    m_content = nullptr;
}

void TaGuiTitleBarStrip::setNormalMargins()
{
    // The 3 pixels at the left, right and bottom stay uncovered by the main window, so the mouse
    // reaches the strip there and can grab an edge. The top needs no margin because the title row
    // lies there.
    m_contentLayout->setContentsMargins(3, 0, 3, 3);
}

void TaGuiTitleBarStrip::makeFrameless(QWidget* window)
{
    // Set, not added to what the window has: a customized window that keeps the minimize,
    // maximize or help button hints every plain window starts with loses its frameless hint in Qt.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
}

// Call this once: a further call would connect the closing signal again and add a second window to
// the layout. The strip owns the window from here on and deletes it in its destructor.
void TaGuiTitleBarStrip::setContentWindow(QMainWindow* window)
{
    m_content = window;
    // Giving the window a parent this way clears its window type, so it becomes an embedded child
    // instead of a separate top-level window.
    window->setParent(m_ui->theCentralWidget);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose, this,
            &TaGuiTitleBarStrip::slotContentClosing);
    m_contentLayout->addWidget(window);
    m_ui->theCentralWidget->setLayout(m_contentLayout);
    if (QMenuBar* menuBar = window->menuBar()) {
        m_menuBar = menuBar;
        // The insertion makes the title row the bar's parent, so the main window no longer places
        // it. The pointer kept above is what later measurements use.
        m_ui->theMenuHorizontalLayout->insertWidget(2, menuBar);
        updateMenuBarGeometry();
    }
}

void TaGuiTitleBarStrip::slotContentClosing()
{
    // Must be set before close(): closeEvent reads it and would otherwise ask the main window,
    // which is already closing, to close again.
    m_closingForContent = true;
    close();
}

void TaGuiTitleBarStrip::updateMenuBarGeometry()
{
    if (!m_menuBar)
        return;
    // The menus are measured on a bar wide enough for all of them and laid out anew for that
    // width: a narrower bar hides the menus that do not fit, and a bar whose resize is still
    // pending keeps the places of its old width, mirrored right to left from its new edge.
    const QSize before = m_menuBar->size();
    // The limits left by the previous run would clamp the resize below, so they are lifted before
    // measuring.
    m_menuBar->setMinimumSize(0, 0);
    m_menuBar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_menuBar->resize(qMax(before.width(), kMenuMeasureWidth), before.height());
    QResizeEvent relayout(m_menuBar->size(), before);
    QCoreApplication::sendEvent(m_menuBar, &relayout);
    // The menus' places are counted from the bar's leading edge: the right one when the bar runs
    // right to left, so the width the menus need is their extent plus the leading margin.
    QRect menus;
    int height = 0;
    const QList<QAction*> actions = m_menuBar->actions();
    for (QAction* action : actions) {
        const QRect geometry = m_menuBar->actionGeometry(action);
        menus |= geometry;
        height = geometry.height();
    }
    // With menus from x = 5 to 205 the margin is 5 and the width 205. Mirrored on a bar 1000 wide
    // they run from 795 to 995, which gives 1000 - 995 = 5 and the same 205.
    const int leadingMargin =
        m_menuBar->isRightToLeft() ? m_menuBar->width() - (menus.x() + menus.width()) : menus.x();
    const int width = menus.isNull() ? 0 : menus.width() + leadingMargin;
    m_leftWidth = m_ui->theIconLB->width() + width;

    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    policy.setHeightForWidth(false);
    m_menuBar->setSizePolicy(policy);
    // These two limits decide the final width, whatever the calls below ask for: a measured width
    // of 205 gives a bar of 215 to 216 pixels.
    m_menuBar->setMaximumSize(width + 11, height + 1);
    m_menuBar->setMinimumSize(width + 10, height);
    m_menuBar->setGeometry(0, 0, width + 12, height);
    m_menuBar->adjustSize();
    m_menuBar->setObjectName(QStringLiteral("theMenuBar"));

    // Widens the spacer so that the title's middle falls near the middle of the row. A row of
    // 1000, a left part of 225 and a title of 100 give 500 - 225 - 50 - 15 = 210. With no room
    // left, the spacer keeps its last size.
    const int space = m_ui->theUiTitleBar->width() / 2 - m_leftWidth - m_ui->theTitleLB->width() / 2 - 15;
    if (space > 0) {
        m_ui->titleSpacer->changeSize(space, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
        // A layout does not notice a spacer's changed size by itself; it has to be invalidated to
        // use the new one.
        m_ui->theMenuHorizontalLayout->invalidate();
    }
}

// Right is tested before left and bottom before top, which settles the answer when the strip is so
// small that the zones overlap. If the zone were 4 pixels, (797, 598) in a strip of 800 by 600
// would be BottomRight and (400, 4) Top.
int TaGuiTitleBarStrip::edgeAt(const QPoint& pos) const
{
    if (m_maximized)
        return NoEdge;
    const bool right = pos.x() >= width() - kEdgeZonePx;
    const bool left = !right && pos.x() <= kEdgeZonePx;
    if (pos.y() >= height() - kEdgeZonePx)
        return right ? BottomRight : (left ? BottomLeft : Bottom);
    if (pos.y() <= kEdgeZonePx)
        return right ? TopRight : (left ? TopLeft : Top);
    return right ? Right : (left ? Left : NoEdge);
}

void TaGuiTitleBarStrip::setEdgeCursor(int code)
{
    switch (code) {
    case Left:
    case Right: setCursor(Qt::SizeHorCursor); break;
    case TopLeft:
    case BottomRight: setCursor(Qt::SizeFDiagCursor); break;
    case Top:
    case Bottom: setCursor(Qt::SizeVerCursor); break;
    case TopRight:
    case BottomLeft: setCursor(Qt::SizeBDiagCursor); break;
    default: {
        // Away from the edges the strip follows the application's override cursor, such as a wait
        // cursor; the pointer is null when none is set.
        const QCursor* override = QApplication::overrideCursor();
        setCursor(override ? override->shape() : Qt::ArrowCursor);
    }
    }
}

void TaGuiTitleBarStrip::resizeByEdge(QMouseEvent* event)
{
    if (m_maximized)
        return;
    setEdgeCursor(m_edge);
    int x0 = x();
    int y0 = y();
    int w = width();
    int h = height();
    // Dragging the left edge 10 pixels to the left gives dx = -10: x0 drops by 10 and w grows by
    // 10, so the right edge stays in place. With no edge chosen the size is unchanged and only the
    // stored position advances.
    const QPoint delta = event->globalPos() - m_lastGlobalPos;
    const int dx = delta.x();
    const int dy = delta.y();
    switch (m_edge) {
    case Left: x0 += dx; w -= dx; break;
    case TopLeft: x0 += dx; y0 += dy; w -= dx; h -= dy; break;
    case Top: y0 += dy; h -= dy; break;
    case TopRight: y0 += dy; w += dx; h -= dy; break;
    case Right: w += dx; break;
    case BottomRight: w += dx; h += dy; break;
    case Bottom: h += dy; break;
    case BottomLeft: x0 += dx; w -= dx; h += dy; break;
    default: break;
    }
    // resize() applies the size limits at once, so comparing the result with the requested size
    // shows which axis was accepted. It therefore has to come before the moves.
    resize(w, h);
    // An axis held by the minimum or maximum size neither moves the strip nor uses up the mouse's
    // movement, so the edge stays under the pointer when it comes back.
    if (width() == w) {
        move(x0, y());
        m_lastGlobalPos.setX(event->globalPos().x());
    }
    if (height() == h) {
        move(x(), y0);
        m_lastGlobalPos.setY(event->globalPos().y());
    }
}

bool TaGuiTitleBarStrip::inTitleBar(const QPoint& pos) const
{
    // Compares strip coordinates with the title row's size, which holds as long as that row starts
    // in the strip's top left corner.
    return pos.x() < m_ui->theUiTitleBar->width() && pos.y() < m_ui->theUiTitleBar->height();
}

void TaGuiTitleBarStrip::dragBy(QMouseEvent* event)
{
    if (m_maximized || !(event->buttons() & Qt::LeftButton))
        return;
    // Global positions are needed because the strip moves under the pointer, which would distort a
    // difference of local ones.
    move(pos() + event->globalPos() - m_lastGlobalPos);
    m_lastGlobalPos = event->globalPos();
}

void TaGuiTitleBarStrip::moveWindow(QMouseEvent* anEvent)
{
    dragBy(anEvent);
}

bool TaGuiTitleBarStrip::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverLeave: setEdgeCursor(NoEdge); break;
    case QEvent::HoverEnter:
    case QEvent::HoverMove: setEdgeCursor(edgeAt(static_cast<QHoverEvent*>(event)->pos())); break;
    default: break;
    }
    return QWidget::event(event);
}

void TaGuiTitleBarStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // An edge takes precedence over dragging, so a press on the topmost pixels of the title
        // row resizes. While maximized there are no edges, and dragBy ignores the drag that starts
        // here.
        m_edge = edgeAt(event->pos());
        if (m_edge == NoEdge && inTitleBar(event->pos()))
            m_dragging = true;
        m_lastGlobalPos = event->globalPos();
    }
    event->accept();
}

void TaGuiTitleBarStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        resizeByEdge(event);
    else
        dragBy(event);
    event->accept();
}

void TaGuiTitleBarStrip::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    m_edge = NoEdge;
    event->accept();
}

void TaGuiTitleBarStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Mode 3 hides the title row and keeps the strip maximized, so a double click must not undo
    // that.
    if (inTitleBar(event->pos()) && m_titleBarMode != 3)
        maximizeButtonClicked();
    event->accept();
}

// Toggles between the screen's available area, which leaves out task bars and the like, and the
// stored normal geometry. Position and size are saved before the strip moves, or the restore would
// return to the enlarged geometry. Qt's own maximized state is not used, so m_maximized has to be
// kept in step here.
void TaGuiTitleBarStrip::maximizeButtonClicked()
{
    if (!m_maximized) {
        m_normalPos = mapToGlobal(QPoint(0, 0));
        m_normalSize = size();
        const QScreen* current = screen();
        const QRect available = current ? current->availableGeometry() : geometry();
        move(available.topLeft());
        resize(available.size());
        m_maximized = true;
        m_ui->theMaxPB->setIcon(m_restoreIcon);
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
        return;
    }
    move(m_normalPos);
    resize(m_normalSize);
    setNormalMargins();
    m_maximized = false;
    m_ui->theMaxPB->setIcon(m_maximizeIcon);
}

void TaGuiTitleBarStrip::minimizeButtonClicked()
{
    if (!isMinimized()) {
        showMinimized();
        return;
    }
    move(m_normalPos);
    resize(m_normalSize);
    setNormalMargins();
}

void TaGuiTitleBarStrip::moveEvent(QMoveEvent* event)
{
    QScreen* current = screen();
    // The first move only records the screen; nothing is resized until a later move lands on a
    // different one.
    if (!m_screen) {
        m_screen = current;
    } else if (current && current != m_screen) {
        // The window system recomputes the frame of a frameless window by itself here; only the
        // size has to fit the new screen.
        m_screen = current;
        const QRect screenGeometry = current->geometry();
        // A strip of 2560 by 1400 moved to a screen of 1920 by 1080 shrinks to 1920 by 1080, while
        // a smaller one keeps its size.
        resize(qMin(width(), screenGeometry.width()), qMin(height(), screenGeometry.height()));
    }
    QWidget::moveEvent(event);
}

void TaGuiTitleBarStrip::resizeEvent(QResizeEvent* event)
{
    // The title spacer depends on the row's width, so it has to be worked out again after each
    // resize.
    updateMenuBarGeometry();
    updateGeometry();
    event->accept();
}

void TaGuiTitleBarStrip::closeEvent(QCloseEvent* event)
{
    if (m_closingForContent || !m_content) {
        event->accept();
        return;
    }
    // close() returns false when the main window refuses, and ignoring the event then keeps the
    // strip open too.
    if (m_content->close())
        event->accept();
    else
        event->ignore();
}

// Modes 0 to 5 only hide parts, so their effects add up: mode 1 followed by 5 leaves both the
// minimize and maximize buttons hidden. Mode 6 shows everything again, and a negative mode is
// merely stored.
void TaGuiTitleBarStrip::setTitleBarMode(const int& mode)
{
    m_titleBarMode = mode;
    switch (mode) {
    case 0:
        m_ui->theMinPB->hide();
        m_ui->theMaxPB->hide();
        m_ui->theClosePB->hide();
        break;
    case 1:
    case 2:
        m_ui->theMinPB->hide();
        m_ui->theMaxPB->hide();
        break;
    case 3:
        m_ui->theMaxPB->hide();
        m_ui->theUiTitleBar->hide();
        // The flag is set only if this mode did the maximizing, so mode 6 leaves a strip maximized
        // that was so beforehand.
        if (!m_maximized) {
            maximizeButtonClicked();
            m_maximizedByMode = true;
        }
        break;
    case 4: m_ui->theMaxPB->hide(); break;
    case 5: m_ui->theMinPB->hide(); break;
    case 6:
        m_ui->theMinPB->show();
        m_ui->theMaxPB->show();
        m_ui->theClosePB->show();
        m_ui->theUiTitleBar->show();
        if (m_maximizedByMode) {
            maximizeButtonClicked();
            m_maximizedByMode = false;
        }
        break;
    default:
        // Higher modes bring back the buttons only; the title row and the strip's size stay as
        // they are.
        if (mode > 6) {
            m_ui->theMinPB->show();
            m_ui->theMaxPB->show();
            m_ui->theClosePB->show();
        }
        break;
    }
}
