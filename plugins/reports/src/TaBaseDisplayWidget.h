#pragma once

#include "TaBaseDisplayWidgetSignals.h"

class QPainter;
class QSize;
class QWidget;
class TaBaseEditorNodeCfg;
class TaBaseOptionsWidget;

// The display side of a node type, inherited as a second base beside the widget (or QObject) base.
// The concrete widget's constructor creates the signals object; this destructor deletes it, before
// the widget base goes, so that holders hear destroyed() while the widget still exists.
class TaBaseDisplayWidget
{
public:
    virtual ~TaBaseDisplayWidget();

    // The node type's translated name, a constant of the type.
    virtual const QString& displayName() const = 0;
    // The number of page parts the node produces.
    virtual int widgetCount() const { return 1; }
    // The widget of part index; null beyond the parts.
    virtual QWidget* widget(int index) = 0;
    // A new options pane, owned through its parent, already showing this widget's configuration
    // and connected to it; null for widgets without options. The statistic panes show their
    // placement group (width, alignment) only with showPlacementOptions.
    virtual TaBaseOptionsWidget* createOptionsWidget(QWidget* parent, bool showPlacementOptions) = 0;
    // Shows part index in part, a widget that widget() made, instead of making a new one: the
    // printer prints long blocks (a table over many pages) with one widget, refilled page by
    // page. False, the default, when the display cannot; each part then has a widget of its own.
    virtual bool refillPart(QWidget* part, int index);
    // Shows cfg, another configuration of this node type in the same template, instead of the
    // one the widget shows now: the printer prints all the blocks of a type with one widget,
    // shown block by block, so that a report of a thousand pages does not hold a thousand widgets.
    // False, the default, when the display cannot (or cfg is not of its type); nothing changed then.
    virtual bool showConfig(TaBaseEditorNodeCfg* cfg);
    // Draws the content that widget(0) shows at size (in its own coordinates, from (0, 0)) as its
    // paint event would, over a background its holder has already painted: the printer puts a
    // thousand pages onto paper this way, without the widget paint machinery and the state changes
    // it writes into every page of the file. False, the default, when the display cannot; nothing is
    // drawn then, and the printer renders the widget.
    virtual bool drawShown(QPainter* painter, const QSize& size);

    // Never null once the concrete constructor has run.
    TaBaseDisplayWidgetSignals* widgetSignals() const { return m_signals; }

protected:
    TaBaseDisplayWidget() = default;
    TaBaseDisplayWidget(const TaBaseDisplayWidget&) = delete;
    TaBaseDisplayWidget& operator=(const TaBaseDisplayWidget&) = delete;

    TaBaseDisplayWidgetSignals* m_signals = nullptr;
};
