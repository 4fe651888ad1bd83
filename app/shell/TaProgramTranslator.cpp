/*
 * Keeps at most one program translator installed and swaps it when the language changes. The new
 * file is loaded first, then the old translator gives way and the decoder process gets the same
 * path. The layout direction is read through whatever translators are installed at that moment.
 */
#include "TaProgramTranslator.h"

#include "ZuOutsideImageFile.h"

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
    // After "German", a call with "german" returns here and m_language keeps its first spelling.
    if (m_translator && language.toLower() == m_language.toLower())
        return true;
    // A fresh object takes the load, so a failure leaves m_translator and m_language as they were.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileFor(language)))
        return false;
    // The old translator leaves Qt's list before the assignment below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    m_language = language;
    QCoreApplication::installTranslator(m_translator.get());
    // Files from outside are refused by their decoder process, in the same language.
    ZuOutsideImageFile::setTranslation(fileFor(language));
    return true;
}

Qt::LayoutDirection TaProgramTranslator::layoutDirection()
{
    // Source and comment exactly as Qt asks for them, so that lupdate keeps the entry.
    static const char* const entry[] = QT_TRANSLATE_NOOP3(
        "QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
        "languages (such as Hebrew and Arabic) to get proper widget layout.");
    // Without a translation the source text comes back, which is not "RTL", so the direction is
    // left to right.
    return QCoreApplication::translate("QGuiApplication", entry[0], entry[1]) == QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

void initOrvantaTranslationResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stays at global scope.
    Q_INIT_RESOURCE(orvanta_translations);
}
