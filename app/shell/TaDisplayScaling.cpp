/*
 * Carries the configured percentage into Qt's scaling, through the environment or through
 * application attributes.
 */
#include "TaDisplayScaling.h"

#include "ZuAppSettings.h"

#include <QGuiApplication>

QString TaDisplayScaling::scaleFactorText(int percent)
{
    // Dividing by 100.0 keeps the fraction: 150 gives "1.5", 100 gives "1".
    return QString::number(percent / 100.0, 'g', 6);
}

int TaDisplayScaling::configuredPercent()
{
    return ZuAppSettings::boundedValue(QStringLiteral("GuiScalingFactor"), 0, kMinPercent, kMaxPercent);
}

void TaDisplayScaling::apply(int percent)
{
    if (percent != 0) {
        qputenv("QT_SCALE_FACTOR", scaleFactorText(percent).toLatin1());
        return;
    }
    // A factor inherited from the environment would otherwise still scale the windows.
    qunsetenv("QT_SCALE_FACTOR");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
