#include "TaCameraHandler.h"

#include "TaDeviceSetManager.h"
#include "TaEditorFit.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindowBase.h"
#include "TaZuGsView.h"
#include "ZuImage.h"
#include "ZuSignalCenter.h"

namespace {

constexpr int kCamParamState = 4;
constexpr int kStateLive = 1;
constexpr int kStateTransfer = 2;
constexpr int kStatePaused = 4;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

} // namespace

TaCameraHandler::TaCameraHandler(QObject* mainWindow, QWidget* headerWindow, QWidget*, QUndoStack*)
    : QObject(mainWindow)
    , m_headerWindow(qobject_cast<TaGuiHeaderWindow*>(headerWindow))
{
    m_headerWindow->m_recStopLiveButton->setEnabled(false);
    connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToClose, this,
            &TaCameraHandler::slotAppAboutToClose);
    connect(m_headerWindow->m_recStopLiveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked);
    connect(manager(), &TaDeviceSetManager::signalDeviceSetModified, this, &TaCameraHandler::slotDeviceSetModified);
    connect(manager(), &TaDeviceSetManager::signalCameraStateChanged, this, &TaCameraHandler::slotCameraStateChanged);
    connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, this, &TaCameraHandler::slotLiveFrameReady);
}

TaCameraHandler::~TaCameraHandler()
{
    if (TaDeviceSetManager::hasInstance())
        manager()->releaseExclusiveControl(this);
}

bool TaCameraHandler::holdsControl() const
{
    return TaDeviceSetManager::hasInstance() && manager()->getExclusiveControler() == this;
}

void TaCameraHandler::slotStartLive()
{
    if (!manager()->getActiveCamera())
        return;
    if (manager()->getCameraParam(kCamParamState).toInt() & kStateLive)
        return;
    manager()->startLiveVideo(true);
}

void TaCameraHandler::slotLiveButtonClicked()
{
    if (!manager()->getActiveCamera())
        return;
    if (manager()->getCameraParam(kCamParamState).toInt() == 0)
        manager()->startLiveVideo(true);
}

void TaCameraHandler::slotDeviceSetModified(int aFlag)
{
    if (aFlag & TaDeviceSetManager::DeviceSetDeactivated) {
        m_headerWindow->m_recStopLiveButton->setEnabled(false);
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
    }
    if (!(aFlag & TaDeviceSetManager::DeviceSetActivated))
        return;
    manager()->requestExclusiveControl(this, false);
    m_headerWindow->m_recStopLiveButton->setEnabled(true);
    manager()->startLiveVideo(true);
    m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theLiveWidget);
    m_headerWindow->m_recStopLiveButton->setIcon(m_headerWindow->m_recIcon);
}

void TaCameraHandler::slotCameraStateChanged(int state)
{
    m_headerWindow->m_recStopLiveButton->setEnabled(true);
    if (state & kStatePaused) {
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
        m_headerWindow->theOffLineLabel->setText(tr("Paused"));
    } else if (state & kStateTransfer) {
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theRecWidget);
    } else if (state & kStateLive) {
        if (holdsControl())
            m_headerWindow->m_recStopLiveButton->setIcon(m_headerWindow->m_recIcon);
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theLiveWidget);
    } else if (state == 0) {
        m_fitPending = true;
        m_headerWindow->theStWStack->setCurrentWidget(m_headerWindow->theOffLineWidget);
        m_headerWindow->theOffLineLabel->setText(tr("Offline"));
        if (holdsControl())
            m_headerWindow->m_recStopLiveButton->setIcon(m_headerWindow->m_liveIcon);
        m_headerWindow->m_liveFpsValue->clear();
    }
}

void TaCameraHandler::slotAppAboutToClose()
{
    if (manager()->getActiveCamera())
        manager()->startLiveVideo(false);
}

void TaCameraHandler::slotLiveFrameReady(ZuImage* frame, qulonglong)
{
    // The device library has made the frame the kernel's live medium already.
    if (!frame || frame->isNull())
        return;
    if (m_fitPending) {
        m_fitPending = false;
        if (auto* mainWindow = qobject_cast<TaGuiMainWindowBase*>(parent()))
            TaEditorFit::fitToView(mainWindow->getGsView());
    }
    ++m_shownFrames;
}

void TaCameraHandler::exclusiveControlLost()
{
    if (manager()->getActiveCamera()) {
        manager()->startLiveVideo(false);
        m_headerWindow->m_recStopLiveButton->setIcon(m_headerWindow->m_liveIcon);
        m_headerWindow->m_liveFpsValue->clear();
    }
    disconnect(m_headerWindow->m_recStopLiveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked);
}

void TaCameraHandler::exclusiveControlRestored()
{
    connect(m_headerWindow->m_recStopLiveButton, &QToolButton::clicked, this, &TaCameraHandler::slotLiveButtonClicked,
            Qt::UniqueConnection);
    const bool live = manager()->getCameraParam(kCamParamState).toInt() != 0;
    m_headerWindow->m_recStopLiveButton->setIcon(live ? m_headerWindow->m_recIcon : m_headerWindow->m_liveIcon);
    m_headerWindow->m_liveFpsValue->clear();
}
