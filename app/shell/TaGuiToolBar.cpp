/*
 * Runs a foldable tool bar whose widgets come from TaGuiToolBarUi. Folding has no flag of its own:
 * the bar counts as folded when it is no wider than theTBLeft, and slotFold starts an animation
 * whose values slotShow turns into widths. The arrow buttons scroll the panels in the same way
 * through slotScroll. One event filter, installed on the application and on some child widgets,
 * feeds the help label, restricts clicks on the fold strip to its icon area and reacts to resizes.
 */
#include "TaGuiToolBar.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppLook.h"
#include "TaGuiToolBarUi.h"
#include "TaToolboxShowAnimation.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

const QString kShowToolbarKey = QStringLiteral("ShowToolbar");

// One clock for the whole process times the sticky help text.
QElapsedTimer& stickyClock()
{
    // The clock is invalid until the first sticky text starts it, and setHelpText treats that as
    // expired.
    static QElapsedTimer clock;
    return clock;
}

void setStyleMode(QWidget* widget, const char* mode)
{
    widget->setProperty("styleMode", QString::fromLatin1(mode));
}

// The icon size is first cut to the button: a fold strip 16 wide and 500 high with a 256 x 256
// icon gives a 16 x 256 area at (0, 122). The arrow buttons pass true and get an area centred
// across the button that starts at its top edge.
QRect iconRect(const QToolButton* button, bool centredHorizontally)
{
    const QSize icon = button->iconSize().boundedTo(button->size());
    const int x = centredHorizontally ? (button->width() - icon.width()) / 2 : 0;
    const int y = centredHorizontally ? 0 : (button->height() - icon.height()) / 2;
    return QRect(QPoint(x, y), icon);
}

bool isHoverOrMove(QEvent::Type type)
{
    return type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::MouseMove
        || type == QEvent::HoverMove;
}

} // namespace

TaGuiToolBar::TaGuiToolBar(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<TaGuiToolBarUi>())
{
    initializeGui();
}

// Defined here because the unique_ptr needs the complete TaGuiToolBarUi, which the header only
// declares.
TaGuiToolBar::~TaGuiToolBar()
{
    qApp->removeEventFilter(this);
}

QHBoxLayout* TaGuiToolBar::modeButtonsLayout() const
{
    return m_ui->theLyModeButtons;
}

QGridLayout* TaGuiToolBar::toolButtonsLayout() const
{
    return m_ui->theLyToolButtons;
}

QVBoxLayout* TaGuiToolBar::toolsLayout() const
{
    return m_ui->theLyTools;
}

void TaGuiToolBar::initializeGui()
{
    m_ui->setupUi(this);
    setStyleMode(m_ui->theTBLeft, "2");
    m_ui->theTBLeft->setContentsMargins(0, 0, 0, 0);
    m_ui->theTBLeft->setIconSize(QSize(256, 256));
    m_ui->theTBUp->setIcon(acss::createIcon(acss::AppIcons, QStringLiteral("arrow-up"), QSize(11, 7)));
    m_ui->theTBDown->setIcon(acss::createIcon(acss::AppIcons, QStringLiteral("arrow-down"), QSize(11, 7)));
    m_ui->theFRHelpBar->setMinimumHeight(40);
    m_ui->theFRHelpBar->setMaximumHeight(40);
    for (QFrame* line : {m_ui->toolBarline1, m_ui->toolBarline2, m_ui->toolBarline3})
        line->setFixedHeight(2);
    QFont checkFont(QStringLiteral("Segoe semibold"));
    checkFont.setWeight(75);
    m_ui->helpcheckBox->setFont(checkFont);
    m_leftIcon = acss::createIcon(acss::AppIcons, QStringLiteral("arrow-left"), QSize(12, 12));
    m_rightIcon = acss::createIcon(acss::AppIcons, QStringLiteral("arrow-right"), QSize(12, 12));

    // setupUi has resized the bar to 379 pixels and capped theTBLeft at 16, so a newly built bar
    // starts unfolded.
    if (width() > m_ui->theTBLeft->width()) {
        setFixedWidth(m_unfoldedWidth);
        m_ui->theTBLeft->setIcon(m_rightIcon);
    } else {
        setFixedWidth(m_ui->theTBLeft->width());
        m_ui->theTBLeft->setIcon(m_leftIcon);
    }

    m_ui->theWTools->installEventFilter(this);
    m_ui->theScAToolScroll->viewport()->installEventFilter(this);
    m_ui->theTBLeft->installEventFilter(this);
    m_ui->theTBUp->installEventFilter(this);
    m_ui->theTBDown->installEventFilter(this);
    // On the application the filter sees the events of every widget, which the help text needs.
    // eventFilter must therefore return false for whatever it does not mean to swallow.
    qApp->installEventFilter(this);

    // The pairing only looks crossed: scrollDown aims at a panel further up, scrollUp at one
    // further down.
    connect(m_ui->theTBUp, &QToolButton::pressed, this, &TaGuiToolBar::scrollDown);
    connect(m_ui->theTBDown, &QToolButton::pressed, this, &TaGuiToolBar::scrollUp);
    connect(m_ui->theTBLeft, &QToolButton::clicked, this, &TaGuiToolBar::slotFold);
    connect(m_ui->helpcheckBox, &QCheckBox::stateChanged, this, &TaGuiToolBar::onClickHelpBarCheckBox);

    m_ui->theHelpPanel->hide();
    m_ui->theTBUp->hide();
    m_ui->theTBDown->hide();

    // Without a profile the stored choice is not read and the bar stays unfolded. Filters and
    // connections are already in place by then.
    if (!ZuAppSettings::getProfile()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, 0, QStringLiteral("No current profile!"),
                               QStringLiteral("TaGuiToolBar::initializeGui"));
        return;
    }
    // Jumps straight to the state in which slotShow leaves the bar after a fold.
    if (!ZuAppSettings::value(kShowToolbarKey, true).toBool()) {
        setFixedWidth(m_ui->theTBLeft->width());
        m_ui->theFRToolbarContents->hide();
        m_ui->theTBLeft->setIcon(m_leftIcon);
    }
}

bool TaGuiToolBar::isFolded() const
{
    return width() <= m_ui->theTBLeft->width();
}

// The slot must come from the SLOT macro and take a QVariant, since the connection is made by name
// at run time; a mismatch compiles and gives only a warning. The animation deletes itself when it
// stops.
void TaGuiToolBar::animate(int from, int to, const char* slot)
{
    auto* animation = new TaToolboxShowAnimation(this);
    connect(animation, SIGNAL(valueChanged(QVariant)), this, slot);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(kAnimationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TaGuiToolBar::slotFold()
{
    const int foldedWidth = m_ui->theTBLeft->width();
    if (width() > foldedWidth) {
        animate(m_unfoldedWidth, foldedWidth, SLOT(slotShow(QVariant)));
        ZuAppSettings::setValue(kShowToolbarKey, false);
    } else {
        animate(foldedWidth, m_unfoldedWidth, SLOT(slotShow(QVariant)));
        ZuAppSettings::setValue(kShowToolbarKey, true);
    }
}

// The contents have to be visible while the bar is wider than the strip. They are shown at the
// first value of an unfold (16, going from 16 to 180) and hidden at the last value of a fold (16,
// going from 180 to 16). The sending animation tells the two apart; without one, only the width is
// set.
void TaGuiToolBar::slotShow(QVariant value)
{
    const int width = value.toInt();
    setFixedWidth(width);
    const auto* animation = qobject_cast<QVariantAnimation*>(sender());
    if (!animation)
        return;
    const int foldedWidth = m_ui->theTBLeft->width();
    if (width == animation->endValue().toInt() && width == foldedWidth) {
        m_ui->theFRToolbarContents->hide();
        m_ui->theTBLeft->setIcon(m_leftIcon);
    } else if (width == animation->startValue().toInt() && width == foldedWidth) {
        m_ui->theFRToolbarContents->show();
        m_ui->theTBLeft->setIcon(m_rightIcon);
    }
}

QList<QWidget*> TaGuiToolBar::toolPanels() const
{
    QList<QWidget*> panels;
    for (int i = 0; i < m_ui->theLyTools->count(); ++i) {
        // Spacers and nested layouts have no widget and are skipped. The panels keep the layout's
        // order, on which the searches of scrollDown and scrollUp rely.
        if (QWidget* widget = m_ui->theLyTools->itemAt(i)->widget())
            panels << widget;
    }
    return panels;
}

void TaGuiToolBar::scrollDown()
{
    const int top = m_ui->theScAToolScroll->mapTo(m_ui->theWTools, QPoint(0, 0)).y();
    const QList<QWidget*> panels = toolPanels();
    // Searching from the last panel back finds the nearest start above top: with panels starting
    // at 0, 100 and 250 and top at 120, the target is 100.
    for (int i = panels.size() - 1; i >= 0; --i) {
        if (panels.at(i)->y() < top) {
            animate(top, panels.at(i)->y(), SLOT(slotScroll(QVariant)));
            return;
        }
    }
}

void TaGuiToolBar::scrollUp()
{
    const int bottom = m_ui->theScAToolScroll->mapTo(m_ui->theWTools, QPoint(0, 0)).y()
        + m_ui->theScAToolScroll->viewport()->height();
    const QList<QWidget*> panels = toolPanels();
    for (QWidget* panel : panels) {
        const int panelBottom = panel->y() + panel->height();
        // The first panel ending more than one pixel below bottom is the target: with panels
        // ending at 150 and 320 and bottom at 200, the values run from 200 to 320.
        if (panelBottom > bottom + 1) {
            animate(bottom, panelBottom, SLOT(slotScroll(QVariant)));
            return;
        }
    }
}

void TaGuiToolBar::slotScroll(QVariant aY)
{
    // The view moves just far enough to show the position with a margin of one pixel. In a
    // viewport 200 pixels high at offset 0, the value 320 leads to offset 121, if the scroll range
    // reaches that far.
    m_ui->theScAToolScroll->ensureVisible(0, aY.toInt(), 1, 1);
}

void TaGuiToolBar::updateArrows()
{
    const bool overflow = m_ui->theWTools->height() > m_ui->theScAToolScroll->viewport()->contentsRect().height();
    if (overflow && !isFolded()) {
        m_ui->theTBUp->show();
        m_ui->theTBDown->show();
        return;
    }
    m_ui->theTBUp->hide();
    m_ui->theTBDown->hide();
    // Without arrows the view goes back to the top, so an earlier scroll offset does not linger.
    m_ui->theScAToolScroll->ensureVisible(0, 0, 1, 1);
}

void TaGuiToolBar::renewFoldButton()
{
    if (isFolded()) {
        setStyleMode(m_ui->theTBLeft, "2");
        m_ui->theTBLeft->setIcon(m_leftIcon);
    } else {
        setStyleMode(m_ui->theTBLeft, "1");
        m_ui->theTBLeft->setIcon(m_rightIcon);
    }
}

// The event must be a ToolTip event, because it is read as a QHelpEvent. The first status tip
// found on the way up through the parents wins. A graphics view without one ends the climb: its
// items are not widgets, so the tool tip of the item under the mouse, or of its nearest parent
// item that has one, is used.
QString TaGuiToolBar::helpTextFor(QObject* watched, QEvent* event) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    QString text = widget ? widget->statusTip() : QString();
    while (text.isEmpty() && widget) {
        if (auto* view = qobject_cast<QGraphicsView*>(widget)) {
            if (!view->scene())
                break;
            const QPoint viewPos = view->viewport()->mapFromGlobal(static_cast<QHelpEvent*>(event)->globalPos());
            QGraphicsItem* item = view->scene()->itemAt(view->mapToScene(viewPos), QTransform());
            for (; item && text.isEmpty(); item = item->parentItem())
                text = item->toolTip();
            break;
        }
        widget = widget->parentWidget();
        if (widget)
            text = widget->statusTip();
    }
    return text;
}

bool TaGuiToolBar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip) {
        setHelpText(helpTextFor(watched, event), 0);
        return false;
    }
    if (watched == m_ui->theTBLeft) {
        const QRect icon = iconRect(m_ui->theTBLeft, false);
        // Returning true swallows the press, so a click outside the icon area does not fold the
        // bar.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            return !icon.contains(static_cast<QMouseEvent*>(event)->pos());
        if (isHoverOrMove(type)
            && (type == QEvent::MouseMove || icon.contains(m_ui->theTBLeft->mapFromGlobal(QCursor::pos())))) {
            renewFoldButton();
            return true;
        }
        return false;
    }
    if (watched == m_ui->theTBUp || watched == m_ui->theTBDown) {
        auto* button = static_cast<QToolButton*>(watched);
        if (isHoverOrMove(type)
            && (type == QEvent::MouseMove || iconRect(button, true).contains(button->mapFromGlobal(QCursor::pos())))) {
            const bool up = button == m_ui->theTBUp;
            setStyleMode(button, up ? "4" : "3");
            // Qt does not re-evaluate style sheet rules when a dynamic property changes; setting
            // the sheet again makes the new styleMode count.
            button->setStyleSheet(TaAppLook::instance().styleSheet());
            button->setIcon(acss::createIcon(acss::AppIcons, up ? QStringLiteral("arrow-up") : QStringLiteral("arrow-down"),
                                             QSize(11, 7)));
            return true;
        }
        return false;
    }
    if (type == QEvent::Resize
        && (watched == m_ui->theWTools || watched == m_ui->theScAToolScroll->viewport()))
        updateArrows();
    return false;
}

// A text with 0 seconds is shown without touching the sticky one. An empty text with 0 seconds
// brings the sticky text back: one set for 5 seconds returns after 3000 ms and is forgotten after
// 6000 ms. No timer runs, so expiry is noticed only in such a call. An empty text with seconds
// above 0 drops the sticky text at once.
void TaGuiToolBar::setHelpText(const QString& text, int seconds)
{
    QString shown = text;
    if (!text.isEmpty()) {
        if (seconds > 0) {
            m_stickyText = text;
            m_stickySeconds = seconds;
            stickyClock().restart();
        }
    } else if (!m_stickyText.isEmpty()) {
        const bool expired = !stickyClock().isValid() || stickyClock().elapsed() > qint64(m_stickySeconds) * 1000;
        if (expired || seconds > 0)
            m_stickyText.clear();
        else
            shown = m_stickyText;
    }
    // With the box unchecked the label is emptied, but the sticky text has been updated all the
    // same.
    m_ui->theLBHelp->setText(m_ui->helpcheckBox->isChecked() ? formatHelpText(shown) : QString());
}

QString TaGuiToolBar::shownHelpText() const
{
    return m_ui->theLBHelp->text();
}

QString TaGuiToolBar::formatHelpText(const QString& text)
{
    // Only the first colon splits: "Zoom: ratio 1:2" gives the title "Zoom" and the body "ratio
    // 1:2".
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return text;
    const QString title = text.left(colon);
    QString body = text;
    body.remove(title + QStringLiteral(": "));
    return QStringLiteral("<b><font face= segoe bold >") + title + QStringLiteral("</font></b><br>") + body;
}

void TaGuiToolBar::onClickHelpBarCheckBox(int aState)
{
    if (aState == Qt::Checked) {
        m_ui->theHelpPanel->show();
        m_ui->theLBHelp->setText(m_stickyText);
        return;
    }
    m_ui->theHelpPanel->hide();
    m_ui->theLBHelp->clear();
}
