#include "ZuSignalCenter.h"

#include "ZuKernelServices.h"

ZuSignalCenter::ZuSignalCenter() = default;

ZuSignalCenter* ZuSignalCenter::getInstance()
{
    // Kept for the life of the process: plug-ins disconnect from it while the program ends.
    static ZuSignalCenter* instance = [] {
        auto* bus = new ZuSignalCenter;
        installKernelServices(bus);
        return bus;
    }();
    return instance;
}
