/*
 * Builds a tool from a checkable button and a foldable panel and places both in the main window's
 * layouts. Every tool enters itself in a static list, which getTool() searches and slotActivate()
 * walks to end other active tools with the same index. A click passes through onButtonClicked() to
 * slotActivate(), which then brings button and panel into line with m_active. The panel's content
 * is supplied through setGuiWidget(), and without it the panel stays hidden even when the tool is
 * active.
 */
#include "TaToolBase.h"

#include "QShadowLabel.h"
#include "QtAdvancedStylesheet.h"
#include "TaGuiMainWindowBase.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain pointers in order of construction; a tool is listed from build() until its destructor.
QList<TaToolBase*> s_tools;

const QSize kButtonIconSize(32, 24);
constexpr int kFoldAnimationMs = 150;

QToolButton* makeTitleButton(const QString& iconName, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(acss::createIcon(acss::AppIcons, iconName, QSize(16, 16)));
    button->setToolTip(tip);
    button->setStatusTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

const QString TaToolBase::kKeyTools = QStringLiteral("Tools");

TaToolBase::TaToolBase(TaGuiMainWindowBase* mainWindow, const QString& iconName, const QString& title,
                       const QString& idName, bool captureModeTool)
    : QObject(mainWindow), m_title(title), m_idName(idName), m_captureModeTool(captureModeTool)
{
    build(mainWindow, acss::createIcon(acss::AppIcons, iconName, kButtonIconSize));
}

TaToolBase::TaToolBase(TaGuiMainWindowBase* mainWindow, const QIcon& icon, const QString& title,
                       const QString& idName, bool captureModeTool)
    : QObject(mainWindow), m_title(title), m_idName(idName), m_captureModeTool(captureModeTool)
{
    build(mainWindow, icon);
}

TaToolBase::~TaToolBase()
{
    // Taken out of the list first, so that no lookup finds a tool whose widgets are already gone.
    s_tools.removeAll(this);
    delete m_button;
    // A content widget still in the panel is deleted with it; removeGuiWidget() beforehand keeps
    // it alive.
    delete m_panel;
}

void TaToolBase::build(TaGuiMainWindowBase* mainWindow, const QIcon& icon)
{
    s_tools << this;

    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("theTool") + m_idName);
    m_button->setCheckable(true);
    m_button->setIcon(icon);
    m_button->setIconSize(kButtonIconSize);
    m_button->setToolTip(m_title);
    m_button->setStatusTip(m_title);
    // setChecked() does not send clicked, so syncButton() cannot lead back into the click handler.
    connect(m_button, &QToolButton::clicked, this, &TaToolBase::onButtonClicked);

    m_panel = new QFrame;
    m_panel->setObjectName(QStringLiteral("theToolPanel") + m_idName);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 4, 0, 4);
    auto* title = new QShadowLabel(m_title, m_panel);
    // A translated title is often wider than the narrow panel: it breaks into lines in the panels'
    // one font size.
    title->setWordWrap(true);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    m_resetButton = makeTitleButton(QStringLiteral("reset"), tr("Reset"), m_panel);
    connect(m_resetButton, &QToolButton::clicked, this, &TaToolBase::resetButtonClicked);
    titleRow->addWidget(m_resetButton);
    m_foldButton = makeTitleButton(QStringLiteral("arrow-up"), tr("Fold / unfold"), m_panel);
    connect(m_foldButton, &QToolButton::clicked, this, [this] { slotExpandGui(!m_expanded); });
    titleRow->addWidget(m_foldButton);
    panelLayout->addLayout(titleRow);
    m_content = new QWidget(m_panel);
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_content);
    m_panel->hide();

    m_foldAnimation = new QPropertyAnimation(m_content, "maximumHeight", this);
    m_foldAnimation->setDuration(kFoldAnimationMs);
    // At the end of a fold the content is hidden before its height limit is lifted, otherwise it
    // would spring open again. Lifting the limit lets unfolded content grow later.
    connect(m_foldAnimation, &QPropertyAnimation::finished, this, [this] {
        m_content->setVisible(m_expanded);
        m_content->setMaximumHeight(QWIDGETSIZE_MAX);
    });

    // Without a main window, button and panel have no parent, and updatePanel() keeps the panel
    // hidden.
    if (!mainWindow)
        return;
    if (m_captureModeTool) {
        if (QHBoxLayout* modes = mainWindow->getModeButtonsLayout())
            modes->addWidget(m_button);
    } else if (QGridLayout* buttons = mainWindow->getToolButtonsLayout()) {
        // The number of buttons already placed gives the cell: if there were 3 columns, the fifth
        // button (placed = 4) would go to row 1, column 1.
        const int placed = buttons->count();
        buttons->addWidget(m_button, placed / kToolButtonColumns, placed % kToolButtonColumns);
    }
    if (QVBoxLayout* panels = mainWindow->getToolsLayout())
        panels->addWidget(m_panel);
}

TaToolBase* TaToolBase::getTool(const QString& idName)
{
    // With duplicate names the tool built first is found; an unknown name gives null.
    for (TaToolBase* tool : qAsConst(s_tools)) {
        if (tool->m_idName == idName)
            return tool;
    }
    return nullptr;
}

QList<TaToolBase*> TaToolBase::getToolsList()
{
    return s_tools;
}

void TaToolBase::setEnabled(bool enabled, bool deactivate)
{
    m_enabled = enabled;
    m_button->setEnabled(enabled);
    m_panel->setEnabled(enabled);
    // Without deactivate, a disabled tool remains active and its panel, if shown, stays in view
    // but takes no input.
    if (!enabled && deactivate)
        slotActivate(false);
}

void TaToolBase::setGuiWidget(QWidget* widget)
{
    if (widget == m_guiWidget)
        return;
    // The previous widget is released, not deleted, and has no parent afterwards.
    if (m_guiWidget)
        removeGuiWidget();
    m_guiWidget = widget;
    if (widget) {
        m_content->layout()->addWidget(widget);
        widget->show();
    }
    updatePanel();
}

QWidget* TaToolBase::getGuiWidget() const
{
    return m_guiWidget;
}

// Hands the widget back without a parent, so the caller decides its fate; null if none was set.
QWidget* TaToolBase::removeGuiWidget()
{
    QWidget* widget = m_guiWidget;
    m_guiWidget = nullptr;
    if (widget) {
        m_content->layout()->removeWidget(widget);
        widget->hide();
        widget->setParent(nullptr);
    }
    updatePanel();
    return widget;
}

QToolButton* TaToolBase::getToolButton() const
{
    return m_button;
}

void TaToolBase::setResetVisible(bool visible)
{
    m_resetButton->setVisible(visible);
}

void TaToolBase::blockDeactivationByButton(bool block)
{
    m_deactivationBlocked = block;
}

void TaToolBase::setAnimated(bool animated)
{
    m_animated = animated;
}

void TaToolBase::slotActivate(bool activate)
{
    // Nothing changes here, but a click has already toggled the checkable button, so its check
    // mark must be set back to m_active.
    if (activate == m_active || (activate && !m_enabled)) {
        syncButton();
        return;
    }
    m_active = activate;
    syncButton();
    updatePanel();
    if (activate) {
        // The others report their end while this one already counts as active.
        const QList<TaToolBase*> tools = s_tools;
        // The loop runs over a copy, so a tool created by a slot meanwhile does not disturb it.
        // Ending another tool skips this block, so the calls go no deeper.
        for (TaToolBase* other : tools) {
            if (other != this && other->m_active && other->getToolIndex() == getToolIndex())
                other->slotActivate(false);
        }
    }
    // Sent last: the tools ended above have already reported theirs.
    emit toolActivated(activate);
}

void TaToolBase::slotExpandGui(bool expand)
{
    // Set before the animation starts, because the handler of its end reads it to show or hide the
    // content.
    m_expanded = expand;
    m_foldAnimation->stop();
    if (m_animated && m_panel->isVisible()) {
        const int fullHeight = m_content->sizeHint().height();
        // Folded content is hidden, so it must be shown before it can be seen growing.
        m_content->setVisible(true);
        // Content that is 200 pixels high and asks for 200 runs from 0 to 200 when unfolding and
        // from 200 to 0 when folding.
        m_foldAnimation->setStartValue(expand ? 0 : m_content->height());
        m_foldAnimation->setEndValue(expand ? fullHeight : 0);
        m_foldAnimation->start();
    } else {
        m_content->setVisible(expand);
        m_content->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    emit guiExpanded(expand);
}

void TaToolBase::onButtonClicked()
{
    // The click has already unchecked the button, so it is checked again. Only the button is
    // blocked: slotActivate(false) still ends the tool.
    if (m_active && m_deactivationBlocked) {
        syncButton();
        return;
    }
    slotActivate(!m_active);
}

void TaToolBase::updatePanel()
{
    // A panel that no tool bar took stays hidden rather than show as a window of its own.
    m_panel->setVisible(m_active && m_guiWidget && m_panel->parentWidget());
}

void TaToolBase::syncButton()
{
    // Keeps toggled() from reaching listeners as if the operator had pressed the button.
    const QSignalBlocker blocker(m_button);
    m_button->setChecked(m_active);
}
