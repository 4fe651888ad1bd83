#pragma once

#include "ZuAppSettings.h"
#include "ZuPluginTranslator.h"

#include <QString>

// The screenshot programs speak the language asked for, as the plug-in does once its tool is
// created: "GEN_Language" set and the tool's translation installed. Outside any namespace, as the
// resource's own initialiser is.
inline void installToolLanguage(const QString& language)
{
    Q_INIT_RESOURCE(tabulor_translations);
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
    static ZuPluginTranslator translation(QStringLiteral(":/tabulor/"));
    translation.update();
}
