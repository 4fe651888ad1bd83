// OrvantaServer: serves this computer's camera, stage and illumination to desktop programs on the
// network through the process's pipeline.
//
//   OrvantaServer [address [port]]

#include "TaServerLog.h"
#include "TaServerProgram.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    TaServerProgram::prepareDisplay();
    TaServerLog log;
    const std::unique_ptr<QApplication> app = TaServerProgram::openApplication(argc, argv);
    return TaServerProgram(log).run(*app);
}
