#pragma once

#include "SimscopeExport.h"

#include <QString>

// Which stage the simulated microscope carries: its own (the simulated XY and Z drivers) or the
// one of a vendor's controller, chosen with the setting "SimulatedMicroscope/StageController":
// empty for its own, "Prior" or "Tango". A vendor controller that is not chosen answers as if
// nothing were attached, and with a vendor stage chosen the simulated devices offer no XY or Z
// driver of their own, so that the program sees exactly one stage.
class SIMSCOPE_EXPORT SimStageChoice
{
public:
    enum class Controller { Own, Prior, Tango };

    static const QString kGroup;
    static const QString kKey;

    // From the working profile; a value that names no controller counts as the microscope's own
    // stage and is logged.
    static Controller current();
    static bool isVendorStage() { return current() != Controller::Own; }
    // Writes the choice into the working profile.
    static void choose(Controller controller);

    // The setting's value for a controller ("" for its own).
    static QString settingValue(Controller controller);
};
