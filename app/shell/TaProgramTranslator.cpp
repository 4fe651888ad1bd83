#include "TaProgramTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

TaProgramTranslator::TaProgramTranslator() = default;

TaProgramTranslator::~TaProgramTranslator()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString TaProgramTranslator::fileFor(const QString& language)
{
    return QStringLiteral(":/zudovazozorerodi/") + language + QStringLiteral(".qm");
}

bool TaProgramTranslator::setLanguage(const QString& language)
{
    if (m_translator && language.toLower() == m_language.toLower())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileFor(language)))
        return false;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    m_language = language;
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}

void initOrvantaTranslationResources()
{
    Q_INIT_RESOURCE(orvanta_translations);
}
