/*
 * Holds the HTML of a text block and moves it to and from the template's JSON under a single key,
 * which saving and loading share.
 */
#include "TaTextDocumentNodeCfg.h"

namespace {
const QString kTextKey = QStringLiteral("text");
} // namespace

TaTextDocumentNodeCfg::TaTextDocumentNodeCfg(TaTemplateContext* context)
    : TaBaseEditorNodeCfg(context)
{
}

TaTextDocumentNodeCfg::~TaTextDocumentNodeCfg() = default;

bool TaTextDocumentNodeCfg::setText(const QString& text)
{
    if (text == m_text)
        return false;
    m_text = text;
    return true;
}

bool TaTextDocumentNodeCfg::saveToJson(QJsonObject& json) const
{
    json.insert(kTextKey, m_text);
    return true;
}

bool TaTextDocumentNodeCfg::loadFromJson(const QJsonObject& json)
{
    // A missing key yields an undefined value, which is not a string either, so one test covers
    // both cases before m_text is touched.
    const QJsonValue text = json.value(kTextKey);
    if (!text.isString())
        return false;
    m_text = text.toString();
    return true;
}
