#pragma once

#include "CorvelExport.h"
#include "ZuKernelObjectData.h"
#include "ZuParamKeyframe.h"

#include <QUndoCommand>
#include <functional>
#include <memory>

// Undo commands that change the kernel's objects (ZuKernelData). Pushing one on an undo stack runs
// it at once (redo), and the kernel emits the object signals of ZuSignalCenter synchronously,
// inside the push; undo and redo later emit them the same way. A command whose object is missing
// (or whose index is taken, for a creation) does nothing and marks itself obsolete, so that the
// stack drops it instead of keeping an entry that undoes nothing.
//
// A manipulator that pushes its own command and follows the kernel's signals sets its own-command
// flag around the push (ZuGsManipulator::pushOwnCommand), since it knows the change already.
//
// The states a command holds are in the kernel's coordinates of the time they were taken. When
// the objects of a type are carried into other coordinates (ZuKernelData::remapObjects), every
// living command remaps what it holds of them the same way. GUI thread only.
class CORVEL_EXPORT ZuKernelCommand : public QUndoCommand
{
public:
    using Remap = std::function<void(ZuKernelObjectData&)>;

    explicit ZuKernelCommand(const QString& text, QUndoCommand* parent = nullptr);
    ~ZuKernelCommand() override;

    int getObjectType() const { return m_type; }
    int getObjectIndex() const { return m_index; }

    // Every living command of the object type remaps the states it holds. The remap changes the
    // data it is given and nothing else (it makes and ends no command).
    static void remapHeldStates(int type, const Remap& remap);

protected:
    ZuKernelCommand(const QString& text, int type, int index, QUndoCommand* parent);
    // The states this command holds of its object, each remapped.
    virtual void remapHeld(const Remap& remap);

    int m_type = 0;
    int m_index = -1;
};

// Enters an object into the kernel under (type, index); the command takes the data. Undo removes
// it again (signalObjectBeforeRemove, signalObjectRemoved), redo re-enters a copy of what it held
// then (signalObjectCreated).
class CORVEL_EXPORT CmdCreateObject : public ZuKernelCommand
{
public:
    CmdCreateObject(int type, int index, ZuKernelObjectData* data, QUndoCommand* parent = nullptr);
    ~CmdCreateObject() override;

    void redo() override;
    void undo() override;

protected:
    void remapHeld(const Remap& remap) override;

private:
    std::unique_ptr<ZuKernelObjectData> m_data; // null while the kernel holds the object
};

// Applies keyframes to an object (ZuKernelObjectData::update, then signalObjectChanged). Undo
// brings back the object's whole state from before. With merge, successive changes of one object
// pushed with merge too become one entry of the stack (a drag in steps undoes as one).
class CORVEL_EXPORT CmdChangeObject : public ZuKernelCommand
{
public:
    CmdChangeObject(int type, int index, const ZuParamKeyframeVector& keyframes, bool merge,
                    QUndoCommand* parent = nullptr);
    ~CmdChangeObject() override;

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

protected:
    // The states before and after; the keyframes are read only by a first redo, which always
    // runs when the command is pushed.
    void remapHeld(const Remap& remap) override;

private:
    ZuParamKeyframeVector m_keyframes;
    bool m_merge;
    std::unique_ptr<ZuKernelObjectData> m_before;
    std::unique_ptr<ZuKernelObjectData> m_after;
};

// Removes an object from the kernel. Undo re-enters a copy of it under the same index.
class CORVEL_EXPORT CmdRemoveObject : public ZuKernelCommand
{
public:
    CmdRemoveObject(int type, int index, QUndoCommand* parent = nullptr);
    ~CmdRemoveObject() override;

    void redo() override;
    void undo() override;

protected:
    void remapHeld(const Remap& remap) override;

private:
    std::unique_ptr<ZuKernelObjectData> m_removed;
};
