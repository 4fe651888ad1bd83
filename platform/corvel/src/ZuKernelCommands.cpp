/*
 * Implements undoable creation, change and removal of kernel objects, addressed by type and index.
 * The commands hold object states outside the kernel and move or copy them in and out on redo and
 * undo, while the kernel sends the signals. Living commands are registered in one set, so that
 * remapHeldStates can convert these held states together with the kernel's own. A redo that cannot
 * be carried out marks its command obsolete, and QUndoStack then drops it.
 */
#include "ZuKernelCommands.h"

#include "ZuKernelData.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Merged changes share this id (QUndoCommand::id); the object is compared in mergeWith.
constexpr int kChangeMergeId = 0x4b43;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

QString commandText(const char* text)
{
    return QCoreApplication::translate("ZuKernelCommand", text);
}

// Every command that exists, wherever it is kept (an undo stack, a parent command). Kept for
// the life of the process, as the kernel is: a stack may outlive the program's static objects.
QSet<ZuKernelCommand*>& livingCommands()
{
    static auto* living = new QSet<ZuKernelCommand*>;
    return *living;
}

void remapIfHeld(const std::unique_ptr<ZuKernelObjectData>& held, const ZuKernelCommand::Remap& remap)
{
    if (held)
        remap(*held);
}

} // namespace

// Such a command names no object. With type 0 it is still reached by a remap of type 0, where the
// empty base remapHeld does nothing unless overridden.
ZuKernelCommand::ZuKernelCommand(const QString& text, QUndoCommand* parent) : ZuKernelCommand(text, 0, -1, parent) {}

ZuKernelCommand::ZuKernelCommand(const QString& text, int type, int index, QUndoCommand* parent)
    : QUndoCommand(text, parent), m_type(type), m_index(index)
{
    livingCommands().insert(this);
}

ZuKernelCommand::~ZuKernelCommand()
{
    livingCommands().remove(this);
}

void ZuKernelCommand::remapHeldStates(int type, const Remap& remap)
{
    // The set is walked directly, so a remap must not create or delete commands.
    for (ZuKernelCommand* command : qAsConst(livingCommands())) {
        if (command->m_type == type)
            command->remapHeld(remap);
    }
}

void ZuKernelCommand::remapHeld(const Remap&) {}

CmdCreateObject::CmdCreateObject(int type, int index, ZuKernelObjectData* data, QUndoCommand* parent)
    : ZuKernelCommand(commandText(QT_TRANSLATE_NOOP("ZuKernelCommand", "Create object")), type, index, parent), m_data(data)
{
}

CmdCreateObject::~CmdCreateObject() = default;

void CmdCreateObject::redo()
{
    // The kernel refuses a place that is taken. The data then stays in m_data and is deleted with
    // the command.
    if (!m_data || !kernel()->insertObject(m_type, m_index, m_data.get())) {
        setObsolete(true);
        return;
    }
    m_data.release(); // the kernel holds it now
}

void CmdCreateObject::undo()
{
    const ZuKernelObjectData* held = kernel()->getObject(m_type, m_index);
    if (!held)
        return;
    // Copies the object as it is now, before removeObject deletes it; a later redo inserts this
    // copy, so pointers to the earlier object do not become valid again.
    m_data = std::make_unique<ZuKernelObjectData>(*held);
    kernel()->removeObject(m_type, m_index);
}

void CmdCreateObject::remapHeld(const Remap& remap)
{
    remapIfHeld(m_data, remap);
}

CmdChangeObject::CmdChangeObject(int type, int index, const ZuParamKeyframeVector& keyframes, bool merge,
                                 QUndoCommand* parent)
    : ZuKernelCommand(commandText(QT_TRANSLATE_NOOP("ZuKernelCommand", "Change object")), type, index, parent), m_keyframes(keyframes), m_merge(merge)
{
}

CmdChangeObject::~CmdChangeObject() = default;

void CmdChangeObject::redo()
{
    ZuKernelObjectData* object = kernel()->getObject(m_type, m_index);
    if (!object) {
        setObsolete(true);
        return;
    }
    // The first redo applies the keyframes and records the states on both sides. Later ones copy
    // the recorded result, which also holds merged changes that m_keyframes does not know.
    if (m_after) {
        *object = *m_after;
    } else {
        // update works in place, so the old state has to be copied first.
        ZuKernelObjectData before = *object;
        if (!object->update(m_keyframes)) {
            setObsolete(true);
            return;
        }
        m_before = std::make_unique<ZuKernelObjectData>(std::move(before));
        m_after = std::make_unique<ZuKernelObjectData>(*object);
    }
    kernel()->notifyObjectChanged(m_type, m_index);
}

void CmdChangeObject::undo()
{
    ZuKernelObjectData* object = kernel()->getObject(m_type, m_index);
    if (!object || !m_before)
        return;
    *object = *m_before;
    kernel()->notifyObjectChanged(m_type, m_index);
}

int CmdChangeObject::id() const
{
    // An id of -1 tells QUndoStack not to try a merge.
    return m_merge ? kChangeMergeId : -1;
}

bool CmdChangeObject::mergeWith(const QUndoCommand* other)
{
    const auto* change = dynamic_cast<const CmdChangeObject*>(other);
    if (!change || !change->m_merge || change->m_type != m_type || change->m_index != m_index || !change->m_after)
        return false;
    // The other command has already run, so its result is the newest state. m_before stays:
    // changes from 10 to 12 and from 12 to 15 become one from 10 to 15, and a single undo returns
    // to 10.
    m_after = std::make_unique<ZuKernelObjectData>(*change->m_after);
    return true;
}

void CmdChangeObject::remapHeld(const Remap& remap)
{
    remapIfHeld(m_before, remap);
    remapIfHeld(m_after, remap);
}

CmdRemoveObject::CmdRemoveObject(int type, int index, QUndoCommand* parent)
    : ZuKernelCommand(commandText(QT_TRANSLATE_NOOP("ZuKernelCommand", "Delete object")), type, index, parent)
{
}

CmdRemoveObject::~CmdRemoveObject() = default;

void CmdRemoveObject::redo()
{
    const ZuKernelObjectData* held = kernel()->getObject(m_type, m_index);
    if (!held) {
        setObsolete(true);
        return;
    }
    // removeObject deletes the object, so the copy has to be made before it.
    m_removed = std::make_unique<ZuKernelObjectData>(*held);
    kernel()->removeObject(m_type, m_index);
}

void CmdRemoveObject::undo()
{
    if (!m_removed)
        return;
    // A copy is inserted and m_removed kept. If the place is taken, the copy stays with its
    // pointer and is deleted here.
    auto copy = std::make_unique<ZuKernelObjectData>(*m_removed);
    if (kernel()->insertObject(m_type, m_index, copy.get()))
        copy.release();
}

void CmdRemoveObject::remapHeld(const Remap& remap)
{
    remapIfHeld(m_removed, remap);
}
