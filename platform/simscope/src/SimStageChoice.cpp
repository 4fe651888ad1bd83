/*
 * Stores the choice of simulated stage controller as a text value in the application settings and
 * reads it back. One table translates in both directions, and a text it does not know falls back
 * to the microscope's own stage with a logged warning.
 */
#include "SimStageChoice.h"

#include "ZuAppSettings.h"
#include "ZuAppStatus.h"

const QString SimStageChoice::kGroup = QStringLiteral("SimulatedMicroscope");
const QString SimStageChoice::kKey = QStringLiteral("StageController");

namespace {

struct ChoiceName
{
    SimStageChoice::Controller controller;
    const char* value;
};

// Searched by value in current() and by controller in settingValue(), so a new controller needs
// one entry here; the warning text lists the names separately.
constexpr ChoiceName kChoices[] = {
    {SimStageChoice::Controller::Own, ""},
    {SimStageChoice::Controller::Prior, "Prior"},
    {SimStageChoice::Controller::Tango, "Tango"},
};

} // namespace

SimStageChoice::Controller SimStageChoice::current()
{
    ZuAppSettings::beginGroupAbsolute(kGroup);
    const QString value = ZuAppSettings::value(kKey, QString()).toString();
    ZuAppSettings::endGroup();
    for (const ChoiceName& choice : kChoices) {
        if (value == QLatin1String(choice.value))
            return choice.controller;
    }
    // Reached when no entry matched. The quoted value is cut to 64 characters to keep the message
    // short.
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Warning, 0,
                           QStringLiteral("%1/%2 \"%3\" names no stage controller (\"\", \"Prior\" or \"Tango\"); "
                                          "the microscope's own stage is used")
                               .arg(kGroup, kKey, value.left(64)),
                           QStringLiteral("SimStageChoice::current"));
    return Controller::Own;
}

void SimStageChoice::choose(Controller controller)
{
    ZuAppSettings::beginGroupAbsolute(kGroup);
    ZuAppSettings::setValue(kKey, settingValue(controller));
    ZuAppSettings::endGroup();
}

QString SimStageChoice::settingValue(Controller controller)
{
    for (const ChoiceName& choice : kChoices) {
        if (choice.controller == controller)
            return QString::fromLatin1(choice.value);
    }
    // A controller without a table entry yields a null string.
    return QString();
}
