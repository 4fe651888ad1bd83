/*
 * Marks an absent controller by a status of category Info with its own code, which status() builds
 * and isAbsence() recognises, so that the absence can travel as an exception without being taken
 * for an error.
 */
#include "TaControllerAbsence.h"

#include "ZuAppSettings.h"

bool TaControllerAbsence::isUnconfigured(const QString& group)
{
    ZuAppSettings::beginGroupAbsolute(group);
    const bool empty = ZuAppSettings::childKeys().isEmpty();
    ZuAppSettings::endGroup();
    return empty;
}

ZuAppStatus TaControllerAbsence::status(const QString& controller, const QString& group, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Info, kCode,
                       QStringLiteral("No %1 stage controller answers and the profile configures none (group %2): "
                                      "its XY and Z drivers are not offered")
                           .arg(controller, group),
                       source);
}

bool TaControllerAbsence::isAbsence(const ZuAppStatus& status)
{
    // Both parts must match: an error that happens to carry code 1 is not an absence.
    return status.getCategory() == ZuAppStatus::Info && status.getCode() == kCode;
}

void TaControllerAbsence::rethrowAbsence(const ZuAppStatus& failure)
{
    if (isAbsence(failure))
        throw failure;
}

void TaControllerAbsence::reportOnce(const ZuAppStatus& absence, bool& reported)
{
    if (reported)
        return;
    // The flag belongs to the caller, so "once" holds for each flag.
    reported = true;
    ZuAppStatus::logMessage(absence.getMessage());
}
