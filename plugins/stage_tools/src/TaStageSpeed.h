#pragma once

#include <optional>

class QSlider;
class ZuAccessoryDriver;

// The spring-back speed sliders of the stage panel and the speed parameters (206, 207, 215) they
// drive. A driver that names three or more speed presets gets an index slider over them, centred
// on the middle preset; any other driver a slider over its speed range, centred on 0.
namespace TaStageSpeed {

// Sets the slider up from the driver's description of the speed parameter, with its signals
// blocked. Fewer than three presets and an empty range (minimum equal to maximum) disable it.
void setUpSlider(QSlider& slider, const ZuAccessoryDriver& driver, int speedId);

// The speed to send for a slider value: the value of the preset at that index for an index
// slider, else the value itself. Nothing for an index outside the presets.
std::optional<int> speedFor(const ZuAccessoryDriver& driver, int speedId, int sliderValue);

} // namespace TaStageSpeed
