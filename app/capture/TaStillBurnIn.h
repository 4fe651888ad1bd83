#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

class QUndoStack;
class TaBurnInPictures;
class ZuGsObject;

// The measurements drawn into a still stay with it as objects of the still, hidden behind their
// picture: their default parameter 4 ("burned") is set. That change is one step of the undo stack,
// named for what it does, so that the operator's first undo after a still says what it takes back
// (the measurements come back as objects over the picture) instead of posing as a change of one of
// his marks. While the still is shown the step also swaps its picture for the one without the
// burned marks, so that the undo shows each measurement once. GUI thread only; runs no events, so
// no step of the operator's falls into it.
class TaStillBurnIn
{
    Q_DECLARE_TR_FUNCTIONS(TaStillBurnIn)

public:
    // The step's name, as the undo tips show it.
    static QString stepName();
    // Marks the objects burned through their manipulators, as one step when any of them changes;
    // no step when each was burned already (into an earlier still) or has no kernel object. The
    // step's pictures are given the still once it is shown; null when no step was made.
    static std::shared_ptr<TaBurnInPictures> mark(const QList<ZuGsObject*>& objects, QUndoStack* undoStack);
};
