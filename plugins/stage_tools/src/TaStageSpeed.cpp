/*
 * Maps a speed parameter onto a slider and back. Both functions choose between preset index and
 * plain speed by the same kMinPresets test on the driver's list, so a slider value is read the way
 * the slider was set up.
 */
#include "TaStageSpeed.h"

#include "ZuAccessoryDriver.h"

#include <QSignalBlocker>
#include <QSlider>

namespace TaStageSpeed {

namespace {

constexpr int kMinPresets = 3;

} // namespace

void setUpSlider(QSlider& slider, const ZuAccessoryDriver& driver, int speedId)
{
    const int presets = driver.getParamRange(speedId).size();
    const QPair<QVariant, QVariant>& limits = driver.getParamMinMax(speedId);
    const int lo = limits.first.toInt();
    const int hi = limits.second.toInt();
    // Changing the range can move the value too, so signals are blocked before the first change.
    // Five presets give the range 0 to 4 and start at 2; four give 0 to 3 and start at 1.
    const QSignalBlocker blocker(slider);
    if (presets >= kMinPresets) {
        slider.setRange(0, presets - 1);
        slider.setValue((presets - 1) / 2);
        slider.setSingleStep(1);
        slider.setEnabled(true);
    } else if (lo == hi) {
        // Only the enabled state changes here; range and value stay as they were.
        slider.setEnabled(false);
    } else {
        slider.setRange(lo, hi);
        slider.setValue(0);
        slider.setSingleStep(hi / 10);
        slider.setEnabled(true);
    }
}

std::optional<int> speedFor(const ZuAccessoryDriver& driver, int speedId, int sliderValue)
{
    const QList<QPair<QString, QVariant>>& presets = driver.getParamRange(speedId);
    if (presets.size() < kMinPresets)
        return sliderValue;
    if (sliderValue < 0 || sliderValue >= presets.size())
        return std::nullopt;
    return presets.at(sliderValue).second.toInt();
}

} // namespace TaStageSpeed
