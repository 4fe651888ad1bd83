#pragma once

#include "ZuAppStatus.h"

#include <QString>
#include <QStringList>

namespace acss {

// One style of a styles folder: <styles>/<name>/ with its template <name>.qss, its themes/ folder,
// its icons/ folder and an optional description style.xml naming the default theme.
class StyleFolder
{
public:
    static constexpr qint64 kMaxDescriptionBytes = 64 * 1024;

    // The styles of a folder, sorted by name: the sub-folders <name> that hold <name>.qss.
    static QStringList scan(const QString& stylesDirPath);

    StyleFolder() = default;
    // Reads the style's description; a missing description is fine, an unreadable or malformed one
    // is reported and the default theme is then the first theme by name.
    static ZuAppStatus open(const QString& stylesDirPath, const QString& name, StyleFolder& style);

    bool isValid() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }
    QString path() const { return m_path; }
    QString templatePath() const;
    QString iconsPath() const;
    QString themePath(const QString& theme) const;
    // The default theme first, then the others sorted by name.
    QStringList themes() const;
    QString defaultTheme() const;

private:
    QStringList themeFilesSorted() const;

    QString m_name;
    QString m_path;
    QString m_describedDefaultTheme;
};

} // namespace acss
