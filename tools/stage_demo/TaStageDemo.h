#pragma once

#include "SimStageChoice.h"
#include "ZuAppStatus.h"

#include <QPoint>
#include <QString>
#include <functional>

class ZuXYDriver;
class ZuZDriver;

// What the demo does and with which controller.
struct TaStageDemoOptions
{
    SimStageChoice::Controller controller = SimStageChoice::Controller::Prior;
    // Absolute XY target, then a relative step, in micrometres.
    QPoint targetUm{2000, 1500};
    QPoint stepUm{-500, 250};
    // How long X jogs before the stop; the controller decides the speed.
    int jogMs = 500;
    int focusUm = 200;
};

// The stage of a vendor's controller as the program drives it: the controller is chosen for the
// simulated microscope, the device library loads the driver plug-ins and offers one XY and one Z
// driver, which are activated (the questions they ask are answered with Ok and printed), moved,
// jogged and stopped. Every position and every finished move is printed as it is reported. GUI
// thread; every wait is bounded.
class TaStageDemo
{
public:
    using Printer = std::function<void(const QString&)>;

    // The --controller names and their controllers.
    static bool controllerByName(const QString& name, SimStageChoice::Controller& controller);
    static QStringList controllerNames();

    TaStageDemo(const TaStageDemoOptions& options, Printer print);
    ~TaStageDemo();
    TaStageDemo(const TaStageDemo&) = delete;
    TaStageDemo& operator=(const TaStageDemo&) = delete;

    ZuAppStatus run();

private:
    ZuAppStatus findDrivers();
    ZuAppStatus activate();
    ZuAppStatus moveXY(int id, const QPoint& value, const QString& what);
    ZuAppStatus jogAndStop();
    ZuAppStatus moveZ();
    void follow();

    TaStageDemoOptions m_options;
    Printer m_print;
    ZuXYDriver* m_xy = nullptr;
    ZuZDriver* m_z = nullptr;
};
