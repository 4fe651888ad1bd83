#pragma once

#include <QFrame>

class TaBaseEditorNodeCfg;

// The options pane of a node type, shown in the editor's side panel (or the statistics window)
// while its block is selected.
class TaBaseOptionsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TaBaseOptionsWidget(QWidget* parent) : QFrame(parent) {}

    // Fills the controls from the configuration without emitting change signals.
    virtual void setConfig(const TaBaseEditorNodeCfg* cfg) = 0;
};
