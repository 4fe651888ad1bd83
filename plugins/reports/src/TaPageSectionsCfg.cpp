/*
 * Adds an on/off switch to a stored text and keeps both in the same JSON object. The base class
 * handles the text, and its result decides whether a load succeeds.
 */
#include "TaPageSectionsCfg.h"

namespace {
const QString kEnabledKey = QStringLiteral("enabled");
} // namespace

TaPageSectionsCfg::TaPageSectionsCfg(TaTemplateContext* context)
    : TaTextDocumentNodeCfg(context)
{
}

TaPageSectionsCfg::~TaPageSectionsCfg() = default;

bool TaPageSectionsCfg::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return false;
    m_enabled = enabled;
    return true;
}

bool TaPageSectionsCfg::saveToJson(QJsonObject& json) const
{
    TaTextDocumentNodeCfg::saveToJson(json);
    json.insert(kEnabledKey, m_enabled);
    return true;
}

bool TaPageSectionsCfg::loadFromJson(const QJsonObject& json)
{
    const bool textRead = TaTextDocumentNodeCfg::loadFromJson(json);
    const QJsonValue enabled = json.value(kEnabledKey);
    // With a readable text, an "enabled" of 1 still loads as false, because a JSON number is not a
    // bool.
    m_enabled = textRead && enabled.isBool() && enabled.toBool();
    return textRead;
}
