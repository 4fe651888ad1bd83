#pragma once

#include "PaneloqExport.h"

#include <QSpinBox>

// The integer field of the tool panels: the mouse wheel changes it only while it has the keyboard
// focus (a panel scrolled with the wheel never changes a value by accident), and entering it
// selects its text so that typing replaces the value.
class PANELOQ_EXPORT TaCustomSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TaCustomSpinBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
