// The counting manipulator on a still: clicks through the view, the counters it stores in the
// kernel and follows back through undo and redo, grid counting, the palette, the values the
// statistics read, panel changes, stored projects, rescaling and the calibration question.
#include "CounterRig.h"

#include "LogCapture.h"
#include "TaCustomSpinBox.h"
#include "TaGsGrid.h"
#include "TaGuiChBoxDialog.h"
#include "TaQuestionBox.h"
#include "ZuKernelCommands.h"
#include "ZuKernelObjectDataDescr.h"
#include "ZuSignalCenter.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QGraphicsSceneHoverEvent>
#include <QPushButton>

namespace {

// As long as a busy computer may take to run what a deletion posted: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// Gives the tests the rig's editor without naming the rig each time; kernel() does the same for
// the kernel data.
ZuGsEditor* editor()
{
    return CounterRig::editor();
}

ZuKernelData* kernel()
{
    return CounterRig::kernel();
}

// Value names are looked up in the manipulator's translation context, so the text asked for stays
// the same text the manipulator's own tr() gives.
QString countName()
{
    return TaGsManipCounter::tr("Count");
}

QString percentName()
{
    return TaGsManipCounter::tr("% Of Total");
}

// Writes one key inside the counter tool's settings group. The group must be closed again, because
// the settings calls share it and later keys would otherwise land inside it.
void setCounterSetting(const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

} // namespace

// Tests the manipulator together with the editor, the kernel data, the undo stack and the panel
// that CounterRig holds. Most tests click through the view or call the manipulator, then compare
// three things: the marks in the editor, the pairs stored in the kernel, and the number of undo
// steps. The rig is shared by the tests, and init() brings it back to an empty still before each
// one.
class TestTaGsManipCounter : public QObject
{
    Q_OBJECT

private:
    CounterRig m_rig;

    // Asked of the rig on each call, so the tests keep no pointer of their own to the manipulator.
    TaGsManipCounter* manip() const { return m_rig.manipulator.get(); }

    // Clicks that make counters of the given sizes, each started on an empty selection; the
    // marks of counter k lie in row k, 60 pixels apart.
    void makeCounters(const QList<int>& sizes)
    {
        // Sizes {3, 1} click at (100, 100), (160, 100) and (220, 100), then at (100, 180). The
        // last mark clicked stays current, and there is one undo step per click; several tests
        // count on both.
        for (int counter = 0; counter < sizes.size(); ++counter) {
            // With nothing current the next click opens a new counter; without this line it would
            // add to the previous one.
            editor()->setCurrentObject(nullptr, false);
            for (int mark = 0; mark < sizes.at(counter); ++mark)
                m_rig.click(QPointF(100 + 60 * mark, 100 + 80 * counter));
        }
    }

    // Reads the value by way of the counter's kernel data rather than one of its marks. The unit
    // is an output.
    QVariant storedValue(const QString& name, int counter, ZuGsManipulator::BaseUnit& unit)
    {
        return manip()->getCalculatedBaseValue(name, kernel()->getObject(TaGsManipCounter::kKernelType, counter), unit);
    }

private slots:
    // Runs once before the tests. Clicks go through the view, so its window has to be on the
    // screen first.
    void initTestCase()
    {
        m_rig.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_rig.view));
    }

    // Runs before each test function and each data row. The pixel positions, the grid cells and
    // the step of 2.0 expected below depend on this size of 1000 by 800 and on 0.5 um per pixel.
    void init()
    {
        m_rig.loadStill(QSize(1000, 800), 0.5);
        m_rig.reset();
        QVERIFY(manip()->isRegistered());
    }

    // The answerer set by theCalibrationQuestion() captures local variables by reference, so it
    // must not outlast that test, not even when a check fails halfway.
    void cleanup() { TaQuestionBox::setDialogAnswerer(nullptr); }

    // Two points per mark, the second (0, 0); positions truncated plus the image area's origin,
    // the reference point rounded.
    void countersAreStoredAsPairsInFullImageCoordinates()
    {
        // The image area starts at (100, 50) of the full image, so stored points are editor
        // positions plus that offset.
        m_rig.loadStill(QSize(1200, 900), 0.5, QRect(100, 50, 1000, 800));
        QCOMPARE(kernel()->getImageAreaOrigin(), QPoint(100, 50));
        manip()->addOrRemoveMark(QPointF(10.7, 20.2), true);
        manip()->addOrRemoveMark(QPointF(300, 40), true);
        manip()->addOrRemoveMark(QPointF(500.2, 600.9), true);
        const QPolygon cord = m_rig.storedCord(1);
        QCOMPARE(cord.size(), 6);
        // The last mark shows the cut best: 600.9 becomes 600 and then 650, where rounding would
        // give 651.
        QCOMPARE(cord, QPolygon(QVector<QPoint>{QPoint(110, 70), QPoint(0, 0), QPoint(400, 90), QPoint(0, 0), QPoint(600, 650),
                                 QPoint(0, 0)}));
        const ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, 1);
        // The same first mark gives x = 111 here and 110 in the cord: 10.7 + 100 = 110.7 is
        // rounded for the reference point, while the cord drops the fraction.
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamPosition).toPoint(), QPoint(111, 70));
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamText).toString(), QStringLiteral("Counter1"));
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamVisible).toBool(), true);
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamBurned).toBool(), false);
        QCOMPARE(data->getParameter(TaGsManipCounter::kParamWidth).toInt(), 2);
        QCOMPARE(data->getParameter(TaGsManipCounter::kParamFontSize).toInt(), 16);
        // An empty text means that marks and stored pairs agree; the other tests use mismatch() in
        // the same way.
        QCOMPARE(m_rig.mismatch(), QString());
    }

    // The first click opens counter 1 and makes its mark current. The second, with that mark still
    // current, adds to the same counter, and the new mark becomes current in turn. Each click is
    // one undo step.
    void clicksAddToTheCurrentCounter()
    {
        m_rig.click(QPointF(200, 300));
        TaGsCountMark* first = m_rig.currentMark();
        QVERIFY(first);
        QCOMPARE(m_rig.counterOf(first), 1);
        QCOMPARE(first->getName(), QStringLiteral("Counter1"));
        QCOMPARE(first->getDisplayValue(), QStringLiteral("#1"));
        QCOMPARE(first->getColor(), m_rig.panel->colorDialog()->currentColor());
        QCOMPARE(first->getColor(), TaCounterTool::kDefaultColor);
        QCOMPARE(first->pos(), QPointF(200, 300));
        QCOMPARE(first->getStep(), 2.0); // 1000 pixels are 500 um
        QCOMPARE(m_rig.undo.count(), 1);

        m_rig.click(QPointF(400, 350));
        QCOMPARE(manip()->counters().keys(), QList<int>({1}));
        QCOMPARE(m_rig.displayValues(1), QStringList({"#1", "#2"}));
        QCOMPARE(m_rig.currentMark(), m_rig.marks(1).at(1));
        QCOMPARE(m_rig.storedCord(1).size(), 4);
        QCOMPARE(m_rig.undo.count(), 2);
    }

    // A right or middle click must leave no counter and no undo step behind.
    void otherButtonsCountNothing()
    {
        m_rig.click(QPointF(200, 300), Qt::RightButton);
        m_rig.click(QPointF(200, 300), Qt::MiddleButton);
        QVERIFY(manip()->counters().isEmpty());
        QCOMPARE(m_rig.undo.count(), 0);
    }

    // A click within the tolerance of mark "#2" of the current counter removes it.
    void aClickOnAMarkOfTheCurrentCounterRemovesIt()
    {
        makeCounters({3});
        // The middle mark is made current, because after makeCounters() it would be the third.
        editor()->setCurrentObject(m_rig.marks(1).at(1), false);
        const QPointF second = m_rig.marks(1).at(1)->pos();
        // The offset (13, -13) lies in an empty quadrant of the cross but within its rectangle of
        // 14 each way, so the click hits without touching an arm.
        m_rig.click(second + QPointF(13, -13));
        QCOMPARE(m_rig.displayValues(1), QStringList({"#1", "#2"}));
        // The former third mark, at 100 + 2 * 60 = 220, moves up and is renumbered.
        QCOMPARE(m_rig.marks(1).at(1)->pos(), QPointF(220, 100));
        QCOMPARE(m_rig.storedCord(1), QPolygon(QVector<QPoint>{QPoint(100, 100), QPoint(0, 0), QPoint(220, 100), QPoint(0, 0)}));
        QCOMPARE(m_rig.mismatch(), QString());
        // The mark before the removed one, current before, became current.
        QCOMPARE(m_rig.currentMark(), m_rig.marks(1).at(0));
    }

    void removingTheOnlyMarkFreesItsNumber()
    {
        // Counter 2 has a single mark, and being clicked last it is current, so the click below
        // removes it rather than adding to counter 1.
        makeCounters({2, 1});
        TaGsCountMark* only = m_rig.marks(2).first();
        QCOMPARE(m_rig.currentMark(), only);
        m_rig.click(only->pos());
        QCOMPARE(manip()->counters().keys(), QList<int>({1}));
        QVERIFY(!kernel()->getObject(TaGsManipCounter::kKernelType, 2));
        // With its only mark gone the counter leaves the kernel too, and nothing is current. The
        // next click therefore opens a counter, which takes the lowest free number, 2.
        QVERIFY(!editor()->getCurrentObject());
        m_rig.click(QPointF(700, 700));
        QCOMPARE(m_rig.counterOf(m_rig.currentMark()), 2);
    }

    // A click on a mark of another counter counts there once more, for the current counter.
    void aClickOnAnotherCountersMarkAddsToTheCurrentOne()
    {
        makeCounters({1, 1});
        const QPointF other = m_rig.marks(1).first()->pos();
        // Counter 2 is current here. A hit removes a mark just when the mark belongs to the
        // current counter, so this click adds to counter 2 at the very same place.
        m_rig.click(other);
        QCOMPARE(m_rig.marks(1).size(), 1);
        QCOMPARE(m_rig.marks(2).size(), 2);
        QCOMPARE(m_rig.marks(2).at(1)->pos(), other);
    }

    void labelsFollowTheLabelSetting()
    {
        ZuAppSettings::setValue(QStringLiteral("MeasurementLabelsVisible"), 0);
        makeCounters({1, 1});
        QCOMPARE(m_rig.marks(2).first()->getName(), QStringLiteral("2"));
        // The marks already shown must take up the changed setting without being made anew by the
        // test. Their display values "#1" stay as they are.
        ZuAppSettings::setValue(QStringLiteral("MeasurementLabelsVisible"), 1);
        QCOMPARE(m_rig.marks(1).first()->getName(), QStringLiteral("Counter1"));
        QCOMPARE(m_rig.marks(2).first()->getName(), QStringLiteral("Counter2"));
        QCOMPARE(m_rig.marks(2).first()->getDisplayValue(), QStringLiteral("#1"));
    }

    // Counters of 3 and 1 marks, then every step undone and redone: the marks follow the kernel
    // at each step (an undone addition leaves no surplus mark), and the values return.
    void undoAndRedoKeepMarksAndValuesWithTheKernel()
    {
        makeCounters({3, 1});
        // Positions are copied because the undo steps below take the marks away, and pointers to
        // them would no longer be usable.
        const QList<QPointF> before = {m_rig.marks(1).at(0)->pos(), m_rig.marks(1).at(1)->pos(),
                                       m_rig.marks(1).at(2)->pos(), m_rig.marks(2).at(0)->pos()};
        // Run before the undo steps and again after the redo steps. Counter 1 holds 3 of 4 marks,
        // which is 75 percent, and counter 2 holds 1 of 4, which is 25. The values are asked for
        // both from the stored data and from a mark.
        const auto checkValues = [&] {
            ZuGsManipulator::BaseUnit unit = ZuGsManipulator::UnitNone;
            QCOMPARE(storedValue(countName(), 1, unit), QVariant(3));
            QCOMPARE(unit, ZuGsManipulator::UnitCount);
            QCOMPARE(storedValue(percentName(), 1, unit).toDouble(), 75.0);
            QCOMPARE(unit, ZuGsManipulator::UnitPercent);
            QCOMPARE(storedValue(percentName(), 2, unit).toDouble(), 25.0);
            QString unitText;
            // A mark answers for its whole counter: the third mark gives 3, like the stored data.
            QCOMPARE(manip()->getCalculatedValue(countName(), m_rig.marks(1).at(2), unitText), QVariant(3));
            QCOMPARE(unitText, QStringLiteral("pcs"));
            QCOMPARE(manip()->getCalculatedValue(percentName(), m_rig.marks(2).at(0), unitText).toDouble(), 25.0);
            QCOMPARE(unitText, QStringLiteral("%"));
            QStringList units;
            const QList<QVariant> values = manip()->getCalculatedValues(
                {countName(), percentName(), QStringLiteral("Area")},
                kernel()->getObject(TaGsManipCounter::kKernelType, 1), units);
            QCOMPARE(values.value(0), QVariant(3));
            QCOMPARE(values.value(1).toDouble(), 75.0);
            // A name the manipulator does not know keeps its place in the lists with an invalid
            // value and an empty unit, so names, values and units still match by index.
            QVERIFY(!values.value(2).isValid());
            QCOMPARE(units, QStringList({"pcs", "%", ""}));
        };
        checkValues();
        const int steps = m_rig.undo.count();
        QCOMPARE(steps, 4);
        // The steps go back in reverse order of the clicks: the first undo takes away the only
        // mark of counter 2, the next three empty counter 1.
        const QList<int> marksAfterUndo = {3, 2, 1, 0};
        for (int step = 0; step < steps; ++step) {
            m_rig.undo.undo();
            QCOMPARE(m_rig.mismatch(), QString());
            int shown = 0;
            for (const QList<TaGsCountMark*>& marks : manip()->counters())
                shown += marks.size();
            QCOMPARE(shown, marksAfterUndo.at(step));
        }
        QVERIFY(editor()->getAllChildGsObjects().isEmpty());
        for (int step = 0; step < steps; ++step) {
            m_rig.undo.redo();
            QCOMPARE(m_rig.mismatch(), QString());
        }
        checkValues();
        QCOMPARE(m_rig.displayValues(1), QStringList({"#1", "#2", "#3"}));
        QCOMPARE(m_rig.marks(2).first()->getName(), QStringLiteral("Counter2"));
        const QList<QPointF> after = {m_rig.marks(1).at(0)->pos(), m_rig.marks(1).at(1)->pos(),
                                      m_rig.marks(1).at(2)->pos(), m_rig.marks(2).at(0)->pos()};
        // Redo must restore the exact places and not merely the number of marks.
        QCOMPARE(after, before);
    }

    void valuesOfNoCounterAndOfUnknownNames()
    {
        ZuGsManipulator::BaseUnit unit = ZuGsManipulator::UnitCount;
        // The cast picks the overload for stored data; a bare nullptr would fit the overload for
        // marks as well.
        QVERIFY(!manip()->getCalculatedBaseValue(percentName(), static_cast<const ZuKernelObjectData*>(nullptr), unit)
                     .isValid());
        makeCounters({2});
        TaGsCountMark* mark = m_rig.marks(1).at(1);
        // The answer is the mark's own label and not a number, so the unit, which was UnitCount
        // before, has to come back as UnitNone.
        QCOMPARE(manip()->getCalculatedBaseValue(QString(), mark, unit), QVariant(QStringLiteral("#2")));
        QCOMPARE(unit, ZuGsManipulator::UnitNone);
        QVERIFY(!manip()->getCalculatedBaseValue(QStringLiteral("Length"), mark, unit).isValid());
        // Preset so that the check below shows the call clearing the unit text of an unknown
        // value.
        QString unitText = QStringLiteral("x");
        QVERIFY(!manip()->getCalculatedValue(QStringLiteral("Length"), mark, unitText).isValid());
        QVERIFY(unitText.isEmpty());
        // A mark of no counter counts nothing in the others' total.
        TaGsCountMark stray(manip(), editor(), QString());
        // The stray mark is a child of the editor but belongs to no counter: 0 marks, 0 percent of
        // the existing two, and index -1.
        QCOMPARE(manip()->getCalculatedBaseValue(countName(), &stray, unit), QVariant(0));
        QCOMPARE(manip()->getCalculatedBaseValue(percentName(), &stray, unit).toDouble(), 0.0);
        QCOMPARE(manip()->getObjectIdx(&stray), -1);
    }

    // What the statistics' data source asks of any manipulator, answered for counters.
    void statisticsReadCountersThroughTheManipulator()
    {
        makeCounters({3, 1});
        // The statistics find the manipulator by kernel type, so the test takes the same way and
        // goes on through the base class pointer.
        ZuGsManipulator* owner = kernel()->getGsManipulator(TaGsManipCounter::kKernelType);
        QCOMPARE(owner, manip());
        QCOMPARE(owner->getGsObjectType(), 66741);
        QVERIFY(owner->getGsObjectFlags(nullptr) & ZuGsManipulator::FlagMeasured);
        // Compares the whole set of flags, so a flag added or lost beside FlagMeasured shows up as
        // well.
        QCOMPARE(owner->getGsObjectFlags(nullptr), 0x6BD);
        QCOMPARE(owner->getValueNames(), QStringList({"Count", "% Of Total"}));
        QCOMPARE(owner->getObjectTypeName(1), QStringLiteral("Counter"));
        QCOMPARE(owner->getObjectName(2), QStringLiteral("Counter2"));
        // A counter has many marks but one object to stand for it, which is its first mark.
        ZuGsObject* first = owner->getGsObject(1);
        QCOMPARE(first, m_rig.marks(1).first());
        QVERIFY(owner->getIsValueAvailable(countName(), first));
        const ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, 1);
        // A stored counter's texts carry their units, as a shown mark's do.
        QCOMPARE(owner->getCalculatedValueAsString(countName(), data), QStringLiteral("3 pcs"));
        QCOMPARE(owner->getCalculatedValueAsString(percentName(), data), QStringLiteral("75.00 %"));
        QCOMPARE(owner->getCalculatedValueAsString(countName(), first), QStringLiteral("3 pcs"));
        QCOMPARE(owner->getCustomActions(), QList<ZuGsManipulator::CustomAction>({{"Delete whole counter", 0}}));
        QVERIFY(owner->allObjectsNeedRecalc());
    }

    // With grid counting the clicked cell decides: GridSize 100 at 0.5 um per pixel makes cells
    // of 200 pixels whose borders lie at 100, 300, 500, ... on a 1000 pixel wide image.
    void gridCellsDecideTheCounter_data()
    {
        QTest::addColumn<bool>("useGrid");
        QTest::addColumn<int>("gridMode");
        QTest::addColumn<bool>("gridVisible");
        QTest::addColumn<QList<int>>("counters");
        // By their x the clicks fall into these cells: 99 left of the border at 100, 101 between
        // 100 and 300, 60 left again, 290 between 100 and 300 again, 310 beyond 300. That makes
        // counters 1, 2, 1, 2, 3.
        QTest::newRow("grid counting") << true << 1 << true << QList<int>({1, 2, 1, 2, 3});
        // In this row and the next two a single condition is missing, and the clicks then add to
        // one counter as they do without a grid.
        QTest::newRow("setting off") << false << 1 << true << QList<int>({1, 1, 1, 1, 1});
        QTest::newRow("cross only") << true << 2 << true << QList<int>({1, 1, 1, 1, 1});
        QTest::newRow("grid hidden") << true << 1 << false << QList<int>({1, 1, 1, 1, 1});
    }

    void gridCellsDecideTheCounter()
    {
        QFETCH(bool, useGrid);
        QFETCH(int, gridMode);
        QFETCH(bool, gridVisible);
        QFETCH(QList<int>, counters);
        setCounterSetting(QStringLiteral("Use_Grid"), useGrid);
        ZuAppSettings::setValue(QStringLiteral("GridSize"), 100);
        // A child of the editor that lives on the stack, so it is gone at the end of the row and
        // cannot affect the next one.
        TaGsGrid grid(nullptr, editor(), QStringLiteral("Grid"));
        grid.setGridMode(gridMode);
        grid.setVisible(gridVisible);
        const QList<QPointF> clicks = {QPointF(99, 300), QPointF(101, 360), QPointF(60, 320), QPointF(290, 250),
                                       QPointF(310, 200)};
        QList<int> found;
        for (const QPointF& at : clicks) {
            m_rig.click(at);
            // The mark just added is current, so its counter tells where the click was counted.
            found << m_rig.counterOf(m_rig.currentMark());
        }
        QCOMPARE(found, counters);
        QCOMPARE(m_rig.mismatch(), QString());
    }

    // Each deselection moves the palette on once the colour of the last counter is no longer
    // kept; a new counter takes the colour then shown. After 16 steps it is "aqua" again.
    void newCountersTakeThePaletteInTurn()
    {
        makeCounters({1});
        QCOMPARE(m_rig.marks(1).first()->getColor(), TaCounterTool::kDefaultColor);
        // Counter n takes palette entry n - 1. Counter 17 asks for entry 16, which wraps round to
        // entry 0.
        for (int counter = 2; counter <= 17; ++counter) {
            editor()->setCurrentObject(nullptr, false);
            QCOMPARE(m_rig.panel->colorDialog()->currentColor(), TaGsManipCounter::paletteColour(counter - 1));
            // Counters 2 to 15 lie in one row from x = 150 to x = 930; 16 and 17 start the next
            // row at y = 460. The marks stay 60 pixels apart and inside the image.
            m_rig.click(QPointF(30 + 60 * (counter % 16), 400 + 60 * (counter / 16)));
            QCOMPARE(m_rig.counterOf(m_rig.currentMark()), counter);
            QCOMPARE(m_rig.marks(counter).first()->getColor(), TaGsManipCounter::paletteColour(counter - 1));
        }
        QCOMPARE(manip()->paletteIndex(), 0);
        QCOMPARE(m_rig.marks(17).first()->getColor(), QColor("aqua"));
        QCOMPARE(kernel()->getObject(TaGsManipCounter::kKernelType, 17)->getParameter(1).value<QColor>(), QColor("aqua"));
        QCOMPARE(TaGsManipCounter::paletteColour(16), QColor("aqua"));
        // Entry 15 is the last before the wrap.
        QCOMPARE(TaGsManipCounter::paletteColour(15), QColor("yellowgreen"));
    }

    // The panel's colour, width and font size reach every mark of each selected counter, as one
    // command per counter and value; an unchanged value records nothing.
    void panelChangesReachTheSelectedCounters()
    {
        makeCounters({2, 1});
        // One selected mark is enough to select its whole counter for the panel.
        editor()->setCurrentObject(m_rig.marks(1).first(), false);
        const int before = m_rig.undo.count();
        m_rig.panel->colorDialog()->setCurrentColor(Qt::red);
        m_rig.panel->theSBWidth->setValue(5);
        m_rig.panel->theSBSize->setValue(30);
        // Three values changed on one counter give three commands, although the counter has two
        // marks.
        QCOMPARE(m_rig.undo.count(), before + 3);
        for (const TaGsCountMark* mark : m_rig.marks(1)) {
            QCOMPARE(mark->getColor(), QColor(Qt::red));
            QCOMPARE(mark->getPenWidth(), 5);
            QCOMPARE(mark->getLabelFontPixSize(), 30);
        }
        QVERIFY(m_rig.marks(2).first()->getColor() != QColor(Qt::red));
        QVERIFY(manip()->keepColour());
        // The width is 5 already, so the count of undo steps must stay where it was.
        manip()->slotWidthChanged(5);
        QCOMPARE(m_rig.undo.count(), before + 3);
        // The defaults of new counters stay: something was selected.
        ZuAppSettings::beginGroup(TaCounterTool::kSettingsGroup);
        QVERIFY(!ZuAppSettings::value(QStringLiteral("LineWidth")).isValid());
        ZuAppSettings::endGroup();
        // Takes back the font size alone, the last of the three changes, to the 16 that new
        // counters are stored with.
        m_rig.undo.undo();
        QCOMPARE(m_rig.marks(1).first()->getLabelFontPixSize(), 16);
    }

    // The pointer records a dragged mark as its position in editor coordinates; the kernel keeps
    // it in full-image coordinates, beside the other marks of the counter.
    void aRecordedPositionIsStoredInFullImageCoordinates()
    {
        m_rig.loadStill(QSize(1200, 900), 0.5, QRect(100, 50, 1000, 800));
        makeCounters({2});
        TaGsCountMark* mark = m_rig.marks(1).at(1);
        // The mark is moved first and its position recorded afterwards, as at the end of a drag.
        // The value passed is in editor coordinates.
        mark->setPos(300, 250);
        manip()->setGsObjectParamValue(mark, ZuKernelObjectData::ParamPosition, QVariant(QPoint(300, 250)));
        // The second mark's point has index 2, because index 1 is the filler of the first pair. It
        // reads 300 + 100 and 250 + 50.
        QCOMPARE(m_rig.storedCord(1).at(2), QPoint(400, 300));
        // The marks follow the kernel's change: the dragged one stays where it was put.
        QCOMPARE(mark->pos(), QPointF(300, 250));
        QCOMPARE(m_rig.mismatch(), QString());
        QCOMPARE(manip()->getGsObjectParamValue(mark, QStringLiteral("cord")).value<QPolygon>().at(2), QPoint(400, 300));
        QCOMPARE(manip()->getGsObjectParamValue(mark, 4u), QVariant(false));
        // An unknown parameter number gives an invalid variant.
        QVERIFY(!manip()->getGsObjectParamValue(mark, 99u).isValid());
    }

    // Removal through the trash or the Delete key: the neighbour becomes current, the rest is
    // renumbered and stored; the last mark takes the counter with it.
    void removingMarksThroughTheEditor()
    {
        makeCounters({3});
        TaGsCountMark* first = m_rig.marks(1).first();
        editor()->setCurrentObject(first, false);
        manip()->removeGsObject(first, true);
        QCOMPARE(m_rig.displayValues(1), QStringList({"#1", "#2"}));
        QCOMPARE(m_rig.currentMark(), m_rig.marks(1).first());
        QCOMPARE(m_rig.mismatch(), QString());
        // The first mark is looked up anew for each call, since the one removed before is no
        // longer in the list.
        manip()->removeGsObject(m_rig.marks(1).first(), true);
        manip()->removeGsObject(m_rig.marks(1).first(), true);
        QVERIFY(manip()->counters().isEmpty());
        QVERIFY(!kernel()->getObject(TaGsManipCounter::kKernelType, 1));
        // The counter is gone at once, but the graphics objects may be destroyed later from the
        // event loop, so this check waits for them.
        QTRY_VERIFY_WITH_TIMEOUT(editor()->getAllChildGsObjects().isEmpty(), kWaitMs);
    }

    // Whole counters go without any editor signal meeting a mark that is being destroyed: every
    // graphics object the editor holds while it reports a change is whole.
    void deletedCountersLeaveTheEditorFirst()
    {
        makeCounters({3, 2});
        editor()->setCurrentObject(m_rig.marks(1).at(1), false);
        // The selection covers both counters, so the deletion has to clean up a selection that
        // reaches beyond the deleted counter.
        editor()->addToSelection({m_rig.marks(1).at(0), m_rig.marks(1).at(2), m_rig.marks(2).at(0)});
        QStringList broken;
        // Calls the virtual type() on each child. While an object is being destroyed the call
        // reaches the base class's version, so a half-destroyed mark betrays itself by a different
        // type.
        const auto checkChildren = [&] {
            for (const ZuGsObject* object : editor()->getAllChildGsObjects()) {
                if (object->type() != TaGsCountMark::kItemType)
                    broken << QStringLiteral("an object of type %1").arg(object->type());
            }
        };
        // Connected just for the deletion. The lambda refers to local variables, so both
        // connections are cut before the function goes on.
        QMetaObject::Connection current = connect(editor(), &ZuGsEditor::signalCurrentObjectChanged, this, checkChildren);
        QMetaObject::Connection selection = connect(editor(), &ZuGsEditor::signalSelectionChanged, this, checkChildren);
        // Any mark of the counter can carry the action; here it is the middle one, which is also
        // current.
        manip()->actionOnGsObject(m_rig.marks(1).at(1), QPoint(), TaGsManipCounter::kDeleteCounterAction);
        disconnect(current);
        disconnect(selection);
        QCOMPARE(broken, QStringList());
        QCOMPARE(manip()->counters().keys(), QList<int>({2}));
        QVERIFY(!kernel()->getObject(TaGsManipCounter::kKernelType, 1));
        QVERIFY(editor()->getSelection().isEmpty());
        // A later change of the panel reaches only what is left.
        editor()->setCurrentObject(m_rig.marks(2).at(0), false);
        const int before = m_rig.undo.count();
        manip()->slotColorSelected(Qt::green);
        // One command for counter 2 alone. A second one would mean that the deleted counter was
        // still being reached.
        QCOMPARE(m_rig.undo.count(), before + 1);
        QCOMPARE(m_rig.marks(2).at(1)->getColor(), QColor(Qt::green));
        // The deletion is one step back.
        m_rig.undo.undo();
        // The first undo takes back the green colour, the second the deletion.
        m_rig.undo.undo();
        QCOMPARE(m_rig.marks(1).size(), 3);
        QCOMPARE(m_rig.mismatch(), QString());
    }

    // Counters written as project elements come back through the manipulator, whole.
    void storedCountersComeBack()
    {
        makeCounters({3, 1});
        // Gives the two counters different colours, so that mixed-up or lost colours show after
        // reading.
        manip()->slotColorSelected(Qt::red); // counter 2, current, turns red
        const ZuKernelObjectDataDescr* descr = kernel()->getDataDescriptor(TaGsManipCounter::kKernelType);
        QDomDocument document;
        QDomElement project = document.createElement(QStringLiteral("Project"));
        document.appendChild(project);
        for (int counter : {1, 2})
            project.appendChild(descr->writeObjectDataToXML(document, counter,
                                                            *kernel()->getObject(TaGsManipCounter::kKernelType, counter)));
        // Copied before the reset below removes the marks.
        const QList<QPointF> positions = {m_rig.marks(1).at(0)->pos(), m_rig.marks(1).at(1)->pos(),
                                          m_rig.marks(1).at(2)->pos(), m_rig.marks(2).at(0)->pos()};

        m_rig.reset();
        QVERIFY(manip()->counters().isEmpty());
        QDomDocument read;
        // The counters go through text and back, so the check covers what a project file would
        // hold and not just the elements in memory.
        QVERIFY(read.setContent(document.toString()));
        for (QDomElement element = read.documentElement().firstChildElement(); !element.isNull();
             element = element.nextSiblingElement())
            manip()->constructDataObject(element, nullptr);

        QCOMPARE(manip()->counters().keys(), QList<int>({1, 2}));
        QCOMPARE(m_rig.displayValues(1), QStringList({"#1", "#2", "#3"}));
        QCOMPARE(m_rig.marks(1).at(2)->getName(), QStringLiteral("Counter1"));
        QCOMPARE(m_rig.marks(2).at(0)->getName(), QStringLiteral("Counter2"));
        QCOMPARE(m_rig.marks(1).at(0)->getColor(), TaCounterTool::kDefaultColor);
        QCOMPARE(m_rig.marks(2).at(0)->getColor(), QColor(Qt::red));
        QCOMPARE(manip()->getObjectName(2), QStringLiteral("Counter2"));
        const QList<QPointF> back = {m_rig.marks(1).at(0)->pos(), m_rig.marks(1).at(1)->pos(),
                                     m_rig.marks(1).at(2)->pos(), m_rig.marks(2).at(0)->pos()};
        QCOMPARE(back, positions);
        // Each counter read is one undo step, counted from the empty stack after the reset.
        QCOMPARE(m_rig.undo.count(), 2);
        // A counter number that is taken is refused, and said so.
        LogCapture log;
        // Counter 1 exists by now. Reading it again must report once and change neither the marks
        // nor the undo stack.
        manip()->constructDataObject(read.documentElement().firstChildElement(), nullptr);
        QCOMPARE(log.statuses().size(), 1);
        QCOMPARE(log.statuses().first().getSource(), QStringLiteral("TaGsManipCounter::constructDataObject"));
        QCOMPARE(m_rig.undo.count(), 2);
        QCOMPARE(m_rig.marks(1).size(), 3);
    }

    void invalidStoredCountersAreRefused_data()
    {
        QTest::addColumn<QString>("xml");
        // The marks in this row are well formed; what is missing is the index attribute, so there
        // is no counter number to store them under.
        QTest::newRow("no number") << "<KernelObject type=\"1107\"><Param id=\"5\">1,1 0,0</Param></KernelObject>";
        QTest::newRow("number 0") << "<KernelObject type=\"1107\" index=\"0\"/>";
        QTest::newRow("a line") << "<KernelObject type=\"1103\" index=\"1\"/>";
        // Type and number are valid here, and the refusal has to come from the text of parameter
        // 5, which cannot be read as points.
        QTest::newRow("marks no polygon") << "<KernelObject type=\"1107\" index=\"1\"><Param id=\"5\">x</Param></KernelObject>";
    }

    void invalidStoredCountersAreRefused()
    {
        QFETCH(QString, xml);
        QDomDocument document;
        QVERIFY(document.setContent(xml));
        LogCapture log;
        manip()->constructDataObject(document.documentElement(), nullptr);
        // One element gives one error, and nothing may remain of a counter that was read in part.
        QCOMPARE(log.statuses().size(), 1);
        QVERIFY(log.statuses().first().isError());
        QVERIFY(manip()->counters().isEmpty());
        QCOMPARE(m_rig.undo.count(), 0);
    }

    // A counter whose stored pairs no longer match its marks is reported once, not per frame;
    // the marks that have pairs follow.
    void aMismatchIsReportedOncePerCounter()
    {
        makeCounters({3});
        ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, 1);
        ZuParamKeyframeVector change(TaGsManipCounter::kKernelType, TaGsManipCounter::kParamCount);
        // Leaves one pair for three marks. The change goes straight into the kernel data without a
        // command, so the marks are not brought into line with it.
        change.setValueAt(TaGsManipCounter::kParamCord, QPolygon(QVector<QPoint>{QPoint(40, 50), QPoint(0, 0)}));
        data->update(change);
        LogCapture log;
        for (int frame = 0; frame < 3; ++frame)
            manip()->recreateGraphicsObjects(QPoint(), frame, true);
        // Three frames meet the same mismatch, but one report is expected.
        QCOMPARE(log.statuses().size(), 1);
        QCOMPARE(log.statuses().first().getCategory(), ZuAppStatus::Critical);
        QCOMPARE(log.statuses().first().getCode(), 0);
        QCOMPARE(log.statuses().first().getMessage(), QStringLiteral("Data mismatch for counter object."));
        QCOMPARE(log.statuses().first().getSource(), QStringLiteral("TaGsManipCounter::recreateGraphicsObjects"));
        QCOMPARE(m_rig.marks(1).first()->pos(), QPointF(40, 50));
        // The second mark has no pair any more and stays at its clicked place, 100 + 60 = 160.
        QCOMPARE(m_rig.marks(1).at(1)->pos(), QPointF(160, 100));
    }

    // A camera that changes its resolution scales every stored counter: points by the ratio of
    // the widths, the reference point rounded half away from zero.
    void countersFollowTheCamerasResolution_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("second");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("reference");
        QTest::newRow("1000 to 2000") << QSize(1000, 750) << QSize(2000, 1500) << QPoint(14, 6) << QPoint(14, 6);
        // The ratio is 1.5: 7 becomes 10.5 and then 11, 3 becomes 4.5 and then 5.
        QTest::newRow("1000 to 1500: halves round away from zero") << QSize(1000, 750) << QSize(1500, 1125)
                                                                   << QPoint(11, 5) << QPoint(11, 5);
        QTest::newRow("same size") << QSize(1000, 750) << QSize(1000, 750) << QPoint(7, 3) << QPoint(7, 3);
        // With a width of 0 on either side there is no usable ratio, and the points stay as they
        // are.
        QTest::newRow("old width 0") << QSize(0, 0) << QSize(2000, 1500) << QPoint(7, 3) << QPoint(7, 3);
        QTest::newRow("new width 0") << QSize(1000, 750) << QSize(0, 0) << QPoint(7, 3) << QPoint(7, 3);
    }

    void countersFollowTheCamerasResolution()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, second);
        QFETCH(QPoint, point);
        QFETCH(QPoint, reference);
        m_rig.click(QPointF(7, 3));
        // Sent through the signal centre, so the test also covers the manipulator's connection to
        // it.
        emit ZuSignalCenter::getInstance()->signalCurrentResChangedByCamera(first, second);
        const ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, 1);
        QCOMPARE(m_rig.storedCord(1), QPolygon(QVector<QPoint>{point, QPoint(0, 0)}));
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamPosition).toPoint(), reference);
        // The still starts at the image origin, so the mark's position equals the stored point.
        QCOMPARE(m_rig.marks(1).first()->pos(), QPointF(point));
    }

    // Over an editor without graphics objects a new resolution rescales nothing; the counters the
    // kernel holds keep their numbers, so a new counter takes the next one.
    void withoutGraphicsObjectsNothingIsRescaled()
    {
        const ZuKernelObjectDataDescr* descr = kernel()->getDataDescriptor(TaGsManipCounter::kKernelType);
        ZuParamKeyframeVector keyframes = descr->createKeyframeVector();
        keyframes.setValueAt(ZuKernelObjectData::ParamPosition, QPoint(7, 3));
        // An empty cord makes a counter that has a number and a reference point but no marks.
        keyframes.setValueAt(TaGsManipCounter::kParamCord, QPolygon());
        m_rig.undo.push(new CmdCreateObject(TaGsManipCounter::kKernelType, 1,
                                            new ZuKernelObjectData(keyframes, descr->getKeyframeTypes(), 0)));
        // Pushing the command is enough for the manipulator to learn of the counter, even though
        // no mark appears in the editor.
        QCOMPARE(manip()->counters().keys(), QList<int>{1});
        QVERIFY(editor()->getAllChildGsObjects().isEmpty());

        emit ZuSignalCenter::getInstance()->signalCurrentResChangedByCamera(QSize(1000, 750), QSize(2000, 1500));
        const ZuKernelObjectData* data = kernel()->getObject(TaGsManipCounter::kKernelType, 1);
        // Doubling would have moved the reference point to (14, 6).
        QCOMPARE(data->getParameter(ZuKernelObjectData::ParamPosition).toPoint(), QPoint(7, 3));
        QCOMPARE(manip()->counters().keys(), QList<int>{1});
        m_rig.click(QPointF(100, 100));
        // Number 1 is still taken by the counter without marks, so the click opens counter 2.
        QCOMPARE(manip()->counters().keys(), QList<int>({1, 2}));
        QCOMPARE(m_rig.storedCord(2).size(), 2);
    }

    // Marks burned into a still stay hidden, cross and label, however their counter is rebuilt
    // (a new resolution, a frame); taking the burning back shows them again.
    void burnedMarksStayHiddenWhenRebuilt()
    {
        makeCounters({2});
        // Keeps the mark pointers across the steps below, so these very objects have to survive
        // the new resolution and the frame.
        const QList<TaGsCountMark*> marks = m_rig.marks(1);
        // Set through one mark, the burning applies to the whole counter: both marks are expected
        // to be hidden.
        manip()->setGsObjectParamValue(marks.first(), ZuKernelObjectData::ParamBurned, true);
        const auto shown = [&marks] {
            int count = 0;
            for (const TaGsCountMark* mark : marks)
                count += mark->isVisible() ? 1 : 0;
            return count;
        };
        QCOMPARE(shown(), 0);
        emit ZuSignalCenter::getInstance()->signalCurrentResChangedByCamera(QSize(1000, 750), QSize(2000, 1500));
        // The rebuild did happen, since (100, 100) was doubled; the marks merely stay hidden.
        QCOMPARE(marks.first()->pos(), QPointF(200, 200));
        QCOMPARE(shown(), 0);
        manip()->recreateGraphicsObjects(kernel()->getImageAreaOrigin(), 0, true);
        QCOMPARE(shown(), 0);
        // A single undo has to reach the burning, past the new resolution and the frame.
        m_rig.undo.undo();
        QCOMPARE(shown(), 2);
    }

    void theCalibrationQuestion_data()
    {
        QTest::addColumn<bool>("useGrid");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("savedStatus");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("objective changed, Delete") << true << 0x400 << false << int(QDialog::Accepted) << true << true;
        QTest::newRow("device set activated, Keep") << true << 0x80 << false << int(QDialog::Rejected) << true << false;
        // The answer 0 in this row is never used, as no question may appear.
        QTest::newRow("saved answer: deleted unasked") << true << 0x8 << true << 0 << false << true;
        // Nothing is asked and the counters stay, although the same flags lead to a question when
        // grid counting is on.
        QTest::newRow("no grid counting") << false << 0x400 << false << int(QDialog::Accepted) << false << false;
        QTest::newRow("no calibration change") << true << 0x100 << false << int(QDialog::Accepted) << false << false;
    }

    void theCalibrationQuestion()
    {
        QFETCH(bool, useGrid);
        QFETCH(int, flags);
        QFETCH(bool, savedStatus);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        // The counters are made before the grid setting is changed, so the clicks do not depend on
        // it.
        makeCounters({2, 1});
        setCounterSetting(QStringLiteral("Use_Grid"), useGrid);
        ZuAppSettings::beginGroupAbsolute(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
        // A saved answer of true makes the manipulator delete without asking; false lets the
        // question come up.
        ZuAppSettings::setValue(TaGsManipCounter::kGridDeletionKey, savedStatus);
        ZuAppSettings::endGroup();
        QStringList seen;
        // Answers in place of a user and notes the texts shown. The cast relies on the question
        // being a TaGuiChBoxDialog, the only dialog expected while the answerer is set.
        TaQuestionBox::setDialogAnswerer([&](QDialog& dialog) {
            auto& question = static_cast<TaGuiChBoxDialog&>(dialog);
            seen << dialog.windowTitle() << question.getKey()
                 << question.getButtonBox()->button(QDialogButtonBox::Yes)->text()
                 << question.getButtonBox()->button(QDialogButtonBox::No)->text() << question.getCheckBox()->text();
            return answer;
        });
        // Switched on beforehand, so that a disabled tool at the end is the work of the reported
        // change.
        m_rig.tool->setEnabled(true, false);
        manip()->slotDeviceSetModified(flags);
        if (asked)
            QCOMPARE(seen, QStringList({"Warning", "GridDeletion", "Delete", "Keep", "Do not show this message again"}));
        else
            QVERIFY(seen.isEmpty());
        QCOMPARE(manip()->counters().isEmpty(), deleted);
        QCOMPARE(kernel()->getObjectsOfType(TaGsManipCounter::kKernelType).isEmpty(), deleted);
        // Marks and stored counters must go or stay together, whatever the answer.
        QVERIFY(editor()->getAllChildGsObjects().isEmpty() == deleted);
        // Without a camera the objective has no calibration: a calibration change disables the tool.
        QCOMPARE(m_rig.tool->isEnabled(), !(flags & 0x68C));
    }

    // The magnifier opens once while the pointer is over the image and goes with the tool.
    void theMagnifierFollowsTheHover()
    {
        // The event is built by hand and passed straight to the manipulator, so the test does not
        // depend on where the real pointer is.
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        enter.setPos(QPointF(300, 300));
        enter.setScenePos(editor()->mapToScene(QPointF(300, 300)));
        manip()->hoverEnterEvent(&enter);
        QVERIFY(ZuGsManipulator::isLocalMagnifier());
        QVERIFY(enter.isAccepted());
        // A second enter without a leave must not close the magnifier again.
        manip()->hoverEnterEvent(&enter);
        QVERIFY(ZuGsManipulator::isLocalMagnifier());
        // Ending the override is what closes the magnifier and makes the tool inactive; no leave
        // event is sent.
        editor()->restoreOverrideManipulator();
        QVERIFY(!ZuGsManipulator::isLocalMagnifier());
        QVERIFY(!m_rig.tool->isActive());
    }

    // The panel switched off while the manipulator counts gives the editor back its manipulator.
    void aDisabledPanelEndsCounting()
    {
        // The rig starts each test with the counting manipulator in charge; without that the check
        // at the end would prove nothing.
        QCOMPARE(editor()->getOverrideManipulator(), manip());
        m_rig.tool->setEnabled(false, false);
        QVERIFY(!editor()->getOverrideManipulator());
    }
};

// Supplies main() with an application that can show widgets. The generated moc code is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTaGsManipCounter)
#include "tst_TaGsManipCounter.moc"
