/*
 * Supplies the editor with image blocks. The constructor hands the base class the type name, a
 * translated label and an icon; createConfig() makes the data object and createDisplayWidget() the
 * widget that works on it.
 */
#include "TaImageNodeFactory.h"

#include "QtAdvancedStylesheet.h"
#include "TaImageNodeCfg.h"
#include "TaImageWidget.h"

#include <QCoreApplication>

TaImageNodeFactory::TaImageNodeFactory()
    : TaBaseEditorNodeFactory(typeName(), QCoreApplication::translate("TaBaseEditorNodeFactory", "Image View"),
                              acss::createIcon(acss::ReportIcons, QStringLiteral("Icons/ToolIconImageView.svg"),
                                               QSize(24, 24)))
{
}

TaImageNodeFactory::~TaImageNodeFactory() = default;

QString TaImageNodeFactory::typeName()
{
    return QStringLiteral("Image View");
}

TaBaseDisplayWidget* TaImageNodeFactory::createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg)
{
    // A null configuration fails this cast just as one of another type does.
    auto* imageCfg = qobject_cast<TaImageNodeCfg*>(cfg);
    if (!imageCfg)
        return nullptr;
    return new TaImageWidget(parent, imageCfg);
}

TaBaseEditorNodeCfg* TaImageNodeFactory::createConfig(TaTemplateContext* context)
{
    return new TaImageNodeCfg(context);
}
