#pragma once

#include "PaneloqExport.h"

#include <QDoubleSpinBox>
#include <memory>

class TaDeviceEntry;
struct TaFieldEntry;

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

    QValidator::State validate(QString& text, int& pos) const override;

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TaFieldEntry entry() const;

    std::unique_ptr<TaDeviceEntry> m_deviceEntry;
};
