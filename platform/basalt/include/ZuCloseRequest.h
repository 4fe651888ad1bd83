#pragma once

#include "BasaltExport.h"

#include <QObject>

// Tells long waits that the operator or the system asked the program to close. A wait that spins
// its own event loop (a modal box, a home run, a calibration) keeps the stack of whatever called it
// alive; it checks isRequested() between rounds, gives up and returns, so that the close can run
// once the stack has unwound. One per process, GUI thread.
class BASALT_EXPORT ZuCloseRequest : public QObject
{
    Q_OBJECT
public:
    static ZuCloseRequest* getInstance();

    static bool isRequested();
    // Marks the close as asked for and emits signalCloseRequested() the first time.
    static void request();
    // For a program that decides to stay open after all (a refused close question), and for tests.
    static void reset();

signals:
    void signalCloseRequested();

private:
    ZuCloseRequest() = default;
    bool m_requested = false;
};
