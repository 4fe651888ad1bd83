#pragma once

#include "CorvelExport.h"

#include <QCursor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDomElement;
class QGestureEvent;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QKeyEvent;
class QProgressDialog;
class QUndoCommand;
class QUndoStack;
class ZuGsEditor;
class ZuGsObject;
class ZuKernelData;
class ZuKernelObjectData;
class ZuSignalCenter;

// The base of every manipulator: the object that turns the operator's input on an image into
// selection, editing, zooming and panning. An editor hands the scene events of its editor item to
// the manipulator that receives events now (between activate and deactivate); manipulators that
// own graphics objects also describe, change and remove them for others.
//
// Event handlers accept an event they consumed and ignore one they leave to the editor; the
// defaults here ignore every event. A manipulator is a Qt child of its creator and is never
// deleted by an editor.
//
// A manipulator that owns kernel objects (ZuKernelData) writes them through the undo commands of
// ZuKernelCommands.h and follows the kernel's object signals to keep its graphics objects in step,
// so that undo and redo reach it the same way. Its own pushes it makes with pushOwnCommand, which
// raises the own-command flag meanwhile: the signals that a push emits at once are its own change
// coming back and are ignored while the flag is up.
//
// GUI thread only.
class CORVEL_EXPORT ZuGsManipulator : public QObject
{
    Q_OBJECT

public:
    // "Measurement/MeasurementLabelsSignDigits": decimals of the measurement labels, 0 to 6.
    static constexpr int kMaxLabelDecimals = 6;
    // Units of calculated base values.
    enum BaseUnit { UnitNone = 0, UnitLength = 1, UnitArea = 2, UnitAngle = 3, UnitCount = 4, UnitPercent = 5 };
    // Bits of getGsObjectFlags that the program tests.
    enum ObjectFlag {
        FlagSelectAll = 0x10,   // "select all" selects the objects
        FlagMeasured = 0x200    // the values are reported, and the objects stay after a still
    };
    // An operation offered on an object (a text and the action number actionOnGsObject takes).
    using CustomAction = QPair<QString, int>;

    // True while the current medium is a video whose objects follow its frames: manipulators then
    // rebuild every object from the kernel on each frame, not only the animated ones.
    static bool theCurrentViewAnimated;

    ZuGsManipulator(QObject* parent, QUndoStack* undoStack);
    ~ZuGsManipulator() override;

    // The graphics-item type of the objects the manipulator creates; 0 when it creates none.
    virtual int getGsObjectType() = 0;
    virtual int getGsObjectFlags(ZuGsObject* object);
    // The operations offered on the manipulator's objects; none by default.
    virtual QList<CustomAction> getCustomActions();
    virtual QStringList getObjectTypeNames();
    virtual QString getObjectTypeName(int index) const;
    virtual QString getObjectName(int index) const;
    virtual const QIcon& getIconSet(const QString& name);
    virtual const QIcon& getAutoCreationIconSet(const QString& name);
    // The names of the values the manipulator calculates for its objects.
    virtual QStringList getValueNames() const;
    virtual bool getIsValueAvailable(const QString& valueName, const ZuGsObject* object);
    virtual QVariant getCalculatedBaseValue(const QString& valueName, const ZuKernelObjectData* data, BaseUnit& unit);
    virtual QVariant getCalculatedBaseValue(const QString& valueName, const ZuGsObject* object, BaseUnit& unit);
    virtual QVariant getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText);
    virtual QString getCalculatedValueAsString(const QString& valueName, const ZuKernelObjectData* data);
    virtual QString getCalculatedValueAsString(const QString& valueName, const ZuGsObject* object);
    virtual QList<QVariant> getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                                QStringList& unitTexts);
    virtual bool allObjectsNeedRecalc();
    virtual QString getValueNameToDisplay(const ZuGsObject* object) const;
    // The object's index among the kernel objects; below 0 while it is not registered there.
    virtual int getObjectIdx(const ZuGsObject* object) const;
    virtual ZuGsObject* getGsObject(int index);

    // The manipulator starts or stops receiving the editor's events. They come in pairs, possibly
    // in the middle of a drag: deactivate must leave nothing half done.
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual void mousePressEvent(QGraphicsSceneMouseEvent* event) = 0;
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) = 0;
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent* event) = 0;
    virtual void contextMenuEvent(QGraphicsSceneContextMenuEvent* event);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event);
    virtual void wheelEvent(QGraphicsSceneWheelEvent* event);
    virtual void keyPressEvent(QKeyEvent* event);
    virtual void keyReleaseEvent(QKeyEvent* event);
    virtual void dragEnterEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dragMoveEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dragLeaveEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dropEvent(QGraphicsSceneDragDropEvent* event);
    virtual void hoverEnterEvent(QGraphicsSceneHoverEvent* event);
    virtual void hoverLeaveEvent(QGraphicsSceneHoverEvent* event);
    virtual void hoverMoveEvent(QGraphicsSceneHoverEvent* event);
    virtual void gestureEvent(QGestureEvent* event);

    // Rebuilds the manipulator's objects from the kernel for a frame.
    virtual void recreateGraphicsObjects(QPoint origin, qint64 frame, bool force);
    // The editor reports that the operator changed the object's shape.
    virtual void gsObjectChangedShape(ZuGsObject* object);
    // Shows the named value in the object's label.
    virtual void updateDisplayValue(ZuGsObject* object, const QString& valueName, bool force, bool recalc);
    // Removes an object on the operator's request; the default removes it as removeGsObject.
    virtual void contextRemoveGsObject(ZuGsObject* object, bool withUndo);
    // Takes the object out of the editor's selection and deletes it.
    virtual void removeGsObject(ZuGsObject* object, bool withUndo);
    // Default parameters without kernel data: 0 the object's visibility, 1 its colour; others are
    // kept by the object.
    virtual void setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value);
    virtual void setGsObjectParamValue(ZuGsObject* object, const QString& name, const QVariant& value);
    virtual const QVariant& getGsObjectParamValue(const ZuGsObject* object, unsigned int id);
    virtual const QVariant& getGsObjectParamValue(const ZuGsObject* object, const QString& name);
    virtual void editGsObject(ZuGsObject* object, QPoint point);
    virtual void actionOnGsObject(ZuGsObject* object, QPoint point, int action);
    // Builds a kernel object from its stored XML while a project is read.
    virtual void constructDataObject(const QDomElement& element, QProgressDialog* progress);

    // The key that makes this manipulator the editor's temporary manipulator while held; 0 none.
    virtual int getHotKey() = 0;

    // The kernel's local magnifier (one per process): a picture beside the pointer showing the
    // image around pos (editor-item coordinates) of the given size in screen pixels, enlarged by
    // scale over the screen's zoom. With drawObjects the graphics objects show in it too; with
    // keepInView it stays inside the view; offset moves its centre away from the pointer.
    static void createLocalMagnifier(QPointF pos, QSize size, double scale, bool drawObjects, bool keepInView,
                                     QPoint offset);
    static bool isLocalMagnifier();
    static void showLocalMagnifier(bool visible);
    // Follows the pointer; a non-empty size resizes the picture. pos may be adjusted.
    static void updateLocalMagnifier(QPointF& pos, QPointF scenePos, QSize size);
    static void removeLocalMagnifier();

    // The own-command flag (see the class comment).
    bool isOwnCommand() const { return m_ownCommand; }

protected:
    // The cursor the manipulator shows.
    virtual const QCursor& getCursor() const;

    // Pushes the command on the undo stack with the own-command flag up, which runs it at once.
    // Without an undo stack the command runs and is deleted: the change happens, without undo.
    void pushOwnCommand(QUndoCommand* command);

    // The display text of a value with its unit, as labels and reports show it: a whole number as
    // it is, a fraction with the measurement labels' decimals (setting "MeasurementLabelsSignDigits"
    // in group "Measurement", 2 unless set, 0 to 6) and the decimal sign of the program's language,
    // any other value as its text; then one blank and the unit text, when there is one. Empty for
    // an invalid value.
    static QString valueDisplayText(const QVariant& value, const QString& unitText);

    QPointer<ZuGsEditor> m_editor;
    QUndoStack* m_undoStack;
    ZuSignalCenter* m_signalCenter;
    ZuKernelData* m_kernelData;
    // The names getValueNames answers.
    QStringList m_valueNames;
    bool m_ownCommand = false;

private:
    QVariant m_colorValue;
};
