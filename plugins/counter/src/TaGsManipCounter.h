#pragma once

#include "ZuGsManipulator.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>

class QDialog;
class TaCounterTool;
class TaGsCountMark;
class TaGuiChBoxDialog;
class TaToolBase;
class ZuKernelObjectDataDescr;
class ZuMagnifierSettings;
class ZuParamKeyframeVector;

// The image editor's manipulator of the counting tool. While the tool is active it is the
// editor's override manipulator: a left click adds a count mark to the current counter (the
// counter of the editor's current mark), starts a new counter when there is none, or removes a
// mark of the current counter that it hits. With grid counting the clicked grid cell decides
// the counter. It reports "Count" and "% Of Total" of each counter, applies the panel's colour,
// width and font size to the selected counters, colours new counters from a palette of 16 and
// shows the local magnifier while the pointer is over the image.
//
// Counters are kernel objects of type kKernelType, one per counter, indexed by the counter's
// number; the marks' positions are the parameter "cord" (TaCounterCord). Every change goes
// through the kernel's undo commands: the manipulator's own pushes run with the own-command flag
// up (their signals are ignored), and undo, redo and project loads reach the marks through the
// kernel's object signals, so the marks always match the kernel.
//
// The counter map owns no mark: marks are children of the editor's image item; a mark that
// leaves a counter first leaves the editor's selection and current object and is then deleted.
// GUI thread only.
class TaGsManipCounter : public ZuGsManipulator
{
    Q_OBJECT

public:
    static constexpr int kKernelType = 1107;
    // Select-all, values reported, kept after a still and further bits the editor reads.
    static constexpr int kObjectFlags = 1725;
    static constexpr int kParamCord = 5;
    static constexpr int kParamWidth = 6;
    static constexpr int kParamFontSize = 7;
    static constexpr int kParamCount = 8;
    // The custom action that deletes a mark's whole counter.
    static constexpr int kDeleteCounterAction = 0;
    // Hit tolerance of a click that removes a mark, in item units.
    static constexpr int kRemoveTolerance = 4;
    static constexpr int kPaletteSize = 16;
    // The settings key of the "GridDeletion" question.
    static const QString kGridDeletionKey;

    using CounterMap = QMap<int, QList<TaGsCountMark*>>;

    // Registers the counter type with the kernel; without that registration (another living
    // manipulator holds the type) the manipulator stays without kernel type, connections and
    // value names.
    TaGsManipCounter(TaToolBase* tool, TaCounterTool* panel, QUndoStack* undoStack);
    ~TaGsManipCounter() override;

    bool isRegistered() const { return m_registered; }
    const CounterMap& counters() const { return m_counters; }
    int paletteIndex() const { return m_paletteIndex; }
    bool keepColour() const { return m_keepColour; }
    // The palette colour of an index (taken modulo the palette's size).
    static QColor paletteColour(int index);
    // Fills in the "GridDeletion" question: title, message, Yes as "Delete", No as "Keep".
    static void prepareGridDeletionQuestion(TaGuiChBoxDialog& dialog);

    bool eventFilter(QObject* watched, QEvent* event) override;
    int getGsObjectType() override;
    int getGsObjectFlags(ZuGsObject* object) override;
    QList<CustomAction> getCustomActions() override;
    QStringList getObjectTypeNames() override;
    QString getObjectTypeName(int index) const override;
    // The stored counter's name (its first mark's name when it was stored).
    QString getObjectName(int index) const override;
    QVariant getCalculatedBaseValue(const QString& valueName, const ZuKernelObjectData* data, BaseUnit& unit) override;
    QVariant getCalculatedBaseValue(const QString& valueName, const ZuGsObject* object, BaseUnit& unit) override;
    QVariant getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText) override;
    QList<QVariant> getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                        QStringList& unitTexts) override;
    bool allObjectsNeedRecalc() override;
    int getObjectIdx(const ZuGsObject* object) const override;
    ZuGsObject* getGsObject(int index) override;

    void activate() override;
    void deactivate() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

    void recreateGraphicsObjects(QPoint origin, qint64 frame, bool force) override;
    void gsObjectChangedShape(ZuGsObject* object) override;
    void updateDisplayValue(ZuGsObject* object, const QString& valueName, bool force, bool repaint) override;
    void removeGsObject(ZuGsObject* object, bool withUndo) override;
    // Records a parameter of a mark's counter when it differs from the kernel's: 3 is the mark's
    // position in editor coordinates (as the pointer gives it), stored as its pair of "cord".
    void setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value) override;
    void setGsObjectParamValue(ZuGsObject* object, const QString& name, const QVariant& value) override;
    // The kernel's value at the current frame; valid until the next call.
    const QVariant& getGsObjectParamValue(const ZuGsObject* object, unsigned int id) override;
    const QVariant& getGsObjectParamValue(const ZuGsObject* object, const QString& name) override;
    void editGsObject(ZuGsObject* object, QPoint point) override;
    void actionOnGsObject(ZuGsObject* object, QPoint point, int action) override;
    // Enters a stored counter (a project element, see the kernel's README) under its number; an
    // element the kernel cannot read, or a number that is taken, is refused with a logged error.
    void constructDataObject(const QDomElement& element, QProgressDialog* progress) override;
    int getHotKey() override { return 0; }

    // A click at pos (editor coordinates).
    void addOrRemoveMark(const QPointF& pos, bool allowRemove);
    TaGsCountMark* createCountMark(const QPointF& pos, int counter);
    // "Counter" when the setting "MeasurementLabelsVisible" is at least 1, else empty.
    QString markNamePrefix(int counter) const;
    // Writes a counter to the kernel: a change, or with create a new object (the palette then
    // advances first when nextColour is true and the panel's colour is not kept).
    void storeCounter(int counter, bool create, bool nextColour);
    // Makes the marks of a counter match keyframes of its kernel object.
    void applyCounterKeyframes(int counter, const ZuParamKeyframeVector& keyframes);
    void renumberMarks(int counter);

public slots:
    void slotFrameReadyStopInKernel(qlonglong frame);
    void slotCurrentObjectChangedInEditor(const ZuGsObject* object);
    void slotObjectRemovedInKernel(int type, int index);
    void slotObjectCreatedInKernel(int type, int index, const ZuKernelObjectData* data);
    void slotObjectChangedInKernel(int type, int index, const ZuKernelObjectData* data);
    void slotCurrentResChangedByCameraInKernel(QSize first, QSize second);
    void slotColorSelected(QColor colour);
    void slotWidthChanged(int width);
    void slotFontSizeChanged(int size);
    void slotSettingsModified(QStringList keys, QVariantList values);
    void slotDeviceSetModified(int flags);

protected:
    const QCursor& getCursor() const override;

private:
    void registerKernelType();
    static QString unitTextOf(BaseUnit unit);
    const ZuKernelObjectDataDescr* descriptor() const;
    // The counter and position of a mark; false for objects that are no mark of a counter.
    bool findMark(const ZuGsObject* object, int& counter, int& position) const;
    // Grid counting is on: the setting and a visible grid.
    bool isGridCounting() const;
    // With grid counting, makes the first mark in the clicked cell current (none when empty).
    void selectMarkOfCell(const QPointF& pos);
    // Removes the mark of the current counter that a click at pos hits; false when the click hits
    // none, or a mark of another counter (which it then counts again, in the current counter).
    bool removeHitMark(const QPointF& pos, int currentCounter);
    // The mark that becomes current when the mark at position of the counter goes.
    TaGsCountMark* successorOf(int counter, int position) const;
    // The mark at position of the counter is about to go: when it is the editor's current
    // object, its successor becomes current, so that the counting stays in its counter.
    void passCurrentOn(int counter, int position);
    // Takes the mark out of the editor's selection and current object, then deletes it.
    void discardMark(TaGsCountMark* mark);
    // Deletes the marks of a counter and forgets it, without telling the kernel.
    void dropCounter(int counter);
    // Removes the whole counter from the kernel and the editor.
    void deleteWholeCounter(int counter);
    void deleteAllCounters();
    // A mark went: renumber and store what remains, or remove the emptied counter.
    void afterMarkRemoved(int counter);
    // Pushes a command whose signals the manipulator follows.
    void pushFollowedCommand(QUndoCommand* command);
    // Applies a value to every counter of the editor's selection (one command per counter).
    void applyToSelectedCounters(unsigned int id, const QVariant& value);
    void advancePalette();
    // The panel's colour dialog shows a colour (its change reaches the panel's colour slot).
    void showPanelColour(const QColor& colour);
    void showPanelValues(const TaGsCountMark* mark, bool blockSignals);
    void openMagnifier(const QPointF& pos);
    bool useGrid() const;
    void repaintImage();
    void repaintScene();

    CounterMap m_counters;
    QCursor m_cursor;
    QPointer<TaToolBase> m_tool;
    QPointer<TaCounterTool> m_panel;
    ZuMagnifierSettings* m_magnifier;
    int m_paletteIndex = 0;
    bool m_keepColour = true;
    bool m_registered = false;
    // Counters already reported as not matching their kernel object, so that a video reports
    // each once and not at every frame.
    QSet<int> m_reportedMismatches;
    QVariant m_paramValue;
};
