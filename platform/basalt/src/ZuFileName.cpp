#include "ZuFileName.h"

#include "ZuUtf8.h"

#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr ushort kFirstHeldByte = 0xDC80;
constexpr ushort kLastHeldByte = 0xDCFF;
const QChar kReplacement(0xFFFD);

// UTF-8 where the bytes are, each other byte held as U+DC00 + byte.
QString decodedWithHeldBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    int textStart = 0;
    int at = 0;
    while (at < bytes.size()) {
        const int length = ZuUtf8::characterLength(data + at, bytes.size() - at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + textStart, at - textStart);
        name += QChar(ushort(0xDC00 + data[at]));
        ++at;
        textStart = at;
    }
    name += QString::fromUtf8(bytes.constData() + textStart, bytes.size() - textStart);
    return name;
}

// Whether the character at index is a held byte: a low surrogate of that range with no high
// surrogate before it (U+10080 is the pair D800 DC80).
bool isHeldByte(const QString& name, int index)
{
    const ushort unit = name.at(index).unicode();
    return unit >= kFirstHeldByte && unit <= kLastHeldByte && (index == 0 || !name.at(index - 1).isHighSurrogate());
}

// Whether a file URL's host is this computer: none, "localhost", or this computer's own name.
bool isThisComputer(const QString& host)
{
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 && host.compare(QString::fromLocal8Bit(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ZuFileName::fromBytes(const QByteArray& bytes)
{
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes)
        return decoded;
    return decodedWithHeldBytes(bytes);
}

QByteArray ZuFileName::toBytes(const QString& name)
{
    if (!holdsBytes(name))
        return QFile::encodeName(name);
    QByteArray bytes;
    int textStart = 0;
    for (int i = 0; i < name.size(); ++i) {
        if (!isHeldByte(name, i))
            continue;
        bytes += QFile::encodeName(name.mid(textStart, i - textStart));
        bytes += char(name.at(i).unicode() - 0xDC00);
        textStart = i + 1;
    }
    bytes += QFile::encodeName(name.mid(textStart));
    return bytes;
}

bool ZuFileName::holdsBytes(const QString& name)
{
    for (int i = 0; i < name.size(); ++i) {
        if (isHeldByte(name, i))
            return true;
    }
    return false;
}

QString ZuFileName::fromLocalFileUrl(const QUrl& url)
{
    if (!url.isLocalFile() || !isThisComputer(url.host()))
        return QString();
    // A file of this computer named with its host is the same file without it.
    QUrl local = url;
    local.setHost(QString());
    const QString decoded = local.toLocalFile();
    // The fully encoded path has every byte of the name that is not ASCII as %XX.
    const QByteArray bytes = QByteArray::fromPercentEncoding(local.path(QUrl::FullyEncoded).toLatin1());
    const QString name = fromBytes(bytes);
    return holdsBytes(name) ? name : decoded;
}

QString ZuFileName::otherComputerOf(const QUrl& url)
{
    return url.isLocalFile() && !isThisComputer(url.host()) ? url.host() : QString();
}

QUrl ZuFileName::firstUrlOfList(const QByteArray& uriList)
{
    // A list holds one URL a line; a line that starts with "#" is a comment, and empty lines are
    // passed over as well.
    QByteArray line;
    for (const QByteArray& each : uriList.split('\n')) {
        line = each.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            break;
        line.clear();
    }
    // What a URL holds as it stands (its delimiters, and "%" of what is encoded already) is kept;
    // every other byte, raw bytes of a name among them, is encoded.
    return QUrl::fromEncoded(line.toPercentEncoding(":/?#[]@!$&'()*+,;=%"), QUrl::TolerantMode);
}

QString ZuFileName::shown(const QString& name)
{
    if (!holdsBytes(name))
        return name;
    QString shown = name;
    for (int i = 0; i < shown.size(); ++i) {
        if (isHeldByte(name, i))
            shown[i] = kReplacement;
    }
    return shown;
}

bool ZuFileName::exists(const QString& name)
{
    const QByteArray bytes = toBytes(name);
    struct stat info;
    return !bytes.isEmpty() && ::stat(bytes.constData(), &info) == 0;
}
