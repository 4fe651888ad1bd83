#pragma once

#include "PaneloqExport.h"

#include <QDoubleSpinBox>

// The decimal field of the tool panels, behaving as TaCustomSpinBox. Forms set its number of
// decimals through the dynamic property "decimals", which it follows whenever it changes.
class PANELOQ_EXPORT TaCustomDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TaCustomDoubleSpinBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
