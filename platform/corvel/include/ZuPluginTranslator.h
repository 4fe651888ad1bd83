#pragma once

#include "CorvelExport.h"

#include <QString>

class QTranslator;

// The translation of a plug-in's own texts, kept in step with "GEN_Language": one file per
// language among the plug-in's resources, "<prefix><Language>.qm" (":/halvec/German.qm").
//
// update() is the plug-in's translation step: it reads the language ("auto" stands for the
// system's); when its lower-cased name equals the installed one's, nothing changes. Otherwise the
// previous translator is removed from the application and deleted, a new one is made and kept
// whether or not it loads, and it is installed, with its language remembered, only when its file
// loaded; a file that does not load leaves the texts untranslated and the remembered language as
// it was, so that the next update tries again.
//
// The translator stays installed for the rest of the process, also after this object is gone:
// the plug-in's texts are shown by objects that may outlive it. GUI thread.
class CORVEL_EXPORT ZuPluginTranslator
{
public:
    explicit ZuPluginTranslator(const QString& resourcePrefix);
    ~ZuPluginTranslator();
    ZuPluginTranslator(const ZuPluginTranslator&) = delete;
    ZuPluginTranslator& operator=(const ZuPluginTranslator&) = delete;

    void update();

    // Null until the first update.
    QTranslator* translator() const { return m_translator; }
    // The language whose file is installed; empty until one loaded.
    QString language() const { return m_language; }
    // "GEN_Language" as the step reads it, "auto" replaced by the system's language.
    static QString configuredLanguage();

private:
    QString m_prefix;
    QTranslator* m_translator = nullptr;
    QString m_language;
};
