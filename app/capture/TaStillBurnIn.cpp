#include "TaStillBurnIn.h"

#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuKernelObjectData.h"

#include <QPointer>
#include <QUndoStack>

QString TaStillBurnIn::stepName()
{
    return tr("Burn measurements into the still");
}

void TaStillBurnIn::mark(const QList<ZuGsObject*>& objects, QUndoStack* undoStack)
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
    if (step)
        undoStack->endMacro();
}
