/*
 * Drives one shared graphics editor through Qt Test and checks its object lists, selection,
 * manipulator switching, painting, framing and position lookup. The editor is a singleton placed
 * in a single scene, so state carries over from one test to the next. Recording manipulators
 * append their calls to a common log, and tests compare that log with the expected sequence of
 * calls. After every test function and data row, cleanup() drops the manipulators, the editor's
 * objects and the log, but leaves the image, scale and frame, so tests that depend on those set
 * them first. Qt Test runs the slots in declaration order, which the window removal test at the
 * end relies on.
 */
#include "ZuGsEditor.h"

#include "ZUKernelImage.h"
#include "ZuGsEditorWindow.h"
#include "ZuKernelData.h"
#include "support/EditorFixtures.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace {

// objectsByType() also asks for kTypeB + 1 and expects no match, so a further type for these tests
// must not take that value.
constexpr int kTypeA = ZuGsObject::kObjectTypeBase + 10;
constexpr int kTypeB = ZuGsObject::kObjectTypeBase + 11;

// Takes the editor's wheel events before any manipulator, as the zoom does.
class WheelObserver : public QObject
{
public:
    int wheels = 0;

protected:
    // Returning true ends the delivery of the event, so the editor's own handling, and with it the
    // active manipulator, does not see the wheel. Other events return false and go on as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::GraphicsSceneWheel)
            return false;
        ++wheels;
        event->accept();
        return true;
    }
};

// The editor's graphics objects in the scene's stacking order, topmost first, whose bounds (in
// the editor's coordinates) meet the rectangle; edges that only touch count.
QList<ZuGsObject*> walkOverEveryObject(const ZuGsEditor* editor, const QRectF& rect)
{
    QList<ZuGsObject*> found;
    const QList<QGraphicsItem*> children = editor->childItems();
    // childItems() lists the lowest item first, with insertion order deciding between equal
    // z-values, so walking it backwards gives the topmost item first.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!ZuGsObject::isGsObject(*it))
            continue;
        const QRectF bounds = (*it)->mapRectToParent((*it)->boundingRect());
        // The comparisons include equality, which QRectF::intersects() does not: bounds from 0 to
        // 4 and a rectangle starting at 4 count as meeting here. Rectangles without width or
        // height can match too.
        if (bounds.left() <= rect.right() && rect.left() <= bounds.right() && bounds.top() <= rect.bottom()
            && rect.top() <= bounds.bottom())
            found << static_cast<ZuGsObject*>(*it);
    }
    return found;
}

} // namespace

class TestZuGsEditor : public QObject
{
    Q_OBJECT

private:
    QGraphicsScene* m_scene = nullptr;
    // Shared by the recording manipulators as the place they write to. It is declared before
    // m_tool so that it is destroyed after it.
    QStringList m_log;
    std::unique_ptr<RecordingManipulator> m_tool;

    ZuGsEditor* editor() const { return ZuGsEditor::getInstance(); }

    // Makes a 4 by 4 object as a child of the editor, which is what puts it in the editor's object
    // lists and lets cleanup() delete it. The name turns up in the log, as in "tool:remove first".
    // A null manipulator gives an object that belongs to no tool.
    ZuGsObject* addRect(int type, const QString& name, ZuGsManipulator* manipulator, double z = 0.0)
    {
        auto* object = new RectObject(manipulator, editor(), type, QSizeF(4, 4), Qt::green);
        object->setName(name);
        object->setZValue(z);
        return object;
    }

    // Hands the key straight to the editor through the scene, so the result does not depend on
    // keyboard focus. The tests send presses as ShortcutOverride and releases as KeyRelease.
    void sendKey(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        m_scene->sendEvent(editor(), &event);
    }

private slots:
    void initTestCase()
    {
        m_scene = new QGraphicsScene(this);
        m_scene->addItem(editor());
        editor()->addEditorWindow();
        m_tool = std::make_unique<RecordingManipulator>(QStringLiteral("tool"), m_log);
    }

    // The regular manipulator is cleared before the override is restored, so that restoring has
    // nothing to activate again. The log is cleared last because the steps before it can add
    // entries, such as a deactivate call, that would otherwise show up in the next test.
    void cleanup()
    {
        editor()->setManipulator(nullptr);
        editor()->restoreOverrideManipulator();
        qDeleteAll(editor()->getAllChildGsObjects());
        m_log.clear();
    }

    void objectsByType()
    {
        addRect(kTypeA, QStringLiteral("a1"), m_tool.get());
        addRect(kTypeA, QStringLiteral("a2"), nullptr);
        addRect(kTypeB, QStringLiteral("b"), m_tool.get());
        auto* plainChild = new QGraphicsRectItem(0, 0, 2, 2, editor()); // not a graphics object
        auto* elsewhere = new RectObject(m_tool.get(), nullptr, kTypeA, QSizeF(1, 1), Qt::red);
        m_scene->addItem(elsewhere); // in the scene, but not the editor's

        QCOMPARE(editor()->getGsObjectsOfType(kTypeA).size(), 2);
        QCOMPARE(editor()->getGsObjectsOfType(kTypeB).size(), 1);
        QCOMPARE(editor()->getGsObjectsOfType(kTypeB + 1).size(), 0);
        QCOMPARE(editor()->getAllChildGsObjects().size(), 3);

        // Neither item is among the editor's graphics objects, so cleanup() would not delete them.
        delete plainChild;
        delete elsewhere;
    }

    // Objects with a manipulator are removed through it, which the log shows. Two kinds must
    // survive: one at the overlay z-value, even though it has a manipulator, and one without a
    // manipulator.
    void deleteAllRemovesAnnotationsOnly()
    {
        ZuGsObject* first = addRect(kTypeA, QStringLiteral("first"), m_tool.get());
        addRect(kTypeB, QStringLiteral("second"), m_tool.get());
        // The QPointers turn null if the call under test deletes these two, so the comparison
        // below fails instead of using a dangling pointer.
        QPointer<ZuGsObject> overlay = addRect(kTypeA, QStringLiteral("frame"), m_tool.get(), ZuGsEditor::kOverlayZ);
        QPointer<ZuGsObject> grid = addRect(kTypeB, QStringLiteral("grid"), nullptr);
        editor()->setCurrentObject(first, false);

        editor()->slotDeleteAllGsItems();

        QCOMPARE(m_log, QStringList({QStringLiteral("tool:remove first"), QStringLiteral("tool:remove second")}));
        // The grid is expected first although it was made after the overlay: the order is that of
        // stacking, not of creation.
        QCOMPARE(editor()->getAllChildGsObjects(), QList<ZuGsObject*>({grid.data(), overlay.data()}));
        // The first object was the current one, so its removal has to clear the current object and
        // the selection as well.
        QVERIFY(!editor()->getCurrentObject());
        QVERIFY(editor()->getSelection().isEmpty());
    }

    // Showing all must bring back the earlier state, not simply make everything visible. One
    // object is therefore hidden beforehand to tell the two apart.
    void hideAndShowAllRestoreWhatWasShown()
    {
        ZuGsObject* shown = addRect(kTypeA, QStringLiteral("shown"), m_tool.get());
        ZuGsObject* hidden = addRect(kTypeA, QStringLiteral("hidden"), m_tool.get());
        hidden->setVisible(false);

        editor()->slotHideAllGsItems();
        QVERIFY(!shown->isVisible());
        editor()->slotShowAllGsItems();
        QVERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible()); // hidden before, stays hidden
    }

    void destroyedObjectLeavesTheSelection()
    {
        ZuGsObject* current = addRect(kTypeA, QStringLiteral("current"), m_tool.get());
        ZuGsObject* other = addRect(kTypeA, QStringLiteral("other"), m_tool.get());
        editor()->setCurrentObject(current, false);
        editor()->addToSelection({other});
        // The current object counts as part of the selection, so one current and one added object
        // make two.
        QCOMPARE(editor()->getSelection().size(), 2);
        QVERIFY(current->isCurrent());
        QVERIFY(other->isSelectedObject());

        QList<const ZuGsObject*> reported;
        // The lambda writes to a local list, so the connection is cut right after the deletion,
        // before any check can leave the function.
        const auto connection = connect(editor(), &ZuGsEditor::signalCurrentObjectChanged, this,
                                        [&](const ZuGsObject* object) { reported << object; });
        delete current;
        disconnect(connection);

        // Deleting the current object must be reported exactly once, and with null, so that no
        // receiver is handed the object being destroyed.
        QCOMPARE(reported, QList<const ZuGsObject*>({nullptr}));
        QVERIFY(!editor()->getCurrentObject());
        QCOMPARE(editor()->getSelection(), QList<ZuGsObject*>({other}));
        // The surviving object must still be under normal control of the selection and lose its
        // selected mark when taken out.
        editor()->removeFromSelection(other);
        QVERIFY(!other->isSelectedObject());
    }

    // Each row is a small script. A step is a command with an argument as its last word, or a
    // command alone. A and B serve as regular manipulators, O as the override, and H holds Space
    // as its hot key, while A also holds Delete as a special key. The expected calls are the whole
    // log in order, and an empty expectedActive means that no manipulator is active.
    void manipulatorSwitching_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<QString>("expectedActive");

        // The old manipulator is deactivated before the new one is activated, so two are not
        // active at once.
        QTest::newRow("regular replaced")
            << QStringList{"regular A", "regular B"} << QStringList{"A:activate", "A:deactivate", "B:activate"} << "B";
        QTest::newRow("same regular twice") << QStringList{"regular A", "regular A"} << QStringList{"A:activate"}
                                            << "A";
        QTest::newRow("regular removed") << QStringList{"regular A", "regular none"}
                                         << QStringList{"A:activate", "A:deactivate"} << "";
        QTest::newRow("override and restore")
            << QStringList{"regular A", "override O", "restore"}
            << QStringList{"A:activate", "A:deactivate", "O:activate", "O:deactivate", "A:activate"} << "A";
        // Under an override, a new regular manipulator is only remembered. B gets no call until
        // the restore, and A, which it replaced, is not activated again.
        QTest::newRow("regular changed under an override")
            << QStringList{"regular A", "override O", "regular B", "restore"}
            << QStringList{"A:activate", "A:deactivate", "O:activate", "O:deactivate", "B:activate"} << "B";
        QTest::newRow("hot key held and released")
            << QStringList{"regular A", "press Space", "release Space"}
            << QStringList{"A:activate", "A:deactivate", "H:activate", "H:deactivate", "A:activate"} << "A";
        // Neither a second press while the key is down nor a release marked as auto-repeat may end
        // or restart the temporary manipulator. Only the real release brings A back.
        QTest::newRow("auto-repeat changes nothing")
            << QStringList{"regular A", "press Space", "press Space", "repeat release Space", "release Space"}
            << QStringList{"A:activate", "A:deactivate", "H:activate", "H:deactivate", "A:activate"} << "A";
        // H is already active, so the press does not activate it a second time, and the release
        // must not take it away.
        QTest::newRow("hot key of the current manipulator")
            << QStringList{"regular H", "press Space", "release Space"} << QStringList{"H:activate"} << "H";
        // The hot key goes on top of the override, and its release returns to O, not to the
        // regular A.
        QTest::newRow("hot key over an override")
            << QStringList{"regular A", "override O", "press Space", "release Space"}
            << QStringList{"A:activate", "A:deactivate", "O:activate", "O:deactivate", "H:activate", "H:deactivate",
                           "O:activate"}
            << "O";
        // Leaving ends the temporary manipulator just as a release would, so H does not stay
        // active if the release never arrives.
        QTest::newRow("pointer leaves while the key is held")
            << QStringList{"regular A", "press Space", "leave"}
            << QStringList{"A:activate", "A:deactivate", "H:activate", "H:deactivate", "A:activate"} << "A";
        // O gets no deactivate call when it is destroyed, yet A is activated again without an
        // explicit restore.
        QTest::newRow("override destroyed")
            << QStringList{"regular A", "override O", "destroy O"}
            << QStringList{"A:activate", "A:deactivate", "O:activate", "A:activate"} << "A";
        // H receives Delete first as the active manipulator, then A receives it as the holder of
        // that special key, although A is inactive at that moment.
        QTest::newRow("keys go to the temporary and to special-key holders")
            << QStringList{"regular A", "press Space", "press Delete"}
            << QStringList{"A:activate", "A:deactivate", "H:activate",
                           QStringLiteral("H:key %1").arg(Qt::Key_Delete), QStringLiteral("A:key %1").arg(Qt::Key_Delete)}
            << "H";
    }

    void manipulatorSwitching()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedCalls);
        QFETCH(QString, expectedActive);

        // QPointer lets the "destroy" step delete a manipulator early: its entry turns null, and
        // the loop at the end then deletes a null pointer, which does nothing.
        std::map<QString, QPointer<RecordingManipulator>> manipulators;
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("O")})
            manipulators[name] = new RecordingManipulator(name, m_log);
        manipulators["H"] = new RecordingManipulator(QStringLiteral("H"), m_log, Qt::Key_Space);
        // Registration has to succeed anew for each row, which works only because the previous
        // row's manipulators gave up their keys when they were deleted.
        QVERIFY(editor()->registerManipulatorHotKey(manipulators["H"], Qt::Key_Space));
        QVERIFY(editor()->registerManipulatorSpecialKey(manipulators["A"], Qt::Key_Delete));
        const std::map<QString, int> keys{{"Space", Qt::Key_Space}, {"Delete", Qt::Key_Delete}};

        for (const QString& step : qAsConst(steps)) {
            // Everything but the last word is the command, so "repeat release Space" splits into
            // "repeat release" and "Space". For a single word such as "restore" this part comes
            // out empty, which is why "restore" and "leave" are compared with the whole step.
            const QString what = step.section(QLatin1Char(' '), 0, -2);
            const QString arg = step.section(QLatin1Char(' '), -1);
            if (what == QLatin1String("regular"))
                editor()->setManipulator(arg == QLatin1String("none") ? nullptr : manipulators[arg].data());
            else if (what == QLatin1String("override"))
                editor()->setOverrideManipulator(manipulators[arg]);
            else if (step == QLatin1String("restore"))
                editor()->restoreOverrideManipulator();
            else if (what == QLatin1String("press"))
                sendKey(QEvent::ShortcutOverride, keys.at(arg));
            else if (what == QLatin1String("release"))
                sendKey(QEvent::KeyRelease, keys.at(arg));
            else if (what == QLatin1String("repeat release"))
                sendKey(QEvent::KeyRelease, keys.at(arg), true);
            else if (step == QLatin1String("leave")) {
                QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
                m_scene->sendEvent(editor(), &leave);
            } else if (what == QLatin1String("destroy"))
                delete manipulators[arg];
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }

        // Log and active manipulator are checked before the manipulators are deleted, because a
        // deletion can itself cause calls, as the "override destroyed" row shows.
        QCOMPARE(m_log, expectedCalls);
        ZuGsManipulator* expected = expectedActive.isEmpty() ? nullptr : manipulators[expectedActive].data();
        QCOMPARE(editor()->getActiveManipulator(), expected);
        for (auto& entry : manipulators)
            delete entry.second;
    }

    // A second registration for a taken key is refused and must not disturb the first: pressing
    // the key still activates the first holder.
    void hotKeyBelongsToTheFirstHolder()
    {
        auto first = std::make_unique<RecordingManipulator>(QStringLiteral("first"), m_log, Qt::Key_Space);
        auto second = std::make_unique<RecordingManipulator>(QStringLiteral("second"), m_log, Qt::Key_Space);
        QVERIFY(editor()->registerManipulatorHotKey(first.get(), Qt::Key_Space));
        QVERIFY(!editor()->registerManipulatorHotKey(second.get(), Qt::Key_Space));
        editor()->setManipulator(m_tool.get());
        sendKey(QEvent::ShortcutOverride, Qt::Key_Space);
        QCOMPARE(editor()->getActiveManipulator(), first.get());
        // The key is released before the first manipulator is destroyed, so it is no longer the
        // active one when it goes.
        sendKey(QEvent::KeyRelease, Qt::Key_Space);

        first.reset(); // a manipulator that goes away gives its key up
        QVERIFY(editor()->registerManipulatorHotKey(second.get(), Qt::Key_Space));
    }

    void eventsReachTheActiveManipulator()
    {
        // This manipulator lives on the stack, so it is taken off as the override before the
        // function ends.
        RecordingManipulator overrideTool(QStringLiteral("override"), m_log);
        editor()->setManipulator(m_tool.get());
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        m_scene->sendEvent(editor(), &press);
        editor()->setOverrideManipulator(&overrideTool);
        m_scene->sendEvent(editor(), &press);
        editor()->restoreOverrideManipulator();

        // Each press reaches only the manipulator active at that time. The restored tool is
        // activated again but does not receive the press the override handled.
        QCOMPARE(m_log, QStringList({"tool:activate", "tool:press", "tool:deactivate", "override:activate",
                                     "override:press", "override:deactivate", "tool:activate"}));
    }

    void wheelPassesTheEditorsObserversFirst()
    {
        editor()->setManipulator(m_tool.get());
        QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
        m_scene->sendEvent(editor(), &wheel);
        QCOMPARE(m_log.last(), QStringLiteral("tool:wheel"));

        WheelObserver observer;
        editor()->installEventFilter(&observer);
        // Clearing here drops the activation and the first wheel, so an empty log below proves
        // that the second wheel did not reach the tool.
        m_log.clear();
        m_scene->sendEvent(editor(), &wheel);
        editor()->removeEventFilter(&observer);
        QCOMPARE(observer.wheels, 1);
        QVERIFY(m_log.isEmpty());
    }

    void paintsTheKernelImageArea_data()
    {
        QTest::addColumn<QRect>("limit");
        QTest::addColumn<QColor>("leftColour");
        QTest::addColumn<QColor>("rightColour");
        // A null rectangle stands for no limit. The second row cuts off the red left half, so both
        // edges must be blue.
        QTest::newRow("whole image") << QRect() << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("limited to the right half") << QRect(2, 0, 2, 3) << QColor(Qt::blue) << QColor(Qt::blue);
    }

    void paintsTheKernelImageArea()
    {
        QFETCH(QRect, limit);
        QFETCH(QColor, leftColour);
        QFETCH(QColor, rightColour);

        auto image = std::make_unique<ZuImage>(4, 3, 3, ZuImage::Depth8);
        // The whole image is filled blue, then the region of interest confines the red fill to
        // columns 0 and 1. The region is reset before the image is handed over.
        image->fillColor(0.0f, 0.0f, 1.0f);
        image->setQRoi(QRect(0, 0, 2, 3));
        image->fillColor(1.0f, 0.0f, 0.0f, true);
        image->resetRoi();
        auto* kernelImage = new ZUKernelImage(std::move(image));
        if (!limit.isNull())
            kernelImage->setLimit(limit);
        ZuKernelData::getInstance()->setImage(kernelImage);
        // With a variable frame at scale 1 the visible area follows the image, so it measures 4 by
        // 3, or 2 by 3 with the limit.
        editor()->setEditorWindowVariableSize(true);
        editor()->setScale(1.0);

        const QRectF shown = editor()->mapRectToScene(editor()->boundingRect());
        QCOMPARE(shown.size(), QSizeF(limit.isNull() ? QSize(4, 3) : limit.size()));
        QImage picture(shown.size().toSize(), QImage::Format_RGB32);
        // Black is neither of the expected colours, so a spot the editor leaves unpainted fails
        // the test.
        picture.fill(Qt::black);
        {
            // The extra block ends the painter before the pixels are read.
            QPainter painter(&picture);
            m_scene->render(&painter, QRectF(picture.rect()), shown);
        }
        // Samples the first and last column of the middle row: x is 0 and 3 for the whole image, 0
        // and 1 for the limited one.
        QCOMPARE(QColor(picture.pixel(0, 1)), leftColour);
        QCOMPARE(QColor(picture.pixel(picture.width() - 1, 1)), rightColour);
    }

    void localMagnifierEnlargesThePixelsUnderThePointer()
    {
        auto image = std::make_unique<ZuImage>(8, 8, 1, ZuImage::Depth8);
        image->getScanLine(4)[4] = 255;
        ZuKernelData::getInstance()->setImage(new ZUKernelImage(std::move(image)));
        editor()->setEditorWindowVariableSize(true);
        editor()->setScale(1.0 / editor()->getPixelRatio()); // one image pixel per screen pixel

        // The point is the centre of pixel (4, 4). Twenty screen pixels at a factor of 4 cover 5
        // image pixels, and 4.5 - 2.5 = 2 starts the section on a whole pixel, so the enlarged
        // blocks have exact edges.
        ZuGsManipulator::createLocalMagnifier(QPointF(4.5, 4.5), QSize(20, 20), 4.0, false, false, QPoint(0, 0));
        QVERIFY(ZuGsManipulator::isLocalMagnifier());
        QGraphicsItem* magnifier = nullptr;
        // The magnifier is recognised only by a z-value above the overlays. If several items
        // qualified, the last one in the list would be taken.
        for (QGraphicsItem* item : m_scene->items()) {
            if (item->zValue() > ZuGsEditor::kOverlayZ)
                magnifier = item;
        }
        QVERIFY(magnifier);
        QImage picture(20, 20, QImage::Format_RGB32);
        {
            QPainter painter(&picture);
            QStyleOptionGraphicsItem option;
            // Painting the item directly, without rendering the scene, leaves only the magnifier's
            // own output in the picture.
            magnifier->paint(&painter, &option, nullptr);
        }
        // 20 screen pixels show 5 image pixels from (2, 2): the white pixel (4, 4) is the block 8..11.
        QCOMPARE(qGray(picture.pixel(9, 9)), 255);
        QCOMPARE(qGray(picture.pixel(10, 10)), 255);
        // Position 5 falls into block 5 / 4 = 1, which is image pixel (3, 3). In the next check,
        // 13 / 4 = 3 gives pixel (5, 4), the right-hand neighbour of the white one. Both must be
        // black.
        QCOMPARE(qGray(picture.pixel(5, 5)), 0);
        QCOMPARE(qGray(picture.pixel(13, 9)), 0);

        ZuGsManipulator::removeLocalMagnifier();
        QVERIFY(!ZuGsManipulator::isLocalMagnifier());
        // The pointer may be dangling by now; contains() only compares addresses and does not
        // follow it.
        QVERIFY(!m_scene->items().contains(magnifier));
        editor()->setScale(1.0);
    }

    void frameClampsScaleAndScroll_data()
    {
        QTest::addColumn<bool>("variableFrame");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("scroll");
        QTest::addColumn<double>("expectedScale");
        QTest::addColumn<QSizeF>("expectedFrame");
        QTest::addColumn<QPointF>("expectedPos");
        QTest::addColumn<QPointF>("expectedGain");

        // The image is 800 by 600 and the fixed frame 400 by 300, so the smallest scale that still
        // fills the frame is 400 / 800 = 0.5. The requested 0.25 is raised to that.
        QTest::newRow("fixed frame: the image must cover it") << false << 0.25 << QPointF() << 0.5
                                                              << QSizeF(400, 300) << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("fixed frame: no scroll beyond the left edge")
            << false << 1.0 << QPointF(100, 0) << 1.0 << QSizeF(400, 300) << QPointF(0, 0) << QPointF(0, 0);
        // At scale 1 the position can go no lower than 400 - 800 = -400. Of the requested -500
        // only -400 is applied, and the signal reports that amount.
        QTest::newRow("fixed frame: no scroll beyond the right edge")
            << false << 1.0 << QPointF(-500, 0) << 1.0 << QSizeF(400, 300) << QPointF(-400, 0) << QPointF(-400, 0);
        // The request is in image pixels while position and reported gain are in scaled units: -10
        // and -20 at scale 2 become -20 and -40.
        QTest::newRow("fixed frame: scroll in image pixels")
            << false << 2.0 << QPointF(-10, -20) << 2.0 << QSizeF(400, 300) << QPointF(-20, -40) << QPointF(-20, -40);
        // The frame shrinks with the image to 400 by 300, so nothing lies outside it and the
        // scroll has no effect.
        QTest::newRow("variable frame follows the scaled image")
            << true << 0.5 << QPointF(-50, 0) << 0.5 << QSizeF(400, 300) << QPointF(0, 0) << QPointF(0, 0);
    }

    void frameClampsScaleAndScroll()
    {
        QFETCH(bool, variableFrame);
        QFETCH(double, scale);
        QFETCH(QPointF, scroll);
        QFETCH(double, expectedScale);
        QFETCH(QSizeF, expectedFrame);
        QFETCH(QPointF, expectedPos);
        QFETCH(QPointF, expectedGain);

        ZuKernelData::getInstance()->setImage(new ZUKernelImage(800, 600, 3, ZuImage::Depth8));
        QCOMPARE(editor()->boundingRect(), QRectF(0, 0, 800, 600));
        // A known starting point is set up first, because the previous row may have left a fixed
        // frame or another scale behind.
        editor()->setEditorWindowVariableSize(true);
        editor()->setScale(1.0);
        if (variableFrame)
            editor()->setEditorWindowVariableSize(true);
        else
            editor()->setEditorWindowFixedSize(QSize(400, 300));
        editor()->setPos(QPointF(0, 0));

        QSignalSpy scaled(editor(), &ZuGsEditor::scaleChanged);
        editor()->setScale(scale);
        // One signal is expected in every row, including those that ask for the scale of 1.0
        // already requested above and the one whose value gets clamped.
        QCOMPARE(scaled.count(), 1);
        // Starts at zero, so a row that expects no gain passes whether the signal carries a zero
        // delta or is not sent at all.
        QPointF gain;
        const auto connection = connect(editor(), &ZuGsEditor::signalEditorScrolledBy, this,
                                        [&](QPointF delta) { gain = delta; });
        editor()->scrollEditorBy(scroll);
        disconnect(connection);

        QCOMPARE(editor()->scale(), expectedScale);
        QCOMPARE(editor()->getEditorWindow()->getFrameSize(), expectedFrame);
        QCOMPARE(editor()->pos(), expectedPos);
        QCOMPARE(gain, expectedGain);
    }

    // The index answers what a walk over every object would find, in the same order, however the
    // objects come, move, restack and go; only objects within a unit of the rectangle come along.
    void objectsNearMatchAWalkOverEveryObject()
    {
        // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
        QRandomGenerator random(49);
        // From a count mark to larger than any image, some far out of the picture.
        const double sides[] = {1, 3, 10, 40, 150, 700, 5000, 40000, 3e6};
        QList<QPointer<ZuGsObject>> objects;
        for (int i = 0; i < 600; ++i) {
            const double side = sides[i % int(std::size(sides))];
            auto* object = new RectObject(m_tool.get(), editor(), kTypeA, QSizeF(side, side * 0.6), Qt::green);
            object->setName(QString::number(i));
            // Only the values 0, 1 and 2 occur, so many objects share a z-value and insertion
            // order has to decide between them.
            object->setZValue(random.bounded(3));
            // Every 50th object may lie up to 5e7 units away; the others stay within 4000 units of
            // the origin on each axis.
            const double spread = i % 50 == 0 ? 5e7 : 4000.0;
            object->setPos(random.bounded(2 * spread) - spread, random.bounded(2 * spread) - spread);
            objects << object;
        }
        auto compare = [&](const char* step) {
            for (int q = 0; q < 400; ++q) {
                // Most queries are at most 60 units on a side; every 40th is 3000 high, so that it
                // spans a large part of the populated area.
                const QRectF rect(random.bounded(9000.0) - 4500, random.bounded(9000.0) - 4500, random.bounded(60.0),
                                  q % 40 == 0 ? 3000.0 : random.bounded(60.0));
                const QList<ZuGsObject*> answer = editor()->getGsObjectsNear(rect);
                const QList<ZuGsObject*> walk = walkOverEveryObject(editor(), rect);
                // The lookup may return objects up to one unit outside the rectangle. The widened
                // walk lists everything it is allowed to return.
                const QList<ZuGsObject*> nearby = walkOverEveryObject(editor(), rect.adjusted(-1, -1, 1, 1));
                // Every object the walk finds, in the walk's order, and no object farther out.
                int at = 0;
                for (ZuGsObject* object : answer) {
                    QVERIFY2(nearby.contains(object), step);
                    // Advances only on the next object the walk expects and skips permitted
                    // extras: with a walk of a, c and an answer of a, b, c it ends at 2. Reaching
                    // the walk's size proves that nothing is missing or out of order.
                    if (at < walk.size() && walk[at] == object)
                        ++at;
                }
                QVERIFY2(at == walk.size(), step);
                // The extras must be in stacking order too. Sorting a copy by position in the
                // widened walk must therefore change nothing; the loop above has made sure that
                // each object is found there.
                QList<ZuGsObject*> inWalkOrder = answer;
                std::sort(inWalkOrder.begin(), inWalkOrder.end(), [&nearby](ZuGsObject* a, ZuGsObject* b) {
                    return nearby.indexOf(a) < nearby.indexOf(b);
                });
                QVERIFY2(inWalkOrder == answer, step);
            }
        };
        compare("made");
        for (int i = 0; i < objects.size(); i += 3)
            objects[i]->moveBy(random.bounded(600.0) - 300, random.bounded(600.0) - 300);
        for (int i = 1; i < objects.size(); i += 7)
            objects[i]->setZValue(random.bounded(3));
        for (int i = 2; i < objects.size(); i += 5)
            objects[i]->setVisible(false); // hidden ones are still offered
        // Deletion comes after the loops that use the entries, because each deleted object leaves
        // a null pointer in the list.
        for (int i = 4; i < objects.size(); i += 4)
            delete objects[i].data();
        for (int i = 0; i < 100; ++i) {
            auto* object = new RectObject(m_tool.get(), editor(), kTypeB, QSizeF(20, 20), Qt::red);
            object->setPos(random.bounded(8000.0) - 4000, random.bounded(8000.0) - 4000);
        }
        compare("moved, restacked, hidden, removed and added");
    }

    // A part that keeps its screen size reaches farther in the image the smaller the zoom; a
    // part moved by its object is looked up where it went.
    void objectsNearFollowTheirParts()
    {
        // The cast reaches QGraphicsItem::setScale(), which is not virtual, and so bypasses the
        // clamping in the editor's own setScale(). The lookup must still follow the changed scale.
        auto* item = static_cast<QGraphicsItem*>(editor());
        const double scale = item->scale();
        item->setScale(1.0);
        auto* object = new RectObject(m_tool.get(), editor(), kTypeA, QSizeF(20, 20), Qt::green);
        auto* label = new QGraphicsRectItem(0, 0, 40, 10, object);
        label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        label->setPos(100, 0);
        const QRectF pastTheLabelAtFullSize(170, 4, 2, 2);
        // The object itself ends at x = 20, and only its label, from 100 to 140, reaches this
        // rectangle. The answer is the owning object, not the label.
        QVERIFY(editor()->getGsObjectsNear(QRectF(120, 4, 2, 2)).contains(object));
        QVERIFY(!editor()->getGsObjectsNear(pastTheLabelAtFullSize).contains(object));

        item->setScale(0.5); // the label now spans 80 image pixels
        // The result is kept and checked only after the scale is back, because a failing QVERIFY
        // leaves the function at once and cleanup() does not reset the scale.
        const bool foundAtHalfSize = editor()->getGsObjectsNear(pastTheLabelAtFullSize).contains(object);
        item->setScale(scale);
        QVERIFY(foundAtHalfSize);

        label->setPos(500, 300);
        object->partsChanged();
        QVERIFY(editor()->getGsObjectsNear(QRectF(520, 304, 2, 2)).contains(object));
        // A graphics object nested in another counts as its part. It is added and moved without
        // another partsChanged() call from the test, and the lookup must still find the outer
        // object there.
        auto* nested = new RectObject(m_tool.get(), object, kTypeB, QSizeF(10, 10), Qt::red);
        nested->setPos(-400, 0);
        QVERIFY(editor()->getGsObjectsNear(QRectF(-395, 4, 2, 2)).contains(object));
        QVERIFY(!editor()->getGsObjectsNear(QRectF(-395, 4, 2, 2)).contains(nested)); // a part, not an object of the editor
    }

    // Last: it takes the window away and gives the editor a new one.
    void removedWindowTakesItsItemsAndLeavesTheEditorInItsScene()
    {
        QPointer<ZuGsEditorWindow> window = editor()->getEditorWindow();
        QVERIFY(window);
        // A simple text item is not a QObject, so a QPointer cannot watch it. The text item below
        // it can be watched and is deleted along with the label, which shows that the window's
        // items went too.
        auto* label = new QGraphicsSimpleTextItem(QStringLiteral("label"), window);
        QPointer<QGraphicsObject> labelGuard(new QGraphicsTextItem(QStringLiteral("guard"), label));
        ZuGsObject* object = addRect(kTypeA, QStringLiteral("kept"), m_tool.get());

        editor()->removeEditorWindow();
        QVERIFY(!window);
        QVERIFY(!labelGuard);
        QVERIFY(!editor()->getEditorWindow());
        QVERIFY(!editor()->getEditorWindowFrame());
        // The window is the editor's parent item, and Qt deletes child items with their parent.
        // The editor must therefore be detached first, yet stay in the scene with its own objects.
        QCOMPARE(editor()->scene(), m_scene);
        QVERIFY(!editor()->parentItem());
        QCOMPARE(editor()->getAllChildGsObjects(), QList<ZuGsObject*>({object}));
        editor()->removeEditorWindow(); // nothing left to remove

        editor()->addEditorWindow();
        QVERIFY(editor()->getEditorWindow());
        QCOMPARE(editor()->parentItem(), editor()->getEditorWindow());
    }
};

// The test class with Q_OBJECT is defined in this source file, so the generated moc code is
// included right after it; Qt Test finds the slots through that code.
QTEST_MAIN(TestZuGsEditor)
#include "tst_ZuGsEditor.moc"
