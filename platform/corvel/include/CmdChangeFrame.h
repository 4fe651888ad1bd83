#pragma once

#include "CorvelExport.h"

#include <QUndoCommand>

// Moves the current medium to a frame (ZuKernelData::changeFrame); undo moves it back to the
// frame it showed before. A frame the medium does not have is logged and changes nothing.
class CORVEL_EXPORT CmdChangeFrame : public QUndoCommand
{
public:
    explicit CmdChangeFrame(qint64 frame, QUndoCommand* parent = nullptr);

    qint64 frame() const { return m_frame; }

    void redo() override;
    void undo() override;

private:
    qint64 m_frame;
    qint64 m_previousFrame = 0;
};
