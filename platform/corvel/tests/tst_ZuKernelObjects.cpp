/*
 * Runs the kernel's object store through its descriptors, keyframes and undo commands, and checks
 * that the signals on the bus tell the same story as the stored objects. Commands go onto a
 * QUndoStack, change the objects in ZuKernelData and are announced by ZuSignalCenter, where a log
 * or a tool listens. The kernel and the bus are single instances shared by the tests, so objects
 * are cleared after each one. The width, parameter 6, serves as the visible state of an object
 * throughout.
 */
#include "ZUKernelImage.h"
#include "ZuGsManipulator.h"
#include "ZuKernelCommands.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"
#include "ZuSignalCenter.h"

#include <QColor>
#include <QPolygon>
#include <QUndoStack>
#include <QtTest>

namespace {

constexpr int kType = 1207;

// The layout a tool would register: the defaults, a polygon (discrete keyframes) and a width
// (linear keyframes).
ZuKernelObjectDataDescr* newDescriptor(int type = kType)
{
    // Seven ids: 0 to 4 are the defaults, 5 and 6 the two added here. Change vectors in the tests
    // must have this size too. The caller takes ownership.
    auto* descriptor = new ZuKernelObjectDataDescr(type, 7);
    descriptor->addDefaultParamsDescr();
    descriptor->addParamDescr(5, QStringLiteral("cord"), QMetaType::QPolygon, ParamDescr::KeyframeDiscrete);
    descriptor->addParamDescr(6, QStringLiteral("w"), QMetaType::Int, ParamDescr::KeyframeLinear);
    return descriptor;
}

ZuKernelObjectData* newObject(int width, int flags = 0)
{
    // The descriptor is needed just to lay out the values and the keyframe types. It is deleted on
    // return while the object lives on.
    const std::unique_ptr<ZuKernelObjectDataDescr> descriptor(newDescriptor());
    ZuParamKeyframeVector keyframes = descriptor->createKeyframeVector();
    keyframes.setValueAt(ZuKernelObjectData::ParamVisible, true);
    keyframes.setValueAt(ZuKernelObjectData::ParamPosition, QPoint(3, 4));
    // The name w leads to id 6, the slot the tests read back by number.
    descriptor->setValue(keyframes, QStringLiteral("w"), width);
    return new ZuKernelObjectData(keyframes, descriptor->getKeyframeTypes(), flags);
}

// Every object signal of the bus as "<what> <type>/<index>[ w=<width>]", the width read from the
// kernel at the moment of the signal.
class SignalLog : public QObject
{
public:
    QStringList lines;

    SignalLog()
    {
        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        // Passing this as the context ends the connection with the log, so a later test's signals
        // do not reach a dead object. Within one thread the slot runs inside the emit, which is
        // what lets it see the kernel at that moment.
        connect(bus, &ZuSignalCenter::signalObjectCreated, this,
                [this](int type, int index, const ZuKernelObjectData* data) { note("created", type, index, data); });
        connect(bus, &ZuSignalCenter::signalObjectChanged, this,
                [this](int type, int index, const ZuKernelObjectData* data) { note("changed", type, index, data); });
        // The removal signals carry no object, so their lines end without a width.
        connect(bus, &ZuSignalCenter::signalObjectBeforeRemove, this,
                [this](int type, int index) { note("before-remove", type, index, nullptr); });
        connect(bus, &ZuSignalCenter::signalObjectRemoved, this,
                [this](int type, int index) { note("removed", type, index, nullptr); });
    }

private:
    void note(const char* what, int type, int index, const ZuKernelObjectData* data)
    {
        QString line = QStringLiteral("%1 %2/%3").arg(QLatin1String(what)).arg(type).arg(index);
        if (data) {
            // Pointers are compared: the signal must hand out the very object the kernel stores.
            // On a mismatch QCOMPARE leaves this function, so the line is also missing from the
            // log.
            QCOMPARE(ZuKernelData::getInstance()->getObject(type, index), data); // the kernel holds it already
            line += QStringLiteral(" w=%1").arg(data->getParameter(6).toInt());
        }
        lines << line;
    }
};

// A tool that writes its own objects and follows the kernel's signals, as the counting tool does.
class OwnCommands : public ZuGsManipulator
{
public:
    explicit OwnCommands(QUndoStack* stack) : ZuGsManipulator(nullptr, stack)
    {
        // The question is asked inside the signal, while the command is still running. Asked after
        // the push has returned, isOwnCommand() would answer false for the tool's own commands
        // too.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalObjectCreated, this,
                [this] { followed << (isOwnCommand() ? QStringLiteral("own") : QStringLiteral("follow")); });
    }
    QStringList followed;

    // Going through pushOwnCommand instead of the stack is what marks the command as the tool's
    // own, and it also works without a stack.
    void create(int index) { pushOwnCommand(new CmdCreateObject(kType, index, newObject(5))); }
    // The remaining overrides do nothing, since these tests send the tool no mouse or key events.
    int getGsObjectType() override { return 0; }
    void activate() override {}
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    int getHotKey() override { return 0; }
};

// The result -1 means that no object is there, which the data rows use as their expected width
// after a removal.
int widthOf(int index)
{
    const ZuKernelObjectData* object = ZuKernelData::getInstance()->getObject(kType, index);
    return object ? object->getParameter(6).toInt() : -1;
}

} // namespace

class TestZuKernelObjects : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. Without it, object 1 of one
    // row would still exist in the next, where creating it again has no effect.
    void cleanup() { ZuKernelData::getInstance()->clearObjects(false); }

    void descriptorReachesParametersByName()
    {
        const std::unique_ptr<ZuKernelObjectDataDescr> descriptor(newDescriptor());
        QCOMPARE(descriptor->getParamIndex(QStringLiteral("nm")), int(ZuKernelObjectData::ParamText));
        QCOMPARE(descriptor->getParamIndex(QStringLiteral("cord")), 5);
        QCOMPARE(descriptor->getParamIndex(QStringLiteral("none")), -1);
        // The last id is 6, so 7 lies outside the size given to the constructor.
        QVERIFY(!descriptor->addParamDescr(7, QStringLiteral("x"), QMetaType::Int, ParamDescr::KeyframeNone));
        // Both the id 6 and the name cord are already in use.
        QVERIFY(!descriptor->addParamDescr(6, QStringLiteral("cord"), QMetaType::Int, ParamDescr::KeyframeNone));

        ZuParamKeyframeVector keyframes = descriptor->createKeyframeVector();
        QCOMPARE(keyframes.getObjectType(), kType);
        QCOMPARE(keyframes.size(), 7);
        QVERIFY(keyframes.at(5).getValue().isValid()); // a null polygon, ready to be set
        QCOMPARE(keyframes.at(5).getValue().userType(), int(QMetaType::QPolygon));
        QVERIFY(descriptor->setValue(keyframes, QStringLiteral("nm"), QStringLiteral("Line 1")));
        // An unknown name is reported by the return value, and reading it below gives an invalid
        // QVariant.
        QVERIFY(!descriptor->setValue(keyframes, QStringLiteral("none"), 1));
        QCOMPARE(descriptor->getValue(keyframes, QStringLiteral("nm")).toString(), QStringLiteral("Line 1"));
        QVERIFY(!descriptor->getValue(keyframes, QStringLiteral("none")).isValid());
        // The types are listed by id, so the last two are the polygon's and the width's.
        QCOMPARE(descriptor->getKeyframeTypes(),
                 QVector<ParamDescr::KeyframeType>({ParamDescr::KeyframeDiscrete, ParamDescr::KeyframeNone,
                                                    ParamDescr::KeyframeNone, ParamDescr::KeyframeLinear,
                                                    ParamDescr::KeyframeNone, ParamDescr::KeyframeDiscrete,
                                                    ParamDescr::KeyframeLinear}));
    }

    void keyframesAtAFrame_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("points");

        // Keyframes: width 10 at frame 10 and 30 at frame 20; a polygon of 1 point at 10 and of
        // 2 points at 20. Default width 5, default polygon empty.
        QTest::newRow("still object: defaults") << false << qint64(15) << 5 << 0;
        // Before the first keyframe its value holds, 10 and not the default 5.
        QTest::newRow("before the first keyframe") << true << qint64(0) << 10 << 1;
        QTest::newRow("on a keyframe") << true << qint64(10) << 10 << 1;
        // Halfway between the frames the width is 10 + (30 - 10) * 5 / 10 = 20. The polygon is not
        // blended and stays at the one point of frame 10.
        QTest::newRow("linear between, discrete holds") << true << qint64(15) << 20 << 1;
        // Two of ten frames have passed: 10 + 20 * 2 / 10 = 14.
        QTest::newRow("linear a fifth of the way") << true << qint64(12) << 14 << 1;
        QTest::newRow("after the last keyframe") << true << qint64(99) << 30 << 2;
    }

    void keyframesAtAFrame()
    {
        QFETCH(bool, animated);
        QFETCH(qint64, frame);
        QFETCH(int, width);
        QFETCH(int, points);

        // The object has to be animated while the keyframes are added, because otherwise update()
        // would write them into the defaults. The still row is switched over after that.
        std::unique_ptr<ZuKernelObjectData> object(newObject(5, ZuKernelObjectData::FlagAnimated));
        const QPolygon onePoint(QVector<QPoint>{QPoint(1, 1)});
        const QPolygon twoPoints(QVector<QPoint>{QPoint(1, 1), QPoint(2, 2)});
        // Each tuple is frame, width and polygon, and one update per frame adds both keyframes
        // together.
        for (const auto& key : {std::make_tuple(10, 10, onePoint), std::make_tuple(20, 30, twoPoints)}) {
            ZuParamKeyframeVector change(kType, 7);
            change.setValueAt(6, std::get<1>(key), std::get<0>(key));
            change.setValueAt(5, QVariant::fromValue(std::get<2>(key)), std::get<0>(key));
            QVERIFY(object->update(change));
        }
        object->setAnimated(animated);

        const ZuParamKeyframeVector values = object->getKeyframesAt(frame);
        QCOMPARE(values.at(6).getValue().toInt(), width);
        QCOMPARE(values.at(5).getValue().value<QPolygon>().size(), points);
        // No change set the position, so its default shows at every frame asked for.
        QCOMPARE(values.at(ZuKernelObjectData::ParamPosition).getValue().toPoint(), QPoint(3, 4));
        QCOMPARE(object->getDefaultKeyframes().at(6).getValue().toInt(), 5); // keyframes left the default
    }

    void updateAppliesOnlyValidValues()
    {
        std::unique_ptr<ZuKernelObjectData> object(newObject(5));
        ZuParamKeyframeVector change(kType, 7);
        change.setValueAt(6, 8, 40); // a frame on a still object sets the default
        QVERIFY(object->update(change));
        QCOMPARE(object->getParameter(6).toInt(), 8);
        QCOMPARE(object->getParameter(ZuKernelObjectData::ParamPosition).toPoint(), QPoint(3, 4));
        // The frame 40 is dropped altogether and leaves no keyframe behind.
        QVERIFY(object->getParamKeyframes(6).isEmpty());

        // A vector of another type, or below of another size, is refused before anything is
        // applied, so the width stays at 8.
        QVERIFY(!object->update(ZuParamKeyframeVector(kType + 1, 7)));
        QVERIFY(!object->update(ZuParamKeyframeVector(kType, 8)));
        QCOMPARE(object->getParameter(6).toInt(), 8);
    }

    void descriptorRegistration()
    {
        ZuKernelData* kernel = ZuKernelData::getInstance();
        // A type apart from the one the other tests use, because the kernel is shared and nothing
        // may be registered for it when this test starts.
        const int type = kType + 50;
        QVERIFY(!kernel->registerDataDescriptor(nullptr, type));
        // The type inside the descriptor must agree with the type it is registered under. After
        // both refusals the lookup still finds nothing.
        QVERIFY(!kernel->registerDataDescriptor(newDescriptor(type + 1), type));
        QVERIFY(!kernel->getDataDescriptor(type));

        QVERIFY(kernel->registerDataDescriptor(newDescriptor(type), type));
        const ZuKernelObjectDataDescr* first = kernel->getDataDescriptor(type);
        QVERIFY(first);
        // A tool made again registers the same layout: the first descriptor stays valid.
        QVERIFY(kernel->registerDataDescriptor(newDescriptor(type), type));
        QCOMPARE(kernel->getDataDescriptor(type), first);
        // Same type but six ids and no parameters of its own, so the layout differs. The
        // registration fails and pointers to the first descriptor stay good.
        auto* other = new ZuKernelObjectDataDescr(type, 6);
        other->addDefaultParamsDescr();
        QVERIFY(!kernel->registerDataDescriptor(other, type));
        QCOMPARE(kernel->getDataDescriptor(type), first);
    }

    void imageAreaAndCalibration()
    {
        ZuKernelData* kernel = ZuKernelData::getInstance();
        auto* image = new ZUKernelImage(400, 300, 3, ZuImage::Depth8);
        // The limit is smaller than the image and off its corner, so a result taken from the full
        // 400 by 300 pixels would show.
        image->setLimit(QRect(100, 50, 200, 100));
        kernel->setImage(image);
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(400, 300), 1.0, QString());
        info.setParameter(ZuMediaInfo::ParamObjective, QStringLiteral("10x"));
        kernel->setMediaInfo(info);

        QCOMPARE(kernel->getCurrentImageSize(), QSize(200, 100));
        QCOMPARE(kernel->getImageAreaOrigin(), QPoint(100, 50));
        QString objective;
        ZuCalibData calibration = kernel->getCurrentCalibData(objective);
        QCOMPARE(objective, QStringLiteral("10x"));
        // No size per pixel has been set yet, so lengths stay in pixels.
        QVERIFY(!calibration.isCalibrated());
        QCOMPARE(calibration.unit, QStringLiteral("px"));

        info.setUmPerPixel(0.5, 0.5);
        kernel->setMediaInfo(info);
        calibration = kernel->getCurrentCalibData(objective);
        // The width of the limited area counts; the full 400 pixels would give 200.
        QCOMPARE(calibration.value, 100.0); // 200 pixels of 0.5 um
        QCOMPARE(calibration.unit, QString::fromUtf8("\xc2\xb5m"));
        QCOMPARE(kernel->getCurrentUmPerPixel(), 0.5);
        kernel->setImage(nullptr);
        QVERIFY(kernel->getCurrentImageSize().isEmpty());
    }

    void ownCommandsAreKnownWhileTheyRun()
    {
        QUndoStack stack;
        OwnCommands tool(&stack);
        QVERIFY(tool.getCustomActions().isEmpty());
        tool.create(1);
        // The mark lasts just as long as the push, so the undo and redo that follow are not taken
        // for the tool's own.
        QVERIFY(!tool.isOwnCommand());
        stack.undo();
        stack.redo(); // replayed by the stack: the tool follows it
        // Two entries for three steps, since undoing a creation sends no created signal.
        QCOMPARE(tool.followed, QStringList({"own", "follow"}));

        OwnCommands withoutUndo(nullptr);
        // Object 1 still exists after the redo, hence index 2. The first tool also hears this
        // creation, which is why its list was compared before.
        withoutUndo.create(2); // runs at once, with nothing to undo
        QVERIFY(ZuKernelData::getInstance()->getObject(kType, 2));
        QCOMPARE(withoutUndo.followed.last(), QStringLiteral("own"));
    }

    void commandsKeepObjectsAndSignalsInStep_data()
    {
        // A step is a word, with a number after a blank where it needs one.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<int>("expectedWidth"); // -1: no object
        // The count covers undone entries as well, so it shows whether a command was merged or
        // dropped, not how far the stack has been undone.
        QTest::addColumn<int>("expectedCount");

        const QString type = QString::number(kType);
        const auto line = [&](const char* what, const char* rest = "") {
            // Builds the text SignalLog writes for object 1. The rest stays empty for removals,
            // which log no width.
            return QStringLiteral("%1 %2/1%3").arg(QLatin1String(what), type, QLatin1String(rest));
        };
        QTest::newRow("create") << QStringList{"create"} << QStringList{line("created", " w=5")} << 5 << 1;
        QTest::newRow("create, undo, redo")
            << QStringList{"create", "undo", "redo"}
            << QStringList{line("created", " w=5"), line("before-remove"), line("removed"), line("created", " w=5")}
            << 5 << 1;
        QTest::newRow("change, undo, redo")
            << QStringList{"create", "change 9", "undo", "redo"}
            << QStringList{line("created", " w=5"), line("changed", " w=9"), line("changed", " w=5"),
                           line("changed", " w=9")}
            << 9 << 2;
        // The removal has to keep the object as it was at that moment, with width 9, and not as it
        // was created.
        QTest::newRow("remove, undo brings the changed object back")
            << QStringList{"create", "change 9", "remove", "undo"}
            << QStringList{line("created", " w=5"), line("changed", " w=9"), line("before-remove"), line("removed"),
                           line("created", " w=9")}
            << 9 << 3;
        // The redo ends with the removal again, so no object is left while all three commands
        // remain on the stack.
        QTest::newRow("undo everything, redo everything")
            << QStringList{"create", "change 9", "remove", "undo", "undo", "undo", "redo", "redo", "redo"}
            << QStringList{line("created", " w=5"), line("changed", " w=9"), line("before-remove"), line("removed"),
                           line("created", " w=9"), line("changed", " w=5"), line("before-remove"), line("removed"),
                           line("created", " w=5"), line("changed", " w=9"), line("before-remove"), line("removed")}
            << -1 << 3;
        // The second merge joins the first but keeps the older starting value, so one undo goes
        // from 7 straight to 5. The creation and the merged change make two entries.
        QTest::newRow("merged changes undo as one")
            << QStringList{"create", "merge 6", "merge 7", "undo"}
            << QStringList{line("created", " w=5"), line("changed", " w=6"), line("changed", " w=7"),
                           line("changed", " w=5")}
            << 5 << 2;
        // The change and the removal find no object, and the second creation finds one already
        // there. All three send no signal and vanish from the stack, which leaves one entry.
        QTest::newRow("commands on a missing object leave no entry")
            << QStringList{"change 9", "remove", "create", "create"} << QStringList{line("created", " w=5")} << 5 << 1;
        // A remap (here: the width plus the number) carries the objects and every state the
        // commands hold; it is no step and says nothing.
        QTest::newRow("undo and redo of a change after a remap")
            << QStringList{"create", "change 9", "remap 10", "undo", "redo"}
            << QStringList{line("created", " w=5"), line("changed", " w=9"), line("changed", " w=15"),
                           line("changed", " w=19")}
            << 19 << 2;
        // The removed object is held by its command when the first remap raises it to 15. After
        // both undos the creation holds it, the second remap makes it 115, and the redo brings
        // that back.
        QTest::newRow("a removal and a creation undone after remaps")
            << QStringList{"create", "remove", "remap 10", "undo", "undo", "remap 100", "redo"}
            << QStringList{line("created", " w=5"), line("before-remove"), line("removed"), line("created", " w=15"),
                           line("before-remove"), line("removed"), line("created", " w=115")}
            << 115 << 2;
        QTest::newRow("a remap of another type leaves these alone")
            << QStringList{"create", "change 9", "remap-other 10", "undo"}
            << QStringList{line("created", " w=5"), line("changed", " w=9"), line("changed", " w=5")} << 5 << 2;
    }

    void commandsKeepObjectsAndSignalsInStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedSignals);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedCount);

        QUndoStack stack;
        // The log has to listen before the first step, because a push runs its command at once and
        // the signals arrive within it.
        SignalLog log;
        for (const QString& step : qAsConst(steps)) {
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            // A step without a number gives 0 here, which its branch does not use.
            const int value = step.section(QLatin1Char(' '), 1, 1).toInt();
            if (what == QLatin1String("create")) {
                stack.push(new CmdCreateObject(kType, 1, newObject(5)));
            } else if (what == QLatin1String("change") || what == QLatin1String("merge")) {
                ZuParamKeyframeVector change(kType, 7);
                // Without a frame the value goes to the default, and the other ids stay unset so
                // that the change touches the width alone.
                change.setValueAt(6, value);
                // The last argument allows merging with the change before it. Plain changes pass
                // false and keep an entry of their own.
                stack.push(new CmdChangeObject(kType, 1, change, what == QLatin1String("merge")));
            } else if (what == QLatin1String("remove")) {
                stack.push(new CmdRemoveObject(kType, 1));
            } else if (what.startsWith(QLatin1String("remap"))) {
                // This bypasses the stack on purpose of the rows above: the callback adds the
                // number to the width of the objects and of the states that commands hold. With
                // remap-other it is given the neighbouring type, of which none exist.
                ZuKernelData::getInstance()->remapObjects(
                    what == QLatin1String("remap") ? kType : kType + 1,
                    [value](ZuKernelObjectData& data) { data.setParameter(6, data.getParameter(6).toInt() + value); });
            } else if (what == QLatin1String("undo")) {
                stack.undo();
            } else if (what == QLatin1String("redo")) {
                stack.redo();
            }
        }
        QCOMPARE(log.lines, expectedSignals);
        QCOMPARE(widthOf(1), expectedWidth);
        QCOMPARE(stack.count(), expectedCount);
    }
};

QTEST_MAIN(TestZuKernelObjects)
#include "tst_ZuKernelObjects.moc"
