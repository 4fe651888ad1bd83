/*
 * Makes the two halves of a camera image block: its configuration for a template context, and the
 * widget that shows that configuration.
 */
#include "TaCameraImageNodeFactory.h"

#include "QtAdvancedStylesheet.h"
#include "TaCameraImageNodeCfg.h"
#include "TaCameraImageWidget.h"

#include <QCoreApplication>

// typeName() is static, so it can be called here before the base class is constructed. The caption
// beside it is translated and may differ from it.
TaCameraImageNodeFactory::TaCameraImageNodeFactory()
    : TaBaseEditorNodeFactory(typeName(), QCoreApplication::translate("TaBaseEditorNodeFactory", "Camera Image View"),
                              acss::createIcon(acss::ReportIcons, QStringLiteral("Icons/ToolIconCameraImageView.svg"),
                                               QSize(24, 24)))
{
}

TaCameraImageNodeFactory::~TaCameraImageNodeFactory() = default;

QString TaCameraImageNodeFactory::typeName()
{
    return QStringLiteral("Camera Image View");
}

TaBaseDisplayWidget* TaCameraImageNodeFactory::createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg)
{
    // The cast gives null for a null pointer as well as for another configuration type, so one
    // test covers both.
    auto* cameraCfg = qobject_cast<TaCameraImageNodeCfg*>(cfg);
    if (!cameraCfg)
        return nullptr;
    return new TaCameraImageWidget(parent, cameraCfg);
}

TaBaseEditorNodeCfg* TaCameraImageNodeFactory::createConfig(TaTemplateContext* context)
{
    return new TaCameraImageNodeCfg(context);
}
