/*
 * Loads the translation file named by a prefix and the configured language and installs it in the
 * application.
 */
#include "ZuPluginTranslator.h"

#include "ZuAppSettings.h"

#include <QCoreApplication>
#include <QTranslator>

ZuPluginTranslator::ZuPluginTranslator(const QString& resourcePrefix) : m_prefix(resourcePrefix)
{
}

ZuPluginTranslator::~ZuPluginTranslator() = default;

QString ZuPluginTranslator::configuredLanguage()
{
    const QString language = ZuAppSettings::value(QStringLiteral("GEN_Language"), QStringLiteral("auto")).toString();
    // "auto" is also the default, so a missing setting follows the system's language.
    return language == QLatin1String("auto") ? ZuAppSettings::getSystemLanguageName() : language;
}

void ZuPluginTranslator::update()
{
    const QString language = configuredLanguage();
    // Case is ignored: "DE" after "de" loads nothing again.
    if (language.toLower() == m_language.toLower())
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator();
    if (!m_translator->load(m_prefix + language + QStringLiteral(".qm")))
        return;
    QCoreApplication::installTranslator(m_translator);
    m_language = language;
}
