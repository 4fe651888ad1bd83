/*
 * An undoable jump to a frame; a jump that fails is logged and nothing more.
 */
#include "CmdChangeFrame.h"

#include "ZuKernelData.h"

namespace {

void moveTo(qint64 frame)
{
    ZuAppStatus status = ZuKernelData::getInstance()->changeFrame(frame);
    if (!status.isOk())
        status.logStatus();
}

} // namespace

CmdChangeFrame::CmdChangeFrame(qint64 frame, QUndoCommand* parent)
    : QUndoCommand(QObject::tr("Frame %1").arg(frame), parent)
    , m_frame(frame)
{
}

void CmdChangeFrame::redo()
{
    // Read on each redo, before the move, so that undo returns to where this run started.
    m_previousFrame = ZuKernelData::getInstance()->getCurrentFrameNumber();
    moveTo(m_frame);
}

void CmdChangeFrame::undo()
{
    moveTo(m_previousFrame);
}
