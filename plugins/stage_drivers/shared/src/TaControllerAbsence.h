#pragma once

#include "ZuAppStatus.h"

#include <QString>

// A stage controller that is neither there nor configured. Every installation carries both vendors'
// driver plug-ins, and most microscopes have at most one of the controllers: one that no profile
// setting asks for and that does not answer is no fault. Its connection then throws the absence
// (category Info, not logged) in place of an error, its drivers pass it on unlogged, and its
// plug-in writes one plain log line for it and offers no drivers.
//
// "Configured" means that the working profile holds a key of the controller's settings group (the
// connection stores one at its first success; an operator may write one by hand). A configured
// controller that does not answer is reported as an error, as any failing device.
class TaControllerAbsence
{
public:
    static constexpr int kCode = 1;

    // True when the group (absolute) holds no key of its own.
    static bool isUnconfigured(const QString& group);
    // The absence of the controller named ("Prior", "Tango") whose settings live in the group.
    static ZuAppStatus status(const QString& controller, const QString& group, const QString& source);
    static bool isAbsence(const ZuAppStatus& status);
    // Throws the failure again, unlogged, when it is an absence; else returns.
    static void rethrowAbsence(const ZuAppStatus& failure);
    // Writes the absence's line to the log the first time (reported false), then sets reported.
    static void reportOnce(const ZuAppStatus& absence, bool& reported);
};
