/*
 * Default behaviour for manipulators, the objects that stand between the editor, its graphics
 * objects and the kernel data. Events are ignored, lookups find nothing and calculated values are
 * invalid until a subclass provides better. The text functions build on the value functions, so a
 * subclass that supplies values gets formatted text without more work. Parameters 0 and 1 are
 * visibility and colour; other ids go to the graphics object itself.
 */
#include "ZuGsManipulator.h"

#include "LocalMagnifier.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuGsObject.h"
#include "ZuKernelData.h"
#include "ZuLanguageNumbers.h"
#include "ZuSignalCenter.h"

#include <QEvent>
#include <QGestureEvent>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// Shared by the getters that return a reference, since a local variant would be gone when they
// return.
const QVariant& invalidValue()
{
    static const QVariant invalid;
    return invalid;
}

constexpr int kDefaultLabelDecimals = 2;

// Falls back to 2 when the setting is not a number, and clamps a number to the range from 0 to
// kMaxLabelDecimals.
int labelDecimals()
{
    ZuAppSettings::beginGroup(QStringLiteral("Measurement"));
    bool ok = false;
    const int digits =
        ZuAppSettings::value(QStringLiteral("MeasurementLabelsSignDigits"), kDefaultLabelDecimals).toInt(&ok);
    ZuAppSettings::endGroup();
    return ok ? qBound(0, digits, ZuGsManipulator::kMaxLabelDecimals) : kDefaultLabelDecimals;
}

// Separates floating-point values, which get a fixed number of decimals, from integers and text,
// which are shown as they are.
bool isFraction(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float;
}

} // namespace

ZuGsManipulator::ZuGsManipulator(QObject* parent, QUndoStack* undoStack)
    : QObject(parent),
      m_editor(ZuGsEditor::getInstance()),
      m_undoStack(undoStack),
      m_signalCenter(ZuSignalCenter::getInstance()),
      m_kernelData(ZuKernelData::getInstance())
{
}

ZuGsManipulator::~ZuGsManipulator()
{
    if (m_editor)
        m_editor->deregisterManipulator(this);
}

// One flag shared by all manipulators, not one for each.
bool ZuGsManipulator::theCurrentViewAnimated = false;

int ZuGsManipulator::getGsObjectFlags(ZuGsObject*)
{
    return 0;
}

QList<ZuGsManipulator::CustomAction> ZuGsManipulator::getCustomActions()
{
    return {};
}

// Runs a command with m_ownCommand set, so that a subclass's slots can skip the kernel signals it
// causes, as ZuGsManipMeasure does. A later undo or redo from the stack runs without the flag, and
// those signals are handled as usual. The command is owned here from the call on.
void ZuGsManipulator::pushOwnCommand(QUndoCommand* command)
{
    if (!command)
        return;
    // The previous state is restored at the end, not simply cleared, so a command pushed from
    // within another does not end the outer one's protection early.
    const bool outer = m_ownCommand;
    m_ownCommand = true;
    if (m_undoStack) {
        m_undoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
    m_ownCommand = outer;
}

QStringList ZuGsManipulator::getObjectTypeNames()
{
    return {};
}

QString ZuGsManipulator::getObjectTypeName(int) const
{
    return {};
}

QString ZuGsManipulator::getObjectName(int) const
{
    return {};
}

const QIcon& ZuGsManipulator::getIconSet(const QString&)
{
    static const QIcon none;
    return none;
}

const QIcon& ZuGsManipulator::getAutoCreationIconSet(const QString& name)
{
    return getIconSet(name);
}

QStringList ZuGsManipulator::getValueNames() const
{
    return m_valueNames;
}

// Goes by the name alone; the object makes no difference here.
bool ZuGsManipulator::getIsValueAvailable(const QString& valueName, const ZuGsObject*)
{
    return m_valueNames.contains(valueName);
}

QVariant ZuGsManipulator::getCalculatedBaseValue(const QString&, const ZuKernelObjectData*, BaseUnit& unit)
{
    unit = UnitNone;
    return {};
}

QVariant ZuGsManipulator::getCalculatedBaseValue(const QString&, const ZuGsObject*, BaseUnit& unit)
{
    unit = UnitNone;
    return {};
}

QVariant ZuGsManipulator::getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText)
{
    BaseUnit unit = UnitNone;
    unitText.clear();
    // The unit is dropped and the unit text stays empty, so a subclass that wants a unit shown
    // must override this function.
    return getCalculatedBaseValue(valueName, object, unit);
}

QString ZuGsManipulator::valueDisplayText(const QVariant& value, const QString& unitText)
{
    if (!value.isValid())
        return {};
    // With two decimals, a double 7 is formatted as 7.00 and handed to ZuLanguageNumbers, while an
    // integer 7 stays 7. An invalid value has already returned empty text, without a unit.
    const QString number = isFraction(value)
                               ? ZuLanguageNumbers::written(QString::number(value.toDouble(), 'f', labelDecimals()))
                               : value.toString();
    return unitText.isEmpty() ? number : number + QLatin1Char(' ') + unitText;
}

QString ZuGsManipulator::getCalculatedValueAsString(const QString& valueName, const ZuKernelObjectData* data)
{
    // The value with its unit text, as the manipulator gives them for a stored object.
    QStringList unitTexts;
    const QList<QVariant> values = getCalculatedValues({valueName}, data, unitTexts);
    // value(0) yields an invalid variant or empty string if an override returns empty lists, so
    // the result is then empty text.
    return valueDisplayText(values.value(0), unitTexts.value(0));
}

QString ZuGsManipulator::getCalculatedValueAsString(const QString& valueName, const ZuGsObject* object)
{
    QString unitText;
    const QVariant value = getCalculatedValue(valueName, object, unitText);
    return valueDisplayText(value, unitText);
}

QList<QVariant> ZuGsManipulator::getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                                     QStringList& unitTexts)
{
    QList<QVariant> values;
    unitTexts.clear();
    for (const QString& name : valueNames) {
        BaseUnit unit = UnitNone;
        values << getCalculatedBaseValue(name, data, unit);
        // An empty text is added for each value, so both lists keep the same length and can be
        // read by position.
        unitTexts << QString();
    }
    return values;
}

bool ZuGsManipulator::allObjectsNeedRecalc()
{
    return false;
}

QString ZuGsManipulator::getValueNameToDisplay(const ZuGsObject*) const
{
    return {};
}

// -1 means that the object is not known, and ZuGsManipMeasure relies on the same value in its own
// lookups.
int ZuGsManipulator::getObjectIdx(const ZuGsObject*) const
{
    return -1;
}

ZuGsObject* ZuGsManipulator::getGsObject(int)
{
    return nullptr;
}

// Like the handlers that follow, down to gestureEvent, this marks the event as not accepted, so
// the sender can tell that it was not used.
void ZuGsManipulator::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::gestureEvent(QGestureEvent* event)
{
    event->ignore();
}

void ZuGsManipulator::recreateGraphicsObjects(QPoint, qint64, bool) {}

void ZuGsManipulator::gsObjectChangedShape(ZuGsObject*) {}

// Shows the text for the object's present state, so it must be called again after each change that
// affects the value. The two flags have no effect here.
void ZuGsManipulator::updateDisplayValue(ZuGsObject* object, const QString& valueName, bool, bool)
{
    if (object)
        object->setDisplayValue(getCalculatedValueAsString(valueName, object));
}

void ZuGsManipulator::contextRemoveGsObject(ZuGsObject* object, bool withUndo)
{
    removeGsObject(object, withUndo);
}

// Deletes at once and ignores the undo flag, so the pointer is invalid afterwards and the step
// cannot be taken back. A subclass whose objects are stored in the kernel has to override this, as
// ZuGsManipMeasure does.
void ZuGsManipulator::removeGsObject(ZuGsObject* object, bool)
{
    // The object's destructor takes it out of the editor's selection.
    delete object;
}

void ZuGsManipulator::setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value)
{
    if (!object)
        return;
    switch (id) {
    case 0:
        // An object marked as always hidden stays hidden even when true is set.
        object->setVisible(value.toBool() && !object->isAlwaysHidden());
        break;
    case 1:
        object->setColor(value.value<QColor>());
        break;
    default:
        object->setObjectParam(id, value);
        break;
    }
}

void ZuGsManipulator::setGsObjectParamValue(ZuGsObject*, const QString&, const QVariant&) {}

const QVariant& ZuGsManipulator::getGsObjectParamValue(const ZuGsObject* object, unsigned int id)
{
    if (!object)
        return invalidValue();
    // The two static variants give the returned reference something lasting to point at. isVisible
    // also reports false under a hidden parent, so this can differ from the value last set.
    if (id == 0) {
        static const QVariant visible(true);
        static const QVariant hidden(false);
        return object->isVisible() ? visible : hidden;
    }
    if (id == 1) {
        // One value per manipulator, refreshed at each call; valid until the next call.
        m_colorValue = object->getColor();
        return m_colorValue;
    }
    return object->getObjectParam(id);
}

// No parameter names are known at this level: reading by name gives an invalid value, and setting
// by name does nothing.
const QVariant& ZuGsManipulator::getGsObjectParamValue(const ZuGsObject*, const QString&)
{
    return invalidValue();
}

void ZuGsManipulator::editGsObject(ZuGsObject*, QPoint) {}

void ZuGsManipulator::actionOnGsObject(ZuGsObject*, QPoint, int) {}

void ZuGsManipulator::constructDataObject(const QDomElement&, QProgressDialog*) {}

// The magnifier functions keep nothing in the manipulator and pass straight to LocalMagnifier, so
// whichever manipulator is asked, they act on the same magnifier.
void ZuGsManipulator::createLocalMagnifier(QPointF pos, QSize size, double scale, bool drawObjects, bool keepInView,
                                           QPoint offset)
{
    LocalMagnifier::create(pos, size, scale, drawObjects, keepInView, offset);
}

bool ZuGsManipulator::isLocalMagnifier()
{
    return LocalMagnifier::exists();
}

void ZuGsManipulator::showLocalMagnifier(bool visible)
{
    LocalMagnifier::show(visible);
}

void ZuGsManipulator::updateLocalMagnifier(QPointF& pos, QPointF scenePos, QSize size)
{
    LocalMagnifier::update(pos, scenePos, size);
}

void ZuGsManipulator::removeLocalMagnifier()
{
    LocalMagnifier::remove();
}

const QCursor& ZuGsManipulator::getCursor() const
{
    // Built at the first call and not at program start, because a QCursor needs the application
    // object to exist.
    static const QCursor arrow(Qt::ArrowCursor);
    return arrow;
}
