/*
 * Keeps the fast-record checkbox in step with its stored setting and restores the fold state of
 * the still tool's panel. A click travels from the checkbox into the settings, while a changed
 * profile or a value modified elsewhere comes back through showFastRec. The fold state is noted
 * whenever the tool reports one and applied again when the tool is activated.
 */
#include "TaSnapshotMode.h"

#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"

#include <QSignalBlocker>

const QString TaSnapshotMode::kKeyFastRec = QStringLiteral("SB_Fast_Rec");

TaSnapshotMode::TaSnapshotMode(QWidget* mainWindow)
    : m_mainWindow(qobject_cast<TaGuiMainWindowBase*>(mainWindow))
{
    // Has to come first, as the connection and the initial slotProfileChanged() below use
    // theChBFastRec.
    setupUi(this);
    m_tool = new TaToolBase(m_mainWindow, QStringLiteral("single-shot"), tr("Still"), QStringLiteral("Still"), true);
    m_tool->blockDeactivationByButton(true);
    m_tool->setResetVisible(false);
    // The tool's own (restored) fold state is the first state it reports.
    m_expanded = m_tool->isExpanded();
    connect(m_tool, &TaToolBase::guiExpanded, this, &TaSnapshotMode::slotGuiExpanded);
    connect(m_tool, &TaToolBase::toolActivated, this, &TaSnapshotMode::slotToolActivated);
    connect(theChBFastRec, &QCheckBox::stateChanged, this, &TaSnapshotMode::slotFastRecChBChanged);
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalProfileChanged, this,
            &TaSnapshotMode::slotProfileChanged);
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalValuesModified, this,
            &TaSnapshotMode::slotSettingsModified);
    // Loads the stored value once by hand, since the connections above report later changes only.
    slotProfileChanged();
}

void TaSnapshotMode::showFastRec(bool on)
{
    // Changes made elsewhere are shown without being written back.
    const QSignalBlocker blocker(theChBFastRec);
    theChBFastRec->setChecked(on);
}

void TaSnapshotMode::slotGuiExpanded(bool anExpanded)
{
    m_expanded = anExpanded;
}

void TaSnapshotMode::slotToolActivated()
{
    m_tool->slotExpandGui(m_expanded);
}

void TaSnapshotMode::slotFastRecChBChanged(int state)
{
    ZuAppSettings::setValue(kKeyFastRec, state == Qt::Checked);
}

void TaSnapshotMode::slotSettingsModified(const QStringList& aKeys, const QList<QVariant>& aVals)
{
    // Keys and values are paired by index, so the shorter list sets the limit: three keys with two
    // values give two pairs. If the key occurs twice, the later value stays.
    const int count = qMin(aKeys.size(), aVals.size());
    for (int i = 0; i < count; ++i) {
        if (aKeys.at(i) == kKeyFastRec)
            showFastRec(aVals.at(i).toBool());
    }
}

void TaSnapshotMode::slotProfileChanged()
{
    showFastRec(ZuAppSettings::value(kKeyFastRec, false).toBool());
}
