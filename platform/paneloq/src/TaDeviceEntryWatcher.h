#pragma once

#include <QObject>

class QAbstractSpinBox;
class QLineEdit;
class TaDeviceEntry;

// Tells the entry of a field that drives a device what happens to the field beside its keys and
// its own focus: what the operator does in it with the mouse, a drop, its menu or an input
// method; Escape, which the field keeps from the window's shortcuts while an entry is under way;
// the program disabling or hiding the field; and the focus landing on another control of the
// field's window while the field has it not (when the window comes back after a box of the
// program, or the program moved the focus meanwhile), which no event of the field tells. GUI
// thread only; the field owns the entry, and the entry this watcher.
class TaDeviceEntryWatcher : public QObject
{
public:
    TaDeviceEntryWatcher(TaDeviceEntry& entry, QAbstractSpinBox* field, QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool editEvent(QEvent* event);
    bool fieldEvent(QEvent* event);
    void focusChanged(const QWidget* now);

    TaDeviceEntry& m_entry;
    QAbstractSpinBox* m_field;
    QLineEdit* m_edit;
};
