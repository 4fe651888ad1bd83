/*
 * Builds the media records that go with live frames and stills. For live frames, recordFor
 * compares the frame with the state left by the last record and returns null while nothing has
 * changed. For stills, create keeps no state: it starts from the image, lets the camera's writer
 * add its data, then writes the values taken from the still's own parameters, which therefore come
 * last.
 */
#include "ZuQuilveMediaRecords.h"

#include "FourCC.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDeviceDriver.h"

namespace {

constexpr double kLiveGamma = 2.2;

} // namespace

std::shared_ptr<ZuMediaInfo> ZuQuilveLiveRecord::recordFor(const QSize& frameSize, float frameRate,
                                                           const ZuCameraDataWriter& cameraData)
{
    // A default QSize is invalid and equals no real frame size, so the first frame gets a record
    // even if nobody called requestRecord.
    if (!m_needed && frameSize == m_lastFrameSize)
        return nullptr;
    auto record = std::make_shared<ZuMediaInfo>(
        ZuMediaInfo::createVideoInfo(frameSize, 0, frameRate, kLiveGamma, QString(), FourCC("RGB2"), 0));
    record->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaLiveFrame));
    if (cameraData)
        cameraData(*record);
    // Both members change only once the record is complete, so an exception from the camera's
    // writer leaves the request standing for the next frame.
    m_needed = false;
    m_lastFrameSize = frameSize;
    return record;
}

namespace ZuQuilveStillRecord {

std::shared_ptr<ZuMediaInfo> create(const ZuImage& image, const QVector<QVariant>& cameraParams,
                                    const ZuCameraDataWriter& cameraData)
{
    // QVector::value gives an invalid QVariant for an id past the end, so a short parameter list
    // is allowed.
    const auto param = [&cameraParams](int id) { return cameraParams.value(id); };
    auto record = std::make_shared<ZuMediaInfo>(
        ZuMediaInfo::createImageInfo(image.getSize(), param(ZuPhotoDeviceDriver::CamParamGamma).toDouble(), QString()));
    record->setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaCameraStill));
    record->setParameter(ZuMediaInfo::ParamMediaName, QStringLiteral("Quilve camera snapshot"));
    if (cameraData)
        cameraData(*record);
    // Leaves the bits per pixel unwritten too, as nothing would tell here whether the camera is
    // grey.
    if (cameraParams.isEmpty())
        return record;

    // Written as the inverse: a camera gamma of 2.0 becomes 0.5.
    const QVariant gamma = param(ZuPhotoDeviceDriver::CamParamGamma);
    // A gamma of 0 has no inverse; the record then keeps what the camera wrote.
    if (gamma.isValid() && gamma.toDouble() != 0.0)
        record->setParameter(ZuMediaInfo::ParamGamma, 1.0 / gamma.toDouble());
    const auto copy = [&](int mediaParam, int cameraParam, int type) {
        // A copy, because convert changes the value in place. A value that does not convert, such
        // as the text "auto" for a Double, is left out of the record.
        QVariant value = param(cameraParam);
        if (value.isValid() && value.convert(type))
            record->setParameter(mediaParam, value);
    };
    copy(ZuMediaInfo::ParamGain, ZuPhotoDeviceDriver::CamParamGain, QMetaType::Double);
    copy(ZuMediaInfo::ParamExposureTime, ZuPhotoDeviceDriver::CamParamExposureTime, QMetaType::Double);
    copy(ZuMediaInfo::ParamResolutionIndex, ZuPhotoDeviceDriver::CamParamStillResolution, QMetaType::Int);
    copy(ZuMediaInfo::ParamBlackLevel, ZuPhotoDeviceDriver::CamParamBlackLevel, QMetaType::Double);
    // Either the monochrome setting or the capability bit is enough. At 8 bits, a three-channel
    // image counts 24 bits per pixel, but 8 when the camera is grey.
    const bool grey = param(ZuPhotoDeviceDriver::CamParamMonochrome).toBool()
        || (param(ZuPhotoDeviceDriver::CamParamCapabilities).toInt() & ZuPhotoDeviceDriver::CamCapMonochrome);
    const int bitDepth = int(image.getBitDepth());
    record->setParameter(ZuMediaInfo::ParamBitsPerPixel, grey ? bitDepth : image.getChannelNum() * bitDepth);
    return record;
}

} // namespace ZuQuilveStillRecord
