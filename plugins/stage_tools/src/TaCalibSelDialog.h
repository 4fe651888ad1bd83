#pragma once

#include "TaCalibSelDialogUi.h"

#include <QDialog>

// Ends a successful stage calibration: the operator chooses the objective whose calibration the
// measured scale becomes. The list holds the preset magnifications, each after a small square of
// its colour, then every calibrated objective that is not a preset, then the objective in use
// when it is neither; the objective in use is chosen. The caller runs the dialog and reads the
// choice as the current text of magnificationsComboBox.
class TaCalibSelDialog : public QDialog, public Ui::TaCalibSelDialogUi
{
    Q_OBJECT

public:
    explicit TaCalibSelDialog(QWidget* parent);
    ~TaCalibSelDialog() override;

    // User data of the list's items.
    int presetData() const { return m_presetData; }
    int calibratedData() const { return m_calibratedData; }

private:
    void addItem(const QString& text, const QColor& colour, int data);
    // -1 when the list has no item of exactly that text.
    int indexOf(const QString& objective) const;

    int m_presetData = 1;
    int m_calibratedData = 2;
};
