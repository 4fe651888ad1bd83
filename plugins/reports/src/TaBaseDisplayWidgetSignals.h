#pragma once

#include <QObject>

class TaBaseEditorNodeCfg;

// The signals of a node's display widget. Display widgets derive from a widget (or a QObject) and
// from TaBaseDisplayWidget, which is no QObject, so their signals live in this object; its
// destroyed() tells holders of the display widget that the widget is going away.
class TaBaseDisplayWidgetSignals : public QObject
{
    Q_OBJECT

public:
    TaBaseDisplayWidgetSignals() = default;

signals:
    // Size or content changed: the page view lays the blocks out again.
    void signalWidgetChanged();
    // The configuration changed: the statistics window stores it.
    void signalWidgetConfigChanged(const TaBaseEditorNodeCfg* aCfg);
    // The number of page parts changed: the page view rebuilds its pages.
    void signalSubWidgetsChanged();
    // Editing ended: the page view takes the focus back.
    void signalFocusBackToPageView();
};
