/*
 * Widens the base spin box's size hints to hold a number of kShownDigits digits. Both hints pass
 * through one calculation, which reads the font, prefix, suffix and number format at each call.
 */
#include "TaScanCountBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

TaScanCountBox::TaScanCountBox(QWidget* parent) : TaCustomDoubleSpinBox(parent)
{
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

QSize TaScanCountBox::sizeHint() const
{
    return widened(TaCustomDoubleSpinBox::sizeHint());
}

QSize TaScanCountBox::minimumSizeHint() const
{
    return widened(TaCustomDoubleSpinBox::minimumSizeHint());
}

QSize TaScanCountBox::widened(const QSize& hint) const
{
    const QFontMetrics metrics = fontMetrics();
    double repeated = 0.0;
    // Builds 1111 for four digits; its multiples 1111 to 9999 repeat one digit each, so the loop
    // below finds the widest digit of a proportional font.
    for (int digit = 0; digit < kShownDigits; ++digit)
        repeated = repeated * 10.0 + 1.0;
    int widest = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        // Measured as the spin box measures its range: with prefix, suffix and a blank.
        const QString shown = prefix() + textFromValue(digit * repeated) + suffix() + QLatin1Char(' ');
        widest = std::max(widest, metrics.horizontalAdvance(shown));
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // 2 pixels for the cursor, as the spin box leaves them.
    const QSize content(widest + 2, lineEdit()->sizeHint().height());
    const QSize needed = style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
    // Only the width can grow; the base's height is kept.
    return QSize(std::max(hint.width(), needed.width()), hint.height());
}
