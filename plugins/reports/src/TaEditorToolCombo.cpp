/*
 * Builds a group from a fixed head and a contents frame below it, and shows or hides that frame.
 * setOpen changes the frame's visibility and the arrow together, so the two agree; construction,
 * presses on the head and loss of focus go through it. Callers put their own widgets into the
 * layout of contentsFrame().
 */
#include "TaEditorToolCombo.h"

#include "QtAdvancedStylesheet.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QLabel* newIconLabel(QWidget* parent, const char* name, const QSize& minimum)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(minimum);
    return label;
}

} // namespace

// Nests the widgets from the outside in: the outer frame holds the head above the contents. Each
// layout is created with its widget as parent and so becomes that widget's layout, which is what
// lets callers add tools through contentsFrame()->layout().
void TaEditorToolComboUi::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("TaEditorToolComboUi"));
    widget->resize(347, 413);
    widget->setWindowTitle(QCoreApplication::translate("TaEditorToolComboUi", "Form"));

    verticalLayout_3 = new QVBoxLayout(widget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(widget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    toolFrame = new QFrame(frame);
    toolFrame->setObjectName(QStringLiteral("toolFrame"));
    toolFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    toolFrame->setMinimumHeight(48);
    // 16777215 is Qt's value for an unlimited width. The maximum height of 48 equals the minimum,
    // so the head keeps its height while the contents grow.
    toolFrame->setMaximumSize(16777215, 48);
    toolFrame->setFrameShape(QFrame::StyledPanel);
    toolFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(toolFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    toolIconLabel = newIconLabel(toolFrame, "toolIconLabel", QSize(24, 24));
    horizontalLayout_2->addWidget(toolIconLabel);
    nameLabel = new QLabel(toolFrame);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setText(QCoreApplication::translate("TaEditorToolComboUi", "TextLabel"));
    horizontalLayout_2->addWidget(nameLabel);
    arrowIconLabel = newIconLabel(toolFrame, "arrowIconLabel", QSize(10, 6));
    horizontalLayout_2->addWidget(arrowIconLabel);
    verticalLayout->addWidget(toolFrame);

    contentsFrame = new QFrame(frame);
    contentsFrame->setObjectName(QStringLiteral("contentsFrame"));
    contentsFrame->setFrameShape(QFrame::StyledPanel);
    contentsFrame->setFrameShadow(QFrame::Raised);
    verticalLayout_2 = new QVBoxLayout(contentsFrame);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(9);
    verticalLayout_2->setContentsMargins(4, 9, 4, 4);
    verticalLayout->addWidget(contentsFrame);
    verticalLayout_3->addWidget(frame);
}

TaEditorToolCombo::TaEditorToolCombo(QWidget* parent)
    : QWidget(parent)
{
    // Must come first, because setOpen below uses the labels and frames made here; the two arrows
    // must be loaded before it as well.
    m_form.setupUi(this);
    m_collapsedArrow = acss::createPixmap(acss::AppIcons, QStringLiteral("arrow-down"), QSize(11, 7), 0);
    m_expandedArrow = acss::createPixmap(acss::AppIcons, QStringLiteral("arrow-up"), QSize(11, 7), 0);
    // Without a focus policy a click would not give the group the focus, and the focusOutEvent
    // that closes it would not come.
    setFocusPolicy(Qt::ClickFocus);
    setOpen(false);
}

TaEditorToolCombo::~TaEditorToolCombo() = default;

void TaEditorToolCombo::setText(const QString& text)
{
    m_form.nameLabel->setText(text);
}

void TaEditorToolCombo::setIcon(const QIcon& icon)
{
    m_form.toolIconLabel->setPixmap(icon.pixmap(m_form.toolIconLabel->minimumSize(), QIcon::Normal, QIcon::Off));
}

QWidget* TaEditorToolCombo::contentsFrame() const
{
    return m_form.contentsFrame;
}

void TaEditorToolCombo::setOpen(bool open)
{
    m_form.contentsFrame->setVisible(open);
    m_form.arrowIconLabel->setPixmap(open ? m_expandedArrow : m_collapsedArrow);
}

void TaEditorToolCombo::mousePressEvent(QMouseEvent* event)
{
    // QWidget's handler leaves the event ignored, so a press in a nested group travels on to the
    // enclosing group. The head test below keeps the enclosing group from toggling too.
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // rect() is in the head's own coordinates, hence the mapping. With the head at the top and 48
    // high, a press at y = 47 hits it and one at y = 48 does not.
    const QPoint inHead = m_form.toolFrame->mapFrom(this, event->pos());
    // isHidden() tells whether the frame itself was hidden; isVisible() would also be false
    // whenever an ancestor is not shown.
    if (m_form.toolFrame->rect().contains(inHead))
        setOpen(m_form.contentsFrame->isHidden());
}

void TaEditorToolCombo::focusOutEvent(QFocusEvent* event)
{
    // The reason for the loss is not examined, so activating another window closes the group as
    // well.
    QWidget::focusOutEvent(event);
    setOpen(false);
}
