#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class MySlider;
class QComboBox;
class QLabel;
class QVBoxLayout;
class TaCustomSpinBox;
class TaGuiMainWindowBase;
class TaToolBase;
class ZuLightDriver;

// The panel of the tool "Illumination": one row per LED of the current device set's illumination
// (accessory type 6), with the LED's intensity as a slider and a field, and its source colour and
// source type where the driver offers them. Parameter 221 selects the LED that 223 (intensity),
// 224 (colour) and 225 (type) address; the panel sets it before every read and write of a row.
//
// The tool entry is usable while the illumination is activated and the camera shows live video.
// The driver belongs to the device library: the panel holds it through a guarded pointer, and
// everything that addresses it does nothing while it holds none. The panel has no Qt parent of
// its own: its tool entry adopts it. GUI thread only.
class TaGuiIllumination : public QWidget
{
    Q_OBJECT

public:
    // A driver may describe any number of LEDs; rows for more than this would not fit a panel.
    static constexpr int kMaxLeds = 64;

    explicit TaGuiIllumination(TaGuiMainWindowBase* mainWindow);
    ~TaGuiIllumination() override;

    TaToolBase* tool() const { return m_tool; }

public slots:
    void slotToolActivated(bool anActivated);
    void slotDeviceSetModified(int aFlags);
    void slotCameraStateChanged(int aFlags);
    void slotSetIllumination(int aVal);
    void slotSetSourceColor(int aState);
    void slotSetSourceType(int aType);

private:
    void clearRows();
    void buildRows();
    void updateRows();
    // The number of LEDs: the maximum of 221 plus one, at most kMaxLeds, 0 for a negative maximum.
    int ledCount() const;
    qint64 reportedLedCount() const;
    // Selects the LED; false when the driver refused.
    bool selectLed(int led);
    // The driver's value of the parameter for the selected LED, or its default while it has none.
    QVariant currentValue(int id) const;
    // Puts the selector on the item of the driver's current value, without a signal.
    void showCurrentChoice(QComboBox* selector, int id);
    // Sends the chosen item of a selector; a refusal puts the selector back.
    void sendChoice(QComboBox* selector, const QMap<int, QComboBox*>& selectors, int id, const QVariant& value);
    QComboBox* makeSelector(int id);

    TaGuiMainWindowBase* m_mainWindow = nullptr;
    TaToolBase* m_tool = nullptr;
    QPointer<ZuLightDriver> m_lightDriver;
    QMap<int, TaCustomSpinBox*> m_intensitySpinBoxes;
    QMap<int, MySlider*> m_intensitySliders;
    QMap<int, QComboBox*> m_colorBoxes;
    QMap<int, QComboBox*> m_typeBoxes;
    QMap<int, QLabel*> m_ledLabels;
    QVBoxLayout* theMainVL = nullptr;
};
