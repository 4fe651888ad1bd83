#include "TaStatisticsToolIconButton.h"

#include <QEvent>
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

bool TaStatisticsToolIconButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // A style sheet that gives push buttons a minimum height sets it on every button it polishes,
    // and the side frame's layout would then squeeze this one down to that height.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setFixedHeight(kHeight);
    return handled;
}
