#include "TaQtTranslations.h"

#include "QtAdvancedStylesheet.h"
#include "ZuAppSettings.h"
#include "ZuLanguageNumbers.h"

#include <QCoreApplication>
#include <QLocale>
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
        // Qt speaks these too: its file dialogs and the buttons of every box would otherwise stay
        // English around the program's own words. Qt has no Hindi; Hindi gets the English files.
        {QStringLiteral("Arabic"), {QStringLiteral("qt_ar.qm"), QStringLiteral("qtbase_ar.qm")}},
        {QStringLiteral("Japanese"), {QStringLiteral("qt_ja.qm"), QStringLiteral("qtbase_ja.qm")}},
        {QStringLiteral("Korean"), {QStringLiteral("qt_ko.qm"), QStringLiteral("qtbase_ko.qm")}},
        {QStringLiteral("ChineseSimple"), {QStringLiteral("qt_zh_CN.qm"), QStringLiteral("qtbase_zh_CN.qm")}},
        {QStringLiteral("ChineseTraditional"), {QStringLiteral("qt_zh_TW.qm"), QStringLiteral("qtbase_zh_TW.qm")}},
    };
    return files;
}

std::unique_ptr<QTranslator> loadedTranslator(const QString& fileName)
{
    auto translator = std::make_unique<QTranslator>();
    const QString path = acss::getPathSVG(acss::AppIcons, fileName);
    if (!path.isEmpty())
        translator->load(path);
    return translator;
}

} // namespace

QPair<QString, QString> TaQtTranslations::filesFor(const QString& language)
{
    const auto found = table().constFind(language);
    return found != table().constEnd() ? found.value() : table().value(QStringLiteral("English"));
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

std::vector<std::unique_ptr<QTranslator>> TaQtTranslations::load(const QString& language)
{
    const QPair<QString, QString> files = filesFor(language);
    std::vector<std::unique_ptr<QTranslator>> translators;
    translators.push_back(loadedTranslator(files.first));
    translators.push_back(loadedTranslator(files.second));
    return translators;
}

void TaQtTranslations::install(const QString& language)
{
    // Qt's fields and the texts it writes numbers into (spin boxes, progress bars) write them as
    // the program's labels and reports do, not in the system's locale, which may be another
    // language's, or the language's with other digits.
    QLocale::setDefault(ZuLanguageNumbers::numberLocale(language));
    // They live as long as the process: Qt keeps using an installed translator.
    for (std::unique_ptr<QTranslator>& translator : load(language))
        QCoreApplication::installTranslator(translator.release());
}
