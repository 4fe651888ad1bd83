/*
 * Shows the known cameras in a combo box and turns the operator's choice into an active device set
 * with live video. slotRefresh rebuilds the list from the device director and selects the set
 * manager's active camera; it runs at construction, on the change signals of both and after an
 * attempted switch. addWhenPluginsLoaded works apart from any page object: it waits for the
 * plug-ins and then hands TaPreferencePages a factory that builds the page for a dialog.
 */
#include "TaDeviceConfigurationPage.h"

#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaPreferencePages.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int kLabelMinimumWidth = 150;
constexpr int kComboMinimumWidth = 250;
// Set on a main window that has the page or will get it.
const char* const kOfferedProperty = "deviceConfigurationPageOffered";

} // namespace

TaDeviceConfigurationPage::TaDeviceConfigurationPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TaDeviceConfigurationPage"));
    auto* layout = new QVBoxLayout(this);
    m_description = new QLabel(tr("Select the camera to use. Its device set is activated and live video starts."), this);
    m_description->setWordWrap(true);
    layout->addWidget(m_description);

    auto* row = new QHBoxLayout;
    m_cameraLabel = new QLabel(tr("Camera"), this);
    m_cameraLabel->setMinimumWidth(kLabelMinimumWidth);
    m_cameraCB = new QComboBox(this);
    m_cameraCB->setObjectName(QStringLiteral("theCameraCB"));
    m_cameraCB->setMinimumWidth(kComboMinimumWidth);
    m_cameraCB->setToolTip(tr("Camera selection"));
    m_cameraCB->setStatusTip(tr("Select the camera to use."));
    row->addWidget(m_cameraLabel);
    row->addWidget(m_cameraCB);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Only the operator's choice activates: refreshing the list does not.
    connect(m_cameraCB, qOverload<int>(&QComboBox::activated), this, &TaDeviceConfigurationPage::slotCameraChosen);
    connect(ZuDeviceDirector::getInstance(), &ZuDeviceDirector::signalPhotoDevicesChanged, this,
            &TaDeviceConfigurationPage::slotRefresh);
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalDeviceSetModified, this,
            &TaDeviceConfigurationPage::slotRefresh);
    // The signals tell only of later changes, so the first fill is done here.
    slotRefresh();
}

void TaDeviceConfigurationPage::addWhenPluginsLoaded(TaGuiMainWindowBase* mainWindow)
{
    if (!mainWindow || mainWindow->property(kOfferedProperty).toBool())
        return;
    // Marked now, not when the page is added: a second call before the plug-ins are loaded would
    // otherwise connect again and add a second page.
    mainWindow->setProperty(kOfferedProperty, true);
    // The lambda is built before connect returns the handle it needs, so both share one that is
    // filled in afterwards. With the window as context, the connection ends if the window is
    // destroyed first.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalPluginsLoaded, mainWindow,
                          [mainWindow, connection] {
                              // Disconnected first, so that a repeated signal adds no second page.
                              disconnect(*connection);
                              TaPreferencePages::add(mainWindow, tr("Device Configuration"),
                                                     QStringLiteral("Device configuration: the camera to use"),
                                                     [](QDialog* dialog) { return new TaDeviceConfigurationPage(dialog); },
                                                     TaPreferencePages::Placement::First);
                          });
}

void TaDeviceConfigurationPage::slotRefresh()
{
    // Clearing and filling move the current index; listeners of the combo box hear nothing of
    // these steps.
    const QSignalBlocker blocker(m_cameraCB);
    m_cameraCB->clear();
    m_cameraCB->addItems(ZuDeviceDirector::getInstance()->getPhotoDevices().keys());
    const ZuPhotoDevice* active = TaDeviceSetManager::getInstance()->getActiveCamera();
    // Filling an empty combo box selects its first entry, so -1 is set explicitly when no camera
    // is active. It also results when the active camera is no longer in the list.
    m_cameraCB->setCurrentIndex(active ? m_cameraCB->findText(active->getName()) : -1);
}

void TaDeviceConfigurationPage::slotCameraChosen(int index)
{
    // Read before anything is activated: activation changes the device set, which runs
    // slotRefresh, and the index may then mean another camera.
    const QString name = m_cameraCB->itemText(index);
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const ZuPhotoDevice* active = manager->getActiveCamera();
    // Picking the active camera again must not start live video anew, for instance after it was
    // stopped on purpose.
    if (name.isEmpty() || (active && active->getName() == name))
        return;
    ZuAppStatus status = manager->activateDeviceSet(name);
    if (status.isOk())
        status = manager->startLiveVideo(true);
    if (!status.isOk())
        status.logStatus();
    // Puts the box back to what is really active. A name refused at once leaves the old camera
    // active and shown again; a failure after the old set has ended leaves none, and the box goes
    // blank.
    slotRefresh();
}
