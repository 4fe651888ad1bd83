#pragma once

#include "PaneloqExport.h"
#include "TaDeviceCourse.h"

#include <QSpinBox>
#include <functional>
#include <memory>

class TaDeviceEntry;
struct TaFieldFormat;

// The integer field of the tool panels: the mouse wheel changes it only while it has the keyboard
// focus (a panel scrolled with the wheel never changes a value by accident), and entering it
// selects its text so that typing replaces the value.
//
// A field that drives a device (setDrivesDevice) sends exactly the number typed and shown in it
// when it is confirmed, or nothing: any other entry is kept as typed, refused with a message beside
// the field when it is confirmed or left, and nothing is emitted while it is being typed. From the
// operator's first click the entry is his, and the device's number no part of it (the empty
// field shows it as a placeholder until he types); a box or another window taking the focus
// confirms nothing (TaDeviceEntry).
class PANELOQ_EXPORT TaCustomSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TaCustomSpinBox(QWidget* parent = nullptr);
    ~TaCustomSpinBox() override;

    void setDrivesDevice(bool drives);
    bool drivesDevice() const;
    // Where the device is headed, asked when an entry is confirmed and when a step starts: the
    // entry is refused while the device takes no number, and a step of an unchanged entry starts
    // from the target the operator set it on its way to, or is refused while it moves for a reason
    // of its own (TaDeviceCourse). Without it the device always takes a number and a step starts
    // from the number shown.
    void setCourse(std::function<TaDeviceCourse()> course);
    // The message of the entry refused last, while it is shown; empty otherwise.
    QString refusal() const;
    // Says beside the field why the device did not take the number the field sent (it refused the
    // request), as the field says why it refuses an entry.
    void tellRefusal(const QString& message);
    // Shows a value the device reports, with the signals blocked: as the placeholder of an entry
    // the operator has not changed yet; once he has, the value is kept and shown when his entry
    // ends without being taken. True when shown.
    bool showDeviceValue(int value);
    // The operator has changed the entry of a field that drives a device and not yet confirmed it.
    bool isBeingEdited() const;
    // Before work starts that takes the field's value (TaEntriesUnderWay): an entry typed and not
    // yet confirmed is confirmed as Return would confirm it. False when the field refused it,
    // saying why: the work must not start.
    bool confirmEntry();

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    int valueFromText(const QString& text) const override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TaFieldFormat format() const;

    std::unique_ptr<TaDeviceEntry> m_deviceEntry;
};
