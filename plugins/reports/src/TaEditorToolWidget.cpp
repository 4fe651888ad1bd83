/*
 * Shows one factory's entry as a row of icon, name and grip, and turns a left press on it into a
 * drag. The factory supplies both the mime data and the picture of the drag, so this widget knows
 * nothing about the payload. Name and icon arrive through the setters after construction.
 */
#include "TaEditorToolWidget.h"

#include "QtAdvancedStylesheet.h"
#include "TaBaseEditorNodeFactory.h"

#include <QCoreApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

void TaEditorToolWidgetUi::setupUi(QFrame* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("TaEditorToolWidgetUi"));
    widget->resize(321, 48);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // This 48 is a stretch weight for sharing out spare space, not a height; the pixel height
    // comes from the minimum set below and the Fixed policy.
    policy.setVerticalStretch(48);
    widget->setSizePolicy(policy);
    widget->setMinimumHeight(48);
    widget->setWindowTitle(QCoreApplication::translate("TaEditorToolWidgetUi", "Form"));

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    toolFrame = new QFrame(widget);
    toolFrame->setObjectName(QStringLiteral("toolFrame"));
    toolFrame->setFrameShape(QFrame::StyledPanel);
    toolFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(toolFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    toolIconLabel = new QLabel(toolFrame);
    toolIconLabel->setObjectName(QStringLiteral("toolIconLabel"));
    toolIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolIconLabel->setMinimumSize(24, 24);
    horizontalLayout_2->addWidget(toolIconLabel);

    nameLabel = new QLabel(toolFrame);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setText(QCoreApplication::translate("TaEditorToolWidgetUi", "TextLabel"));
    horizontalLayout_2->addWidget(nameLabel);

    dotsIconLabel = new QLabel(toolFrame);
    dotsIconLabel->setObjectName(QStringLiteral("dotsIconLabel"));
    dotsIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dotsIconLabel->setMinimumSize(8, 14);
    horizontalLayout_2->addWidget(dotsIconLabel);

    horizontalLayout->addWidget(toolFrame);
}

TaEditorToolWidget::TaEditorToolWidget(TaBaseEditorNodeFactory* factory, QWidget* parent)
    : QFrame(parent)
    , m_factory(factory)
{
    // Creates the labels, so it has to run before the grip is put into dotsIconLabel.
    m_form.setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    const QIcon grip = acss::createIcon(acss::ReportIcons, QStringLiteral("Icons/ToolIconDots.svg"), QSize(24, 24));
    // Requested at the label's minimum of 8 x 14, so the grip keeps to the narrow space at the end
    // of the row.
    m_form.dotsIconLabel->setPixmap(grip.pixmap(m_form.dotsIconLabel->minimumSize()));
}

TaEditorToolWidget::~TaEditorToolWidget() = default;

void TaEditorToolWidget::setText(const QString& text)
{
    m_form.nameLabel->setText(text);
}

void TaEditorToolWidget::setIcon(const QIcon& icon)
{
    m_form.toolIconLabel->setPixmap(icon.pixmap(m_form.toolIconLabel->minimumSize(), QIcon::Normal, QIcon::Off));
}

void TaEditorToolWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called and the event stays accepted, so a press here does not reach
    // an enclosing group, whichever button it was.
    if (event->button() != Qt::LeftButton || !m_factory)
        return;
    auto* drag = new QDrag(this);
    // The hot spot is the pixmap's point held under the pointer: a press at (40, 20) pins the
    // pixmap's pixel (40, 20) there.
    drag->setHotSpot(event->pos());
    // The drag takes ownership of the mime data, so each press needs a new object from the
    // factory.
    drag->setMimeData(m_factory->mimeData());
    drag->setPixmap(m_factory->dragPixmap());
    // Returns after the drop or the cancellation. Qt disposes of the drag object afterwards, so it
    // is not deleted here.
    drag->exec(Qt::CopyAction);
}
