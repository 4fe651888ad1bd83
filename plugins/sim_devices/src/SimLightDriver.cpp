/*
 * Maps three device parameters onto the LEDs of the stage. The LED index selects which LED the
 * other two address: command() writes intensity and colour to that LED, and showLed() reads them
 * back whenever the selection changes. The stage holds the state of each LED, while the parameters
 * show one LED at a time.
 */
#include "SimLightDriver.h"

#include "SimStage.h"

#include <QVector>

namespace {

struct NamedColor
{
    const char* name;
    QColor color;
};

// The position in this list is the value of the source colour parameter, so reordering the entries
// changes what an existing value means.
const QVector<NamedColor>& sourceColors()
{
    static const QVector<NamedColor> colors = {{"White", QColor(255, 255, 255)},
                                               {"Red", QColor(255, 0, 0)},
                                               {"Green", QColor(0, 255, 0)},
                                               {"Blue", QColor(0, 0, 255)},
                                               {"Warm white", QColor(255, 214, 170)}};
    return colors;
}

} // namespace

const QString SimLightDriver::kDriverName = QStringLiteral("Simulated Illumination Driver");

SimLightDriver::SimLightDriver(SimStage* stage, QObject* parent)
    : SimAccessoryDriver<ZuLightDriver>(stage, {}, QStringLiteral("Illumination"), parent)
{
    setIdentity(AccTypeLight, QStringLiteral("Simulated Illumination"), 0);
}

void SimLightDriver::registerDeviceParams()
{
    QList<QPair<QString, QVariant>> colorNames;
    for (int i = 0; i < sourceColors().size(); ++i)
        colorNames.append({QString::fromLatin1(sourceColors().at(i).name), i});
    DeviceParamTable& table = paramTable();
    table.insert(DeviceParamDescr(AccParamLedIndex, QStringLiteral("LED Index"), QVariant::Int, 0,
                                  qMakePair(QVariant(0), QVariant(m_link.stage().ledCount() - 1)), 0));
    table.insert(DeviceParamDescr(AccParamLightIntensity, QStringLiteral("LED Int"), QVariant::Int, 100,
                                  qMakePair(QVariant(0), QVariant(100)), 0));
    table.insert(DeviceParamDescr(AccParamSourceColor, QStringLiteral("Source Color"), QVariant::Int, 0, colorNames, 0));
    // Must follow the inserts, as it writes to these parameters. It replaces the defaults with the
    // actual state of the first LED.
    showLed(0);
}

ZuAppStatus SimLightDriver::command(int id, const QVariant& value)
{
    SimStage& stage = m_link.stage();
    const int led = getParamValue(AccParamLedIndex).toInt();
    ZuAppStatus status;
    switch (id) {
    case AccParamLedIndex:
        showLed(value.toInt());
        return status;
    case AccParamLightIntensity:
        // Percent to fraction: 40 sets 0.4 and switches the LED on, 0 sets 0.0 and switches it
        // off. If setting the intensity fails, the switch is left alone and that error is
        // returned.
        status = stage.setLedIntensity(led, value.toInt() / 100.0);
        if (status.isOk())
            status = stage.setLedOn(led, value.toInt() > 0);
        break;
    case AccParamSourceColor:
        status = stage.setLedColor(led, sourceColors().at(value.toInt()).color);
        break;
    default:
        break;
    }
    return SimStageLink::commandStatus(status, className());
}

void SimLightDriver::showLed(int led)
{
    const SimIllumination illumination = m_link.stage().illumination();
    if (led < 0 || led >= illumination.leds.size())
        return;
    const SimLed& source = illumination.leds.at(led);
    setParamValueDirect(AccParamLedIndex, led);
    // An LED that is off shows 0 whatever intensity the stage holds for it.
    setParamValueDirect(AccParamLightIntensity, source.on ? qRound(source.intensity * 100.0) : 0);
    // A colour that matches no entry leaves the parameter at its former value.
    for (int i = 0; i < sourceColors().size(); ++i) {
        if (sourceColors().at(i).color == source.color)
            setParamValueDirect(AccParamSourceColor, i);
    }
}
