#pragma once

// Camera parameter ids, state bits and capability bits as the capture code uses them. The values
// are the device library's parameter numbering; the names say what each is used for here.
namespace TaCameraIds {

constexpr int kParamCapabilities = 3;
constexpr int kParamState = 4;
constexpr int kParamExposureTimeMs = 8;
constexpr int kParamAutoExposure = 10;
constexpr int kParamGamma = 18;
constexpr int kParamLiveResolution = 19;
constexpr int kParamStillResolution = 20;
constexpr int kParamMonochrome = 21;
constexpr int kParamImageSize = 23;
constexpr int kParamGain = 24;
constexpr int kParamBlackLevel = 35;
constexpr int kParamFpsLimit = 45;
constexpr int kParamRecordFrameRate = 46;
constexpr int kParamSlowMotionFrames = 47;
constexpr int kParamFrameRate = 48;
constexpr int kParamCount = 49;

constexpr int kStateLive = 1;
constexpr int kStateTransfer = 2;
constexpr int kStatePaused = 4;

constexpr int kCapRemote = 0x40;
constexpr int kCapMonochrome = 0x80;
constexpr int kCapSlowMotion = 0x400;

// Capture modes of the camera handler.
enum Mode { ModeStill = 0, ModeTimeLapse = 1, ModeVideo = 2, ModeSlowMotion = 3 };

} // namespace TaCameraIds
