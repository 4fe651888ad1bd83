#pragma once

#include "CorvelExport.h"
#include "ZuGsManipulator.h"

#include <QHash>
#include <QMap>
#include <QPointer>

class ZuGsMeasureObject;
class ZuParamKeyframeVector;

// The base of the kernel's measurement manipulators (line, rectangle): each owns one kernel object
// type and the graphics objects that show its objects. It is no tool the operator picks: programs
// and tests create objects through the subclasses' create operations, and the operator selects,
// moves, reshapes and deletes them with the pointer manipulator, which asks the objects' own
// manipulator to record every change.
//
// Kernel objects of a measurement type have six parameters: the defaults 0 to 4 (visible, colour,
// name "nm", position of the anchor in kernel coordinates, burned) and 5, the shape relative to
// the anchor (its name and type are the subclass's). Every change goes through the undo commands
// on the undo stack given to the constructor, and the graphics objects follow the kernel's object
// signals, so undo, redo and changes made by others reach them the same way.
//
// Values are calibrated by the current medium's micrometres per pixel: lengths in µm and areas in
// µm² when the medium is calibrated, else in pixels. Label texts show as many decimals as the
// setting "MeasurementLabelsSignDigits" of group "Measurement" says (0 to 6, default 2).
//
// One manipulator per type and process: a second one of a type that a living one holds stays
// unregistered (isRegistered) and creates nothing.
class CORVEL_EXPORT ZuGsManipMeasure : public ZuGsManipulator
{
    Q_OBJECT

public:
    static constexpr int kParamShape = 5;
    static constexpr int kParamCount = 6;
    // Flags of every measurement object: selected by "select all", values reported, kept after a
    // still.
    static constexpr int kObjectFlags = FlagSelectAll | FlagMeasured;
    // "Measurement/MeasurementLabelsSignDigits": decimals of the measurement labels, 0 to 6.
    static constexpr int kMaxLabelDecimals = 6;

    ~ZuGsManipMeasure() override;

    int getKernelType() const { return m_kernelType; }
    bool isRegistered() const { return m_registered; }

    int getGsObjectType() override;
    int getGsObjectFlags(ZuGsObject* object) override;
    // The translated type name ("Line", "Rectangle").
    QStringList getObjectTypeNames() override;
    QString getObjectTypeName(int index) const override;
    // The object's name: the type name and its index ("Line 2").
    QString getObjectName(int index) const override;
    QVariant getCalculatedBaseValue(const QString& valueName, const ZuKernelObjectData* data, BaseUnit& unit) override;
    QVariant getCalculatedBaseValue(const QString& valueName, const ZuGsObject* object, BaseUnit& unit) override;
    QVariant getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText) override;
    QString getCalculatedValueAsString(const QString& valueName, const ZuKernelObjectData* data) override;
    QString getCalculatedValueAsString(const QString& valueName, const ZuGsObject* object) override;
    QList<QVariant> getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                        QStringList& unitTexts) override;
    QString getValueNameToDisplay(const ZuGsObject* object) const override;
    int getObjectIdx(const ZuGsObject* object) const override;
    ZuGsObject* getGsObject(int index) override;

    // Never the editor's active manipulator: it takes no events.
    void activate() override {}
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    int getHotKey() override { return 0; }

    void recreateGraphicsObjects(QPoint origin, qint64 frame, bool force) override;
    // Records a finished reshape: the anchor snapped to a whole pixel and the shape.
    void gsObjectChangedShape(ZuGsObject* object) override;
    // With undo a removal entry on the undo stack, without one straight out of the kernel; the
    // graphics object goes when the kernel reports the removal.
    void removeGsObject(ZuGsObject* object, bool withUndo) override;
    // Records a parameter (3: the position in editor coordinates, as the pointer gives it) when it
    // differs from the kernel's; an equal value puts the object back where the kernel has it.
    void setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value) override;
    void setGsObjectParamValue(ZuGsObject* object, const QString& name, const QVariant& value) override;
    // The kernel's value (3 in kernel coordinates); an invalid value for a foreign object.
    const QVariant& getGsObjectParamValue(const ZuGsObject* object, unsigned int id) override;
    const QVariant& getGsObjectParamValue(const ZuGsObject* object, const QString& name) override;

protected:
    // Registers the kernel type with a descriptor of the default parameters and the shape.
    ZuGsManipMeasure(QObject* parent, QUndoStack* undoStack, int kernelType, int itemType, const QString& shapeName,
                     QMetaType::Type shapeType, const QString& typeName);

    // Enters a new object with the anchor at a whole pixel (editor coordinates) and the shape,
    // named after the type and its index. The index, or -1 when the manipulator is not
    // registered.
    int createObject(const QPoint& anchor, const QVariant& shape, const QColor& colour);

    virtual ZuGsMeasureObject* newGraphicsObject() = 0;
    virtual void applyShape(ZuGsMeasureObject* object, const QVariant& shape) const = 0;
    virtual QVariant shapeOf(const ZuGsMeasureObject* object) const = 0;
    // A value of a shape in pixels and its dimension (1 length, 2 area); false for a name the
    // manipulator does not calculate.
    virtual bool measure(const QString& valueName, const QVariant& shape, double& pixels, int& dimension) const = 0;

private slots:
    void slotObjectCreatedInKernel(const int aType, const int aIdx, const ZuKernelObjectData* aData);
    void slotObjectChangedInKernel(const int aType, const int aIdx, const ZuKernelObjectData* aData);
    void slotObjectRemovedInKernel(const int aType, const int aIdx);

private:
    ZuGsMeasureObject* ownObject(const ZuGsObject* object) const;
    void applyKeyframes(int index, const ZuParamKeyframeVector& keyframes, const QPoint& origin);
    void push(QUndoCommand* command);
    // The value of a shape calibrated, with its unit; invalid for an unknown name.
    QVariant calibrated(const QString& valueName, const QVariant& shape, BaseUnit& unit, QString& unitText) const;
    QString formatted(const QVariant& value, const QString& unitText) const;

    int m_kernelType;
    int m_itemType;
    QString m_typeName;
    bool m_registered = false;
    QMap<int, QPointer<ZuGsMeasureObject>> m_objects;
    QHash<const ZuGsObject*, int> m_indexes; // the reverse of m_objects, asked on every pointer move
};
