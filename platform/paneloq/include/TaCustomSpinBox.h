#pragma once

#include "PaneloqExport.h"

#include <QSpinBox>
#include <memory>

class TaDeviceEntry;
struct TaFieldEntry;

// The integer field of the tool panels: the mouse wheel changes it only while it has the keyboard
// focus (a panel scrolled with the wheel never changes a value by accident), and entering it
// selects its text so that typing replaces the value.
//
// A field that drives a device (setDrivesDevice) takes only a number of its range, as typed: a
// number past the range can be typed whole and is refused with a message under the field when
// it is confirmed or left, and nothing is emitted while it is being typed.
class PANELOQ_EXPORT TaCustomSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TaCustomSpinBox(QWidget* parent = nullptr);
    ~TaCustomSpinBox() override;

    void setDrivesDevice(bool drives);
    bool drivesDevice() const;
    // The message of the entry refused last, while it is shown; empty otherwise.
    QString refusal() const;
    // Shows a value the device reports, with the signals blocked, unless the operator is typing
    // a new one. True when shown.
    bool showDeviceValue(int value);

    QValidator::State validate(QString& text, int& pos) const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TaFieldEntry entry() const;

    std::unique_ptr<TaDeviceEntry> m_deviceEntry;
};
