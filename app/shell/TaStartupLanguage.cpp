#include "TaStartupLanguage.h"

#include "TaQtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

TaStartupLanguage::TaStartupLanguage(const QString& language) : m_qt(TaQtTranslations::load(language))
{
    for (const std::unique_ptr<QTranslator>& translator : m_qt)
        QCoreApplication::installTranslator(translator.get());
    // A language without a translation of its own shows the program's texts as they are written.
    m_program.setLanguage(language);
}

TaStartupLanguage::~TaStartupLanguage()
{
    for (const std::unique_ptr<QTranslator>& translator : m_qt)
        QCoreApplication::removeTranslator(translator.get());
}
