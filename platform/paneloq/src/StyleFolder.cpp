/*
 * Finds the styles of a folder and answers where the template, icons and themes of one style lie.
 * A style is opened by name, which also reads the default theme from its optional description. The
 * list of themes is not stored but read from disk on request, and the described default counts
 * only while its file is there.
 */
#include "StyleFolder.h"

#include "BoundedFile.h"
#include "QtAdvancedStylesheet.h"
#include "ZuDisplayText.h"
#include "ZuXmlReader.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace acss {

namespace {

const QString kFolderSource = QStringLiteral("StyleFolder::open");

} // namespace

QStringList StyleFolder::scan(const QString& stylesDirPath)
{
    QStringList styles;
    // QDir takes an empty path as the current directory, which would then be searched for styles.
    if (stylesDirPath.isEmpty())
        return styles;
    const QDir dir(stylesDirPath);
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        // The sub-folder "Dark" counts as a style only if it holds "Dark/Dark.qss", the same path
        // templatePath() builds later.
        if (QFileInfo(dir.filePath(folder + QLatin1Char('/') + folder + QStringLiteral(".qss"))).isFile())
            styles << folder;
    }
    return styles;
}

ZuAppStatus StyleFolder::open(const QString& stylesDirPath, const QString& name, StyleFolder& style)
{
    // Name and path are set before the description is read, so the style is usable even when the
    // returned status is a warning or an error.
    style = StyleFolder();
    style.m_name = name;
    style.m_path = QDir(stylesDirPath).absoluteFilePath(name);

    const QString descriptionPath = style.m_path + QStringLiteral("/style.xml");
    if (!QFileInfo::exists(descriptionPath))
        return ZuAppStatus();
    QByteArray data;
    ZuAppStatus status = BoundedFile::read(descriptionPath, kMaxDescriptionBytes, data, kFolderSource);
    if (status.isError())
        return status;
    QString text;
    const ZuXmlReader::Result checked = ZuXmlReader::check(data, ZuDisplayText::path(descriptionPath), &text);
    if (!checked.isRead())
        return ZuAppStatus(ZuAppStatus::Warning, StyleDescriptionInvalid, checked.status(kFolderSource).getMessage(),
                           kFolderSource);
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type declaration ends the reading before the root element, so the default
        // theme stays empty and the warning below is returned.
        if (token == QXmlStreamReader::DTD)
            break;
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("style"))
                style.m_describedDefaultTheme = xml.attributes().value(QLatin1String("defaultTheme")).toString();
            // Only the root element is looked at; a defaultTheme further down has no effect.
            break;
        }
    }
    if (xml.hasError() || style.m_describedDefaultTheme.isEmpty())
        return ZuAppStatus(ZuAppStatus::Warning, StyleDescriptionInvalid,
                           QStringLiteral("%1 does not name a default theme as <style defaultTheme=\"...\"/>")
                               .arg(descriptionPath),
                           kFolderSource);
    return ZuAppStatus();
}

QString StyleFolder::templatePath() const
{
    return m_path + QLatin1Char('/') + m_name + QStringLiteral(".qss");
}

QString StyleFolder::iconsPath() const
{
    return m_path + QStringLiteral("/icons");
}

QString StyleFolder::themePath(const QString& theme) const
{
    return m_path + QStringLiteral("/themes/") + theme + QStringLiteral(".xml");
}

QStringList StyleFolder::themeFilesSorted() const
{
    QStringList themes;
    if (!isValid())
        return themes;
    const QFileInfoList files = QDir(m_path + QStringLiteral("/themes"))
                                    .entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    // completeBaseName() cuts just the last suffix: "dark.blue.xml" gives "dark.blue", from which
    // themePath() builds the same file name again.
    for (const QFileInfo& file : files)
        themes << file.completeBaseName();
    return themes;
}

QStringList StyleFolder::themes() const
{
    QStringList themes = themeFilesSorted();
    const QString preferred = defaultTheme();
    // removeOne() is false when there are no themes, so the empty default isn't put into the list.
    if (themes.removeOne(preferred))
        themes.prepend(preferred);
    return themes;
}

QString StyleFolder::defaultTheme() const
{
    // Uses the sorted files and not themes(), which itself calls this method and would recurse
    // without end.
    const QStringList themes = themeFilesSorted();
    if (themes.contains(m_describedDefaultTheme))
        return m_describedDefaultTheme;
    // value(0) gives an empty string for an empty list, where first() would not be allowed.
    return themes.value(0);
}

} // namespace acss
