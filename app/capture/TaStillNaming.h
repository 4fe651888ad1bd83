#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The file names of captured stills, as pure functions of their inputs so that every mode can be
// checked without a camera or a dialog. Settings, dialog fields and barcode texts all end up in
// file names here: each part is made safe (no separators, no reserved characters, never "." or
// ".."), only the four still formats are accepted, and a name that would leave its folder is
// refused (an empty result).
class TaStillNaming
{
public:
    // Quality and bits per channel that an individual-options image type and option stand for.
    struct IndividualFormat
    {
        int quality;
        int bitsPerChannel;
    };

    // The formats a still is saved in: "jpg", "tif", "png" and "bmp".
    static const QStringList& imageSuffixes();
    // One of imageSuffixes() in any case.
    static bool isKnownImageSuffix(const QString& suffix);
    // One file-name part: separators, reserved and control characters become "_", surrounding
    // blanks go; "." and ".." (or an empty text) give an empty result.
    static QString safeComponent(const QString& text);
    // True when path lies in folder or below it (both cleaned, made absolute).
    static bool isInside(const QString& folder, const QString& path);

    // folder/key_yyyyMMdd_hhmmsszzz.format, native separators; empty for an unknown format or a
    // key that leaves nothing.
    static QString automaticPath(const QString& folder, const QString& key, const QDateTime& time,
                                 const QString& format);
    // The path chosen in the save dialog with its suffix fixed: a suffix that is not one of the
    // four still formats is replaced by the selected filter's ("*.tif" gives ".tif"), a missing
    // one added, a known one kept in its case.
    static QString dialogPath(const QString& chosenPath, const QString& selectedFilter);
    // folder/fileName for the individual options; empty when the name is not a plain file name
    // with a still suffix.
    static QString individualPath(const QString& folder, const QString& fileName);
    // Same folder, file name prefixed with "SERVICE_".
    static QString servicePath(const QString& path);
    // A member of an image sequence: relativeName ("series/12") below the media folder becomes
    // <series folder>/<key>_<series>_<12>.<format>. Empty when the relative name climbs out of
    // the media folder, has no part left or the format is unknown.
    static QString sequencePath(const QString& mediaFolder, const QString& relativeName, const QString& activeKey,
                                const QString& format);
    // Quality and bits of an individual-options type ("JPG", "PNG", "TIF", "BMP" in any case) and
    // option index; an unknown type keeps currentQuality at 8 bits.
    static IndividualFormat individualFormat(const QString& type, int option, int currentQuality);
};
