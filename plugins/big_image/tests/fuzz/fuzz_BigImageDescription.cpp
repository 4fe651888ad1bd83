/*
 * Feeds arbitrary bytes as text to three readers in turn, none depending on whether another
 * accepted it. Refused text is a normal outcome; only accepted text is held to the checks. The
 * fixed sample at the end takes the same geometry path, which shows that good input is still
 * accepted.
 */
#include "ZuFuzzHarness.h"

#include "TaBigImageDescription.h"
#include "TaMosvaneMedia.h"

#include <QDomDocument>
#include <QString>

// A ".msvi" description as each of its readers takes it: the tiled image's geometry, the media
// record of the loader and the tile names of the preview. A description that is read holds only
// values within the bounds, and the text written from it reads back to the same description.

namespace {

const QString kOrigin = QStringLiteral("/fuzz/run.msvi");
const QString kSource = QStringLiteral("fuzz::description");

// A field added to the description must be compared here too, or the round trip will not notice
// its loss.
bool sameDescription(const TaBigImageDescription& a, const TaBigImageDescription& b)
{
    return a.media == b.media && a.tileName == b.tileName && a.imageName == b.imageName
        && a.tileExtension == b.tileExtension && a.width == b.width && a.height == b.height
        && a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight && a.levels == b.levels
        && a.orientation == b.orientation;
}

// False means only that the text was refused; true comes after the whole round trip has held.
bool readGeometry(const QString& text, TaBigImageDescription& description)
{
    if (!TaBigImageDescription::parse(text, kOrigin, 3, 8, kSource, description).isOk())
        return false;
    ZU_FUZZ_REQUIRE(description.checkValues(3, 8).isOk());
    QString written;
    // The metadata is constant, so the written text takes nothing from the input except what the
    // description holds.
    ZU_FUZZ_REQUIRE(description.composeText(QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Common/></x:xmpmeta>"),
                                            written)
                        .isOk());
    // A fresh object, so that values left from the first parse cannot hide a field the text lacks.
    TaBigImageDescription again;
    ZU_FUZZ_REQUIRE(TaBigImageDescription::parse(written, kOrigin, 3, 8, kSource, again).isOk());
    ZU_FUZZ_REQUIRE(sameDescription(again, description));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes have no terminating zero, hence the explicit size.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    TaBigImageDescription description;
    readGeometry(text, description);

    ZuMediaInfo record;
    if (TaMosvaneMedia::readMediaRecord(text, kOrigin, record).isOk()) {
        ZU_FUZZ_REQUIRE(record.isMediaValid());
        ZU_FUZZ_REQUIRE(record.getMediaKind() == ZuMediaInfo::MediaTiledBigImage);
    }

    QDomDocument document;
    if (TaMosvaneMedia::parseDocument(text, kOrigin, QStringLiteral("DOM error in line "), kSource, document).isOk()) {
        int levels = 0;
        QString tileName;
        QString tileExtension;
        // The results are not checked: the call only has to get through whatever document parsed.
        TaMosvaneMedia::readTileNames(document, levels, tileName, tileExtension);
    }
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    // The numbers agree with each other: 6 levels double the tile five times, 626 * 32 = 20032 and
    // 470 * 32 = 15040.
    const QString text = QStringLiteral(
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Common Media=\"\"/><Big_Image tilename=\"bi\" name=\"run7\" "
        "tileext=\"jpg\" width=\"20032\" height=\"15040\" tilewidth=\"626\" tileheight=\"470\" levels=\"6\" "
        "orientation=\"BottomLeft\"/></x:xmpmeta>");
    TaBigImageDescription description;
    ZuMediaInfo record;
    // readGeometry must come first, since it fills the description that the next operands read.
    return readGeometry(text, description) && description.levels == 6 && description.width == 20032
        && TaMosvaneMedia::readMediaRecord(text, kOrigin, record).isOk()
        && record.getParameter(ZuMediaInfo::ParamImageSize).toSize() == QSize(20032, 15040);
}
