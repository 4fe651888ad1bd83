#include "ZuFuzzHarness.h"
#include "ZuFuzzScratch.h"

#include "ZuImage.h"
#include "ZuImageDecodeBudget.h"
#include "ZuImageFile.h"
#include "ZuMediaInfo.h"
#include "ZuStillFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QSize>

#include <ctime>

// A still image file opened from anywhere, with its XMP packet. The first byte chooses what the
// rest is: even, a whole image file in any format (the decoders and the pixel budget); odd, the
// text of an XMP packet that a small PNG carries, so that mutations reach the metadata reader
// instead of breaking the PNG's checksums. Whatever is read stays within the pixel budget, and a
// still that carries a media record gives that record back.
//
// The program decodes files from outside in a process of its own under a budget of processor time
// that follows the image they declare (ZuImageDecodeBudget); here the decode runs in this process,
// and an input whose decode costs more than that budget (with room for the sanitizers' slowdown)
// is a finding: the program would refuse an ordinary file, or a new way to keep the decoder busy
// has been found.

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

// The sanitizers make the decoders this many times slower at most.
constexpr double kSanitizerSlowdown = 4.0;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The processor time the decoder process would have for the file: the budget of the image it
// declares, or of none when the checks refuse it before that.
qint64 budgetMs(const QString& path)
{
    ZuImageFileDeclared declared;
    ZuImage none;
    ZuImageFile::load(path, none, nullptr, [&declared](const ZuImageFileDeclared& found) {
        declared = found;
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The header is all that is wanted"),
                           QStringLiteral("fuzz_StillFile"));
    });
    return ZuImageDecodeBudget().cpuMilliseconds(declared);
}

bool readStill(const QString& path, ZuImage& image, ZuMediaInfo& info)
{
    const double allowedMs = budgetMs(path) * kSanitizerSlowdown;
    const double startMs = processCpuMs();
    const bool read = ZuStillFileReader::readInProcess(path, image, info).isOk();
    ZU_FUZZ_REQUIRE(processCpuMs() - startMs <= allowedMs);
    if (!read)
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
