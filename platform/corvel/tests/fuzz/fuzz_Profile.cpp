#include "ZuFuzzHarness.h"
#include "ZuFuzzScratch.h"

#include "ZuProfileSettings.h"

#include <QFile>
#include <QSize>
#include <QVariant>

// A settings profile (an INI file) as the program loads one: every value is read in the forms the
// program asks for (numbers, truth values, texts, lists, sizes), and a profile that loads is
// written out and read again. What a profile writes, it reads back to the same file: written a
// second time, the bytes do not change.

namespace {

QString profilePath(const char* name)
{
    return zuFuzzScratchFolder().filePath(QLatin1String(name));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readEveryValue(const ZuProfileSettings& profile)
{
    const QStringList keys = profile.allKeys();
    for (const QString& key : keys) {
        const QVariant value = profile.value(key);
        bool ok = false;
        value.toInt(&ok);
        value.toDouble(&ok);
        value.toBool();
        value.toString();
        value.toStringList();
        value.toSize();
        value.toByteArray();
    }
}

// Loads the file; when it loads, writes it out, loads that and writes it again.
bool roundTrip(const QString& path)
{
    ZuProfileSettings profile(profilePath("working.ini"));
    if (!profile.loadFrom(path).isOk()) {
        ZU_FUZZ_REQUIRE(profile.allKeys().isEmpty());
        return false;
    }
    readEveryValue(profile);
    const QString first = profilePath("first.ini");
    if (!profile.writeTo(first).isOk())
        return true;
    ZuProfileSettings again(profilePath("again.ini"));
    ZU_FUZZ_REQUIRE(again.loadFrom(first).isOk());
    ZU_FUZZ_REQUIRE(again.allKeys() == profile.allKeys());
    const QString second = profilePath("second.ini");
    ZU_FUZZ_REQUIRE(again.writeTo(second).isOk());
    ZU_FUZZ_REQUIRE(fileBytes(second) == fileBytes(first));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!zuFuzzScratchFolder().isValid())
        return 0;
    const QString path = profilePath("input.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return 0;
    file.close();
    roundTrip(path);
    return 0;
}

bool zuFuzzWellFormedStillParses()
{
    const QString path = profilePath("well-formed.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("[ver.2.3]\nST_RevDuration=3\nMagnifierSize=@Size(180 180)\nGEN_Language=auto\n"
               "Counter\\LineWidth=2.5\nprotected=@ByteArray(\\x1\\x2)\n");
    file.close();
    ZuProfileSettings profile(profilePath("working.ini"));
    return roundTrip(path) && profile.loadFrom(path).isOk()
        && profile.value(QStringLiteral("ver.2.3/MagnifierSize")).toSize() == QSize(180, 180)
        && profile.value(QStringLiteral("ver.2.3/ST_RevDuration")).toInt() == 3;
}
