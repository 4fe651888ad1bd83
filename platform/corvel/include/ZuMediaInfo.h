#pragma once

#include "CorvelExport.h"
#include "FourCC.h"
#include "ZuAppStatus.h"

#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariant>

class QDomDocument;

// The record of one medium (still, video, live frame, tiled big image, ...): an identity and
// numbered parameters held as QVariants. A parameter that was never set reads as an invalid
// QVariant. Copyable value type; safe to hand between threads by copy.
class CORVEL_EXPORT ZuMediaInfo
{
public:
    // Parameter numbers.
    enum MetadataParamType {
        ParamMaker = 1,                    // text
        ParamModel = 2,                    // text
        ParamOrientation = 3,              // EXIF orientation code: 1, 3, 6 or 8
        ParamCaptureTime = 4,              // QDateTime, local time of capture
        ParamExposureTime = 6,             // double, milliseconds
        ParamExposureMode = 7,             // 1 manual, 2 automatic
        ParamBlackLevel = 9,               // double
        ParamNamedValueText = 11,          // text of a camera parameter's named value
        ParamCameraIntValue = 12,          // int copied from a camera parameter
        ParamGain = 13,                    // double
        ParamSkew = 14,                    // double
        ParamResolutionIndex = 18,         // int, the camera's resolution index
        ParamGamma = 20,                   // double
        ParamSerialNumber = 21,            // text
        ParamObjective = 22,               // text
        ParamPixelTransform = 23,          // QTransform
        ParamPixelSize = 26,               // QSizeF, micrometres per pixel; negative: uncalibrated
        ParamImageSize = 27,               // QSize, pixels
        ParamBitsPerPixel = 29,            // int, channels times bits per channel
        ParamPixelFormat = 30,             // FourCC
        ParamQuality = 31,                 // int, a MediaFormatQuality
        ParamDescription = 32,             // text
        ParamFrameCount = 36,              // qint64
        ParamFrameRate = 37,               // float, frames per second
        ParamTimeFormat = 38,              // int, as given to createVideoInfo
        ParamMediaName = 40,               // text
        ParamFilePath = 41,                // text
        ParamMediaKind = 43,               // int, a MediaKind
        ParamSoftware = 44,                // text, "Created by: <vendor> <program> ver. <version>"
        ParamCreatorTool = 45,             // text, same as ParamSoftware
        ParamServiceImage = 47,            // QByteArray, service files of service mode ...
        ParamServiceParameters = 48,
        ParamServiceWhiteShading = 50,
        ParamServiceBlackShading = 51,
        ParamServiceSdkLog = 52,
        ParamServiceErrorLog = 53,         // ... up to here
        ParamMarkScale = 54,               // double, scale of counting marks on the still
        ParamSequenceDimensionNames = 55,  // QStringList
        ParamSequenceSizes = 56,           // QVariantList
        ParamSequencePosition = 57,        // QVariantList of ints
        ParamSequenceValues = 58           // QVariantList
    };

    // Values of ParamMediaKind.
    enum MediaKind {
        MediaCameraStill = 0,
        MediaTiledBigImage = 31,
        MediaImageSequence = 33,
        MediaVideo = 50,
        MediaLiveFrame = 51,
        MediaNone = 100
    };

    // Quality of a saved still; 0 asks the saver to take the configured quality.
    enum MediaFormatQuality { QualityDefault = 0, QualityLow = 1, QualityMedium = 2, QualityHigh = 3 };

    // Codes of findMediaFileFormat. Codes 3 and 4 are the still formats that can hold 16 bits
    // per channel.
    enum MediaFileFormat {
        FormatJpeg = 1,
        FormatBmp = 2,
        FormatTiff = 3,
        FormatPng = 4,
        FormatMp4 = 10,
        FormatMov = 11,
        FormatAvi = 12,
        FormatMkv = 13,
        FormatWmv = 14,
        FormatWebm = 15,
        FormatUnknown = 100
    };

    // Largest parameter number a record accepts.
    static constexpr int kMaxParameterId = 9999;

    ZuMediaInfo() = default;

    // A camera still (media kind 0) of the given size and gamma, uncalibrated, with a new id;
    // the file path is set when it is not null.
    static ZuMediaInfo createImageInfo(const QSize& size, double gamma, const QString& filePath);
    // A video (media kind 50) with frame count, frame rate, gamma, file path (set when not null),
    // pixel format and time format, uncalibrated, with a new id.
    static ZuMediaInfo createVideoInfo(const QSize& size, qint64 frameCount, double frameRate, double gamma,
                                       const QString& filePath, FourCC pixelFormat, int timeFormat);

    // Invalid when unset.
    QVariant getParameter(int id) const;
    // An invalid value removes the parameter; numbers outside 0..kMaxParameterId are refused
    // (logged) and change nothing.
    void setParameter(int id, const QVariant& value);
    void removeParameter(int id);
    bool hasParameter(int id) const;
    const QMap<int, QVariant>& getParameters() const { return m_parameters; }
    void clear();

    // Gives the record a new identity (a new unique id).
    void createId();
    QString getId() const { return m_id; }

    // Pixel size in micrometres per pixel (ParamPixelSize).
    void setUmPerPixel(double umPerPixelX, double umPerPixelY);
    QSizeF getUmPerPixel() const;
    bool isCalibrated() const;

    // The media kind, MediaNone when unset.
    int getMediaKind() const;
    // A single raster image: a camera still, a sequence member or a live frame; without a media
    // kind, a file path in a still format. Tiled big images and videos are not.
    bool isImage() const;
    // A video: media kind 50, or a file path in a video format.
    bool isVideoFile() const;
    // The record describes media: an image size with width and height above 0, and a kind other
    // than MediaNone.
    bool isMediaValid() const;
    // The file path names an existing file.
    bool isMediaFileExists() const;

    // The MediaFileFormat of a suffix ("jpg", ".JPG") or of a file name's last suffix;
    // FormatUnknown for anything else.
    static int findMediaFileFormat(const QString& suffixOrFileName);
    // The media kind of a MediaFileFormat: MediaCameraStill for stills, MediaVideo for videos,
    // MediaNone for unknown codes.
    static int findMediaType(int mediaFileFormat);

    // The record as an XMP packet document (xpacket, x:xmpmeta, rdf:RDF); the parameters are
    // typed entries in the record's own namespace, and the description carries an empty
    // custom-data element for metadata handlers. Parameters of a type the packet cannot carry
    // are left out and logged.
    QDomDocument exportToXMP() const;
    // Replaces the record by the one in an XMP document made by exportToXMP. On any error the
    // record is left unchanged and the status says why; it never trusts the document's sizes.
    ZuAppStatus importFromXMP(const QDomDocument& document);

private:
    QString m_id;
    QMap<int, QVariant> m_parameters;
};

Q_DECLARE_METATYPE(ZuMediaInfo)
Q_DECLARE_METATYPE(ZuMediaInfo::MediaFormatQuality)
