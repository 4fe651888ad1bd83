/*
 * Turns an icon set number and a relative icon name into the path of an existing file. The set's
 * table entry gives the places to look, and the name is checked before any path is built from it.
 * The name then becomes one or two candidate file names, tried in the style's folder first, so a
 * style's file wins over the built-in resource. The first hit returns at once and leaves status as
 * it was.
 */
#include "IconLocator.h"

#include "QtAdvancedStylesheet.h"

#include <QFileInfo>
#include <QStringList>

namespace acss {

namespace {

// The resource prefix must end in a slash because the candidate is appended to it directly; an
// empty style folder means the style's icon folder itself.
struct IconSetEntry
{
    int styleMode;
    const char* styleFolder;
    const char* resourcePrefix;
};

const IconSetEntry kIconSets[] = {
    {AppIcons, "", ":/zudovazozorerodi/"},
    {ScanIcons, "scanvel", ":/scanvel/"},
    {CounterIcons, "counter", ":/counter/"},
    {ReportIcons, "tabulor", ":/tabulor/"},
    {StageIcons, "stagora", ":/stagora/"},
};

const IconSetEntry* findIconSet(int styleMode)
{
    for (const IconSetEntry& entry : kIconSets) {
        if (entry.styleMode == styleMode)
            return &entry;
    }
    return nullptr;
}

// Only plain relative names: no way out of the icon folder, no absolute paths, no resource paths.
bool isPlainRelativeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return false;
    const QStringList segments = name.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        // An empty segment comes from a doubled or trailing slash, as in "Icons//browse".
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

// The file names tried for a name, in order.
QStringList candidateNames(const QString& name)
{
    // Only the last segment is searched for a dot, so one in a folder name is not taken for a
    // suffix.
    const QString fileName = name.section(QLatin1Char('/'), -1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 ? fileName.mid(dot + 1) : QString();
    // A name with another suffix, such as "photo.png", is tried exactly as given.
    if (!suffix.isEmpty() && suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0)
        return {name};
    // "check.svg" has 9 characters; less 3 and the dot leaves "check", tried as "check.svg" and
    // then "check-normal.svg".
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    return {base + QStringLiteral(".svg"), base + QStringLiteral("-normal.svg")};
}

} // namespace

QString IconLocator::locate(int styleMode, const QString& name, ZuAppStatus& status, const QString& source) const
{
    const IconSetEntry* entry = findIconSet(styleMode);
    if (!entry) {
        status.setStatus(ZuAppStatus::Error, IconNotFound,
                         QStringLiteral("Unknown icon set (style mode %1) asked for \"%2\"").arg(styleMode).arg(name),
                         source);
        return QString();
    }
    if (!isPlainRelativeName(name)) {
        status.setStatus(ZuAppStatus::Error, IconNotFound,
                         QStringLiteral("\"%1\" is not a relative icon name").arg(name), source);
        return QString();
    }

    QStringList searched;
    const QStringList candidates = candidateNames(name);
    if (!m_styleIconsPath.isEmpty()) {
        QString folder = m_styleIconsPath;
        if (*entry->styleFolder)
            folder += QLatin1Char('/') + QLatin1String(entry->styleFolder);
        for (const QString& candidate : candidates) {
            const QString path = folder + QLatin1Char('/') + candidate;
            if (QFileInfo(path).isFile())
                return path;
        }
        // Reached only when no candidate matched here, so the error text can list this folder too.
        searched << folder;
    }
    for (const QString& candidate : candidates) {
        const QString path = QLatin1String(entry->resourcePrefix) + candidate;
        if (QFileInfo(path).isFile())
            return path;
    }
    searched << QLatin1String(entry->resourcePrefix);
    status.setStatus(ZuAppStatus::Error, IconNotFound,
                     QStringLiteral("Icon \"%1\" (style mode %2) not found in %3")
                         .arg(name)
                         .arg(styleMode)
                         .arg(searched.join(QStringLiteral(", "))),
                     source);
    return QString();
}

} // namespace acss
