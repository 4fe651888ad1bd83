/*
 * Turns clicks on the image into numbered counts. m_counters maps a counter's number to its marks,
 * and a mark's place in that list is its "#n". A click goes from mousePressEvent() to
 * addOrRemoveMark(), which removes a hit mark of the current counter or adds one, and then has the
 * counter stored. Changes in the panel go to the counters of the selected marks, while a change of
 * selection flows back into the panel. Statistics read the live marks or, in a second set of
 * methods, the kernel's stored keyframes. The kernel type has to be registered before signals are
 * connected.
 */
#include "TaGsManipCounter.h"

#include "MySlider.h"
#include "QtAdvancedStylesheet.h"
#include "TaCounterTool.h"
#include "TaCustomSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaGsCountMark.h"
#include "TaGsGrid.h"
#include "TaGuiChBoxDialog.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuCalibData.h"
#include "ZuGsEditor.h"
#include "ZuKernelCommands.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"
#include "ZuMagnifierSettings.h"
#include "ZuSignalCenter.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <iterator>
#include <utility>

namespace {

// The colours of new counters, in the order they are handed out.
const char* const kPalette[TaGsManipCounter::kPaletteSize] = {
    "aqua",    "beige",  "blue",     "blueviolet", "chartreuse", "crimson", "cyan",      "darkgreen",
    "darkmagenta", "darkorange", "deeppink", "gold", "orangered", "red", "slateblue", "yellowgreen"};

// Device-set changes that can change the calibration: 0x4, 0x8, a device set activated (0x80),
// 0x200 and an objective changed (0x400).
constexpr int kCalibrationFlags = 0x68C;
constexpr int kCursorSide = 24;

QCursor countCursor()
{
    const QPixmap drawn = acss::createPixmap(acss::CounterIcons, QStringLiteral("countMarkCursor.svg"),
                                            QSize(kCursorSide, kCursorSide), acss::ButtonPlain);
    if (drawn.isNull())
        return QCursor(Qt::CrossCursor);
    // Scaled to exactly 24 x 24, so that the hot spot (12, 12) is the middle of the picture
    // whatever size came back.
    return QCursor(drawn.scaled(kCursorSide, kCursorSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   kCursorSide / 2, kCursorSide / 2);
}

} // namespace

// Names the saved check box of the grid question; the hint shown with that question quotes it as
// well.
const QString TaGsManipCounter::kGridDeletionKey = QStringLiteral("GridDeletion");

TaGsManipCounter::TaGsManipCounter(TaToolBase* tool, TaCounterTool* panel, QUndoStack* undoStack)
    : ZuGsManipulator(nullptr, undoStack),
      m_cursor(countCursor()),
      m_tool(tool),
      m_panel(panel),
      m_magnifier(new ZuMagnifierSettings(this))
{
    registerKernelType();
    // The marks are children of the editor's image: when the editor goes, they went with it.
    if (m_editor)
        connect(m_editor, &QObject::destroyed, this, [this] { m_counters.clear(); });
}

TaGsManipCounter::~TaGsManipCounter()
{
    // The marks go with the manipulator, quietly: nothing is left to follow the editor's news.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    if (!m_editor)
        return;
    disconnect(m_editor, nullptr, this, nullptr);
    // The map is emptied before the first mark goes, so that anything running meanwhile finds no
    // mark there that is being discarded.
    const CounterMap counters = std::exchange(m_counters, CounterMap());
    for (const QList<TaGsCountMark*>& marks : counters) {
        for (TaGsCountMark* mark : marks)
            discardMark(mark);
    }
}

// Registers the object type, then its descriptor. If either step fails, m_registered stays false,
// descriptor() returns null, and the signals, the panel's event filter and the value names below
// are not set up.
void TaGsManipCounter::registerKernelType()
{
    if (!m_kernelData->registerObjectType(this, kKernelType))
        return;
    auto* descr = new ZuKernelObjectDataDescr(kKernelType, kParamCount);
    descr->addDefaultParamsDescr();
    // The polygon holds two points per mark, which is why storedMarkCount() halves its size. It is
    // declared discrete, the two integers after it linear.
    descr->addParamDescr(kParamCord, QStringLiteral("cord"), QMetaType::QPolygon, ParamDescr::KeyframeDiscrete);
    descr->addParamDescr(kParamWidth, QStringLiteral("w"), QMetaType::Int, ParamDescr::KeyframeLinear);
    descr->addParamDescr(kParamFontSize, QStringLiteral("fs"), QMetaType::Int, ParamDescr::KeyframeLinear);
    if (!m_kernelData->registerDataDescriptor(descr, kKernelType))
        return;
    m_registered = true;

    connect(m_signalCenter, &ZuSignalCenter::signalObjectRemoved, this, &TaGsManipCounter::slotObjectRemovedInKernel);
    connect(m_signalCenter, &ZuSignalCenter::signalObjectCreated, this, &TaGsManipCounter::slotObjectCreatedInKernel);
    connect(m_signalCenter, &ZuSignalCenter::signalObjectChanged, this, &TaGsManipCounter::slotObjectChangedInKernel);
    connect(m_signalCenter, &ZuSignalCenter::signalCurrentResChangedByCamera, this,
            &TaGsManipCounter::slotCurrentResChangedByCameraInKernel);
    if (m_editor)
        connect(m_editor, &ZuGsEditor::signalCurrentObjectChanged, this,
                &TaGsManipCounter::slotCurrentObjectChangedInEditor);
    if (m_panel) {
        m_panel->installEventFilter(this);
        connect(m_panel, &TaCounterTool::signalColorChanged, this, &TaGsManipCounter::slotColorSelected);
        connect(m_panel, &TaCounterTool::signalWidthChanged, this, &TaGsManipCounter::slotWidthChanged);
        connect(m_panel, &TaCounterTool::signalSizeChanged, this, &TaGsManipCounter::slotFontSizeChanged);
    }
    connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalValuesModified, this,
            &TaGsManipCounter::slotSettingsModified);
    // getCalculatedBaseValue() compares names with these same translated texts, so a changed
    // wording has to change in both places.
    m_valueNames << tr("Count") << tr("% Of Total");
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalDeviceSetModified, this,
            &TaGsManipCounter::slotDeviceSetModified);
}

const ZuKernelObjectDataDescr* TaGsManipCounter::descriptor() const
{
    return m_registered ? m_kernelData->getDataDescriptor(kKernelType) : nullptr;
}

QColor TaGsManipCounter::paletteColour(int index)
{
    // The remainder of a negative number is negative in C++, hence the second step: with 16
    // colours, -1 becomes 15 and 16 becomes 0.
    const int wrapped = ((index % kPaletteSize) + kPaletteSize) % kPaletteSize;
    return QColor(QLatin1String(kPalette[wrapped]));
}

// ---- What the editor and the statistics ask --------------------------------------------------

bool TaGsManipCounter::eventFilter(QObject* watched, QEvent* event)
{
    // The event's type first: the panel sends events while it is being destroyed, when reading the
    // guarded pointer would cast a mere QWidget to the panel's class.
    if (event->type() == QEvent::EnabledChange && watched == m_panel && !m_panel->isEnabled() && m_editor
        && m_editor->getOverrideManipulator() == this) {
        // The panel was disabled while this manipulator was the editor's override, so the override
        // ends. Returning true also keeps the event from the panel itself.
        m_editor->restoreOverrideManipulator();
        return true;
    }
    return false;
}

int TaGsManipCounter::getGsObjectType()
{
    return TaGsCountMark::kItemType;
}

int TaGsManipCounter::getGsObjectFlags(ZuGsObject* object)
{
    // Without an object the question is about the type as such, so null gets the flags too.
    return !object || object->type() == TaGsCountMark::kItemType ? kObjectFlags : 0;
}

QList<ZuGsManipulator::CustomAction> TaGsManipCounter::getCustomActions()
{
    // The number comes back in actionOnGsObject() when the user picks the entry.
    return {CustomAction(tr("Delete whole counter"), kDeleteCounterAction)};
}

QStringList TaGsManipCounter::getObjectTypeNames()
{
    return {tr("Counter")};
}

QString TaGsManipCounter::getObjectTypeName(int) const
{
    return tr("Counter");
}

QString TaGsManipCounter::getObjectName(int index) const
{
    const ZuKernelObjectData* data = m_kernelData->getObject(kKernelType, index);
    return data ? data->getParameter(ZuKernelObjectData::ParamText).toString() : QString();
}

// Values for a live mark, which speaks for its whole counter: "Count" is the number of marks in
// the counter, and "% Of Total" sets that against the marks of all counters, so 3 of 12 give 25.
// An empty name asks for the mark's own label, "#3" for position 2. A mark that is in no list any
// more counts 0 and has no label.
QVariant TaGsManipCounter::getCalculatedBaseValue(const QString& valueName, const ZuGsObject* object, BaseUnit& unit)
{
    unit = UnitNone;
    if (!object || object->type() != TaGsCountMark::kItemType)
        return {};
    int counter = -1;
    int position = -1;
    const bool inCounter = findMark(object, counter, position);
    const int count = inCounter ? m_counters.value(counter).size() : 0;
    if (valueName == tr("Count")) {
        unit = UnitCount;
        return count;
    }
    if (valueName == tr("% Of Total")) {
        unit = UnitPercent;
        float total = 0.0f;
        for (const QList<TaGsCountMark*>& marks : qAsConst(m_counters))
            total += float(marks.size());
        if (total < 1.0f)
            return {};
        // The quotient is formed in float, so 1 of 3 differs in the late digits from the overload
        // for stored data, which divides in double.
        return double(float(count) / total) * 100.0;
    }
    if (valueName.isEmpty())
        return inCounter ? QStringLiteral("#%1").arg(position + 1, 0, 10, QLatin1Char(' ')) : QVariant();
    return {};
}

namespace {

// Six points in the keyframe mean three marks. Null data, or a frame without the parameter, gives
// an empty polygon and so 0.
int storedMarkCount(const ZuKernelObjectData* data, qint64 frame)
{
    return data ? data->getKeyframesAt(frame).valueAt(TaGsManipCounter::kParamCord).value<QPolygon>().size() / 2 : 0;
}

} // namespace

// The same figures from the kernel's data at the current frame, without looking at the marks in
// the editor. The total runs over all stored counters, and with no marks at all the percentage is
// an invalid value instead of a division by zero. An empty name yields nothing here, since data
// stands for a counter and not for one mark.
QVariant TaGsManipCounter::getCalculatedBaseValue(const QString& valueName, const ZuKernelObjectData* data,
                                                  BaseUnit& unit)
{
    unit = UnitNone;
    const qint64 frame = m_kernelData->getCurrentFrameNumber();
    const int own = storedMarkCount(data, frame);
    if (valueName == tr("Count")) {
        unit = UnitCount;
        return own;
    }
    if (valueName == tr("% Of Total")) {
        unit = UnitPercent;
        int total = 0;
        const QMap<int, ZuKernelObjectData*>& stored = m_kernelData->getObjectsOfType(kKernelType);
        for (const ZuKernelObjectData* counter : stored)
            total += storedMarkCount(counter, frame);
        if (total == 0)
            return {};
        return double(own) / double(total) * 100.0;
    }
    return {};
}

QString TaGsManipCounter::unitTextOf(BaseUnit unit)
{
    return unit == UnitCount ? tr("pcs") : unit == UnitPercent ? tr("%") : QString();
}

QVariant TaGsManipCounter::getCalculatedValue(const QString& valueName, const ZuGsObject* object, QString& unitText)
{
    BaseUnit unit = UnitNone;
    const QVariant value = getCalculatedBaseValue(valueName, object, unit);
    // The unit is set before the value is known, so it is dropped here when no value came out.
    unitText = value.isValid() ? unitTextOf(unit) : QString();
    return value;
}

QList<QVariant> TaGsManipCounter::getCalculatedValues(const QStringList& valueNames, const ZuKernelObjectData* data,
                                                      QStringList& unitTexts)
{
    QList<QVariant> values;
    unitTexts.clear();
    // Both lists get one entry per name, even for a name without a value, so that their indexes
    // keep matching the names.
    for (const QString& name : valueNames) {
        BaseUnit unit = UnitNone;
        values << getCalculatedBaseValue(name, data, unit);
        unitTexts << unitTextOf(unit);
    }
    return values;
}

bool TaGsManipCounter::allObjectsNeedRecalc()
{
    // One mark more in any counter shifts "% Of Total" for the others as well.
    return true;
}

// Searches the lists by pointer and writes counter and position only on a hit, so callers preset
// them. A mark already taken out of its list is not found, even while the object still exists.
bool TaGsManipCounter::findMark(const ZuGsObject* object, int& counter, int& position) const
{
    if (!object || object->type() != TaGsCountMark::kItemType)
        return false;
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it) {
        for (int index = 0; index < it->size(); ++index) {
            if (it->at(index) == object) {
                counter = it.key();
                position = index;
                return true;
            }
        }
    }
    return false;
}

// The counter's number, or -1 for null, for other object types and for marks in no list.
int TaGsManipCounter::getObjectIdx(const ZuGsObject* object) const
{
    int counter = -1;
    int position = -1;
    return findMark(object, counter, position) ? counter : -1;
}

ZuGsObject* TaGsManipCounter::getGsObject(int index)
{
    // value() returns an empty list for an unknown number, where operator[] would add an empty
    // counter to the map. The first mark stands for the whole counter.
    const QList<TaGsCountMark*> marks = m_counters.value(index);
    return marks.isEmpty() ? nullptr : marks.first();
}

const QCursor& TaGsManipCounter::getCursor() const
{
    return m_cursor;
}

// ---- Activation, clicks and the magnifier -------------------------------------------------

void TaGsManipCounter::activate()
{
    if (m_tool && !m_tool->isActive())
        m_tool->slotActivate(true);
    if (m_editor)
        m_editor->setCursor(m_cursor);
}

void TaGsManipCounter::deactivate()
{
    // Still the override, it only lends the events to a hot-key manipulator (Control held for the
    // pointer, as in Ctrl+Z): the tool stays open and gets them back when the key is released.
    const bool lent = m_editor && m_editor->getOverrideManipulator() == this;
    if (m_tool && !lent)
        m_tool->slotActivate(false);
    // Removed in the lent case too; the next hoverEnterEvent() creates a new one through
    // openMagnifier().
    if (isLocalMagnifier())
        removeLocalMagnifier();
}

void TaGsManipCounter::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Other buttons stay unaccepted, so that the press can go on to whoever else handles it.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    addOrRemoveMark(event->pos(), true);
    event->accept();
}

void TaGsManipCounter::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Counting is finished with the press; release and move are left to others.
    event->ignore();
}

void TaGsManipCounter::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void TaGsManipCounter::openMagnifier(const QPointF& pos)
{
    if (m_editor)
        m_editor->setCursor(m_cursor);
    // An existing magnifier is only shown again: hoverLeaveEvent() hides it and leaves it in
    // place.
    if (isLocalMagnifier()) {
        showLocalMagnifier(true);
        return;
    }
    const QSize size = m_magnifier->size();
    // The offset is half the magnifier's size plus ten times its scale: a size of 200 x 200 at
    // scale 2 gives 100 + 20 = 120 on both axes.
    const int away = qRound(10 * m_magnifier->scale());
    createLocalMagnifier(pos, size, m_magnifier->scale(), true, true,
                         QPoint(size.width() / 2 + away, size.height() / 2 + away));
}

void TaGsManipCounter::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    openMagnifier(event->pos());
    event->accept();
}

void TaGsManipCounter::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    showLocalMagnifier(false);
    event->accept();
}

void TaGsManipCounter::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QPointF pos = event->pos();
    updateLocalMagnifier(pos, event->scenePos(), QSize());
    event->accept();
}

void TaGsManipCounter::editGsObject(ZuGsObject*, QPoint point)
{
    if (m_tool)
        m_tool->slotActivate(true);
    openMagnifier(point);
}

void TaGsManipCounter::actionOnGsObject(ZuGsObject* object, QPoint, int action)
{
    // -1 for anything that is not a counted mark, which the test below turns into no action.
    const int counter = getObjectIdx(object);
    if (action == kDeleteCounterAction && counter >= 0)
        deleteWholeCounter(counter);
}

bool TaGsManipCounter::useGrid() const
{
    // The group is set through static calls, and markNamePrefix() reads its key without opening
    // one. A return between beginGroup() and endGroup() would leave the group open for such
    // readers.
    ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
    const bool use = ZuAppSettings::value(QStringLiteral("Use_Grid"), false).toBool();
    ZuAppSettings::endGroup();
    return use;
}

// The setting alone does not make the grid count: the editor also needs a grid object that is
// visible and has GridBit in its mode. The first grid in the editor decides.
bool TaGsManipCounter::isGridCounting() const
{
    if (!m_editor || !useGrid())
        return false;
    const QList<ZuGsObject*> grids = m_editor->getGsObjectsOfType(TaGsGrid::kGridType);
    const auto* grid = grids.isEmpty() ? nullptr : qobject_cast<const TaGsGrid*>(grids.first());
    return grid && grid->isVisible() && (grid->getGridMode() & TaGsGrid::GridBit);
}

// Makes the mark in the clicked cell current, so that addOrRemoveMark() continues that cell's
// counter. An empty cell clears the current object instead, which makes it start a new counter.
// The caller has checked m_editor.
void TaGsManipCounter::selectMarkOfCell(const QPointF& pos)
{
    const double cell = TaGsGrid::currentGridSize();
    const QPointF offset = TaGsGrid::cellOffset(m_editor->boundingRect().size(), cell);
    const QPoint clicked = TaGsGrid::cellOf(pos, offset, cell);
    const QList<ZuGsObject*> objects = m_editor->getAllChildGsObjects();
    for (ZuGsObject* object : objects) {
        // A mark on its way out (removed through the trash, deleted later) counts for no cell.
        if (object->type() == TaGsCountMark::kItemType && getObjectIdx(object) >= 0
            && TaGsGrid::cellOf(object->pos(), offset, cell) == clicked) {
            m_editor->setCurrentObject(object, false);
            return;
        }
    }
    m_editor->setCurrentObject(nullptr, false);
}

// Who becomes current when a mark goes: the one before it, or for the first mark the one after it.
// With three marks, #3 hands over to #2 and #1 to #2; a sole mark has no successor and gives null.
TaGsCountMark* TaGsManipCounter::successorOf(int counter, int position) const
{
    const QList<TaGsCountMark*> marks = m_counters.value(counter);
    if (position >= 1)
        return marks.value(position - 1);
    return marks.size() > 1 ? marks.at(1) : nullptr;
}

// Has to run while the mark is still in its list, because both it and its successor are looked up
// by position. It does nothing unless the mark to go is the current one.
void TaGsManipCounter::passCurrentOn(int counter, int position)
{
    const TaGsCountMark* going = m_counters.value(counter).value(position);
    if (!m_editor || !going || m_editor->getCurrentObject() != going)
        return;
    TaGsCountMark* next = successorOf(counter, position);
    if (next)
        next->setActive(true);
    m_editor->setCurrentObject(next, false);
}

// Returns true if the click removed a mark. The search runs in order of counter number and stops
// at the first mark hit, so where marks overlap the lower number decides. With currentCounter at
// -1 no hit can match, and the click goes on to add a mark.
bool TaGsManipCounter::removeHitMark(const QPointF& pos, int currentCounter)
{
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it) {
        for (int position = 0; position < it->size(); ++position) {
            TaGsCountMark* mark = it->at(position);
            int node = 0;
            // pos is in the editor's coordinates, the marks' parent, and the hit test wants the
            // mark's own.
            if (!mark->isPointOnObject(mark->mapFromParent(pos), node, kRemoveTolerance))
                continue;
            // A mark of another counter is counted once more, in the current counter.
            if (it.key() != currentCounter)
                return false;
            // Copied because the map changes below, after which the iterator is not to be used.
            // The mark leaves its list before it is discarded, so that afterMarkRemoved() sees
            // just the marks that remain.
            const int counter = it.key();
            passCurrentOn(counter, position);
            m_counters[counter].removeAt(position);
            discardMark(mark);
            afterMarkRemoved(counter);
            return true;
        }
    }
    return false;
}

// The path of a click: with grid counting the cell first picks the current mark, then a hit may
// remove a mark, otherwise a mark is added to the current counter or to a new one.
void TaGsManipCounter::addOrRemoveMark(const QPointF& pos, bool allowRemove)
{
    if (!m_editor)
        return;
    if (isGridCounting())
        selectMarkOfCell(pos);

    ZuGsObject* current = m_editor->getCurrentObject();
    int currentCounter = -1;
    int currentPosition = -1;
    if (!current || current->type() != TaGsCountMark::kItemType || !findMark(current, currentCounter, currentPosition))
        currentCounter = -1;
    // New numbers follow the highest one in use: with counters 1 and 3 the next is 4, and the gap
    // stays. Without counters the first is 1.
    const int maxCounter = m_counters.isEmpty() ? 0 : m_counters.lastKey();

    if (allowRemove && removeHitMark(pos, currentCounter))
        return;

    const int counter = currentCounter >= 0 ? currentCounter : maxCounter + 1;
    // Asked before the mark is appended, after which the list is no longer empty.
    const bool isNew = m_counters.value(counter).isEmpty();
    // Created before it joins the list, because createCountMark() numbers it by the list's size
    // and takes its style from the first mark there.
    TaGsCountMark* mark = createCountMark(pos, counter);
    if (current)
        current->setActive(false);
    // Made current before it enters m_counters: if the panel reports a change while it takes over
    // the mark's values, getObjectIdx() finds no counter for this mark and nothing is applied to
    // it.
    m_editor->setCurrentObject(mark, false);
    m_counters[counter].append(mark);
    storeCounter(counter, isNew, isNew && counter >= 2);
}

// Labels count as visible when the setting is missing or is not a number. With 0, counter 3 is
// named "3" instead of the type name followed by 3.
QString TaGsManipCounter::markNamePrefix(int) const
{
    bool ok = false;
    const int visible = ZuAppSettings::value(QStringLiteral("MeasurementLabelsVisible"), 1).toInt(&ok);
    return !ok || visible >= 1 ? getObjectTypeName(0) : QString();
}

// Creates a styled mark but leaves it to the caller to put it into m_counters. The first mark of a
// counter takes colour, width and font size from the panel, or the defaults without one. Later
// marks copy the first mark, so that a counter looks uniform whatever the panel shows by then. A
// negative counter is treated as a new counter named 1.
TaGsCountMark* TaGsManipCounter::createCountMark(const QPointF& pos, int counter)
{
    auto* mark = new TaGsCountMark(this, m_editor, QString());
    mark->setName(markNamePrefix(counter) + QString::number(counter < 0 ? 1 : counter));
    mark->setPos(pos);
    mark->setLabelVisible(true);
    mark->ensureLabelVisible();
    const QList<TaGsCountMark*> marks = counter < 0 ? QList<TaGsCountMark*>() : m_counters[counter];
    if (marks.isEmpty()) {
        mark->setColor(m_panel ? m_panel->colorDialog()->currentColor() : TaCounterTool::kDefaultColor);
        mark->setPenStyle(Qt::SolidLine, m_panel ? m_panel->theSBWidth->value() : TaCounterTool::kDefaultLineWidth);
        mark->setLabelFontPixSize(m_panel ? m_panel->theSBSize->value() : TaCounterTool::kDefaultFontSize);
        mark->setDisplayValue(QStringLiteral("#1"));
    } else {
        const TaGsCountMark* first = marks.first();
        mark->setColor(first->getColor());
        mark->setPenStyle(Qt::SolidLine, first->getPenWidth());
        mark->setLabelFontPixSize(first->getLabelFontPixSize());
        // With two marks in the list the new one becomes "#3".
        mark->setDisplayValue(QStringLiteral("#") + QString::number(marks.size() + 1));
    }
    QString objective;
    const ZuCalibData calibration = m_kernelData->getCurrentCalibData(objective);
    const int width = m_kernelData->getCurrentImageSize().width();
    // An image 2000 pixels wide and a calibration value of 500 give a step of 4. At or below
    // kMinValue the step is 0, which avoids dividing by nothing.
    mark->setStep(calibration.value > ZuCalibData::kMinValue ? width / calibration.value : 0.0, calibration.unit);
    mark->allowTrashVisible(true);
    // The mark's size follows the medium's mark scale, which it reads when told the editor's scale.
    if (m_editor)
        mark->adjustScale(m_editor->scale());
    // Repeated because the font, the displayed value and the mark's size have changed since the
    // first call.
    mark->ensureLabelVisible();
    return mark;
}

// ---- The panel, the settings and the calibration ------------------------------------------

void TaGsManipCounter::advancePalette()
{
    m_paletteIndex = m_paletteIndex + 1 >= kPaletteSize ? 0 : m_paletteIndex + 1;
}

void TaGsManipCounter::showPanelColour(const QColor& colour)
{
    if (m_panel)
        m_panel->colorDialog()->setCurrentColor(colour);
}

// With blockSignals the controls change silently; without it their change signals go out as if the
// user had edited them.
void TaGsManipCounter::showPanelValues(const TaGsCountMark* mark, bool blockSignals)
{
    if (!m_panel)
        return;
    QObject* const controls[] = {m_panel->colorDialog(), m_panel->theSLWidth, m_panel->theSBWidth,
                                 m_panel->theSLSize, m_panel->theSBSize};
    bool wasBlocked[std::size(controls)] = {};
    // The earlier states are kept and put back below, so that a control somebody else had blocked
    // stays blocked.
    for (size_t i = 0; blockSignals && i < std::size(controls); ++i)
        wasBlocked[i] = controls[i]->blockSignals(true);
    m_panel->colorDialog()->setCurrentColor(mark->getColor());
    m_panel->theSLWidth->setValue(mark->getPenWidth());
    m_panel->theSBWidth->setValue(mark->getPenWidth());
    m_panel->theSLSize->setValue(mark->getLabelFontPixSize());
    m_panel->theSBSize->setValue(mark->getLabelFontPixSize());
    for (size_t i = 0; blockSignals && i < std::size(controls); ++i)
        controls[i]->blockSignals(wasBlocked[i]);
}

void TaGsManipCounter::slotCurrentObjectChangedInEditor(const ZuGsObject* object)
{
    if (object) {
        // The type check is what makes the cast valid. Other objects leave the panel as it is.
        if (object->type() == TaGsCountMark::kItemType)
            showPanelValues(static_cast<const TaGsCountMark*>(object), false);
        return;
    }
    // With nothing selected the next click starts a new counter, so the panel moves on to the next
    // palette colour for it, unless m_keepColour is set.
    if (!m_keepColour) {
        advancePalette();
        showPanelColour(paletteColour(m_paletteIndex));
    }
}

// Sets one parameter on all marks of every counter that has a mark in the selection. handled keeps
// a counter with several selected marks from being processed again for each of them.
void TaGsManipCounter::applyToSelectedCounters(unsigned int id, const QVariant& value)
{
    if (!m_editor)
        return;
    QSet<int> handled;
    const QList<ZuGsObject*> selection = m_editor->getSelection();
    for (ZuGsObject* object : selection) {
        const int counter = getObjectIdx(object);
        if (counter < 0 || handled.contains(counter))
            continue;
        handled.insert(counter);
        // A copy: a change re-applies the counter's keyframes to its marks.
        const QList<TaGsCountMark*> marks = m_counters.value(counter);
        for (TaGsCountMark* mark : marks)
            setGsObjectParamValue(mark, id, value);
    }
}

void TaGsManipCounter::slotColorSelected(QColor colour)
{
    applyToSelectedCounters(ZuKernelObjectData::ParamColor, colour);
    // From here on deselecting no longer replaces the chosen colour with one from the palette.
    m_keepColour = true;
}

void TaGsManipCounter::slotWidthChanged(int width)
{
    applyToSelectedCounters(kParamWidth, width);
}

void TaGsManipCounter::slotFontSizeChanged(int size)
{
    applyToSelectedCounters(kParamFontSize, size);
}

void TaGsManipCounter::slotSettingsModified(QStringList keys, QVariantList)
{
    if (!keys.contains(QStringLiteral("MeasurementLabelsVisible")))
        return;
    for (auto it = m_counters.cbegin(); it != m_counters.cend(); ++it) {
        // Built the same way as in createCountMark(), so that old and new marks of a counter carry
        // the same name.
        const QString name = markNamePrefix(it.key()) + QString::number(it.key() < 0 ? 1 : it.key());
        for (TaGsCountMark* mark : *it) {
            mark->setName(name);
            updateDisplayValue(mark, QString(), true, true);
        }
    }
}

void TaGsManipCounter::prepareGridDeletionQuestion(TaGuiChBoxDialog& dialog)
{
    dialog.setWindowTitle(tr("Warning"));
    dialog.setMessage(tr("Calibration changed. Existing counters will no longer be adequate for the grid.\n"
                         " Delete the counters?"));
    QDialogButtonBox* buttons = dialog.getButtonBox();
    // The buttons have to exist before their texts are set: button() returns null for one the box
    // does not have.
    buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    buttons->button(QDialogButtonBox::Yes)->setText(tr("Delete"));
    buttons->button(QDialogButtonBox::No)->setText(tr("Keep"));
    dialog.setCheckBoxText(tr("Do not show this message again"));
}

// Any one of the flags is enough: 0x80 overlaps the mask 0x68C and goes on, 0x10 does not and
// returns.
void TaGsManipCounter::slotDeviceSetModified(int flags)
{
    if (!(flags & kCalibrationFlags))
        return;
    if (useGrid() && !m_counters.isEmpty()) {
        TaGuiChBoxDialog question(kGridDeletionKey);
        // A saved tick means the user no longer wants to be asked, and the counters are deleted at
        // once.
        if (question.getSavedCheckBoxStatus()) {
            deleteAllCounters();
        } else {
            prepareGridDeletionQuestion(question);
            const int answer = TaQuestionBox::execDialog(
                question, tr("The counters are kept. The setting \"%1\" of the group \"%2\" set to true deletes them "
                             "without asking.")
                              .arg(kGridDeletionKey, TaGuiChBoxDialog::kChBoxDialogSettingsSection));
            if (answer == QDialog::Accepted)
                deleteAllCounters();
        }
    }
    // Reached whether the counters were deleted, kept or never there: the tool is enabled only
    // while the current objective has a positive calibration.
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    const double calibration = devices->getMeasurementCalibration(devices->getCurrentObjective(), -1);
    if (m_tool)
        m_tool->setEnabled(calibration > 0.0, false);
}

// update() only schedules the repaint, so several calls in a row end up in one. This one covers
// the editor's own rectangle, repaintScene() the whole scene.
void TaGsManipCounter::repaintImage()
{
    if (m_editor)
        m_editor->update();
}

void TaGsManipCounter::repaintScene()
{
    if (m_editor && m_editor->scene())
        m_editor->scene()->update();
}
