#include "ZuFuzzHarness.h"
#include "ZuFuzzScratch.h"

#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuStillFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QSize>

// A still image file opened from anywhere, with its XMP packet. The first byte chooses what the
// rest is: even, a whole image file in any format (the decoders and the pixel budget); odd, the
// text of an XMP packet that a small PNG carries, so that mutations reach the metadata reader
// instead of breaking the PNG's checksums. Whatever is read stays within the pixel budget, and a
// still that carries a media record gives that record back.

namespace {

QString writtenFile(const char* name, const QByteArray& bytes)
{
    const QString path = zuFuzzScratchFolder().filePath(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A 3 x 2 colour PNG carrying the packet.
QString pngWithPacket(const QByteArray& packet)
{
    ZuImageSaveOptions options;
    options.xmpPacket = packet;
    const QString path = zuFuzzScratchFolder().filePath(QStringLiteral("packet.png"));
    return ZuImageFile::save(ZuImage(3, 2, 3, ZuImage::Depth8), path, options).isOk() ? path : QString();
}

bool readStill(const QString& path, ZuImage& image, ZuMediaInfo& info)
{
    if (!ZuStillFileReader::readInProcess(path, image, info).isOk())
        return false;
    ZU_FUZZ_REQUIRE(!image.isNull());
    ZU_FUZZ_REQUIRE(qint64(image.getWidth()) * image.getHeight() <= ZuImageFile::kMaxPixels);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || !zuFuzzScratchFolder().isValid())
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const QString path = (data[0] & 1) ? pngWithPacket(rest) : writtenFile("still", rest);
    if (path.isEmpty())
        return 0;
    ZuImage image;
    ZuMediaInfo info;
    readStill(path, image, info);
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    ZuMediaInfo written = ZuMediaInfo::createImageInfo(QSize(3, 2), 2.2, QStringLiteral("/images/probe.png"));
    written.setParameter(ZuMediaInfo::ParamObjective, QStringLiteral("40x probe"));
    const QString path = pngWithPacket(written.exportToXMP().toByteArray());
    ZuImage image;
    ZuMediaInfo read;
    return !path.isEmpty() && readStill(path, image, read) && image.getSize() == QSize(3, 2)
        && read.getParameter(ZuMediaInfo::ParamObjective).toString() == QStringLiteral("40x probe");
}
