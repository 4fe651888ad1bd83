#pragma once

#include "ZuAppStatus.h"

#include <memory>

class QApplication;
class TaServerArguments;
class TaServerLog;
class TaServerTestModes;

// The camera server's run from start-up to exit: log, settings and profile, image memory, the
// session lines, serving the process's pipeline on the chosen address and port with discovery
// (or running a test mode), the event loop, and an orderly end (sessions closed, nodes and
// devices released, settings written).
class TaServerProgram
{
public:
    static constexpr int kDiscoveryPort = 45454;
    static constexpr qint64 kImagePoolBytes = 100000000;

    // A console program takes no display it was not given: unless QT_QPA_PLATFORM names a
    // platform, the server runs on the off-screen one, whether DISPLAY is set or not, and so
    // outlives the desktop session it was started from; its display node's window then lives in a
    // process of its own on the screen DISPLAY names (ZuWindowScreen), which ends with that screen
    // while the server serves on, and without DISPLAY the display node is refused with the reason.
    // With a platform named, the display node shows on that platform's screen in the server
    // itself, and the end of that display ends the server at once with ZuDisplayLoss::kExitCode
    // (its log says so, its settings are written), never by running destructors under the threads
    // that serve. Call before the application object exists.
    static void prepareDisplay();
    // The application object. A platform named whose display cannot be reached ends the server
    // with a line on standard error and ZuDisplayOpening::kExitCode, in place of Qt's abort.
    static std::unique_ptr<QApplication> openApplication(int& argc, char** argv);
    // The exit code of a start-up failure: its status code when that is a valid non-zero exit
    // code, else 1, so that a failure never reads as success.
    static int exitCodeOf(const ZuAppStatus& failure);

    // The log must outlive the application object: the pipeline logs while it goes down.
    explicit TaServerProgram(TaServerLog& log);
    virtual ~TaServerProgram();

    int run(QApplication& app);

protected:
    // What the program does before its event loop: serving, or a test mode. An error ends the
    // run with exitCodeOf() it.
    virtual ZuAppStatus start(const TaServerArguments& arguments);

private:
    ZuAppStatus serve(const TaServerArguments& arguments);
    void shutDown();

    TaServerLog& m_log;
    // The test mode's nodes and sessions, kept for the whole run.
    std::unique_ptr<TaServerTestModes> m_testModes;
};
