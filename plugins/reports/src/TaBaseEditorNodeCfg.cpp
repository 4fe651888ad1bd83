/*
 * Keeps the template context as a plain pointer and does not delete it.
 */
#include "TaBaseEditorNodeCfg.h"

TaBaseEditorNodeCfg::TaBaseEditorNodeCfg(TaTemplateContext* context)
    : m_context(context)
{
}

TaBaseEditorNodeCfg::~TaBaseEditorNodeCfg() = default;
