/*
 * Makes the counter's tool entry, panel and manipulator on request and then steers them by signals
 * from the camera, the media, the theme and the tool itself. The remembered activity,
 * m_toolActive, links the slots: activation sets it, a camera transfer preserves it, and the next
 * loaded medium applies it again. Activation in turn installs or removes the editor's override
 * manipulator. The slots can run before the tool exists or after the main window has deleted it,
 * so they check their guarded pointers first.
 */
#include "TaTallisk.h"

#include "QtAdvancedStylesheet.h"
#include "TaCounterTool.h"
#include "TaDeviceSetManager.h"
#include "TaGsManipCounter.h"
#include "TaTalliskResources.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QSignalBlocker>
#include <QToolButton>

const QString TaTallisk::kToolName = QStringLiteral("Counter Tool");

namespace {

// Made anew on each call, so that refreshIcon gets one for the current theme.
QIcon counterIcon()
{
    return acss::createIcon(acss::CounterIcons, QStringLiteral("counter"), QSize(32, 24));
}

} // namespace

TaTallisk::TaTallisk() : m_translation(QStringLiteral(":/counter/"))
{
    initTalliskResources();
    // Declared before createTool makes the panel, whose constructor reads these settings.
    ZuAppSettings::declareRules(TaCounterTool::settingRules());
}

// Tool entry and panel stay with the main window; the marks go with the manipulator.
TaTallisk::~TaTallisk() = default;

QStringList TaTallisk::toolNames()
{
    return {kToolName};
}

bool TaTallisk::createTool(const QString& toolName, TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack)
{
    m_toolActive = false;
    if (toolName != kToolName)
        return false;
    // Has to precede the tr() call below, or the tool's title would be looked up in the previous
    // language.
    m_translation.update();
    m_tool = new TaToolBase(mainWindow, counterIcon(), tr("Counter"), QStringLiteral("Counter"), false);
    m_panel = new TaCounterTool;
    m_tool->setGuiWidget(m_panel);
    m_tool->setEnabled(true, false);
    // The panel first: on a change of the editor's current object its slot runs before the
    // manipulator's.
    m_manipulator = std::make_unique<TaGsManipCounter>(m_tool, m_panel, undoStack);

    connect(m_tool, &TaToolBase::toolActivated, this, &TaTallisk::slotToolActivated);
    connect(m_tool, &TaToolBase::resetButtonClicked, this, &TaTallisk::slotResetSettings);
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalCameraStatePermanentlyChanged, this,
            &TaTallisk::slotCameraStateChanged);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoaded, this, &TaTallisk::slotMediaLoaded);
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this,
            &TaTallisk::refreshIcon);
    return true;
}

int TaTallisk::loadOrder()
{
    return kLoadOrder;
}

void TaTallisk::refreshIcon()
{
    if (m_tool)
        m_tool->getToolButton()->setIcon(counterIcon());
}

void TaTallisk::slotCameraStateChanged(int aState)
{
    // Tests a single bit: state 3 (binary 11) contains 2 and goes on, states 1 and 4 return here.
    if (!(aState & kCameraTransfer) || !m_tool)
        return;
    // Saved first, because deactivating can come back through toolActivated to slotToolActivated,
    // which clears the flag.
    const bool wasActive = m_toolActive;
    m_tool->slotActivate(false);
    m_tool->setEnabled(false, false);
    // The next loaded medium brings the tool back as it was.
    m_toolActive = wasActive;
}

void TaTallisk::slotMediaLoaded()
{
    if (!m_tool)
        return;
    const ZuMediaInfo& info = ZuKernelData::getInstance()->getMediaInfo();
    const int kind = info.getMediaKind();
    {
        // Quietly: disabling must not make the plug-in forget that the tool was active.
        const QSignalBlocker blocker(m_tool.data());
        if (info.isVideoFile() || kind == ZuMediaInfo::MediaImageSequence || kind == ZuMediaInfo::MediaNone) {
            m_tool->setEnabled(false, true);
        } else if (info.isCalibrated()) {
            m_tool->setEnabled(true, false);
            // Applies the remembered state. With the tool's signals blocked, slotToolActivated
            // does not run from here.
            m_tool->slotActivate(m_toolActive);
        } else {
            m_tool->setEnabled(false, true);
        }
    }
    // The activation above was silent: the manipulator takes the editor's events again here.
    if (m_tool->isActive() && m_toolActive)
        slotToolActivated(true);
    // Decided anew for each medium, so changing from a video to a still also ends the frame
    // connections.
    followFrames(kind == ZuMediaInfo::MediaVideo);
}

// May be called repeatedly with the same value. Two videos in a row still leave one connection per
// signal, thanks to Qt::UniqueConnection, so the slot runs once per frame; disconnecting what was
// not connected does nothing.
void TaTallisk::followFrames(bool follow)
{
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    TaGsManipCounter* manipulator = m_manipulator.get();
    if (follow) {
        connect(bus, &ZuSignalCenter::signalFrameReadyPlayout, manipulator, &TaGsManipCounter::slotFrameReadyStopInKernel,
                Qt::UniqueConnection);
        connect(bus, &ZuSignalCenter::signalFrameReadyStop, manipulator, &TaGsManipCounter::slotFrameReadyStopInKernel,
                Qt::UniqueConnection);
    } else {
        disconnect(bus, &ZuSignalCenter::signalFrameReadyPlayout, manipulator, &TaGsManipCounter::slotFrameReadyStopInKernel);
        disconnect(bus, &ZuSignalCenter::signalFrameReadyStop, manipulator, &TaGsManipCounter::slotFrameReadyStopInKernel);
    }
}

// On deactivation the override is restored only if it is still this plug-in's manipulator.
// Otherwise another one has been set meanwhile, and restoring would take that one away.
void TaTallisk::slotToolActivated(bool aToolActivate)
{
    m_toolActive = aToolActivate;
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    if (aToolActivate)
        editor->setOverrideManipulator(m_manipulator.get());
    else if (editor->getOverrideManipulator() == m_manipulator.get())
        editor->restoreOverrideManipulator();
}

void TaTallisk::slotResetSettings()
{
    if (m_panel)
        m_panel->resetSettings();
}
