#pragma once

#include "ZuAppStatus.h"

#include <QString>

struct TaTilePyramid;

// What a ".msvi" description file says about a tiled big image: the tile folder ("Media" of the
// element "Common") and the attributes of the element "Big_Image". The format is described in the
// README beside this module.
//
// Description files are outside input: reading refuses files above kMaxFileBytes unread, what
// ZuXmlReader refuses (a document type declaration, elements nested beyond its bound), sizes and
// levels out of bounds, and names that could lead out of the tile folder; every refusal is logged
// with its reason.
struct TaBigImageDescription
{
    static constexpr qint64 kMaxFileBytes = qint64(16) << 20;
    // Tile extensions a description may name (lower case).
    static const char* const kTileExtensions[];

    QString media;          // the tile folder; empty: the folder holding the description
    QString tileName;
    QString imageName;
    QString tileExtension;  // without the dot
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int levels = 0;
    int orientation = 0;    // TaTilePyramid::Orientation

    // The description's text: at most kMaxFileBytes, UTF-8 (a Unicode byte-order mark is
    // followed). The failure is logged under source unless log is false.
    static ZuAppStatus readText(const QString& path, QString& text, const QString& source, bool log = true);

    // Reads a description's text over the values that description holds (so an absent
    // "orientation" keeps the one it had): "Common" sets media, each "Big_Image" the names and
    // numbers, later elements overwriting earlier ones. All or nothing: on failure description
    // is left as it was, values read before the failing one included, so that no image is ever
    // shown with half of one description and half of another. origin names the text in messages
    // (its file). channels and bitDepth are those the tiles will get, for the check of the tile
    // size against the image library's limits. The failure is logged under source.
    static ZuAppStatus parse(const QString& text, const QString& origin, int channels, int bitDepth,
                             const QString& source, TaBigImageDescription& description);
    // Ok when every value lies within what this system accepts from a file (see above).
    ZuAppStatus checkValues(int channels, int bitDepth) const;

    // The text of a description file: the metadata document (the kernel's metadata text) with
    // media set as "Media" of its "Common" element (when it has one) and "Big_Image" appended as
    // the root's last child, attributes in their fixed order; indented by 1. A metadata text that
    // does not parse is an error whose message names the line.
    ZuAppStatus composeText(const QString& metadataText, QString& text) const;
    // Writes the text as UTF-8 through the atomic write (the file appears complete or not at all).
    static ZuAppStatus writeFile(const QString& path, const QString& text, const QString& source);

    // The tile folder that media names for a description read from descriptionPath: empty means
    // the description's own folder, a relative path is taken from there; when that folder does
    // not exist but the description lies among the level folders ("L1" beside it) and is named
    // after the image, the description's own folder (a tile folder moved with its description).
    static QString resolveTileFolder(const QString& media, const QString& descriptionPath, const QString& imageName);

    static TaBigImageDescription fromPyramid(const TaTilePyramid& pyramid, const QString& media);
    // Geometry, names and folder into the pyramid (image size, tile size, levels, orientation,
    // names, tile folder = media); channels, depth and background stay.
    void applyTo(TaTilePyramid& pyramid) const;
};
