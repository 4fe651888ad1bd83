#pragma once

#include "FourCC.h"
#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"

#include <QSize>
#include <QString>

class QDomDocument;

// The rules by which the big image plug-in answers media requests, apart from the requests
// themselves so that each case is a row of a table.
namespace TaMosvaneMedia {

// A path naming a folder stands for the description inside it: folder/<folder name>.msvi.
QString descriptionPathOf(const QString& path);
// The lower-case suffix is "msvi".
bool isDescriptionPath(const QString& path);

struct PixelLayout
{
    int channels = 0;
    int bitsPerChannel = 8;
};
// Channels and bits per channel of a medium's bit depth (all channels together) and pixel format:
// a depth below 8 or above 64 counts as 24; "RGB2", "RGBA" and "MONO" have 8 bits per channel at
// 24, 32 and 8 bits and 16 otherwise; other formats 8. Channels = depth / bits per channel, which
// can be 0 ("RGB2" of 8 bits): no image can have that layout.
PixelLayout pixelLayout(const QVariant& bitDepth, const QVariant& pixelFormat);

// The size of a preview at most width pixels wide and high that keeps the tile's aspect; an
// invalid size when the tile is empty or width is below 1.
QSize previewSize(const QSize& tile, int width);

// Parses description text through ZuXmlReader, whose refusals name origin (the file); a
// malformed text gets the message prefix of a DOM error ("<prefix>N :message").
ZuAppStatus parseDocument(const QString& text, const QString& origin, const QString& errorPrefix,
                          const QString& source, QDomDocument& document);

// The media record of a description: its XMP metadata, or, when there is none, a tiled big
// image of the "width" and "height" of the first "Big_Image" whose sides are both above 0.
// The file path is the path's folder when the record names none; the media kind is always 31.
ZuAppStatus readMediaRecord(const QString& text, const QString& path, ZuMediaInfo& record);

// "levels", "tilename" and "tileext" of the first "Big_Image" (levels 0 without one); false when
// "levels" is no number.
bool readTileNames(const QDomDocument& document, int& levels, QString& tileName, QString& tileExtension);

} // namespace TaMosvaneMedia
