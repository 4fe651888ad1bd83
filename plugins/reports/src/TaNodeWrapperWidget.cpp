/*
 * Lays out a node's content between two fixed margins of a report page. setupUi() builds the row
 * of frame, column and frame, the constructor then fixes the margin width, and setContentWidget()
 * fills the column. contentArea() works from the stored margin and sizeHint() from the content's
 * own hint, which updateSize() applies to the wrapper.
 */
#include "TaNodeWrapperWidget.h"

#include "TaTemplateContext.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QFrame* marginFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The width of 100 is only a start: setFixedWidth() in the wrapper's constructor replaces both
    // the minimum and the maximum width.
    frame->setMinimumSize(100, 10);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    return frame;
}

} // namespace

void TaNodeWrapperWidgetUi::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("TaNodeWrapperWidgetUi"));
    widget->resize(700, 40);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    widget->setMinimumSize(0, 10);
    widget->setWindowTitle(QCoreApplication::translate("TaNodeWrapperWidgetUi", "Form"));

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // With no spacing or outer margins the content column starts exactly at the margin width,
    // which contentArea() relies on.
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    leftMargin = marginFrame(widget, "leftMargin");
    horizontalLayout->addWidget(leftMargin);
    contentVerticalLayout = new QVBoxLayout();
    contentVerticalLayout->setObjectName(QStringLiteral("contentVerticalLayout"));
    horizontalLayout->addLayout(contentVerticalLayout);
    rightMargin = marginFrame(widget, "rightMargin");
    horizontalLayout->addWidget(rightMargin);
}

TaNodeWrapperWidget::TaNodeWrapperWidget(QWidget* parent, TaReportNode* node, TaTemplateContext* context)
    : QWidget(parent)
    , m_node(node)
{
    m_form.setupUi(this);
    const int margin = context ? context->marginWidth()
                               : TaTemplateContext::marginWidthOf(TaTemplateContext::kDefaultPageWidth,
                                                                  TaTemplateContext::kDefaultMarginFraction);
    m_margin = margin;
    m_form.leftMargin->setFixedWidth(margin);
    m_form.rightMargin->setFixedWidth(margin);
    adjustSize();
}

TaNodeWrapperWidget::~TaNodeWrapperWidget() = default;

void TaNodeWrapperWidget::setContentWidget(QWidget* content)
{
    // Assigned before the null test, so passing null clears the content and sizeHint() returns to
    // the widget's own hint.
    m_content = content;
    if (!content)
        return;
    // The QWidget selector also matches subclasses, so the colours reach the content's child
    // widgets too.
    content->setStyleSheet(QStringLiteral("QWidget { background: white; color: black;}"));
    m_form.contentVerticalLayout->addWidget(content);
}

QRect TaNodeWrapperWidget::contentArea() const
{
    // A width of 700 with margins of 50 gives x 50 and width 600; a wrapper of 80 would give -20,
    // which is held to 0.
    return QRect(m_margin, 0, qMax(0, width() - 2 * m_margin), height());
}

void TaNodeWrapperWidget::updateSize()
{
    resize(sizeHint());
}

QSize TaNodeWrapperWidget::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Only the height is replaced; the width still comes from the layout and so includes both
    // margins.
    if (m_content)
        hint.setHeight(m_content->sizeHint().height());
    return hint;
}
