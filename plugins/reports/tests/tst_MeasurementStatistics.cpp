// From a still of the simulated microscope to statistics: measurements and counters on a
// calibrated still become the data source's rows, the engine's groups and the value texts.

#include "SimCameraDriver.h"
#include "SimTestRig.h"
#include "TaReportKernelData.h"
#include "TaStatisticsEngine.h"
#include "TaStatisticsUnitConverter.h"
#include "ZuGsEditor.h"
#include "ZuGsManipLine.h"
#include "ZuGsManipRect.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "support/MeasurementFixtures.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

// As long as a busy computer may take to compute and draw what changed: a passing test never waits
// it out.
constexpr int kWaitMs = 60000;

struct ExpectedRow
{
    int objectType;
    int valueIndex;
    int objectIndex;
    const char* objectName;
    const char* valueName;
    int unit;
    double value;
    const char* text;      // the tool's own text
    const char* valueText; // the statistics' text in the best unit
};

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestMeasurementStatistics : public QObject
{
    Q_OBJECT

private:
    SimTestRig m_rig;
    QUndoStack m_undo;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_rig.failure().isEmpty(), qPrintable(m_rig.failure()));
        auto* scene = new QGraphicsScene(this);
        scene->addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        ZuGsEditor::getInstance()->setUndoStack(&m_undo);
    }

    void aCalibratedStillGivesRowsGroupsAndTexts()
    {
        SimTestRig::Still still = m_rig.takeStill();
        QVERIFY(still.arrived);
        QVERIFY(still.image);
        const QSize stillSize = still.image->getSize();
        // The simulated optics' own truth for the still's resolution.
        const double umPerPixel = m_rig.camera()->stillUmPerPixel();
        QCOMPARE(umPerPixel, 0.6);
        QVERIFY(ZuImageTools::setImageAsNewMedia(still.image.release(), QPointF(umPerPixel, umPerPixel), 1.0,
                                                 QStringLiteral("Still")));
        QCOMPARE(ZuKernelData::getInstance()->getCurrentImageSize(), stillSize);

        ZuGsManipLine lines(nullptr, &m_undo);
        ZuGsManipRect rectangles(nullptr, &m_undo);
        CounterManipulator counters;
        TaReportKernelData source;
        TaStatisticsEngine engine;
        engine.setKernelData(&source);
        QSignalSpy pictures(&source, &TaReportKernelData::signalCameraImageWithDataChanged);
        source.setActive(true);
        QVERIFY(engine.valuesByName().isEmpty());
        QCOMPARE(pictures.count(), 1);

        // Made in the editor after the activation: the rows follow after the batching delay.
        QSignalSpy regrouped(&engine, &TaStatisticsEngine::signalMeasurementsListUpdated);
        QCOMPARE(lines.createLine(QLineF(100, 100, 400, 500), Qt::yellow), 1);   // 500 px
        QCOMPARE(lines.createLine(QLineF(600, 200, 600, 1000), Qt::yellow), 2);  // 800 px
        QCOMPARE(rectangles.createRect(QRectF(700, 500, 200, 100), Qt::cyan), 1); // 200 x 100 px
        counters.add(0, 3.0);
        counters.add(1, 1.0);
        QVERIFY(regrouped.wait(kWaitMs));
        QCOMPARE(regrouped.count(), 1);

        const ExpectedRow expected[] = {
            {66653, 7, 1, "Line 1", "Length", 1, 300.0, "300.00 µm", "300.00 μm"},
            {66653, 7, 2, "Line 2", "Length", 1, 480.0, "480.00 µm", "480.00 μm"},
            {66656, 5, 1, "Rectangle 1", "Area", 2, 7200.0, "7200.00 µm²", "7200.0 μm²"},
            {66656, 6, 1, "Rectangle 1", "Perimeter", 1, 360.0, "360.00 µm", "360.00 μm"},
            {66741, 1, 0, "Counter 1", "Count", 4, 3.0, "3 pcs", "3 pcs"},
            {66741, 2, 0, "Counter 1", "% Of Total", 5, 75.0, "75.00 %", "75.000 %"},
            {66741, 1, 1, "Counter 2", "Count", 4, 1.0, "1 pcs", "1 pcs"},
            {66741, 2, 1, "Counter 2", "% Of Total", 5, 25.0, "25.00 %", "25.000 %"},
        };
        const TaMeasuredValues& rows = source.measuredValues();
        QCOMPARE(rows.size(), int(std::size(expected)));
        for (int i = 0; i < rows.size(); ++i) {
            const TaMeasuredValue& row = rows[i];
            const ExpectedRow& want = expected[i];
            QCOMPARE(row.objectType, want.objectType);
            QCOMPARE(row.valueIndex, want.valueIndex);
            QCOMPARE(row.objectIndex, want.objectIndex);
            QCOMPARE(row.objectName, utf8(want.objectName));
            QCOMPARE(row.valueName, utf8(want.valueName));
            QCOMPARE(int(row.unit), want.unit);
            QCOMPARE(row.value.toDouble(), want.value);
            QCOMPARE(row.text, utf8(want.text));
            QCOMPARE(TaStatisticsUnitConverter::valueText(row.value, row.unit, TaStatisticsUnitConverter::UnitAuto),
                     utf8(want.valueText));
        }

        // Groups by value name across the types, and by type name.
        QCOMPARE(engine.valuesByName().keys(), QStringList({"% Of Total", "Area", "Count", "Length", "Perimeter"}));
        QCOMPARE(engine.valuesByTypeAndName().keys(), QStringList({"Counter", "Line", "Rectangle"}));
        QCOMPARE(engine.valuesByTypeAndName()["Rectangle"].keys(), QStringList({"Area", "Perimeter"}));
        const TaMeasuredValues& lengths = TaStatisticsEngine::group(engine.valuesByName(), QStringLiteral("Length"));
        QCOMPARE(lengths.size(), 2);
        const double meanLength = TaStatisticsEngine::mean(lengths);
        QCOMPARE(meanLength, 390.0);
        QCOMPARE(TaStatisticsEngine::sigma(meanLength, lengths), 90.0);
        const TaMeasuredValues& counts = TaStatisticsEngine::group(engine.valuesByName(), QStringLiteral("Count"));
        QCOMPARE(TaStatisticsEngine::minMax(counts), qMakePair(QVariant(1), QVariant(3)));

        // The picture of the still, at twice the content width without a template (1000 wide),
        // with the measurements drawn in.
        QVERIFY(pictures.wait(kWaitMs));
        QPixmap picture;
        source.getCameraImage(picture, true);
        QCOMPARE(picture.width(), 1000);
        QPixmap plain;
        source.getCameraImage(plain, false);
        QVERIFY(picture.toImage() != plain.toImage());

        // An edit reaches the statistics again: the rectangle is deleted.
        rectangles.removeGsObject(rectangles.getGsObject(1), true);
        QVERIFY(regrouped.wait(kWaitMs));
        QCOMPARE(engine.valuesByName().keys(), QStringList({"% Of Total", "Count", "Length"}));
        source.setActive(false);
    }
};

QTEST_MAIN(TestMeasurementStatistics)
#include "tst_MeasurementStatistics.moc"
