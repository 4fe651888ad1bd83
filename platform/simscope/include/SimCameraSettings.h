#pragma once

#include <QtGlobal>
#include <array>

// What the simulated camera and its optics do to the light, set by the camera driver. Brightness is
// linear until the output saturates: a pixel's linear value (1.0 = full scale) is
//   transmittance x light x colorBalance x gain x exposureMs / referenceExposureMs x vignetting factor,
// clipped to 1.0 and encoded as value^(1 / gamma); then noise is added and the value is rounded to the
// output depth (255 or 65535 at full scale). Neighbouring specimen values are blended in the encoded
// domain.
struct SimCameraSettings
{
    // Specimen micrometres per image pixel: the objective's scale at this resolution.
    double umPerPixel = 1.0;
    double exposureMs = 10.0;
    // The exposure at which clear light of 1.0 through a fully transparent point reaches full scale.
    double referenceExposureMs = 10.0;
    // Linear gain, 1.0 = unity.
    double gain = 1.0;
    double gamma = 1.0;
    // Gains of red, green and blue.
    std::array<double, 3> colorBalance{1.0, 1.0, 1.0};
    // Grey image: 0.299, 0.587 and 0.114 of the encoded red, green and blue (a one-channel target is
    // always grey); a three-channel target gets the grey value in all three channels.
    bool monochrome = false;
    // Brightness lost at the image corners (0.0 none, up to below 1.0), falling off as a Gaussian of the
    // distance from the centre.
    double vignetting = 0.0;
    // Standard deviation of the noise as a fraction of full scale at gain 1.0, added to the encoded value;
    // it grows with the gain. Different for every frame number, the same for the same frame number and
    // seed.
    double noiseStdDev = 0.0;
    quint64 noiseSeed = 0;
    // The stage Z at which the specimen is sharp.
    double focusZUm = 0.0;
    // Effects on the finished, encoded image (values 0..1 of full scale), in this order, each neutral at
    // its default: a colour tilt toward red and away from blue of 4 % per unit of colourTilt (0 .. 10);
    // saturation (0 grey .. 1 as seen .. 2) around each pixel's grey; contrast (0 .. 2) around mid grey;
    // a dynamic enhancement of level 0 .. 3 that lifts the shadows (v^(1 / (1 + 0.3 level)));
    // sharpening (0 .. 1) as an unsharp mask of the 3 x 3 neighbourhood; and the black level (0 .. 1 of
    // full scale), which reads as black, the rest stretched over the full scale.
    double colourTilt = 0.0;
    double saturation = 1.0;
    double contrast = 1.0;
    int dynamicLevel = 0;
    double sharpening = 0.0;
    double blackLevel = 0.0;
    // Defocus blur: a Gaussian whose standard deviation in specimen micrometres is this factor times
    // |Z - focusZUm| (about the numerical aperture of the objective).
    double defocusBlurUmPerUmZ = 0.1;
};
