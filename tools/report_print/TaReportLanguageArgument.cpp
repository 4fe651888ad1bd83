#include "TaReportLanguageArgument.h"

#include "ZuAppSettings.h"

#include <QLocale>
#include <QRegularExpression>

QString reportLanguageNamed(const QString& argument, const QStringList& known)
{
    for (const QString& name : known) {
        if (name.compare(argument, Qt::CaseInsensitive) == 0)
            return name;
    }
    // language[_script][_territory][.codeset][@modifier], with "_" or "-" between the parts: what
    // QLocale reads, and nothing it would read into a language of its own ("German" is none).
    static const QRegularExpression code(
        QStringLiteral("^[a-z]{2,3}([_-][A-Za-z][a-z]{3})?([_-]([A-Z]{2}|[0-9]{3}))?(\\.[A-Za-z0-9-]+)?(@[A-Za-z0-9]+)?$"));
    if (!code.match(argument).hasMatch())
        return QString();
    const QString name = ZuAppSettings::getLanguageName(QLocale(argument));
    return known.contains(name) ? name : QString();
}
