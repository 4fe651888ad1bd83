#include "TaQtTranslations.h"

#include "QtAdvancedStylesheet.h"
#include "ZuAppSettings.h"

#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

namespace {

const QMap<QString, QPair<QString, QString>>& table()
{
    static const QMap<QString, QPair<QString, QString>> files{
        {QStringLiteral("English"), {QStringLiteral("qt_en.qm"), QStringLiteral("qtbase_en.qm")}},
        {QStringLiteral("German"), {QStringLiteral("qt_de.qm"), QStringLiteral("qtbase_de.qm")}},
        {QStringLiteral("French"), {QStringLiteral("qt_fr.qm"), QStringLiteral("qtbase_fr.qm")}},
        {QStringLiteral("Italian"), {QStringLiteral("qt_it.qm"), QStringLiteral("qtbase_it.qm")}},
        {QStringLiteral("Polish"), {QStringLiteral("qt_pl.qm"), QStringLiteral("qtbase_pl.qm")}},
        {QStringLiteral("Russian"), {QStringLiteral("qt_ru.qm"), QStringLiteral("qtbase_ru.qm")}},
        // Slovak ("sk"), not Slovenian ("sl").
        {QStringLiteral("Slovakian"), {QStringLiteral("qt_sk.qm"), QStringLiteral("qtbase_sk.qm")}},
        {QStringLiteral("Spanish"), {QStringLiteral("qt_es.qm"), QStringLiteral("qtbase_es.qm")}},
    };
    return files;
}

QTranslator* installedTranslator(const QString& fileName)
{
    // Lives as long as the process: Qt keeps using an installed translator.
    auto* translator = new QTranslator;
    const QString path = acss::getPathSVG(acss::AppIcons, fileName);
    if (!path.isEmpty())
        translator->load(path);
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

QPair<QString, QString> TaQtTranslations::filesFor(const QString& language)
{
    const auto found = table().constFind(language);
    return found != table().constEnd() ? found.value() : table().first();
}

QString TaQtTranslations::configuredLanguage()
{
    const QString language = ZuAppSettings::value(QStringLiteral("GEN_Language"), QStringLiteral("auto")).toString();
    return language == QLatin1String("auto") ? ZuAppSettings::getSystemLanguageName() : language;
}

void TaQtTranslations::install()
{
    install(configuredLanguage());
}

void TaQtTranslations::install(const QString& language)
{
    const QPair<QString, QString> files = filesFor(language);
    installedTranslator(files.first);
    installedTranslator(files.second);
}
