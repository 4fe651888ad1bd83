#include "TaStillBurnIn.h"

#include "TaBurnInPictures.h"
#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuKernelObjectData.h"

#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// The burn-in step's share of the picture: when the step is made the burned picture is shown
// already, so its first redo does nothing.
class SwapPictures : public QUndoCommand
{
public:
    explicit SwapPictures(std::shared_ptr<TaBurnInPictures> pictures) : m_pictures(std::move(pictures)) {}
    void undo() override { m_pictures->swap(); }
    void redo() override
    {
        if (!m_made)
            m_made = true;
        else
            m_pictures->swap();
    }

private:
    std::shared_ptr<TaBurnInPictures> m_pictures;
    bool m_made = false;
};

} // namespace

QString TaStillBurnIn::stepName()
{
    return tr("Burn measurements into the still");
}

std::shared_ptr<TaBurnInPictures> TaStillBurnIn::mark(const QList<ZuGsObject*>& objects, QUndoStack* undoStack)
{
    // A step is begun only where a kernel object says "not burned": an empty one would be an undo
    // that does nothing. Every object is marked all the same, as its manipulator decides.
    bool changes = false;
    QList<QPointer<ZuGsObject>> marked;
    for (ZuGsObject* object : objects) {
        ZuGsManipulator* manipulator = object->getManipulator();
        if (!manipulator)
            continue;
        const QVariant burned = manipulator->getGsObjectParamValue(object, ZuKernelObjectData::ParamBurned);
        changes = changes || (burned.isValid() && !burned.toBool());
        marked << object;
    }
    const bool step = changes && undoStack;
    if (step)
        undoStack->beginMacro(stepName());
    for (const QPointer<ZuGsObject>& object : qAsConst(marked)) {
        // The kernel's signals of an earlier change reach every manipulator; a rebuilt object is
        // marked with its kind's change or not at all.
        ZuGsManipulator* manipulator = object ? object->getManipulator() : nullptr;
        if (manipulator)
            manipulator->setGsObjectParamValue(object, ZuKernelObjectData::ParamBurned, true);
    }
    if (!step)
        return nullptr;
    auto pictures = std::make_shared<TaBurnInPictures>();
    undoStack->push(new SwapPictures(pictures));
    undoStack->endMacro();
    return pictures;
}
