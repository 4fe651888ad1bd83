#pragma once

#include "QtAdvancedStylesheet.h"
#include "TaBaseEditorNodeFactory.h"

#include <QCoreApplication>

// A statistic node type: its configuration with the defaults, and its display widget for a
// configuration of that type (null for any other configuration).
template <class Cfg, class Widget>
class TaStatisticsNodeFactory : public TaBaseEditorNodeFactory
{
public:
    TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) override
    {
        auto* typedCfg = dynamic_cast<Cfg*>(cfg);
        return typedCfg ? new Widget(parent, typedCfg) : nullptr;
    }
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override { return new Cfg(context); }

protected:
    // displayName is translated in the factories' shared context; icon is a report icon path.
    TaStatisticsNodeFactory(const QString& name, const char* displayName, const char* icon)
        : TaBaseEditorNodeFactory(name, QCoreApplication::translate("TaBaseEditorNodeFactory", displayName),
                                  acss::createIcon(acss::ReportIcons, QLatin1String(icon), QSize(24, 24)))
    {
    }
};
