#pragma once

#include "FakeDriverPlugin.h"
#include "TaDeviceSetManager.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"

// The device library over the fake driver plug-in, registered in-process: start() gives each test
// a fresh profile and the fake cameras, stop() releases the library again.
class FakeDeviceLibrary
{
public:
    FakeDeviceLibrary() { ZuDeviceDirector::registerPlugin(&m_plugin); }
    ~FakeDeviceLibrary()
    {
        stop();
        ZuDeviceDirector::unregisterPlugin(&m_plugin);
    }
    FakeDeviceLibrary(const FakeDeviceLibrary&) = delete;
    FakeDeviceLibrary& operator=(const FakeDeviceLibrary&) = delete;

    bool isValid() const { return m_profile.isValid(); }

    void start()
    {
        m_profile.renew();
        ZuDeviceDirector::getInstance()->createPhotoDevices();
    }

    static void stop()
    {
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
    }

private:
    TestProfile m_profile;
    FakeDriverPlugin m_plugin;
};
