/*
 * Places the widgets it is given side by side from the left, in the order of the addWidget calls,
 * and becomes their parent through its layout.
 */
#include "TaSideGroupWidget.h"

#include <QHBoxLayout>

TaSideGroupWidget::TaSideGroupWidget(QWidget* parent)
    : QFrame(parent)
    , m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("TaSideGroupWidget"));
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->setSpacing(12);
    m_layout->setAlignment(Qt::AlignLeft);
}

TaSideGroupWidget::~TaSideGroupWidget() = default;

void TaSideGroupWidget::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
}
