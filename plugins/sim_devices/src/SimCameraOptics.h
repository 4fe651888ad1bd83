#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// The simulated camera's sensor and optics: a 3840 x 2160 sensor of 2.4 um pixels read out at five
// resolutions, and objectives whose true scale follows from the magnification in their name
// ("10x", "1,25x", "63x"). The truth is what the renderer uses, so calibrations measured on the
// simulated images can be checked against it.
class SimCameraOptics
{
public:
    struct Resolution
    {
        int index;
        QSize size;
        // Bits of ZuPhotoDevice::DeviceResolutionMode.
        int modes;
    };

    static constexpr int kReferenceWidth = 3840;
    static constexpr double kSensorPixelUm = 2.4;
    static constexpr int kDefaultLiveResolution = 1;
    static constexpr int kDefaultStillResolution = 0;
    // Used when neither the objective's name nor its calibration tells its scale.
    static constexpr double kFallbackMagnification = 10.0;

    static const QList<Resolution>& resolutions();
    // Null when the index is unknown.
    static const Resolution* resolution(int index);
    // Size and index of every resolution that has one of the mode bits.
    static QList<QPair<QSize, int>> sizes(int modes);
    // The objectives of a new device set with their calibrations (micrometres per pixel at the
    // reference width): 4x, 10x, 20x and 40x.
    static QList<QPair<QString, double>> defaultObjectives();
    // The magnification written in the name, 0 when the name holds none.
    static double magnificationOf(const QString& objective);
    // Micrometres per reference pixel through the objective: its magnification when the name gives
    // one, else the calibration when it is one (0.0001 or more), else the fallback magnification.
    static double trueUmPerReferencePixel(const QString& objective, double calibratedUmPerPixel);
    // Micrometres per pixel at a resolution of the given width.
    static double umPerPixelAt(double umPerReferencePixel, int width);
};
