/*
 * Forwards the LSX_ functions to the installed tango::Library, or to the SimTangoController
 * instance when none is installed. The library is looked up anew in each call, so a change takes
 * effect from the next call on, even for an id created earlier. Arguments and return codes pass
 * through unchanged, which leaves checking and error reporting to the library behind.
 */
#include "TangoLibrary.h"

#include "SimTangoController.h"

#include <atomic>

namespace {

// Null stands for the default controller. The pointer is not owned: an installed library must
// outlive its installation and the calls still running in it.
std::atomic<tango::Library*> s_installed{nullptr};

} // namespace

tango::Library::~Library() = default;

// Swaps and reads in one atomic step, so concurrent installs each get the library they replaced.
// The result is never null, and passing it back in restores the former behaviour; passing null
// selects the default controller.
tango::Library* tango::installLibrary(Library* library)
{
    Library* previous = s_installed.exchange(library);
    return previous ? previous : &SimTangoController::instance();
}

tango::Library& tango::library()
{
    // Loaded once into a local, because a second load could return null after a concurrent
    // install.
    Library* installed = s_installed.load();
    return installed ? *installed : SimTangoController::instance();
}

int LSX_CreateLSID(int* id)
{
    return tango::library().createLSID(id);
}

int LSX_ConnectSimple(int id, int interfaceType, const char* portName, int baudRate, int showProtocol)
{
    return tango::library().connectSimple(id, interfaceType, portName, baudRate, showProtocol);
}

int LSX_SetShowProt(int id, int showProtocol)
{
    return tango::library().setShowProt(id, showProtocol);
}

int LSX_Disconnect(int id)
{
    return tango::library().disconnect(id);
}

int LSX_FreeLSID(int id)
{
    return tango::library().freeLSID(id);
}

int LSX_GetActiveAxes(int id, int* axes)
{
    return tango::library().getActiveAxes(id, axes);
}

int LSX_GetDimensions(int id, int* x, int* y, int* z, int* a)
{
    return tango::library().getDimensions(id, x, y, z, a);
}

int LSX_SetDimensions(int id, int x, int y, int z, int a)
{
    return tango::library().setDimensions(id, x, y, z, a);
}

int LSX_SetResolution(int id, int resolution)
{
    return tango::library().setResolution(id, resolution);
}

int LSX_SetPitch(int id, double x, double y, double z, double a)
{
    return tango::library().setPitch(id, x, y, z, a);
}

int LSX_SetVelSingleAxis(int id, int axis, double velocity)
{
    return tango::library().setVelSingleAxis(id, axis, velocity);
}

int LSX_GetLimit(int id, int axis, double* minimum, double* maximum)
{
    return tango::library().getLimit(id, axis, minimum, maximum);
}

int LSX_SetAxisDirection(int id, int x, int y, int z, int a)
{
    return tango::library().setAxisDirection(id, x, y, z, a);
}

int LSX_GetAxisDirection(int id, int* x, int* y, int* z, int* a)
{
    return tango::library().getAxisDirection(id, x, y, z, a);
}

int LSX_CalibrateEx(int id, int axes)
{
    return tango::library().calibrateEx(id, axes);
}

int LSX_RMeasureEx(int id, int axes)
{
    return tango::library().rMeasureEx(id, axes);
}

int LSX_MoveEx(int id, double x, double y, double z, double a, int relative, int wait, int option)
{
    return tango::library().moveEx(id, x, y, z, a, relative, wait, option);
}

int LSX_MoveAbsSingleAxis(int id, int axis, double position, int wait)
{
    return tango::library().moveAbsSingleAxis(id, axis, position, wait);
}

int LSX_GetPosSingleAxis(int id, int axis, double* position)
{
    return tango::library().getPosSingleAxis(id, axis, position);
}

// Has its own library method instead of calling stopAxesEx with a full mask, so a replacement
// library has to answer both.
int LSX_StopAxes(int id)
{
    return tango::library().stopAxes(id);
}

int LSX_StopAxesEx(int id, int axes)
{
    return tango::library().stopAxesEx(id, axes);
}
