#pragma once

#include <optional>

// Who moves a stage drive (the XY stage or the Z drive) now, as far as the stage panel can tell:
// it knows the moves it starts itself, and the drive's position reports tell it of a move it did
// not start (a scan's, another session's on a camera server). A number typed for one axis of the
// XY stage goes to the drive as a whole target, so the other axis needs a number too: the target
// the operator set it on its way to, or where it stands at rest; never where a moving drive
// happens to be. A drive moving without a target of the operator's (its reference run, the
// calibration, a jog, a stop, a move started elsewhere) has no such number, and gives none to
// start a step from either.
//
// A move ends with the drive's report of its end, a move with nowhere to go too. A stop asked of
// a drive that was not seen moving makes it stand without a report.
class TaDriveMotion
{
public:
    enum class Mover {
        None,        // the drive stands, as far as the panel knows
        Operator,    // on its way to the target the operator set: a field, a wheel, a stored position
        Home,        // its reference run
        Calibration, // the objective calibration: the run owns the stage until it ends
        Jog,         // a speed set with a slider
        Stopping,    // stopped or broken off while it was seen moving
        Elsewhere,   // on a move the panel did not start
    };

    Mover mover() const { return m_mover; }
    // A number typed for the drive may go to it now; false while something else owns its motion.
    bool takesTargets() const { return m_mover == Mover::None || m_mover == Mover::Operator; }

    // The drive goes on a move the panel started: the driver took the request.
    void started(Mover mover);
    // Stop or break asked.
    void stopped();
    // The drive reports a position: it moves.
    void reported();
    // The drive reports the end of a move.
    void finished();
    // The calibration has ended, its last move ended or not.
    void calibrationEnded();
    // The driver is gone or forgotten.
    void reset();

private:
    Mover m_mover = Mover::None;
    // A position was reported after the last end of a move.
    bool m_seenMoving = false;
};

// A drive's motion with the target the operator set it on its way to (a point of the XY stage, a
// height of the Z drive): the target counts only as long as the drive is on its way to it.
template <typename Target>
class TaDriveCourse : public TaDriveMotion
{
public:
    // The driver took the operator's target.
    void headFor(const Target& target)
    {
        started(Mover::Operator);
        m_target = target;
    }
    std::optional<Target> target() const { return mover() == Mover::Operator ? m_target : std::nullopt; }

private:
    std::optional<Target> m_target;
};
