/*
 * Builds the paths stills are saved under and refuses bad input with an empty string, which
 * callers must test for. Names made from keys and relative names go through safeComponent, and
 * formats are checked against imageSuffixes. Paths are put together with forward slashes and
 * turned to native separators only at the end. The disk is not asked whether a file exists, so a
 * returned path may already be taken.
 */
#include "TaStillNaming.h"

#include "ZuMachineTime.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kReserved = QStringLiteral("<>\":/\\|?*");

QString withoutLeadingDot(const QString& suffix)
{
    return suffix.startsWith(QLatin1Char('.')) ? suffix.mid(1) : suffix;
}

} // namespace

const QStringList& TaStillNaming::imageSuffixes()
{
    static const QStringList known{QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("png"),
                                   QStringLiteral("bmp")};
    return known;
}

bool TaStillNaming::isKnownImageSuffix(const QString& suffix)
{
    // Only the listed spellings count: "TIF" passes, "jpeg" and "tiff" do not.
    return imageSuffixes().contains(suffix.toLower());
}

QString TaStillNaming::safeComponent(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kReserved.contains(c))
            c = QLatin1Char('_');
    }
    // Trimmed after the replacement, so a tab at either end has already become "_" and stays,
    // while " .. " is cut to ".." and refused below.
    safe = safe.trimmed();
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

bool TaStillNaming::isInside(const QString& folder, const QString& path)
{
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The root already ends in a slash; adding another would match no path.
    if (root == QLatin1String("/"))
        return target.startsWith(root) && target != root;
    // The added slash keeps "/media/ab" from counting as inside "/media/a". The folder itself is
    // not inside either.
    return target.startsWith(root + QLatin1Char('/'));
}

QString TaStillNaming::automaticPath(const QString& folder, const QString& key, const QDateTime& time,
                                     const QString& format)
{
    const QString safeKey = safeComponent(key);
    if (safeKey.isEmpty() || !isKnownImageSuffix(format))
        return QString();
    const QString name = safeKey + QLatin1Char('_') + ZuMachineTime::fileStamp(time)
                         + QLatin1Char('.') + format.toLower();
    return QDir::toNativeSeparators(QDir::cleanPath(folder + QLatin1Char('/') + name));
}

QString TaStillNaming::dialogPath(const QString& chosenPath, const QString& selectedFilter)
{
    const QFileInfo chosen(chosenPath);
    if (chosenPath.isEmpty() || chosen.fileName().isEmpty())
        return QString();
    if (isKnownImageSuffix(chosen.suffix()))
        return QDir::toNativeSeparators(QDir::cleanPath(chosen.absoluteFilePath()));
    // "*.tif" becomes ".tif" and then "tif". A filter that leaves anything else, such as one with
    // a description, falls back to jpg.
    QString filterSuffix = withoutLeadingDot(QString(selectedFilter).remove(QLatin1Char('*')));
    if (!isKnownImageSuffix(filterSuffix))
        filterSuffix = QStringLiteral("jpg");
    // An unknown suffix is cut off: "shot.v2" with the filter "*.png" becomes "shot.png".
    const QString base = chosen.suffix().isEmpty() ? chosen.fileName() : chosen.completeBaseName();
    return QDir::toNativeSeparators(
        QDir::cleanPath(chosen.absolutePath() + QLatin1Char('/') + base + QLatin1Char('.') + filterSuffix));
}

QString TaStillNaming::individualPath(const QString& folder, const QString& fileName)
{
    // A name that safeComponent would change is refused, not repaired, so a still never lands
    // under a name other than the one given.
    if (fileName.isEmpty() || safeComponent(fileName) != fileName || !isKnownImageSuffix(QFileInfo(fileName).suffix()))
        return QString();
    return QDir::toNativeSeparators(QDir::cleanPath(folder + QLatin1Char('/') + fileName));
}

QString TaStillNaming::servicePath(const QString& path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    return QDir::toNativeSeparators(info.path() + QStringLiteral("/SERVICE_") + info.fileName());
}

QString TaStillNaming::sequencePath(const QString& mediaFolder, const QString& relativeName, const QString& activeKey,
                                    const QString& format)
{
    const QString key = safeComponent(activeKey);
    if (key.isEmpty() || !isKnownImageSuffix(format))
        return QString();
    // Every part of the relative name must be a plain name: "." and ".." would leave the
    // media folder or name the folder itself.
    QStringList parts;
    const QStringList raw = QDir::fromNativeSeparators(relativeName).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : raw) {
        const QString safe = safeComponent(part);
        if (safe.isEmpty())
            return QString();
        parts << safe;
    }
    if (parts.isEmpty())
        return QString();
    const QString member = parts.takeLast();
    // A member directly in the media folder has no series folder of its own and takes the media
    // folder's name as its series.
    const QString series = parts.isEmpty() ? QFileInfo(QDir::cleanPath(mediaFolder)).fileName() : parts.last();
    const QString folder = QDir::cleanPath(mediaFolder + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    // Key "cam", name "run/12" and format "JPG" give run/cam_run_12.jpg below the media folder.
    const QString path = folder + QLatin1Char('/') + key + QLatin1Char('_') + series + QLatin1Char('_')
                         + QFileInfo(member).completeBaseName() + QLatin1Char('.') + format.toLower();
    if (!isInside(mediaFolder, path))
        return QString();
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

TaStillNaming::IndividualFormat TaStillNaming::individualFormat(const QString& type, int option, int currentQuality)
{
    const QString upper = type.toUpper();
    // JPG options 0, 1 and any other give quality 3, 2 and 1, always at 8 bits.
    if (upper == QLatin1String("JPG"))
        return {option == 0 ? 3 : option == 1 ? 2 : 1, 8};
    if (upper == QLatin1String("PNG") || upper == QLatin1String("TIF"))
        return option == 0 ? IndividualFormat{1, 8} : IndividualFormat{3, 16};
    if (upper == QLatin1String("BMP"))
        return {1, 8};
    return {currentQuality, 8};
}
