#include "TaGsManipPointer.h"

#include "SettingsFixture.h"
#include "TaGsObject.h"
#include "TaZuGsManipZoom.h"
#include "ZuGsLineObject.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuGsRectObject.h"
#include "ZuKernelObjectData.h"
#include "support/EditorViewFixture.h"

#include <QGraphicsRectItem>
#include <QHoverEvent>
#include <QPainter>
#include <QPointer>
#include <QtTest>
#include <map>

namespace {

// As long as a busy computer may take to lay out the view: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// The box and its manipulator both report this number as their object type, so the two have to
// stay equal.
constexpr int kBoxType = ZuGsObject::kObjectTypeBase + 41;

// A filled square with a label and a trash button, as the tools' objects are.
class Box : public TaGsObject
{
public:
    Box(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name, double side)
        : TaGsObject(manipulator, parent, name), m_side(side)
    {
        setColor(Qt::green);
    }

    // The answer the box gives to a hover enter event; with the default, false, it refuses the
    // hover.
    bool acceptsHover = false;
    // A pinned box takes presses without moving; it notes where releases reach it.
    bool pinned = false;
    // Release points in the parent's coordinates, which stay comparable when the box itself has
    // moved.
    QList<QPointF> releases;

    int type() const override { return kBoxType; }
    // The base takes presses on the trash button; a press on the body drags the box.
    void manipMousePressEvent(QMouseEvent* event) override
    {
        // Cleared before the base sees the press, so a press that the base takes leaves no drag
        // running from an earlier one.
        m_moving = false;
        TaGsObject::manipMousePressEvent(event);
        if (event->isAccepted())
            return;
        // Past this point the base has left the press alone. A pinned box still accepts a press on
        // its body, so the events of that drag keep coming to it, but m_moving stays false and the
        // moves change nothing.
        int node = -1;
        const bool onBody = isPointOnObject(event->localPos(), node, 0);
        m_moving = onBody && !pinned;
        // Kept in the parent's coordinates: local ones shift along with the box, so a difference
        // between two local points would be wrong after the first step.
        m_last = mapToParent(event->localPos());
        event->setAccepted(onBody);
    }
    void manipMouseMoveEvent(QMouseEvent* event) override
    {
        // The base goes first, as in the press; a move it accepts must not shift the box as well.
        TaGsObject::manipMouseMoveEvent(event);
        if (event->isAccepted() || !m_moving)
            return;
        const QPointF now = mapToParent(event->localPos());
        // Moves by the step since the last event and then advances m_last, so the steps add up to
        // the whole drag. Without the update, the earlier distance would be added again at the
        // next move.
        moveObjectBy(now - m_last);
        m_last = now;
        event->accept();
    }
    void manipMouseReleaseEvent(QMouseEvent* event) override
    {
        // Noted before the base runs, because the box may be gone after it. The moving flag is
        // copied to a local variable for the same reason.
        releases << mapToParent(event->localPos());
        const bool moving = m_moving;
        m_moving = false;
        // The base may remove this box (a press on its trash): nothing of it is read afterwards.
        TaGsObject::manipMouseReleaseEvent(event);
        // If the base left the release alone, it counts as handled when a drag of the body was in
        // progress. Both the event and the local copy outlive the box, so this is valid even after
        // a removal, provided the base accepts or ignores the event either way.
        if (!event->isAccepted())
            event->setAccepted(moving);
    }
    bool isMoving() const override { return m_moving; }
    QRectF boundingRect() const override { return QRectF(0, 0, m_side, m_side); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(boundingRect(), getColor());
    }
    void manipHoverEnterEvent(QHoverEvent* event) override { event->setAccepted(acceptsHover); }

private:
    double m_side;
    bool m_moving = false;
    QPointF m_last;
};

// Owns boxes: removes them, tells whether they are registered, notes what it is asked.
class BoxManipulator : public ZuGsManipulator
{
public:
    BoxManipulator() : ZuGsManipulator(nullptr, nullptr) {}

    // Decides the index reported for any object: 1 when true, -1 when false. With -1, an object
    // looks as if it were still being built, which is what the Escape test relies on.
    bool registered = true;
    QStringList calls;
    // Removing the first object also deletes the second (as a counter's marks go together).
    QPair<QString, QPointer<ZuGsObject>> takesAlong;

    int getGsObjectType() override { return kBoxType; }
    void activate() override {}
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    int getHotKey() override { return 0; }
    int getObjectIdx(const ZuGsObject*) const override { return registered ? 1 : -1; }
    // Logs the request first, since the name cannot be read once the object is gone. The companion
    // is then deleted before the base removes the object itself, so a caller walking through a
    // list of objects finds a later one already destroyed. If the companion is gone or was not
    // set, the guarded pointer is null and deleting it does nothing.
    void removeGsObject(ZuGsObject* object, bool withUndo) override
    {
        calls << QStringLiteral("remove ") + object->getName();
        if (object->getName() == takesAlong.first)
            delete takesAlong.second.data();
        ZuGsManipulator::removeGsObject(object, withUndo);
    }
    void editGsObject(ZuGsObject* object, QPoint) override { calls << QStringLiteral("edit ") + object->getName(); }
};

// Sorts the names so that a comparison does not depend on the order of selection. The expected
// lists in the data rows therefore have to be in alphabetical order too.
QStringList names(const QList<ZuGsObject*>& objects)
{
    QStringList list;
    for (const ZuGsObject* object : objects)
        list << object->getName();
    list.sort();
    return list;
}

} // namespace

class TestManipPointer : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test class, unlike the members below, which init() builds anew and
    // cleanup() destroys.
    SettingsFixture m_settings;
    std::unique_ptr<EditorViewFixture> m_view;
    std::unique_ptr<TaZuGsManipZoom> m_zoom;
    std::unique_ptr<TaGsManipPointer> m_pointer;
    std::unique_ptr<BoxManipulator> m_boxes;
    std::unique_ptr<ZuGsManipLine> m_lines;
    std::unique_ptr<ZuGsManipRect> m_rects;
    // The guarded pointers turn null when an object is deleted, by whatever route, and this is how
    // the tests see a removal.
    std::map<QString, QPointer<ZuGsObject>> m_objects;

    ZuGsEditor* editor() const { return m_view->editor; }
    QUndoStack& undo() const { return m_view->undo; }

    // Adds a box with its top left corner at the given image point. Among overlapping boxes the
    // higher z is on top. Such a box is not made through an undo command here, so tests that count
    // undo entries use lines and rectangles instead.
    Box* addBox(const QString& name, const QPointF& at, double side = 60, double z = 0)
    {
        auto* box = new Box(m_boxes.get(), editor(), name, side);
        box->setPos(at);
        box->setZValue(z);
        m_objects[name] = box;
        return box;
    }
    // Goes through the real line manipulator, which was given the view's undo stack. Tests that
    // count entries read the stack after adding their objects, so anything recorded by the set-up
    // stays out of the difference.
    ZuGsObject* addLine(const QString& name, const QLineF& line)
    {
        ZuGsObject* object = m_lines->getGsObject(m_lines->createLine(line, Qt::yellow));
        object->setName(name);
        m_objects[name] = object;
        return object;
    }
    ZuGsObject* addRect(const QString& name, const QRectF& rect)
    {
        ZuGsObject* object = m_rects->getGsObject(m_rects->createRect(rect, Qt::cyan));
        object->setName(name);
        m_objects[name] = object;
        return object;
    }
    // Gives null for a deleted object and also for a name that was never added, because the map
    // inserts an empty entry on lookup. A misspelt name would therefore look like a removal.
    ZuGsObject* object(const QString& name) { return m_objects[name]; }
    // Replaces the selection, then makes one object current. The current object is set last, after
    // the selection is complete; an empty name skips that step.
    void select(const QStringList& selection, const QString& current)
    {
        editor()->clearSelection();
        for (const QString& name : selection)
            editor()->addToSelection({object(name)});
        if (!current.isEmpty())
            editor()->setCurrentObject(object(current), true);
    }
    // An empty string stands for no current object, which is how the data rows write it.
    QString currentName() const
    {
        return editor()->getCurrentObject() ? editor()->getCurrentObject()->getName() : QString();
    }
    // Takes scene coordinates, as sceneBoundingRect() gives them, unlike the fixture's press and
    // release, which the tests call with image points. The drag distance is in screen pixels to
    // the right; with 0 no move event is sent at all, so press and release fall on the same spot.
    void clickScene(const QPointF& scenePos, int dragBy = 0)
    {
        const QPoint at = m_view->view->mapFromScene(scenePos);
        m_view->mouseAt(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // As in Qt's own events, a move names no button as its cause and carries the held one in
        // the button state.
        if (dragBy)
            m_view->mouseAt(QEvent::MouseMove, at + QPoint(dragBy, 0), Qt::NoButton, Qt::LeftButton);
        m_view->mouseAt(QEvent::MouseButtonRelease, at + QPoint(dragBy, 0), Qt::LeftButton, Qt::NoButton);
    }

private slots:
    // Qt Test runs this before each test function and again for each of its data rows, so no row
    // sees objects, selection or undo entries of another.
    void init()
    {
        // An 800 x 600 image at one image pixel per screen pixel, its top left part in view.
        m_view = std::make_unique<EditorViewFixture>(QSize(600, 400), QSize(800, 600));
        m_zoom = std::make_unique<TaZuGsManipZoom>(m_view->view, nullptr, &m_view->undo);
        m_pointer = std::make_unique<TaGsManipPointer>(m_view->view, nullptr, &m_view->undo);
        m_boxes = std::make_unique<BoxManipulator>();
        m_lines = std::make_unique<ZuGsManipLine>(nullptr, &m_view->undo);
        m_rects = std::make_unique<ZuGsManipRect>(nullptr, &m_view->undo);
        QVERIFY(m_view->show());
        // Waits for the layout: an 800 x 600 image fits into 600 x 400 at no more than 400 / 600,
        // about 0.67, so a fit scale below 1 shows that the view has its size. Zooming before that
        // would work with a geometry that is still to change.
        QTRY_VERIFY_WITH_TIMEOUT(m_zoom->fitScale() < 1.0, kWaitMs);
        m_zoom->zoomTo(1.0, QPointF(), false);
        QCOMPARE(editor()->scale(), 1.0);
        // Puts the image's corner at the origin after the zoom, which may have shifted it; the
        // fixed coordinates in the tests depend on this.
        editor()->setPos(QPointF(0, 0));
        editor()->setManipulator(m_pointer.get());
    }

    // Runs after a failed test as well, so it has to cope with whatever state the test stopped in.
    // The order matters: the active manipulator is taken off the editor before it is destroyed,
    // the objects go while the manipulators that own them still exist, and the view goes last
    // because the manipulators were given pointers to it and to its undo stack.
    void cleanup()
    {
        m_objects.clear();
        editor()->setManipulator(nullptr);
        qDeleteAll(editor()->getAllChildGsObjects());
        m_lines.reset();
        m_rects.reset();
        ZuKernelData::getInstance()->clearObjects(false);
        m_boxes.reset();
        m_pointer.reset();
        m_zoom.reset();
        m_view.reset();
    }

    void pressPicksTheObject_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("expectedCurrent");
        QTest::addColumn<QStringList>("expectedSelection");

        // A at (50, 50) and B at (75, 75), both 60 x 60, B on top; A's trash (shown while A is
        // current) covers (70, 70) to (86, 86), inside the overlap.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        // The click at (105, 80) is inside both boxes, since A reaches to 110 and B starts at 75,
        // and it is to the right of A's trash, which ends at 86. It therefore tests the choice
        // between the boxes and not the button.
        QTest::newRow("overlap, none current: the topmost") << "" << QPointF(105, 80) << none << "" << "B"
                                                           << QStringList{"B"};
        QTest::newRow("overlap, A current: the other") << "A" << QPointF(105, 80) << none << "" << "B"
                                                      << QStringList{"B"};
        QTest::newRow("overlap, B current: the other") << "B" << QPointF(105, 80) << none << "" << "A"
                                                      << QStringList{"A"};
        QTest::newRow("A alone") << "" << QPointF(55, 55) << none << "" << "A" << QStringList{"A"};
        QTest::newRow("locked B is passed over") << "" << QPointF(105, 80) << none << "B" << "A" << QStringList{"A"};
        // (130, 130) is inside B, which reaches to 135, and outside A, which ends at 110.
        QTest::newRow("Shift adds") << "A" << QPointF(130, 130) << shift << "" << "B" << QStringList{"A", "B"};
        QTest::newRow("Shift on the current takes it out") << "A" << QPointF(55, 55) << shift << "" << ""
                                                           << QStringList{};
        QTest::newRow("empty image without Shift keeps only the current")
            << "A" << QPointF(300, 250) << none << "" << "" << QStringList{};
    }

    void pressPicksTheObject()
    {
        QFETCH(QString, current);
        QFETCH(QPointF, click);
        QFETCH(int, modifiers);
        QFETCH(QString, locked);
        QFETCH(QString, expectedCurrent);
        QFETCH(QStringList, expectedSelection);

        addBox(QStringLiteral("A"), QPointF(50, 50));
        addBox(QStringLiteral("B"), QPointF(75, 75), 60, 1);
        if (!locked.isEmpty())
            object(locked)->setLocked(true);
        // Without a current object, select() is skipped and the press starts from an empty
        // selection.
        if (!current.isEmpty())
            select({current}, current);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        m_view->press(click, mods);
        m_view->release(click, mods);
        QCOMPARE(currentName(), expectedCurrent);
        QCOMPARE(names(editor()->getSelection()), expectedSelection);
        // Picking must neither remove nor open an object.
        QVERIFY(m_boxes->calls.isEmpty());
    }

    // (78, 78) is inside A's trash and also inside B, which lies on top. The button of the current
    // object thus has to win over a higher object, and the single logged call shows that B got
    // nothing.
    void pressOnTheCurrentObjectsTrashRemovesIt()
    {
        addBox(QStringLiteral("A"), QPointF(50, 50));
        addBox(QStringLiteral("B"), QPointF(75, 75), 60, 1);
        select({QStringLiteral("A")}, QStringLiteral("A"));
        m_view->press(QPointF(78, 78));
        m_view->release(QPointF(78, 78));
        QCOMPARE(m_boxes->calls, QStringList{"remove A"});
        QVERIFY(!object(QStringLiteral("A")));
    }

    void rubberBand_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expectedCurrent");
        QTest::addColumn<QStringList>("expectedSelection");

        // C1 and C2 lie inside the band (40, 40)-(130, 90), D outside; D is current, C1 and D
        // selected.
        const QList<QPair<const char*, QPair<QPointF, QPointF>>> directions{
            {"down right", {QPointF(40, 40), QPointF(130, 90)}},
            {"up left", {QPointF(130, 90), QPointF(40, 40)}},
            {"down left", {QPointF(130, 40), QPointF(40, 90)}},
            {"up right", {QPointF(40, 90), QPointF(130, 40)}}};
        // Starting from C1 and D selected, a plain band replaces the selection with what it
        // catches, Shift adds C2 to it, and Shift with Alt takes C1 out and leaves D. Alt without
        // Shift acts like no modifier. D stays current in the two cases where it stays selected.
        const QList<std::tuple<const char*, int, QString, QStringList>> outcomes{
            {"none", int(Qt::NoModifier), QString(), QStringList{"C1", "C2"}},
            {"Shift", int(Qt::ShiftModifier), QStringLiteral("D"), QStringList{"C1", "C2", "D"}},
            {"Shift+Alt", int(Qt::ShiftModifier | Qt::AltModifier), QStringLiteral("D"), QStringList{"D"}},
            {"Alt", int(Qt::AltModifier), QString(), QStringList{"C1", "C2"}}};
        // Crosses 4 directions with 4 outcomes into 16 rows: the same band has to give the same
        // result from whichever corner it is drawn.
        for (const auto& direction : directions) {
            for (const auto& outcome : outcomes) {
                const QByteArray name = QByteArray(direction.first) + ", " + std::get<0>(outcome);
                QTest::newRow(name.constData()) << direction.second.first << direction.second.second
                                                << std::get<1>(outcome) << std::get<2>(outcome) << std::get<3>(outcome);
            }
        }
    }

    // All four corners used as starting points lie outside the boxes, the nearest of which ends at
    // (120, 80), because a press on a box would pick it up instead of starting a band.
    void rubberBand()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, modifiers);
        QFETCH(QString, expectedCurrent);
        QFETCH(QStringList, expectedSelection);

        addBox(QStringLiteral("C1"), QPointF(50, 50), 20);
        addBox(QStringLiteral("C2"), QPointF(100, 60), 20);
        addBox(QStringLiteral("D"), QPointF(250, 200), 20);
        select({QStringLiteral("C1"), QStringLiteral("D")}, QStringLiteral("D"));

        const auto mods = Qt::KeyboardModifiers(modifiers);
        m_view->press(from, mods);
        m_view->drag((from + to) / 2, mods);
        m_view->drag(to, mods);
        // The band has to be looked at before the release, which takes it down.
        QVERIFY(m_pointer->rubberBand());
        m_view->release(to, mods);
        QVERIFY(!m_pointer->rubberBand());
        QCOMPARE(currentName(), expectedCurrent);
        QCOMPARE(names(editor()->getSelection()), expectedSelection);
    }

    void rubberBandSelectsNodesWhenNoObjectIsCaught_data()
    {
        // A band that catches no whole object falls back to the nodes of the current one. The
        // first band, (40, 40) to (60, 60), holds the line's start at (50, 50) but not its end at
        // (150, 50), so node 0 is selected and the line stays selected.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QList<int>>("nodes");
        QTest::addColumn<QStringList>("expectedSelection");
        // The line runs from (50, 50) to (150, 50); the rectangle spans (200, 100) to (260, 140).
        QTest::newRow("start of the line, dragged up left") << "L" << QPointF(60, 60) << QPointF(40, 40)
                                                            << QList<int>{0} << QStringList{"L"};
        // This band covers y from 92 to 108: the top corners at y 100 are inside, the bottom ones
        // at 140 are not, so the rectangle as a whole is not caught.
        QTest::newRow("top corners of the rectangle") << "R" << QPointF(190, 92) << QPointF(270, 108)
                                                      << QList<int>{0, 1} << QStringList{"R"};
        QTest::newRow("nothing: the selection is cleared") << "L" << QPointF(300, 200) << QPointF(350, 250)
                                                           << QList<int>{} << QStringList{};
    }

    void rubberBandSelectsNodesWhenNoObjectIsCaught()
    {
        QFETCH(QString, current);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QList<int>, nodes);
        QFETCH(QStringList, expectedSelection);

        addLine(QStringLiteral("L"), QLineF(50, 50, 150, 50));
        addRect(QStringLiteral("R"), QRectF(200, 100, 60, 40));
        select({current}, current);
        m_view->dragFromTo(from, to);
        QCOMPARE(object(current)->getSelectedNodes(), nodes);
        QCOMPARE(names(editor()->getSelection()), expectedSelection);
    }

    void moveLeavesOneChangeEntry_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QPointF>("grab");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<int>("entries");
        // (100, 50) is the middle of the line, well away from its ends, so the grab moves the
        // objects and does not reshape the line. In the next row, (200, 130) is on the rectangle's
        // left edge, 10 pixels above its corner.
        QTest::newRow("two objects") << QStringList{"L", "R"} << QPointF(100, 50) << QPointF(30, 20) << 1;
        QTest::newRow("one object moving itself") << QStringList{"R"} << QPointF(200, 130) << QPointF(-40, 10) << 1;
        QTest::newRow("a click moves nothing and records nothing") << QStringList{"L", "R"} << QPointF(100, 50)
                                                                   << QPointF(0, 0) << 0;
    }

    void moveLeavesOneChangeEntry()
    {
        QFETCH(QStringList, selection);
        QFETCH(QPointF, grab);
        QFETCH(QPointF, delta);
        QFETCH(int, entries);

        addLine(QStringLiteral("L"), QLineF(50, 50, 150, 50));
        addRect(QStringLiteral("R"), QRectF(200, 100, 60, 40));
        select(selection, selection.first());
        // Read after the objects are made and selected, so the difference counts the drag alone.
        const int before = undo().count();
        const QPointF startL = object(QStringLiteral("L"))->pos();
        const QPointF startR = object(QStringLiteral("R"))->pos();

        m_view->dragFromTo(grab, grab + delta);
        QCOMPARE(undo().count(), before + entries);
        // An object outside the selection is expected to stay put. With R selected and a delta of
        // (-40, 10), R moves by that much and L by nothing.
        const QPointF movedL = selection.contains(QStringLiteral("L")) ? delta : QPointF();
        const QPointF movedR = selection.contains(QStringLiteral("R")) ? delta : QPointF();
        QCOMPARE(object(QStringLiteral("L"))->pos(), startL + movedL);
        QCOMPARE(object(QStringLiteral("R"))->pos(), startR + movedR);
        if (!entries)
            return;
        QCOMPARE(undo().text(undo().count() - 1), QStringLiteral("Change objects"));
        // One undo step has to bring back both objects, which is what a single entry for the whole
        // drag promises.
        undo().undo();
        QCOMPARE(object(QStringLiteral("L"))->pos(), startL);
        QCOMPARE(object(QStringLiteral("R"))->pos(), startR);
    }

    void deleteIsOneMacro()
    {
        addLine(QStringLiteral("L"), QLineF(50, 50, 150, 50));
        addRect(QStringLiteral("R"), QRectF(200, 100, 60, 40));
        select({QStringLiteral("L"), QStringLiteral("R")}, QStringLiteral("L"));
        const int before = undo().count();
        m_view->keyClick(Qt::Key_Delete);
        QCOMPARE(undo().count(), before + 1);
        // Entries are numbered from 0, so the former count is the index of the new entry.
        QCOMPARE(undo().text(before), QStringLiteral("Delete objects"));
        QVERIFY(editor()->getAllChildGsObjects().isEmpty());
        undo().undo();
        // Counted by type and not looked up by name, so the check holds whether undo brings back
        // the same objects or creates new ones.
        QCOMPARE(editor()->getGsObjectsOfType(ZuGsLineObject::kItemType).size(), 1);
        QCOMPARE(editor()->getGsObjectsOfType(ZuGsRectObject::kItemType).size(), 1);
    }

    void removalsSkipObjectsTakenAlong_data()
    {
        QTest::addColumn<bool>("byTrash");
        QTest::newRow("Delete key") << false;
        QTest::newRow("group trash") << true;
    }

    void removalsSkipObjectsTakenAlong()
    {
        QFETCH(bool, byTrash);
        addBox(QStringLiteral("A"), QPointF(50, 50), 20);
        addBox(QStringLiteral("B"), QPointF(150, 50), 20);
        addBox(QStringLiteral("C"), QPointF(250, 50), 20);
        // Set before the removal starts: the removal of A then deletes B while B is still waiting
        // its turn among the selected objects.
        m_boxes->takesAlong = qMakePair(QStringLiteral("A"), object(QStringLiteral("B")));
        select({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("A"));
        if (byTrash)
            clickScene(m_pointer->groupTrash()->sceneBoundingRect().center());
        else
            m_view->keyClick(Qt::Key_Delete);
        // B must not be asked for, because it no longer exists when its turn comes, yet the
        // removal has to go on to C.
        QCOMPARE(m_boxes->calls, QStringList({"remove A", "remove C"}));
        QVERIFY(editor()->getAllChildGsObjects().isEmpty());
        QVERIFY(!m_pointer->groupTrash());
    }

    // The pinned box takes the press and handles the drag itself, so the pointer tool stays idle
    // although a drag is under way. Switching the manipulator has to end that drag for the box
    // with a release at the last known point, (70, 65).
    void deactivationWithoutAViewEndsTheDragWhereItWas()
    {
        Box* box = addBox(QStringLiteral("A"), QPointF(50, 50));
        box->pinned = true;
        m_view->press(QPointF(60, 60));
        m_view->drag(QPointF(70, 65));
        QCOMPARE(m_pointer->dragState(), TaGsManipPointer::Idle);
        // Without a scene the view can no longer translate a cursor position into the image, so
        // the release point has to come from the last move.
        m_view->view->setScene(nullptr);
        editor()->setManipulator(m_zoom.get());
        QCOMPARE(box->releases, QList<QPointF>{QPointF(70, 65)});
    }

    void escapeCancelsOnlyAnObjectUnderConstruction_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("new object") << false;
        QTest::newRow("registered object") << true;
    }

    void escapeCancelsOnlyAnObjectUnderConstruction()
    {
        QFETCH(bool, registered);
        m_boxes->registered = registered;
        addBox(QStringLiteral("N"), QPointF(50, 50));
        select({QStringLiteral("N")}, QStringLiteral("N"));
        m_view->keyClick(Qt::Key_Escape);
        // The guarded pointer is null exactly when the box was deleted, so the two sides agree if
        // Escape removes the unregistered box and spares the registered one.
        QCOMPARE(!object(QStringLiteral("N")), !registered);
    }

    void groupTrash_data()
    {
        QTest::addColumn<int>("dragBy");
        QTest::addColumn<bool>("removed");
        QTest::newRow("press and release remove the selection") << 0 << true;
        QTest::newRow("a quick move after the press removes nothing") << 20 << false;
    }

    void groupTrash()
    {
        QFETCH(int, dragBy);
        QFETCH(bool, removed);

        addLine(QStringLiteral("L"), QLineF(50, 50, 150, 50));
        addRect(QStringLiteral("R"), QRectF(200, 100, 60, 40));
        // With nothing selected there is no common trash; it appears once the two objects are
        // selected, as a child of the current one.
        QVERIFY(!m_pointer->groupTrash());
        select({QStringLiteral("L"), QStringLiteral("R")}, QStringLiteral("L"));
        QGraphicsObject* trash = m_pointer->groupTrash();
        QVERIFY(trash);
        QCOMPARE(trash->parentItem(), static_cast<QGraphicsItem*>(object(QStringLiteral("L"))));

        const int before = undo().count();
        // The centre is worked out before the click, which may destroy the button; the pointer to
        // it is not used afterwards.
        clickScene(trash->sceneBoundingRect().center(), dragBy);
        QCOMPARE(!object(QStringLiteral("L")), removed);
        QCOMPARE(!object(QStringLiteral("R")), removed);
        // Removal by this button records two entries for the two objects, whereas the Delete key
        // records a single one.
        QCOMPARE(undo().count(), before + (removed ? 2 : 0));
        QCOMPARE(!m_pointer->groupTrash(), removed);
    }

    void hotKeyMidDragEndsTheDrag_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::newRow("rubber band") << "band";
        QTest::newRow("moving two objects") << "move";
        QTest::newRow("reshaping with the magnifier") << "reshape";
        QTest::newRow("zoom loupe") << "loupe";
    }

    // Space, pressed while the pointer tool is active, switches to the zoom tool; Control, pressed
    // while the zoom tool is active, switches to the pointer. In both directions the drag in
    // progress has to be finished at the switch, although the mouse button is still down.
    void hotKeyMidDragEndsTheDrag()
    {
        QFETCH(QString, drag);

        ZuGsObject* line = addLine(QStringLiteral("L"), QLineF(50, 50, 150, 50));
        addRect(QStringLiteral("R"), QRectF(200, 100, 60, 40));
        int key = Qt::Key_Space;
        const int before = undo().count();
        QPointF to(120, 70);
        if (drag == QLatin1String("band")) {
            // Empty image: the line is far above at y 50 and the rectangle starts at x 200, so the
            // press begins a band.
            m_view->press(QPointF(20, 200));
            to = QPointF(100, 250);
        } else if (drag == QLatin1String("move")) {
            select({QStringLiteral("L"), QStringLiteral("R")}, QStringLiteral("L"));
            m_view->press(QPointF(100, 50));
        } else if (drag == QLatin1String("reshape")) {
            select({QStringLiteral("L")}, QStringLiteral("L"));
            // The line's end node, so this press reshapes the line and turns the magnifier on.
            m_view->press(QPointF(150, 50));
            QCOMPARE(m_pointer->dragState(), TaGsManipPointer::ReshapeObject);
            QVERIFY(ZuGsManipulator::isLocalMagnifier());
        } else {
            editor()->setManipulator(m_zoom.get());
            m_zoom->zoomToFit();
            key = Qt::Key_Control;
            m_view->press(QPointF(200, 150));
        }
        m_view->drag(to - QPointF(10, 10));
        m_view->drag(to);
        // The simulated events do not move the real cursor. It is placed where the drag stands, so
        // that code asking for the cursor position gets the same point.
        QCursor::setPos(m_view->view->viewport()->mapToGlobal(m_view->viewPoint(to)));

        m_view->keyPress(key);
        QCOMPARE(editor()->getActiveManipulator(),
                 key == Qt::Key_Space ? static_cast<ZuGsManipulator*>(m_zoom.get()) : m_pointer.get());
        QVERIFY(!m_pointer->rubberBand());
        QVERIFY(!m_zoom->loupe());
        QVERIFY(!ZuGsManipulator::isLocalMagnifier());
        if (drag != QLatin1String("band")) // a finished band leaves its state to the next press
            QCOMPARE(m_pointer->dragState(), TaGsManipPointer::Idle);
        if (drag == QLatin1String("move")) {
            QCOMPARE(undo().count(), before + 1);
            // The line was grabbed at (100, 50) and dragged to (120, 70), a shift of (20, 20),
            // which takes its position from (50, 50) to (70, 70). The move is kept, not rolled
            // back, and counts as one entry.
            QCOMPARE(line->pos(), QPointF(70, 70));
        } else if (drag == QLatin1String("reshape")) {
            QCOMPARE(undo().count(), before + 1);
        }
        // Lets go of the key and then of the button, so no test ends with either still held; the
        // release arrives after its drag has already ended.
        m_view->keyRelease(key);
        m_view->release(to);
    }

    // A press finds an object wherever it is now, however it got there: the search for the
    // objects near the pointer must follow every change made after the objects were first looked
    // up.
    void pressFindsTheObjectAfterItChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<QString>("expectedCurrent");

        QTest::newRow("unchanged") << "" << QPointF(55, 55) << "A";
        QTest::newRow("moved away: nothing where it was") << "move" << QPointF(55, 55) << "";
        QTest::newRow("moved away: found where it went") << "move" << QPointF(405, 305) << "A";
        // (140, 58) is beyond A's right edge at 110 and above B's top at 75, so nothing but the
        // new label can be hit there.
        QTest::newRow("label shown: a press on it") << "label" << QPointF(140, 58) << "A";
        // The click goes to the far corner of the line's label, which doubles in the image.
        QTest::newRow("zoomed out: the far end of a line's label") << "zoom out" << QPointF() << "L";
        // The handle moves to 150 in the line's own coordinates, which puts the end at (350, 200).
        // The click at 348 is far past the old end at 250.
        QTest::newRow("line reshaped: its new end") << "reshape" << QPointF(348, 200) << "L";
        QTest::newRow("raised: the topmost in the overlap") << "raise" << QPointF(105, 80) << "A";
        QTest::newRow("the later of equal height on top") << "" << QPointF(105, 80) << "B";
        QTest::newRow("removed: nothing where it was") << "remove" << QPointF(55, 55) << "";
        QTest::newRow("hidden: nothing where it is") << "hide" << QPointF(55, 55) << "";
    }

    void pressFindsTheObjectAfterItChanged()
    {
        QFETCH(QString, change);
        QFETCH(QPointF, click);
        QFETCH(QString, expectedCurrent);

        Box* a = addBox(QStringLiteral("A"), QPointF(50, 50));
        addBox(QStringLiteral("B"), QPointF(75, 75));
        ZuGsObject* line = addLine(QStringLiteral("L"), QLineF(200, 200, 250, 200));
        // Looked up once before the change, as the pointer's moves over the image would.
        m_view->hover(QPointF(500, 350));
        // The point is clear of all three objects, so this click leaves nothing current and serves
        // only to have the objects looked up.
        m_view->press(QPointF(500, 350));
        m_view->release(QPointF(500, 350));

        if (change == QLatin1String("move")) {
            a->setPos(400, 300);
        } else if (change == QLatin1String("label")) {
            a->setDisplayValue(QStringLiteral("a label of some length"));
        } else if (change == QLatin1String("zoom out")) {
            const QRectF before = line->mapRectToParent(line->boundingRect());
            m_zoom->zoomTo(0.5, QPointF(), false);
            editor()->setPos(QPointF(0, 0));
            // Replaces the row's empty point: the label's extent is not known beforehand, so the
            // click is taken from the bounds after the zoom, 2 pixels inside the corner.
            click = line->mapToParent(line->boundingRect().bottomRight() - QPointF(2, 2));
            // The point must lie outside the old bounds; otherwise outdated ones would find the
            // line too and the row would prove nothing.
            QVERIFY(!before.contains(click));
        } else if (change == QLatin1String("reshape")) {
            static_cast<ZuGsLineObject*>(line)->moveHandle(1, QPointF(150, 0));
        } else if (change == QLatin1String("raise")) {
            a->setZValue(2);
        } else if (change == QLatin1String("remove")) {
            // Leaves the local pointer dangling, so nothing after this line may use it.
            delete a;
        } else if (change == QLatin1String("hide")) {
            a->setVisible(false);
        }
        m_view->press(click);
        m_view->release(click);
        QCOMPARE(currentName(), expectedCurrent);
    }

    // Small steps of 6 pixels let the search follow the pointer. At (48, 48) the box is found
    // although its corner is at (50, 50), so the search reaches slightly past the outline. The
    // last step, 25 pixels each way, drops the object even though (80, 80) is still inside the
    // box.
    void hoverFollowsTheObjectUnderThePointer()
    {
        Box* box = addBox(QStringLiteral("A"), QPointF(50, 50));
        box->acceptsHover = true;
        m_view->hover(QPointF(30, 30));
        m_view->hover(QPointF(36, 36));
        QVERIFY(!m_pointer->hoverObject());
        m_view->hover(QPointF(42, 42));
        m_view->hover(QPointF(48, 48));
        QCOMPARE(m_pointer->hoverObject(), box);
        m_view->hover(QPointF(55, 55));
        QCOMPARE(m_pointer->hoverObject(), box);
        m_view->hover(QPointF(80, 80)); // a fast move leaves the object and looks for none
        QVERIFY(!m_pointer->hoverObject());
    }

    void doubleClickOpensTheObject()
    {
        addBox(QStringLiteral("A"), QPointF(50, 50));
        select({QStringLiteral("A")}, QStringLiteral("A"));
        // (60, 60) is on A's body and clear of its trash, which begins at (70, 70).
        QTest::mouseDClick(m_view->view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->viewPoint(QPointF(60, 60)));
        QVERIFY(m_boxes->calls.contains(QStringLiteral("edit A")));
    }
};

QTEST_MAIN(TestManipPointer)
#include "tst_ManipPointer.moc"
