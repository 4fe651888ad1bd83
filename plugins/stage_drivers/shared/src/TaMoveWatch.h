#pragma once

#include <QPointF>

class ZuXYDriver;
class ZuZDriver;

// How a polling stage driver tells a move's progress from its end. A reading that lies more than
// the driver's step away from the last one, on either axis, is progress; the first still reading
// after progress, or after a move that had nowhere to go (expectEnd), ends the move; any other
// still reading is just still. A focus drive passes its height as x and 0 as y.
class TaMoveWatch
{
public:
    enum class Reading { Moving, Ended, Still };

    explicit TaMoveWatch(double stepUm) : m_stepUm(stepUm) {}

    // A move whose target is where the stage stands: the next still reading ends it.
    void expectEnd() { m_endPending = true; }
    Reading observe(const QPointF& positionUm);

    // Observes the reading and reports it through the driver's signals, in whole micrometres:
    // progress as a position, the end as move-finished with the value of "Break" (217), which
    // then goes back to false.
    void report(ZuXYDriver& driver, const QPointF& positionUm);
    void report(ZuZDriver& driver, double heightUm);

    // A reading as the whole micrometres the reports carry: truncated towards zero and kept
    // within the range of an int; not a number is 0.
    static int wholeMicrometres(double valueUm);

private:
    double m_stepUm;
    QPointF m_lastUm;
    bool m_endPending = false;
};
