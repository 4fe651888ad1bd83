#pragma once

#include "TaGuiSnapshotUi.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class TaGuiMainWindowBase;
class TaToolBase;

// The still capture mode's panel: creates the tool that selects still mode and shows the
// fast-record switch "SB_Fast_Rec" (a still taken from the displayed live image instead of a
// camera shot). Without a parent until the tool takes it as its panel.
class TaSnapshotMode : public QWidget, public TaGuiSnapshotUi
{
    Q_OBJECT

public:
    static const QString kKeyFastRec;

    explicit TaSnapshotMode(QWidget* mainWindow);

    TaToolBase* tool() const { return m_tool; }

private slots:
    void slotGuiExpanded(bool anExpanded);
    void slotToolActivated();
    void slotFastRecChBChanged(int state);
    void slotSettingsModified(const QStringList& aKeys, const QList<QVariant>& aVals);
    void slotProfileChanged();

private:
    void showFastRec(bool on);

    TaGuiMainWindowBase* m_mainWindow;
    TaToolBase* m_tool;
    bool m_expanded = false;
};
