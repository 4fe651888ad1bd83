/*
 * Registers the text block with the base factory under a fixed type name, a translated label and
 * an icon, and creates its configuration and the widget that displays it.
 */
#include "TaTextDocumentNodeFactory.h"

#include "QtAdvancedStylesheet.h"
#include "TaTextDocumentNodeCfg.h"
#include "TaTextDocumentNodeWidget.h"

#include <QCoreApplication>

TaTextDocumentNodeFactory::TaTextDocumentNodeFactory()
    : TaBaseEditorNodeFactory(typeName(), QCoreApplication::translate("TaBaseEditorNodeFactory", "Text Document"),
                              acss::createIcon(acss::ReportIcons, QStringLiteral("Icons/ToolIconText.svg"), QSize(24, 24)))
{
}

TaTextDocumentNodeFactory::~TaTextDocumentNodeFactory() = default;

QString TaTextDocumentNodeFactory::typeName()
{
    // Not translated, unlike the label given to the base class, so the type name is the same in
    // every interface language.
    return QStringLiteral("Text Document");
}

TaBaseDisplayWidget* TaTextDocumentNodeFactory::createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg)
{
    // The cast gives null for a null pointer as well as for a foreign configuration, so both end
    // in a null widget.
    auto* textCfg = qobject_cast<TaTextDocumentNodeCfg*>(cfg);
    if (!textCfg)
        return nullptr;
    return new TaTextDocumentNodeWidget(parent, textCfg);
}

TaBaseEditorNodeCfg* TaTextDocumentNodeFactory::createConfig(TaTemplateContext* context)
{
    return new TaTextDocumentNodeCfg(context);
}
