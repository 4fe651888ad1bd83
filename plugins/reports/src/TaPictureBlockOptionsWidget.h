#pragma once

#include "TaBaseOptionsWidget.h"

class QComboBox;
class QGridLayout;
class QPushButton;
class QSpinBox;

// What the options panes of the camera image block and the image block share: the title, the
// width in percent of the page's content (1 to 100), the rotation by quarter turns and the left,
// centre and right alignment buttons (1, 132 and 2). Each pane adds its own row below them.
class TaPictureBlockOptionsWidget : public TaBaseOptionsWidget
{
    Q_OBJECT

public:
    static constexpr int kAlignmentCount = 3;

    ~TaPictureBlockOptionsWidget() override;

    int alignment() const { return m_alignment; }
    int rotation() const { return m_rotation; }

    QSpinBox* widthSpinBox() const { return m_widthSpinBox; }
    QComboBox* rotationCombo() const { return m_rotationCombo; }
    // 0 left, 1 centre, 2 right.
    QPushButton* alignmentButton(int index) const { return m_alignButtons[index]; }

signals:
    void signalWidthChanged(int aWidth);
    void signalAlignmentChanged(Qt::Alignment aAlignment);
    void signalRotateAngleChanged(int aAngle);

public slots:
    void slotAngleIndexChanged();
    void slotAlignLeftClicked();
    void slotAlignCenterClicked();
    void slotAlignRightClicked();

protected:
    TaPictureBlockOptionsWidget(QWidget* parent, const QString& objectName, const QString& title);

    QGridLayout* grid() const { return m_grid; }
    // Shows a placement without emitting; a rotation no entry has shows the first entry (0).
    void showPlacement(int alignment, int widthPercent, int rotation);

private:
    void alignmentClicked(int index);
    void showAlignment();

    QGridLayout* m_grid = nullptr;
    QSpinBox* m_widthSpinBox = nullptr;
    QComboBox* m_rotationCombo = nullptr;
    QPushButton* m_alignButtons[kAlignmentCount] = {};
    int m_alignment = Qt::AlignLeft;
    int m_rotation = 0;
};
