#pragma once

#include "TaCustomDoubleSpinBox.h"

// The rows, columns and margin fields of the scan panel. Their ranges need two digits, but a
// number typed past the range (1000 rows) stays in the field, as typed, beside its refusal: the
// field is wide enough for four digits and its suffix, measured in its own font and with its
// locale's digits, so that the operator reads the whole number that was refused.
class TaScanCountBox : public TaCustomDoubleSpinBox
{
    Q_OBJECT

public:
    static constexpr int kShownDigits = 4;

    explicit TaScanCountBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The hint at least as wide as the widest number of kShownDigits digits.
    QSize widened(const QSize& hint) const;
};
