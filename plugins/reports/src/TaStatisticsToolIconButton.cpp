#include "TaStatisticsToolIconButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

TaStatisticsToolIconButton::TaStatisticsToolIconButton(const QString& text, const QIcon& icon, QWidget* parent)
    : QPushButton(parent)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(text, this))
{
    setFixedHeight(kHeight);
    setObjectName(QStringLiteral("toolIcon"));
    setCheckable(true);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 12, 12, 12);
    m_iconLabel->setFixedSize(kIconSize, kIconSize);
    m_iconLabel->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), QIcon::Normal, QIcon::Off));
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
}
