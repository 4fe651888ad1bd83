/*
 * Keeps graphics objects in step with measurement data held in the kernel. Edits become commands
 * on the kernel data; the kernel's signals then come back to the slots, which create, refresh or
 * delete the graphics objects. Subclasses supply the object, its shape value and the raw pixel
 * measure, while calibration and text are handled here. Positions are stored with the image area
 * origin added and shown with it taken off. m_objects leads from index to object and m_indexes
 * back again, and both must agree.
 */
#include "ZuGsManipMeasure.h"

#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuGsMeasureObject.h"
#include "ZuKernelCommands.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"
#include "ZuSignalCenter.h"

#include <QColor>
#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>
#include <QtMath>

namespace {

constexpr int kDefaultDecimals = 2;

// Getters that return a reference need a value that outlives the call, so one static invalid
// variant serves them.
const QVariant& invalidMeasure()
{
    static const QVariant invalid;
    return invalid;
}

// Read afresh at each call, so a changed setting shows in the next text made. A value that is no
// number gives the default of 2; a number is clamped, so -3 becomes 0. The group must be closed
// before returning, or later settings reads would look inside it.
int labelDecimals()
{
    ZuAppSettings::beginGroup(QStringLiteral("Measurement"));
    bool ok = false;
    const int digits = ZuAppSettings::value(QStringLiteral("MeasurementLabelsSignDigits"), kDefaultDecimals).toInt(&ok);
    ZuAppSettings::endGroup();
    return ok ? qBound(0, digits, ZuGsManipMeasure::kMaxLabelDecimals) : kDefaultDecimals;
}

} // namespace

ZuGsManipMeasure::ZuGsManipMeasure(QObject* parent, QUndoStack* undoStack, int kernelType, int itemType,
                                   const QString& shapeName, QMetaType::Type shapeType, const QString& typeName)
    : ZuGsManipulator(parent, undoStack), m_kernelType(kernelType), m_itemType(itemType), m_typeName(typeName)
{
    // If either registration fails, the constructor stops before connecting any signal and
    // m_registered is not set. createObject then returns -1, and the line and rectangle subclasses
    // add no value names.
    if (!m_kernelData->registerObjectType(this, kernelType))
        return;
    auto* descriptor = new ZuKernelObjectDataDescr(kernelType, kParamCount);
    descriptor->addDefaultParamsDescr();
    descriptor->addParamDescr(kParamShape, shapeName, shapeType, ParamDescr::KeyframeLinear);
    if (!m_kernelData->registerDataDescriptor(descriptor, kernelType))
        return;
    m_registered = true;
    connect(m_signalCenter, &ZuSignalCenter::signalObjectCreated, this, &ZuGsManipMeasure::slotObjectCreatedInKernel);
    connect(m_signalCenter, &ZuSignalCenter::signalObjectChanged, this, &ZuGsManipMeasure::slotObjectChangedInKernel);
    connect(m_signalCenter, &ZuSignalCenter::signalObjectRemoved, this, &ZuGsManipMeasure::slotObjectRemovedInKernel);
}

// A QPointer whose object was already deleted elsewhere reads as null, and deleting null does
// nothing, so no object is freed twice.
ZuGsManipMeasure::~ZuGsManipMeasure()
{
    // The graphics objects would keep a manipulator that no longer exists.
    for (const QPointer<ZuGsMeasureObject>& object : qAsConst(m_objects))
        delete object.data();
}

int ZuGsManipMeasure::getGsObjectType()
{
    return m_itemType;
}

int ZuGsManipMeasure::getGsObjectFlags(ZuGsObject* object)
{
    // A null object gets the same flags as one of this type; an object of another type gets none.
    return !object || object->type() == m_itemType ? kObjectFlags : 0;
}

QStringList ZuGsManipMeasure::getObjectTypeNames()
{
    return {m_typeName};
}

QString ZuGsManipMeasure::getObjectTypeName(int) const
{
    return m_typeName;
}

QString ZuGsManipMeasure::getObjectName(int index) const
{
    const ZuKernelObjectData* data = m_kernelData->getObject(m_kernelType, index);
    return data ? data->getParameter(ZuKernelObjectData::ParamText).toString() : QString();
}

void ZuGsManipMeasure::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void ZuGsManipMeasure::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void ZuGsManipMeasure::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

// Turns a raw pixel measure into a calibrated value with its unit. An invalid shape or unknown
// value name gives an invalid variant, UnitNone and empty text.
QVariant ZuGsManipMeasure::calibrated(const QString& valueName, const QVariant& shape, BaseUnit& unit,
                                      QString& unitText) const
{
    unit = UnitNone;
    unitText.clear();
    double pixels = 0.0;
    int dimension = 0;
    if (!shape.isValid() || !measure(valueName, shape, pixels, dimension))
        return {};
    unit = dimension == 2 ? UnitArea : UnitLength;
    const double umPerPixel = m_kernelData->getCurrentUmPerPixel();
    const QString square = dimension == 2 ? QStringLiteral("\u00b2") : QString();
    // Without a positive calibration factor the pixel value itself is returned and labelled px, so
    // a measure is still shown.
    if (umPerPixel <= 0.0) {
        unitText = QStringLiteral("px") + square;
        return pixels;
    }
    unitText = QStringLiteral("\u00b5m") + square;
    // The factor applies once per dimension: at 0.5 µm per pixel, a length of 50 px gives 25 µm,
    // and an area of 200 px² gives 200 * 0.25 = 50 µm².
    return pixels * qPow(umPerPixel, dimension);
}

QString ZuGsManipMeasure::formatted(const QVariant& value, const QString& unitText) const
{
    if (!value.isValid())
        return {};
    return QString::number(value.toDouble(), 'f', labelDecimals()) + QLatin1Char(' ') + unitText;
}

QVariant ZuGsManipMeasure::getCalculatedBaseValue(const QString& valueName, const ZuKernelObjectData* data,
                                                  BaseUnit& unit)
{
    QString unitText;
    // Measures the stored shape at the current frame, so an animated object can give another value
    // on another frame. Null data leaves the shape invalid, and so the result too.
    const QVariant shape = data ? data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()).valueAt(kParamShape) : QVariant();
    return calibrated(valueName, shape, unit, unitText);
}

QVariant ZuGsManipMeasure::getCalculatedBaseValue(const QString& valueName, const ZuGsObject* object, BaseUnit& unit)
{
    QString unitText;
    const ZuGsMeasureObject* own = ownObject(object);
    unit = UnitNone;
    // Here the shape comes from the graphics object and not from the kernel, so a shape that has
    // not been stored yet is measured as it stands.
    return own ? calibrated(valueName, shapeOf(own), unit, unitText) : QVariant();
}

QVariant ZuGsManipMeasure::getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText)
{
    const ZuGsMeasureObject* own = ownObject(object);
    BaseUnit unit = UnitNone;
    unitText.clear();
    return own ? calibrated(valueName, shapeOf(own), unit, unitText) : QVariant();
}

QString ZuGsManipMeasure::getCalculatedValueAsString(const QString& valueName, const ZuKernelObjectData* data)
{
    QString unitText;
    BaseUnit unit = UnitNone;
    const QVariant shape = data ? data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()).valueAt(kParamShape) : QVariant();
    const QVariant value = calibrated(valueName, shape, unit, unitText);
    return formatted(value, unitText);
}

QString ZuGsManipMeasure::getCalculatedValueAsString(const QString& valueName, const ZuGsObject* object)
{
    QString unitText;
    const QVariant value = getCalculatedValue(valueName, object, unitText);
    return formatted(value, unitText);
}

QList<QVariant> ZuGsManipMeasure::getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                                      QStringList& unitTexts)
{
    QList<QVariant> values;
    unitTexts.clear();
    // The shape is fetched once for all names. Each name adds one entry to both lists, even an
    // unknown one, so values and unit texts stay matched by position.
    const QVariant shape = data ? data->getKeyframesAt(m_kernelData->getCurrentFrameNumber()).valueAt(kParamShape) : QVariant();
    for (const QString& name : valueNames) {
        BaseUnit unit = UnitNone;
        QString unitText;
        values << calibrated(name, shape, unit, unitText);
        unitTexts << unitText;
    }
    return values;
}

QString ZuGsManipMeasure::getValueNameToDisplay(const ZuGsObject*) const
{
    return m_valueNames.value(0);
}

// Gives -1 for null and for objects this manipulator does not hold. An index counts only if the
// entry stored under it still points to the same object, because a freed address can be used again
// by another object.
int ZuGsManipMeasure::getObjectIdx(const ZuGsObject* object) const
{
    const int index = m_indexes.value(object, -1);
    // The hash keeps the address of an object that is gone until the kernel reports its removal.
    return index >= 0 && m_objects.value(index).data() == object ? index : -1;
}

ZuGsObject* ZuGsManipMeasure::getGsObject(int index)
{
    return m_objects.value(index);
}

ZuGsMeasureObject* ZuGsManipMeasure::ownObject(const ZuGsObject* object) const
{
    const int index = getObjectIdx(object);
    return index < 0 ? nullptr : m_objects.value(index).data();
}

// Stores a new object in the kernel and returns its index, or -1 on failure. No graphics object is
// made here; that happens in slotObjectCreatedInKernel when the kernel signals the creation.
int ZuGsManipMeasure::createObject(const QPoint& anchor, const QVariant& shape, const QColor& colour)
{
    const ZuKernelObjectDataDescr* descriptor = m_kernelData->getDataDescriptor(m_kernelType);
    if (!m_registered || !descriptor)
        return -1;
    const QMap<int, ZuKernelObjectData*>& existing = m_kernelData->getObjectsOfType(m_kernelType);
    // One past the highest index in use, so gaps are not filled: 1, 2 and 5 lead to 6. The first
    // object gets 1.
    const int index = existing.isEmpty() ? 1 : existing.lastKey() + 1;
    ZuParamKeyframeVector keyframes = descriptor->createKeyframeVector();
    keyframes.setValueAt(ZuKernelObjectData::ParamVisible, true);
    keyframes.setValueAt(ZuKernelObjectData::ParamColor, colour);
    keyframes.setValueAt(ZuKernelObjectData::ParamText, m_typeName + QLatin1Char(' ') + QString::number(index));
    // An anchor of 30,40 with the image area origin at 100,0 is stored as 130,40; applyKeyframes
    // subtracts the origin again.
    keyframes.setValueAt(ZuKernelObjectData::ParamPosition, anchor + m_kernelData->getImageAreaOrigin());
    keyframes.setValueAt(ZuKernelObjectData::ParamBurned, false);
    keyframes.setValueAt(kParamShape, shape);
    push(new CmdCreateObject(m_kernelType, index,
                             new ZuKernelObjectData(keyframes, descriptor->getKeyframeTypes(), 0)));
    // Asks the kernel whether the object is really there, so a command that had no effect is
    // reported as -1.
    return m_kernelData->getObject(m_kernelType, index) ? index : -1;
}

// QUndoStack::push takes ownership and runs redo at once, so both branches have done the work on
// return; without a stack the step cannot be undone. Unlike pushOwnCommand, this leaves
// m_ownCommand alone, because the slots must react to the change for the graphics to follow.
void ZuGsManipMeasure::push(QUndoCommand* command)
{
    if (m_undoStack) {
        m_undoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

void ZuGsManipMeasure::applyKeyframes(int index, const ZuParamKeyframeVector& keyframes, const QPoint& origin)
{
    // A reference into m_objects, so the assignment below also registers the new object. The entry
    // is null for a new index, and also when its graphics object was deleted elsewhere; either way
    // a fresh one is made.
    QPointer<ZuGsMeasureObject>& object = m_objects[index];
    if (!object) {
        object = newGraphicsObject();
        object->setParentItem(ZuGsEditor::getInstance());
        object->adjustScale(ZuGsEditor::getInstance()->scale());
        m_indexes.insert(object, index);
    }
    const bool burned = keyframes.valueAt(ZuKernelObjectData::ParamBurned).toBool();
    object->setName(keyframes.valueAt(ZuKernelObjectData::ParamText).toString());
    object->setColor(keyframes.valueAt(ZuKernelObjectData::ParamColor).value<QColor>());
    object->setPos(keyframes.valueAt(ZuKernelObjectData::ParamPosition).toPoint() - origin);
    applyShape(object, keyframes.valueAt(kParamShape));
    object->setAlwaysHidden(burned);
    // A burned object stays hidden whatever its visible parameter says.
    object->setVisible(keyframes.valueAt(ZuKernelObjectData::ParamVisible).toBool() && !burned);
    // Comes last because it measures the object's current shape, and finds the object through both
    // lookups, which must be filled by now.
    updateDisplayValue(object, getValueNameToDisplay(object), false, false);
}

void ZuGsManipMeasure::recreateGraphicsObjects(QPoint origin, qint64 frame, bool force)
{
    const QMap<int, ZuKernelObjectData*> objects = m_kernelData->getObjectsOfType(m_kernelType);
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        // Without force, an object that is not animated and already has its graphics is left
        // alone. It then keeps a position worked out with an earlier origin, so a caller whose
        // origin has moved must pass force.
        if (force || it.value()->isAnimated() || !m_objects.value(it.key()))
            applyKeyframes(it.key(), it.value()->getKeyframesAt(frame), origin);
    }
}

void ZuGsManipMeasure::gsObjectChangedShape(ZuGsObject* object)
{
    ZuGsMeasureObject* own = ownObject(object);
    if (!own)
        return;
    // Snap before reading, so that the position and shape stored below both come from the object's
    // final state.
    own->snapPositionToPixel();
    ZuParamKeyframeVector change(m_kernelType, kParamCount);
    change.setValueAt(ZuKernelObjectData::ParamPosition, own->pos().toPoint() + m_kernelData->getImageAreaOrigin());
    change.setValueAt(kParamShape, shapeOf(own));
    push(new CmdChangeObject(m_kernelType, getObjectIdx(own), change, false));
}

void ZuGsManipMeasure::removeGsObject(ZuGsObject* object, bool withUndo)
{
    // An object held here is removed through the kernel, and slotObjectRemovedInKernel deletes its
    // graphics, so the pointer must not be used after this call. Anything else goes to the base
    // class, which deletes it directly.
    const int index = getObjectIdx(object);
    if (index < 0) {
        ZuGsManipulator::removeGsObject(object, withUndo);
        return;
    }
    if (withUndo)
        push(new CmdRemoveObject(m_kernelType, index));
    else
        m_kernelData->removeObject(m_kernelType, index);
}

void ZuGsManipMeasure::setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value)
{
    const int index = getObjectIdx(object);
    const ZuKernelObjectData* data = m_kernelData->getObject(m_kernelType, index);
    if (!data || int(id) >= kParamCount)
        return;
    const qint64 frame = m_kernelData->getCurrentFrameNumber();
    const QPoint origin = m_kernelData->getImageAreaOrigin();
    const ZuParamKeyframeVector current = data->getKeyframesAt(frame);
    // Positions arrive without the image area origin and are rounded to whole pixels, to compare
    // like with like against the stored value.
    const QVariant stored = id == ZuKernelObjectData::ParamPosition ? QVariant(value.toPointF().toPoint() + origin) : value;
    // Nothing to store, so no undo step is made, but the graphics are put back on the stored
    // values. With origin 100,0 and 130,40 stored, a move to 30.3,40.2 rounds to the same point,
    // and the object returns to 30,40.
    if (current.valueAt(int(id)) == stored) {
        applyKeyframes(index, current, origin);
        return;
    }
    ZuParamKeyframeVector change(m_kernelType, kParamCount);
    // For an animated object the value is set at the current frame; otherwise it carries no frame.
    change.setValueAt(int(id), stored, data->isAnimated() ? frame : ZuParamKeyframe::kNoFrame);
    push(new CmdChangeObject(m_kernelType, index, change, false));
}

void ZuGsManipMeasure::setGsObjectParamValue(ZuGsObject* object, const QString& name, const QVariant& value)
{
    const ZuKernelObjectDataDescr* descriptor = m_kernelData->getDataDescriptor(m_kernelType);
    const int id = descriptor ? descriptor->getParamIndex(name) : -1;
    if (id >= 0)
        setGsObjectParamValue(object, unsigned(id), value);
}

const QVariant& ZuGsManipMeasure::getGsObjectParamValue(const ZuGsObject* object, unsigned int id)
{
    const ZuKernelObjectData* data = m_kernelData->getObject(m_kernelType, getObjectIdx(object));
    return data ? data->getParameter(int(id)) : invalidMeasure();
}

const QVariant& ZuGsManipMeasure::getGsObjectParamValue(const ZuGsObject* object, const QString& name)
{
    const ZuKernelObjectDataDescr* descriptor = m_kernelData->getDataDescriptor(m_kernelType);
    const int id = descriptor ? descriptor->getParamIndex(name) : -1;
    return id >= 0 ? getGsObjectParamValue(object, unsigned(id)) : invalidMeasure();
}

void ZuGsManipMeasure::slotObjectCreatedInKernel(const int aType, const int aIdx, const ZuKernelObjectData* aData)
{
    // Signals raised while pushOwnCommand is running are skipped here and in the two slots below.
    if (aType == m_kernelType && !m_ownCommand && aData)
        applyKeyframes(aIdx, aData->getKeyframesAt(m_kernelData->getCurrentFrameNumber()), m_kernelData->getImageAreaOrigin());
}

void ZuGsManipMeasure::slotObjectChangedInKernel(const int aType, const int aIdx, const ZuKernelObjectData* aData)
{
    // Refreshes existing graphics only; an index without a live object is left for
    // recreateGraphicsObjects to build.
    if (aType == m_kernelType && !m_ownCommand && aData && m_objects.value(aIdx))
        applyKeyframes(aIdx, aData->getKeyframesAt(m_kernelData->getCurrentFrameNumber()), m_kernelData->getImageAreaOrigin());
}

void ZuGsManipMeasure::slotObjectRemovedInKernel(const int aType, const int aIdx)
{
    if (aType != m_kernelType || m_ownCommand)
        return;
    // The object leaves both lookups before it is deleted, so getObjectIdx no longer finds it
    // while its destructor runs.
    ZuGsMeasureObject* object = m_objects.take(aIdx);
    m_indexes.remove(object);
    delete object;
}
