// The kernel side of the counting manipulator: counters written through the undo commands, the
// marks rebuilt from the kernel's signals and frames, removals, stored projects and rescaling.
#include "TaGsManipCounter.h"

#include "MySlider.h"
#include "TaCounterCord.h"
#include "TaCounterTool.h"
#include "TaCustomSpinBox.h"
#include "TaGsCountMark.h"
#include "ZuAppStatus.h"
#include "ZuGsEditor.h"
#include "ZuKernelCommands.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"

#include <QColorDialog>
#include <QUndoStack>

namespace {

// A shared invalid value lets the two parameter getters return a reference even when there is no
// object or the id is out of range, without touching m_paramValue.
const QVariant& invalidValue()
{
    static const QVariant invalid;
    return invalid;
}

// "cord" of keyframes as a polygon; a value of another type is converted, and one that does not
// convert gives no marks.
QPolygon cordOf(const ZuParamKeyframeVector& keyframes, const ZuKernelObjectDataDescr* descr)
{
    // With a descriptor the value is looked up by name; callers that pass null read it from the
    // fixed index kParamCord instead.
    QVariant value = descr ? descr->getValue(keyframes, QStringLiteral("cord")) : keyframes.valueAt(TaGsManipCounter::kParamCord);
    if (value.userType() == QMetaType::QPolygon)
        return value.value<QPolygon>();
    // convert() changes the variant in place, so the polygon is read from it only after the
    // conversion has succeeded.
    return value.convert(QMetaType::QPolygon) ? value.value<QPolygon>() : QPolygon();
}

// Gives the positions in editor coordinates and in list order. That order matters: the entry at
// index 0 belongs to the mark labelled #1, and decoding relies on it.
QList<QPointF> markPositions(const QList<TaGsCountMark*>& marks)
{
    QList<QPointF> positions;
    positions.reserve(marks.size());
    for (const TaGsCountMark* mark : marks)
        positions << mark->pos();
    return positions;
}

} // namespace

// Unlike pushOwnCommand, this leaves m_ownCommand alone, so the kernel signals raised while the
// command runs reach the slots below and rebuild the marks.
void TaGsManipCounter::pushFollowedCommand(QUndoCommand* command)
{
    if (m_undoStack) {
        // push() takes ownership and calls redo() at once, so the change is already made when it
        // returns.
        m_undoStack->push(command);
    } else {
        // Without an undo stack the command is run once by hand and freed, so the change happens
        // but cannot be undone. In both branches the caller must not use the pointer afterwards.
        command->redo();
        delete command;
    }
}

// Writes the whole counter as one set of keyframes built from its marks. Colour, width, name and
// font size come from the first mark alone, so a change meant for the counter has to be on that
// mark before this is called. An empty counter stores nothing, which is why afterMarkRemoved
// handles that case itself.
void TaGsManipCounter::storeCounter(int counter, bool create, bool nextColour)
{
    const QList<TaGsCountMark*> marks = m_counters.value(counter);
    const ZuKernelObjectDataDescr* descr = descriptor();
    if (marks.isEmpty() || !descr)
        return;
    TaGsCountMark* first = marks.first();
    const QPoint origin = m_kernelData->getImageAreaOrigin();
    ZuParamKeyframeVector keyframes = descr->createKeyframeVector();
    keyframes.setValueAt(ZuKernelObjectData::ParamBurned, false);
    keyframes.setValueAt(ZuKernelObjectData::ParamVisible, true);
    keyframes.setValueAt(ZuKernelObjectData::ParamColor, first->getColor());
    keyframes.setValueAt(ZuKernelObjectData::ParamText, QString());
    // The kernel keeps full-image coordinates while marks use editor ones. With an image area
    // origin of (100, 50), a first mark at (10, 20) is stored as (110, 70).
    keyframes.setValueAt(ZuKernelObjectData::ParamPosition, first->pos().toPoint() + origin);
    descr->setValue(keyframes, QStringLiteral("cord"), TaCounterCord::encode(markPositions(marks), origin));
    descr->setValue(keyframes, QStringLiteral("w"), first->getPenWidth());
    descr->setValue(keyframes, QStringLiteral("nm"), first->getName());
    descr->setValue(keyframes, QStringLiteral("fs"), first->getLabelFontPixSize());

    // A change ends here, so the palette and m_keepColour are touched only when a counter is
    // created.
    if (!create) {
        pushOwnCommand(new CmdChangeObject(kKernelType, counter, keyframes, false));
        return;
    }
    // The index moves on before it is read, so the new counter gets the colour after the last one
    // used. The keyframes already hold the mark's old colour, so both they and the mark must be
    // given the new one to stay in step.
    if (nextColour && !m_keepColour) {
        advancePalette();
        const QColor colour = paletteColour(m_paletteIndex);
        keyframes.setValueAt(ZuKernelObjectData::ParamColor, colour);
        first->setColor(colour);
        showPanelColour(colour);
    }
    // Showing the colour above goes round through the panel and keeps it; a new counter never does.
    m_keepColour = false;
    // The marks exist already, so this goes out as an own command; followed, its signal would have
    // the marks built from the kernel.
    pushOwnCommand(new CmdCreateObject(kKernelType, counter,
                                       new ZuKernelObjectData(keyframes, descr->getKeyframeTypes(), 0)));
}

void TaGsManipCounter::applyCounterKeyframes(int counter, const ZuParamKeyframeVector& keyframes)
{
    // operator[] enters the counter with an empty list if it is new. A counter whose keyframes
    // hold no pairs is therefore still known, and slotObjectChangedInKernel will accept later
    // changes to it.
    m_counters[counter];
    const QPolygon cord = cordOf(keyframes, m_kernelData->getDataDescriptor(keyframes.getObjectType()));
    const QList<QPointF> positions = TaCounterCord::decode(cord, m_kernelData->getImageAreaOrigin());
    const bool visible = keyframes.valueAt(ZuKernelObjectData::ParamVisible).toBool();
    const bool burned = keyframes.valueAt(ZuKernelObjectData::ParamBurned).toBool();
    const QColor colour = keyframes.valueAt(ZuKernelObjectData::ParamColor).value<QColor>();
    const int width = keyframes.valueAt(kParamWidth).toInt();
    const int fontSize = keyframes.valueAt(kParamFontSize).toInt();
    // Existing marks are reused by position and a mark is created only where the list is too
    // short. With 2 marks and 3 pairs, the first two are updated in place and one is appended for
    // the third.
    for (int pair = 0; pair < positions.size(); ++pair) {
        if (m_counters.value(counter).size() < pair + 1) {
            TaGsCountMark* created = createCountMark(positions.at(pair), counter);
            m_counters[counter].append(created);
        }
        TaGsCountMark* mark = m_counters.value(counter).at(pair);
        mark->setVisible(visible);
        mark->setAlwaysHidden(burned);
        mark->setPos(positions.at(pair));
        mark->ensureLabelVisible();
        mark->setColor(colour);
        mark->setPenStyle(Qt::SolidLine, width);
        mark->setLabelFontPixSize(fontSize);
        mark->setDisplayValue(QStringLiteral("#") + QString::number(pair + 1));
    }
    // Fewer pairs than marks (an addition undone): the surplus marks go, so that the marks are
    // always those of the kernel. The counting stays in its counter.
    while (m_counters.value(counter).size() > positions.size()) {
        // This must come before takeLast(), while the position still names a mark in the list.
        // With 5 marks and 3 pairs, positions 4 and then 3 go, and the current object is handed on
        // each time if it is the one leaving.
        passCurrentOn(counter, m_counters.value(counter).size() - 1);
        discardMark(m_counters[counter].takeLast());
    }
    repaintImage();
}

// The labels follow from the list position and are not stored as such. After the second of four
// marks is removed, the marks shown as #3 and #4 become #2 and #3.
void TaGsManipCounter::renumberMarks(int counter)
{
    const QList<TaGsCountMark*> marks = m_counters.value(counter);
    if (marks.isEmpty())
        return;
    for (int position = 0; position < marks.size(); ++position)
        marks.at(position)->setDisplayValue(QStringLiteral("#") + QString::number(position + 1));
    repaintImage();
}

// ---- Removals ---------------------------------------------------------------------------

void TaGsManipCounter::discardMark(TaGsCountMark* mark)
{
    // Out of the editor first: nobody the editor tells of the change may meet a mark being
    // destroyed, nor keep one in its selection.
    if (m_editor) {
        // When passCurrentOn has already made a successor current, this test fails and the
        // successor stays current.
        if (m_editor->getCurrentObject() == mark)
            m_editor->setCurrentObject(nullptr, false);
        m_editor->removeFromSelection(mark);
    }
    // The mark is destroyed at once, so callers must have taken it out of m_counters before; a
    // pointer left in the map would dangle.
    delete mark;
}

void TaGsManipCounter::dropCounter(int counter)
{
    // take() removes the counter from the map before the first mark is deleted, so code reached
    // through the editor's changes finds no half-deleted counter there.
    const QList<TaGsCountMark*> marks = m_counters.take(counter);
    for (TaGsCountMark* mark : marks)
        discardMark(mark);
    // Forgetting the report lets a later counter with the same number be reported again if it does
    // not match.
    m_reportedMismatches.remove(counter);
}

// The own command's signal is ignored, so the marks have to be dropped here. As the number also
// leaves the map, slotObjectCreatedInKernel accepts it again when an undo brings the counter back.
void TaGsManipCounter::deleteWholeCounter(int counter)
{
    dropCounter(counter);
    pushOwnCommand(new CmdRemoveObject(kKernelType, counter));
    repaintImage();
}

void TaGsManipCounter::deleteAllCounters()
{
    // The loop runs over a copy of the numbers because dropCounter takes entries out of the map on
    // the way.
    const QList<int> numbers = m_counters.keys();
    for (int counter : numbers) {
        dropCounter(counter);
        // Each counter gets its own remove command rather than one for all of them.
        pushOwnCommand(new CmdRemoveObject(kKernelType, counter));
    }
    m_counters.clear();
}

// Expects the mark to be out of the list already. If marks remain they are renumbered and the
// shortened counter is stored as a change; if none remain, the kernel object itself is removed.
void TaGsManipCounter::afterMarkRemoved(int counter)
{
    if (!m_counters.value(counter).isEmpty()) {
        renumberMarks(counter);
        storeCounter(counter, false, false);
        return;
    }
    m_counters.remove(counter);
    m_reportedMismatches.remove(counter);
    pushOwnCommand(new CmdRemoveObject(kKernelType, counter));
}

// The second argument is not used: the removal goes through a kernel command whatever the caller
// passes.
void TaGsManipCounter::removeGsObject(ZuGsObject* object, bool)
{
    int counter = -1;
    int position = -1;
    if (!m_editor || !findMark(object, counter, position))
        return;
    TaGsCountMark* mark = m_counters.value(counter).at(position);
    // The successor is worked out from the position, so this has to run before removeAt() shifts
    // the later marks down.
    passCurrentOn(counter, position);
    m_counters[counter].removeAt(position);
    m_editor->removeFromSelection(mark);
    // The mark may be the one whose trash button is being released: it goes after that.
    mark->hide();
    // The deletion waits for the event loop. Until then the mark is hidden and out of both the map
    // and the selection, so nothing here counts it any more.
    mark->deleteLater();
    afterMarkRemoved(counter);
    repaintImage();
}

// ---- Following the kernel -------------------------------------------------------------------

void TaGsManipCounter::slotObjectCreatedInKernel(int type, int index, const ZuKernelObjectData* data)
{
    // A number already in the map is left alone, so a repeated creation signal cannot build a
    // second set of marks.
    if (m_ownCommand || type != kKernelType || !data || m_counters.contains(index))
        return;
    applyCounterKeyframes(index, data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()));
}

void TaGsManipCounter::slotObjectChangedInKernel(int type, int index, const ZuKernelObjectData* data)
{
    if (m_ownCommand || type != kKernelType || !data || !m_counters.contains(index))
        return;
    // The whole counter is read again, whatever changed. That is how an undone addition loses its
    // mark and an undone removal gets one back.
    applyCounterKeyframes(index, data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()));
}

void TaGsManipCounter::slotObjectRemovedInKernel(int type, int index)
{
    if (m_ownCommand || type != kKernelType || !m_counters.contains(index))
        return;
    // The kernel has removed the object already, so only the marks go. Pushing a command here
    // would add a new step in the middle of an undo or redo.
    dropCounter(index);
    repaintImage();
}

// Moves and restyles the marks that exist for a given frame; unlike applyCounterKeyframes it
// neither creates nor deletes any.
void TaGsManipCounter::recreateGraphicsObjects(QPoint origin, qint64 frame, bool force)
{
    const QMap<int, ZuKernelObjectData*> stored = m_kernelData->getObjectsOfType(kKernelType);
    const ZuGsObject* current = m_editor ? m_editor->getCurrentObject() : nullptr;
    // The iterator runs over the live map, so nothing called inside this loop may remove a
    // counter.
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it) {
        const ZuKernelObjectData* data = stored.value(it.key());
        // Counters without animation look the same at every frame and are skipped unless the
        // caller forces the update.
        if (!data || !(data->isAnimated() || force))
            continue;
        const ZuParamKeyframeVector keyframes = data->getKeyframesAt(frame);
        const QPolygon cord = cordOf(keyframes, nullptr);
        if (TaCounterCord::pairCount(cord) != it->size() && !m_reportedMismatches.contains(it.key())) {
            m_reportedMismatches.insert(it.key());
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Critical, 0, QStringLiteral("Data mismatch for counter object."),
                                   QStringLiteral("TaGsManipCounter::recreateGraphicsObjects"));
        }
        const QList<QPointF> positions = TaCounterCord::decode(cord, origin);
        // The shorter of the two lists sets the limit. With 4 marks and 3 pairs, the first three
        // marks are updated and the fourth keeps its place and style.
        for (int position = 0; position < it->size() && position < positions.size(); ++position) {
            TaGsCountMark* mark = it->at(position);
            mark->setPos(positions.at(position));
            mark->ensureLabelVisible();
            // A mark burned into its still stays hidden: shown, its label would come back over
            // the burned-in picture of itself.
            mark->setVisible(keyframes.valueAt(ZuKernelObjectData::ParamVisible).toBool() && !mark->isAlwaysHidden());
            mark->setColor(keyframes.valueAt(ZuKernelObjectData::ParamColor).value<QColor>());
            mark->setPenStyle(Qt::SolidLine, keyframes.valueAt(kParamWidth).toInt());
            mark->setLabelFontPixSize(keyframes.valueAt(kParamFontSize).toInt());
            // Only the editor's current mark feeds the panel, and the call asks for blocked
            // signals so that following a frame is not taken for an edit in the panel.
            if (mark == current)
                showPanelValues(mark, true);
        }
    }
    repaintImage();
}

void TaGsManipCounter::slotFrameReadyStopInKernel(qlonglong frame)
{
    // While an own command runs, the marks are the source of the change and are not read back from
    // the kernel.
    if (!m_ownCommand)
        recreateGraphicsObjects(m_kernelData->getImageAreaOrigin(), frame, ZuGsManipulator::theCurrentViewAnimated);
}

void TaGsManipCounter::slotCurrentResChangedByCameraInKernel(QSize first, QSize second)
{
    if (!m_editor)
        return;
    bool anyObject = false;
    const QList<QGraphicsItem*> children = m_editor->childItems();
    for (const QGraphicsItem* child : children)
        anyObject = anyObject || ZuGsObject::isGsObject(child);
    // Without graphics objects there is nothing to rescale, and nothing to forget: every mark is
    // one of the editor's objects, and a counter without marks keeps its number, which the kernel
    // holds. A width of 0 or less gives no ratio: nothing is rescaled.
    if (!anyObject || first == second || first.width() <= 0 || second.width() <= 0)
        return;
    // The ratio comes from the widths alone and serves both axes: going from a width of 2000 to
    // 1000 gives 0.5. The cast to double matters, as integer division would give 0 here.
    const double ratio = double(second.width()) / double(first.width());
    // The marks are carried onto the new picture, which is no step of the operator's: the undo
    // steps of the counters are carried with them, so that an undo takes back its own mark and
    // leaves the others where they are.
    m_kernelData->remapObjects(kKernelType, [ratio](ZuKernelObjectData& data) {
        // This is a local copy, so the scaled values count only once update() puts them back. The
        // position and "cord" are scaled together because storeCounter keeps the position equal to
        // the first mark's place.
        ZuParamKeyframeVector keyframes = data.getDefaultKeyframes();
        keyframes.setValueAt(ZuKernelObjectData::ParamPosition,
                             TaCounterCord::scaled(keyframes.valueAt(ZuKernelObjectData::ParamPosition).toPoint(), ratio));
        keyframes.setValueAt(kParamCord, TaCounterCord::scaled(cordOf(keyframes, nullptr), ratio));
        data.update(keyframes);
    });
    // Forced, because counters without animation would otherwise be skipped and their marks would
    // stay at the old scale.
    recreateGraphicsObjects(m_kernelData->getImageAreaOrigin(), -1, true);
}

void TaGsManipCounter::constructDataObject(const QDomElement& element, QProgressDialog* progress)
{
    const ZuKernelObjectDataDescr* descr = descriptor();
    if (!descr)
        return;
    int index = -1;
    // The call also fills in the index read from the element. The returned object belongs to this
    // method until it is handed to the command, so the refusal below has to delete it.
    ZuKernelObjectData* data = descr->createObjectDataFromXML(element, index, progress);
    if (!data)
        return;
    if (m_kernelData->getObject(kKernelType, index)) {
        delete data;
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, 1,
                               QStringLiteral("Counter %1 exists already; the stored counter %1 is left out.").arg(index),
                               QStringLiteral("TaGsManipCounter::constructDataObject"));
        return;
    }
    // Not an own command: the kernel's signal builds the marks.
    pushFollowedCommand(new CmdCreateObject(kKernelType, index, data));
}

// ---- Parameters of a mark's counter --------------------------------------------------------

void TaGsManipCounter::gsObjectChangedShape(ZuGsObject* object)
{
    // The index is negative for an object that is no mark of a counter, and such objects are
    // ignored.
    const int counter = getObjectIdx(object);
    if (counter >= 0)
        storeCounter(counter, false, false);
}

void TaGsManipCounter::updateDisplayValue(ZuGsObject* object, const QString& valueName, bool, bool repaint)
{
    if (!object)
        return;
    // The text is calculated for display only; nothing is written to the kernel.
    object->setDisplayValue(getCalculatedValueAsString(valueName, object));
    if (repaint)
        repaintScene();
}

// Does not touch the marks itself: it pushes a followed command, and slotObjectChangedInKernel
// then updates every mark of the counter. A colour or width set through one mark therefore reaches
// all of them.
void TaGsManipCounter::setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value)
{
    int counter = -1;
    int position = -1;
    if (!findMark(object, counter, position))
        return;
    const ZuKernelObjectData* data = m_kernelData->getObject(kKernelType, counter);
    const qint64 frame = m_kernelData->getCurrentFrameNumber();
    const ZuParamKeyframeVector current = data ? data->getKeyframesAt(frame) : ZuParamKeyframeVector();
    if (!data || int(id) >= current.size())
        return;
    QPolygon cord = cordOf(current, nullptr);
    const bool isPosition = id == ZuKernelObjectData::ParamPosition;
    // Each mark takes two points of "cord", and its position is the first of them. The mark at
    // position 3, shown as #4, uses point 6, so the polygon must hold at least 7 points.
    if (isPosition && 2 * position >= cord.size())
        return;
    // For a counter without animation an unchanged value returns early, which keeps steps that
    // change nothing off the undo stack.
    if (!data->isAnimated()) {
        if (isPosition) {
            // The pointer gives the position in editor coordinates; the kernel keeps full-image ones.
            const QPoint stored = value.toPointF().toPoint() + m_kernelData->getImageAreaOrigin();
            if (stored == cord.at(2 * position))
                return;
            cord[2 * position] = stored;
        } else if (current.valueAt(int(id)) == value) {
            return;
        }
    } else if (isPosition) {
        cord[2 * position] = value.toPointF().toPoint() + m_kernelData->getImageAreaOrigin();
    }
    // Only the one changed parameter is set in this vector. A position is the exception in name:
    // it is written as the whole "cord" polygon, with the other marks' pairs as they were.
    ZuParamKeyframeVector change(data->getObjectType(), unsigned(data->getParameterCount()));
    // An animated counter gets the value as a keyframe at the current frame; otherwise it is
    // stored without a frame.
    const qint64 stamp = data->isAnimated() ? frame : ZuParamKeyframe::kNoFrame;
    if (isPosition)
        change.setValueAt(kParamCord, cord, stamp);
    else
        change.setValueAt(int(id), value, stamp);
    pushFollowedCommand(new CmdChangeObject(kKernelType, counter, change, false));
    repaintScene();
}

void TaGsManipCounter::setGsObjectParamValue(ZuGsObject* object, const QString& name, const QVariant& value)
{
    const ZuKernelObjectDataDescr* descr = descriptor();
    // The result is -1 for an unknown name, a missing descriptor or an object that is no counter
    // mark. It must be tested before the cast, since unsigned(-1) is a huge number.
    const int id = descr && getObjectIdx(object) >= 0 ? descr->getParamIndex(name) : -1;
    if (id >= 0)
        setGsObjectParamValue(object, unsigned(id), value);
}

const QVariant& TaGsManipCounter::getGsObjectParamValue(const ZuGsObject* object, unsigned int id)
{
    const ZuKernelObjectData* data = m_kernelData->getObject(kKernelType, getObjectIdx(object));
    if (!data)
        return invalidValue();
    const ZuParamKeyframeVector keyframes = data->getKeyframesAt(m_kernelData->getCurrentFrameNumber());
    if (int(id) >= keyframes.size())
        return invalidValue();
    // The keyframes are a local copy that ends with this call, so the value is kept in a member
    // for the returned reference to stay valid.
    m_paramValue = keyframes.valueAt(int(id));
    return m_paramValue;
}

const QVariant& TaGsManipCounter::getGsObjectParamValue(const ZuGsObject* object, const QString& name)
{
    const ZuKernelObjectDataDescr* descr = descriptor();
    const ZuKernelObjectData* data = m_kernelData->getObject(kKernelType, getObjectIdx(object));
    if (!descr || !data)
        return invalidValue();
    // Both getters share m_paramValue, so a call to either one replaces the value behind a
    // reference obtained from the other. Copy the first value before asking for a second.
    m_paramValue = descr->getValue(data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()), name);
    return m_paramValue;
}
