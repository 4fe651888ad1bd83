/*
 * Keeps one colour and a 24 x 24 icon filled with it in step, whether the colour comes from
 * setColor or from the colour dialog.
 */
#include "TaColorLabel.h"

#include <QColorDialog>
#include <QPixmap>

TaColorLabel::TaColorLabel(QWidget* parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("colorLabel"));
    updateIcon();
    connect(this, &QPushButton::clicked, this, &TaColorLabel::slotClicked);
}

TaColorLabel::~TaColorLabel() = default;

void TaColorLabel::setColor(const QColor& color)
{
    m_color = color;
    updateIcon();
}

void TaColorLabel::slotClicked()
{
    const QColor chosen = QColorDialog::getColor(m_color, nullptr, QString());
    // Cancelling the dialog returns an invalid colour, so the old one stays.
    if (!chosen.isValid() || chosen == m_color)
        return;
    m_color = chosen;
    updateIcon();
    emit signalColorChanged(m_color);
}

void TaColorLabel::updateIcon()
{
    QPixmap swatch(24, 24);
    swatch.fill(m_color);
    setIcon(QIcon(swatch));
}
