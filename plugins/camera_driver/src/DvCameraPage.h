#pragma once

#include "DvPlineCamera.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaCustomSpinBox.h"

#include <QPair>
#include <QPointer>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>
#include <type_traits>

class MySlider;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

// What the network camera's setting pages share: the driver they read and write, held through a
// guarded pointer because a page can outlive the driver (the tool that shows it keeps it until the
// end of the run, the device library releases the driver before that). Once the driver is gone
// every read answers an invalid value and every write does nothing.
//
// Parameters are those of the driver's active device. Results of a write are not looked at: a
// rejected value comes back at the next refresh.
class DvCameraPage : public QWidget
{
    Q_OBJECT

public:
    explicit DvCameraPage(DvPlineCamera* camera);
    ~DvCameraPage() override;

    // The page keeps the size its form gave it.
    QSize sizeHint() const override { return size(); }
    DvPlineCamera* getCamera() const { return m_camera; }
    // A limit given as a list (one per component) stands for its first entry.
    static double scalarOf(const QVariant& value);

protected:
    bool hasParam(int id) const;
    QVariant param(int id) const;
    QPair<QVariant, QVariant> paramMinMax(int id) const;
    QVariant paramDefault(int id) const;
    // The driver's signals flow: the change refreshes every page.
    void sendParam(int id, const QVariant& value);
    // With the driver's signals blocked, so that the page is not refreshed by its own change.
    void sendParamQuietly(int id, const QVariant& value);
    void resetSettings(int groups);

private:
    QPointer<DvPlineCamera> m_camera;
};

// The three coefficients of a parameter's quadratic slider mapping; the identity-free start
// (1, 0, 0) until computed.
struct DvSliderCoefficients
{
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;

    static DvSliderCoefficients through(double min, double def, double max);
    int position(double value) const;
    double value(int position) const;
};

// Sets a control from code: no change handler runs. A field the operator is typing into keeps his
// entry: the camera's value is shown when the entry ends without being taken, never under his keys.
template <typename Control, typename Value>
void setFromCode(Control* control, Value value)
{
    if constexpr (std::is_base_of_v<TaCustomSpinBox, Control> || std::is_base_of_v<TaCustomDoubleSpinBox, Control>) {
        control->showDeviceValue(value);
    } else {
        const QSignalBlocker blocker(control);
        control->setValue(value);
    }
}

// The controls of the pages, styled alike.
namespace DvPageKit {
// Horizontal, no ticks, at most 136 x 16.
MySlider* slider(QWidget* parent, const char* name);
// Without frame and buttons, right-aligned, empty suffix.
TaCustomSpinBox* spinBox(QWidget* parent, const char* name);
TaCustomDoubleSpinBox* doubleSpinBox(QWidget* parent, const char* name, int decimals);
// A section title in "Segoe UI" 12.
QLabel* title(QWidget* parent, const char* name);
// A small caption for the style sheet's grey text.
QLabel* caption(QWidget* parent, const char* name);
QFrame* separator(QWidget* parent, const char* name);
// The tool tip, repeated as status tip.
void setTips(QWidget* widget, const QString& tip);
// Title, spacer and box in row 0, the slider across row 1.
QGridLayout* sliderRow(QLabel* title, QWidget* box, QWidget* slider);
// For the slider rows of a page whose rows are rowWidth wide, once their titles are set: a title
// too wide to stand beside its box in its full font gets the whole row, and its box moves beside
// the slider; a title that fits keeps the box beside it.
void fitSliderRows(QWidget* page, int rowWidth);
// A checkable push button for a small room: the style's wide side padding would leave its text
// too little of it.
QPushButton* tightButton(QWidget* parent, const char* name, int sidePadding);
} // namespace DvPageKit
