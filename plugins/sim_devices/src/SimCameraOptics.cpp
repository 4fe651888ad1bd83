/*
 * Derives the image scale from an objective and holds the fixed table of resolutions. An
 * objective's name or calibration first becomes micrometres per pixel at the reference width, and
 * that value is then stretched to the width in use. The functions keep no state beyond the
 * constant table.
 */
#include "SimCameraOptics.h"

#include "ZuPhotoDevice.h"

namespace {

constexpr int kStill = ZuPhotoDevice::ResModeStill;
constexpr int kLive = ZuPhotoDevice::ResModeLive;
constexpr int kVideo = ZuPhotoDevice::ResModeVideo;
constexpr int kFullScreen = ZuPhotoDevice::ResModeFullScreen;
constexpr double kMinCalibrationUmPerPx = 0.0001;
constexpr double kMaxMagnification = 1000.0;

} // namespace

const QList<SimCameraOptics::Resolution>& SimCameraOptics::resolutions()
{
    // Built once and never changed, so pointers into it handed out by resolution() stay valid.
    static const QList<Resolution> table = {
        {0, QSize(3840, 2160), kStill},
        {1, QSize(1920, 1080), kStill | kLive | kVideo | kFullScreen},
        {2, QSize(1280, 720), kLive | kVideo},
        {3, QSize(960, 540), kLive | kVideo},
        {4, QSize(640, 360), kLive | kVideo}};
    return table;
}

const SimCameraOptics::Resolution* SimCameraOptics::resolution(int index)
{
    for (const Resolution& entry : resolutions()) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

QList<QPair<QSize, int>> SimCameraOptics::sizes(int modes)
{
    QList<QPair<QSize, int>> result;
    for (const Resolution& entry : resolutions()) {
        // One shared bit is enough; a mask of 0 yields an empty list.
        if (entry.modes & modes)
            result.append({entry.size, entry.index});
    }
    return result;
}

QList<QPair<QString, double>> SimCameraOptics::defaultObjectives()
{
    QList<QPair<QString, double>> objectives;
    for (const char* name : {"4x", "10x", "20x", "40x"}) {
        const QString objective = QString::fromLatin1(name);
        objectives.append({objective, kSensorPixelUm / magnificationOf(objective)});
    }
    return objectives;
}

double SimCameraOptics::magnificationOf(const QString& objective)
{
    QString text = objective.trimmed();
    if (!text.endsWith(QLatin1Char('x'), Qt::CaseInsensitive))
        return 0.0;
    text.chop(1);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double magnification = text.toDouble(&ok);
    return ok && magnification > 0.0 && magnification <= kMaxMagnification ? magnification : 0.0;
}

double SimCameraOptics::trueUmPerReferencePixel(const QString& objective, double calibratedUmPerPixel)
{
    const double magnification = magnificationOf(objective);
    // A readable name outranks the calibration: "10x" gives 2.4 / 10 = 0.24 whatever was
    // calibrated.
    if (magnification > 0.0)
        return kSensorPixelUm / magnification;
    if (calibratedUmPerPixel >= kMinCalibrationUmPerPx)
        return calibratedUmPerPixel;
    return kSensorPixelUm / kFallbackMagnification;
}

double SimCameraOptics::umPerPixelAt(double umPerReferencePixel, int width)
{
    // Fewer pixels span the same field, so each covers more: 0.24 at 3840 becomes 0.48 at 1920. A
    // width of 0 or less returns the reference scale instead of dividing by it.
    return width > 0 ? umPerReferencePixel * kReferenceWidth / width : umPerReferencePixel;
}
