#pragma once

#include "PaneloqExport.h"

#include <QDoubleSpinBox>
#include <functional>
#include <memory>

class TaDeviceEntry;
struct TaFieldFormat;

// The decimal field of the tool panels, behaving as TaCustomSpinBox (a field that drives a device
// included). Forms set its number of decimals through the dynamic property "decimals", which it
// follows whenever it changes.
class PANELOQ_EXPORT TaCustomDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TaCustomDoubleSpinBox(QWidget* parent = nullptr);
    ~TaCustomDoubleSpinBox() override;

    void setDrivesDevice(bool drives);
    bool drivesDevice() const;
    // The message of the entry refused last, while it is shown; empty otherwise.
    QString refusal() const;
    // As TaCustomSpinBox::showDeviceValue.
    bool showDeviceValue(double value);
    // The decimals a value of the device is shown with, where they depend on the value. They are
    // set with the value, so never under the operator's keys: a value held while he types comes
    // with its own decimals when his entry ends.
    void setDeviceDecimals(std::function<int(double)> decimalsOf);
    // As TaCustomSpinBox::isBeingEdited.
    bool isBeingEdited() const;
    // As TaCustomSpinBox::confirmEntry.
    bool confirmEntry();
    // Why the range ends at its maximum, said with the refusal of a number above it while the
    // field drives a device; empty for a maximum that needs no word.
    void setMaximumNote(const QString& note);

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void stepBy(int steps) override;
    double valueFromText(const QString& text) const override;

protected:
    StepEnabled stepEnabled() const override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TaFieldFormat format() const;
    void showValue(double value);

    std::function<int(double)> m_decimalsOf;
    QString m_maximumNote;
    std::unique_ptr<TaDeviceEntry> m_deviceEntry;
};
