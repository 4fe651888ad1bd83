#include "TaDriveMotion.h"

// The calibration's own moves come and end while it runs: only its end hands the drive back.
void TaDriveMotion::started(Mover mover)
{
    if (m_mover != Mover::Calibration || mover == Mover::Calibration)
        m_mover = mover;
}

void TaDriveMotion::stopped()
{
    if (m_mover == Mover::Calibration || m_mover == Mover::None)
        return;
    m_mover = m_seenMoving ? Mover::Stopping : Mover::None;
}

void TaDriveMotion::reported()
{
    m_seenMoving = true;
    if (m_mover == Mover::None)
        m_mover = Mover::Elsewhere;
}

void TaDriveMotion::finished()
{
    m_seenMoving = false;
    if (m_mover != Mover::Calibration)
        m_mover = Mover::None;
}

// A run that gave up while the stage still moved leaves a move the panel has no target of.
void TaDriveMotion::calibrationEnded()
{
    if (m_mover == Mover::Calibration)
        m_mover = m_seenMoving ? Mover::Elsewhere : Mover::None;
}

void TaDriveMotion::reset()
{
    m_mover = Mover::None;
    m_seenMoving = false;
}
