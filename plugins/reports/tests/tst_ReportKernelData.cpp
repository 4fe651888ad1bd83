/*
 * Checks how TaReportKernelData turns the kernel's measured objects and current image into report
 * rows and report pictures. The tests put objects in through three test manipulators and images
 * through show(), then either call the delayed slots directly or activate the source and let its
 * timers run. Results are read back from the rows and pictures the source holds, and signal spies
 * count the announcements. Kernel, editor and settings are shared by the whole process, so
 * initTestCase() has to set them up first and cleanup() has to empty them between tests.
 */
#include "TaReportKernelData.h"

#include "LogCapture.h"
#include "support/MeasurementFixtures.h"
#include "support/ReportTestSupport.h"
#include "TaStatisticsEngine.h"
#include "TaTemplateContext.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuGsEditor.h"
#include "ZuGsManipLine.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <memory>

// The test data of theDelayAdaptsToTheRebuild() holds such vectors in a column, and a column takes
// only types known to the meta-type system.
Q_DECLARE_METATYPE(QVector<qint64>)

namespace {

// As long as a busy computer may take to compute and draw what changed: a passing test never waits
// it out.
constexpr int kWaitMs = 60000;

// Kernel object types of the test tools; the line measurement keeps 1103.
constexpr int kWidths = 2001;
// Has to stay above kWidths: rows are ordered by these kernel types, not by the graphics types
// they print. That is why the rows of 66651 are expected before those of 4242.
constexpr int kLengths = 2002;
constexpr int kMarkers = 2003;

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

// Closes the settings group again, so that keys written later by a test do not land inside
// "Measurement".
void setSignDigits(const QVariant& digits)
{
    ZuAppSettings::beginGroup(QStringLiteral("Measurement"));
    ZuAppSettings::setValue(QStringLiteral("MeasurementLabelsSignDigits"), digits);
    ZuAppSettings::endGroup();
}

// A clock that makes the n-th rebuild last durations[n] milliseconds: each rebuild reads it once
// as it starts and once as it ends.
TaReportKernelData::Clock rebuildsLasting(const QVector<qint64>& durations)
{
    // Shared, so that copies of the clock go on counting together; a counter of its own in each
    // copy would start again at 0.
    auto readings = std::make_shared<int>(0);
    return [durations, readings]() -> qint64 {
        const int reading = (*readings)++;
        // Readings 0 and 1 belong to rebuild 0, readings 2 and 3 to rebuild 1. With {600, 100} the
        // clock gives 0, 600, 100000 and 100100. A further reading inside a rebuild would shift
        // all later pairs.
        const int rebuild = reading / 2;
        const qint64 start = 100000 * qint64(rebuild);
        // value() gives 0 beyond the end of the list, so rebuildsLasting({}) makes every rebuild
        // last 0 ms, however busy the computer is.
        return reading % 2 == 0 ? start : start + durations.value(rebuild);
    };
}

// Puts a row into one line to compare. "66651|3|1|Box|Box 2|Width|10|1|10 u" reads as graphics
// type 66651, value index 3, object index 1, the three names, the value, the unit as a number and
// the text.
QString describe(const TaMeasuredValue& row)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(row.objectType)
        .arg(row.valueIndex)
        .arg(row.objectIndex)
        .arg(row.typeName, row.objectName, row.valueName, row.value.toString())
        .arg(int(row.unit))
        .arg(row.text);
}

// A list instead of one joined text, because QCOMPARE then names the first row that differs.
QStringList describe(const TaMeasuredValues& rows)
{
    QStringList lines;
    for (const TaMeasuredValue& row : rows)
        lines << describe(row);
    return lines;
}

// The point counts in pixels of the fetched picture. It matches a point of the kernel image only
// when that was fetched at full resolution, and it must lie inside the picture.
QRgb pixelOf(const TaReportKernelData& source, bool withMeasurements, const QPoint& at)
{
    QPixmap picture;
    source.getCameraImage(picture, withMeasurements);
    return picture.toImage().pixel(at);
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration, and calls a slot
// with the suffix _data first to fill the table of the test of that name.
class TestReportKernelData : public QObject
{
    Q_OBJECT

private:
    // Declared first, so it is constructed before the undo stack and the manipulators and
    // destroyed after them.
    ReportSettingsFixture m_settings;
    QUndoStack m_undo;
    // The three manipulators stay null until initTestCase() creates them, once the editor has its
    // scene and its undo stack.
    std::unique_ptr<ValueManipulator> m_widths;
    std::unique_ptr<ValueManipulator> m_lengths;
    std::unique_ptr<ValueManipulator> m_markers;

    // A kernel image becomes current; the kernel owns it.
    template <typename Image>
    Image* show(Image* image)
    {
        // The returned pointer is for the test's own use while the image is current; cleanup()
        // sets the kernel's image back to null.
        kernel()->setImage(image);
        return image;
    }

private slots:
    void initTestCase()
    {
        // A failure here ends initTestCase(), and Qt Test then runs none of the tests.
        QVERIFY(m_settings.isValid());
        // A child of the test object, so it lasts through all tests. Children are deleted in the
        // QObject destructor, after the members, so the manipulators go before the scene.
        auto* scene = new QGraphicsScene(this);
        scene->addItem(ZuGsEditor::getInstance());
        ZuGsEditor::getInstance()->addEditorWindow();
        ZuGsEditor::getInstance()->setUndoStack(&m_undo);
        // Values reported (0x200), graphics types with and without an entry in the value-index
        // table; the markers report nothing.
        m_widths = std::make_unique<ValueManipulator>(
            kWidths, 66651, ZuGsManipulator::FlagMeasured,
            QStringList{"Width", "Height", "Depth"}, QStringLiteral("Box"));
        // The additional bit makes the flags differ from FlagMeasured alone. Rows are still
        // expected for this type, so the source has to test the bit and not compare the whole
        // value.
        m_lengths = std::make_unique<ValueManipulator>(kLengths, 4242, ZuGsManipulator::FlagMeasured | 0x10,
                                                       QStringList{"Length"}, QStringLiteral("Path"));
        // Type 66659 does have an entry in the value-index table, so it is the missing
        // FlagMeasured that keeps the markers out of the rows.
        m_markers = std::make_unique<ValueManipulator>(kMarkers, 66659, ZuGsManipulator::FlagSelectAll,
                                                       QStringList{"Length"}, QStringLiteral("Marker"));
    }

    // Runs after each test and after each row of a test table, also when one has failed, so
    // objects, images and settings do not leak into the next.
    void cleanup()
    {
        ZuGsEditor::getInstance()->slotDeleteAllGsItems();
        m_undo.clear();
        kernel()->clearObjects(false);
        kernel()->setImage(nullptr);
        kernel()->setDisplayMode(0);
        m_widths->unavailable.clear();
        // signDigitsRebuildOnlyWhenChanged() leaves 3 behind; the next test starts from 0 again.
        setSignDigits(0);
    }

    void valueIndexTable_data()
    {
        QTest::addColumn<int>("objectType");
        QTest::addColumn<QStringList>("valueNames");
        QTest::addColumn<QVector<int>>("indexes");

        QTest::newRow("counter marks") << 66741 << QStringList{"Count", "% Of Total"} << QVector<int>{1, 2};
        // Names such as "a" and "b" show that the index follows from the position of a name in the
        // list, not from its wording.
        QTest::newRow("66651") << 66651 << QStringList{"a", "b"} << QVector<int>{3, 4};
        QTest::newRow("line") << 66653 << QStringList{"Length"} << QVector<int>{7};
        // The indexes of a type need not ascend: the first name gets 8, the second 7.
        QTest::newRow("66655") << 66655 << QStringList{"a", "b"} << QVector<int>{8, 7};
        QTest::newRow("rectangle") << 66656 << QStringList{"Area", "Perimeter"} << QVector<int>{5, 6};
        QTest::newRow("66658") << 66658 << QStringList{"a"} << QVector<int>{7};
        QTest::newRow("66659") << 66659 << QStringList{"a"} << QVector<int>{7};
        QTest::newRow("66755") << 66755 << QStringList{"a"} << QVector<int>{7};
        QTest::newRow("names beyond the list get 0") << 66656 << QStringList{"Area", "Perimeter", "Width", "Height"}
                                                     << QVector<int>{5, 6, 0, 0};
        QTest::newRow("a type missing from the table") << 4242 << QStringList{"Length", "Area"} << QVector<int>{0, 0};
    }

    void valueIndexTable()
    {
        QFETCH(int, objectType);
        QFETCH(QStringList, valueNames);
        QFETCH(QVector<int>, indexes);
        QVector<int> found;
        for (const QString& name : valueNames)
            found << TaReportKernelData::valueIndexOf(objectType, valueNames, name);
        QCOMPARE(found, indexes);
        // A name that is not in the list gets 0 as well, whatever the type, so 0 stands for "no
        // index" in all three cases.
        QCOMPARE(TaReportKernelData::valueIndexOf(objectType, valueNames, QStringLiteral("Not a value")), 0);
    }

    void rowsFollowTypesObjectsAndValueNames()
    {
        // Added as 3, 1, 2, so the ascending order of the rows cannot come from the order of
        // adding.
        m_widths->add(3, 30.0);
        m_widths->add(1, 10.0);
        m_widths->add(2, -1.0); // no texts: no rows
        m_lengths->add(0, 2.5);
        m_markers->add(0, 7.0);
        // Leaves out the row of Height without moving the names after it. Depth keeps its third
        // position, beyond the two entries {3, 4}, and gets 0; counted among the remaining names
        // it would get 4.
        m_widths->unavailable.insert(QStringLiteral("Height"));

        TaReportKernelData source;
        QSignalSpy changed(&source, &TaReportKernelData::signalMeasuredValuesChanged);
        source.slotDelayedMeasurementsUpdate();
        QCOMPARE(changed.count(), 1);
        // Types ascending, then objects ascending, then the manipulator's order of names; the
        // third name of 66651 lies beyond its table entry, 4242 has none.
        QCOMPARE(describe(source.measuredValues()), QStringList({
                                                        "66651|3|1|Box|Box 2|Width|10|1|10 u",
                                                        "66651|0|1|Box|Box 2|Depth|10|1|10 u",
                                                        "66651|3|3|Box|Box 4|Width|30|1|30 u",
                                                        "66651|0|3|Box|Box 4|Depth|30|1|30 u",
                                                        "4242|0|0|Path|Path 1|Length|2.5|1|2.5 u",
                                                    }));
    }

    void withoutObjectsTheRowsEmptyAndAreAnnounced()
    {
        TaReportKernelData source;
        m_lengths->add(0, 1.0);
        source.slotDelayedMeasurementsUpdate();
        QCOMPARE(source.measuredValues().size(), 1);
        // The source is not active, so it still holds the old row until the next rebuild. That
        // rebuild has to announce the empty list too, or listeners would keep showing the old
        // values.
        kernel()->clearObjects(false);
        QSignalSpy changed(&source, &TaReportKernelData::signalMeasuredValuesChanged);
        source.slotDelayedMeasurementsUpdate();
        QCOMPARE(changed.count(), 1);
        QVERIFY(source.measuredValues().isEmpty());
    }

    void aBurstOfChangesGivesOneRebuild()
    {
        TaReportKernelData source(rebuildsLasting({}));
        source.setActive(true);
        QSignalSpy changed(&source, &TaReportKernelData::signalMeasuredValuesChanged);
        // Objects of a type that reports no values are no reason to rebuild.
        m_markers->add(0, 1.0);
        // -1 means that no update is waiting.
        QCOMPARE(source.pendingUpdateWaitMs(), -1);

        for (int index = 0; index < 10; ++index)
            m_lengths->add(index, index);
        // Three times the initial delay of 10 ms. Ten changes in a row still leave one wait of 30
        // ms; they do not add up.
        QCOMPARE(source.pendingUpdateWaitMs(), 30);
        QVERIFY(changed.wait(kWaitMs));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(source.measuredValues().size(), 10);
        // Nothing is left waiting after the rebuild, so no second one follows for the same burst.
        QCOMPARE(source.pendingUpdateWaitMs(), -1);
        source.setActive(false);
    }

    void theDelayAdaptsToTheRebuild_data()
    {
        QTest::addColumn<QVector<qint64>>("rebuildsMs");
        QTest::addColumn<qint64>("delayMs");

        // The delay starts at 10. A rebuild that lasts longer than the delay raises it to its own
        // duration, up to 500.
        QTest::newRow("300 ms raises it to 300") << QVector<qint64>{300} << qint64(300);
        QTest::newRow("600 ms raises it to at most 500") << QVector<qint64>{600} << qint64(500);
        QTest::newRow("2 ms at 10 keeps 10") << QVector<qint64>{2} << qint64(10);
        // The first duration only brings the delay to where the case begins: 600 raises it to 500.
        // Then 100 lowers it to 200, twice the duration.
        QTest::newRow("100 ms at 500 lowers it to 200") << QVector<qint64>{600, 100} << qint64(200);
        QTest::newRow("200 ms at 300 keeps 300") << QVector<qint64>{300, 200} << qint64(300);
        // Twice the duration would be 6, but the delay does not go below 10.
        QTest::newRow("3 ms at 40 lowers it to 10") << QVector<qint64>{40, 3} << qint64(10);
        QTest::newRow("500 ms at 500 keeps 500") << QVector<qint64>{600, 500} << qint64(500);
    }

    void theDelayAdaptsToTheRebuild()
    {
        QFETCH(QVector<qint64>, rebuildsMs);
        QFETCH(qint64, delayMs);
        TaReportKernelData source(rebuildsLasting(rebuildsMs));
        QCOMPARE(source.updateDelay(), qint64(10));
        // Calls the slot directly, without waiting for a timer; each call uses up two readings of
        // the clock and so one entry of the list.
        for (int rebuild = 0; rebuild < rebuildsMs.size(); ++rebuild)
            source.slotDelayedMeasurementsUpdate();
        QCOMPARE(source.updateDelay(), delayMs);
        // The next change waits three times the delay.
        source.slotLengthUnitChanged();
        // A delay of 300 gives a wait of 900 ms, one of 500 a wait of 1500 ms. The source was not
        // activated, so this slot starts the wait even without activation.
        QCOMPARE(source.pendingUpdateWaitMs(), int(3 * delayMs));
    }

    void signDigitsRebuildOnlyWhenChanged()
    {
        TaReportKernelData source(rebuildsLasting({}));
        source.setActive(true);
        // Writing the digits that are already set and reporting a changed profile must not start a
        // wait; only a different number does.
        setSignDigits(0);
        source.slotProfileChanged();
        QCOMPARE(source.pendingUpdateWaitMs(), -1);
        // Another key of the settings is no reason either.
        ZuAppSettings::setValue(QStringLiteral("GridSize"), 50);
        QCOMPARE(source.pendingUpdateWaitMs(), -1);
        setSignDigits(3);
        QCOMPARE(source.pendingUpdateWaitMs(), 30);
        source.setActive(false);
    }

    void activationIsCountedOverCycles()
    {
        TaReportKernelData source(rebuildsLasting({}));
        QSignalSpy changed(&source, &TaReportKernelData::signalMeasuredValuesChanged);
        for (int cycle = 0; cycle < 3; ++cycle) {
            source.setActive(true);
            source.setActive(true);
            // Two activations and one deactivation leave the count at 1, so the source goes on
            // following the kernel.
            source.setActive(false);
            QCOMPARE(source.activeCount(), 1);
            m_lengths->add(cycle, 1.0);
            QVERIFY(source.pendingUpdateWaitMs() > 0);
            QVERIFY(changed.wait(kWaitMs));
            source.setActive(false);
            QCOMPARE(source.activeCount(), 0);
            // Indexes 10 to 12 differ from those added while active, so each is a new object, and
            // an inactive source has to ignore it.
            m_lengths->add(10 + cycle, 1.0);
            QCOMPARE(source.pendingUpdateWaitMs(), -1);
        }

        // After any number of cycles, one picture per tick.
        auto* image = show(new TestKernelImage(800, 600, TestKernelImage::Answer::AtOnce));
        QSignalSpy pictures(&source, &TaReportKernelData::signalCameraImageChanged);
        // Activation fetches the first picture at once, before any timer runs. If earlier cycles
        // had left connections or timers behind, the counts below would grow by more than one per
        // tick.
        source.setActive(true);
        QCOMPARE(pictures.count(), 1);
        QCOMPARE(image->requests.size(), 1);
        QVERIFY(pictures.wait(kWaitMs));
        QCOMPARE(image->requests.size(), 2);
        QVERIFY(pictures.wait(kWaitMs));
        QCOMPARE(image->requests.size(), 3);
        source.setActive(false);
    }

    void aDeactivationWithoutActivationIsIgnored()
    {
        TaReportKernelData source(rebuildsLasting({}));
        {
            LogCapture log;
            source.setActive(false);
            QCOMPARE(log.statuses().size(), 1);
            QCOMPARE(log.statuses().first().getCategory(), ZuAppStatus::Warning);
        }
        // The count must not drop to -1, or the next activation would only bring it back to 0 and
        // the source would stay inactive.
        QCOMPARE(source.activeCount(), 0);
        source.setActive(true);
        QCOMPARE(source.activeCount(), 1);
        source.setActive(false);
        QCOMPARE(source.activeCount(), 0);
        // Really inactive: changes no longer reach it.
        m_lengths->add(0, 1.0);
        QCOMPARE(source.pendingUpdateWaitMs(), -1);
    }

    void picturesAreFetchedAtTwiceTheContentWidth_data()
    {
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("processed");

        // Half of 2896 is 1448 pixels, the width fetched for the default page. An image narrower
        // than that, like the one of 1000, is fetched at scale 1 and not enlarged.
        QTest::newRow("default page, 2896 wide") << true << 2896 << 0 << 0.5 << false;
        // Of the display modes tried here only 1 asks for the processed image; 0 and 2 do not.
        QTest::newRow("default page, 1000 wide: full resolution") << true << 1000 << 1 << 1.0 << true;
        QTest::newRow("no template, 4000 wide") << false << 4000 << 2 << 0.25 << false;
    }

    void picturesAreFetchedAtTwiceTheContentWidth()
    {
        QFETCH(bool, withContext);
        QFETCH(int, imageWidth);
        QFETCH(int, displayMode);
        QFETCH(double, scale);
        QFETCH(bool, processed);
        TaReportKernelData source;
        TaTemplateContext context(&source);
        source.setTemplateContext(withContext ? &context : nullptr);
        kernel()->setDisplayMode(displayMode);
        auto* image = show(new TestKernelImage(imageWidth, 300, TestKernelImage::Answer::AtOnce));
        // The spy is also the listener: without a connection to this signal the slot below would
        // request nothing.
        QSignalSpy pictures(&source, &TaReportKernelData::signalCameraImageChanged);

        source.slotDelayedPrepareCameraImage();
        QCOMPARE(image->requests.size(), 1);
        QCOMPARE(image->requests.first().scale, scale);
        QCOMPARE(image->requests.first().processed, processed);
        QCOMPARE(pictures.count(), 1);
        QPixmap picture;
        source.getCameraImage(picture, false);
        QCOMPARE(picture.width(), qRound(imageWidth * scale));
        // The context was declared after the source and is destroyed before it, so the source has
        // to let go of the pointer first.
        source.setTemplateContext(nullptr);
    }

    void nothingIsFetchedWithoutListeners()
    {
        TaReportKernelData source;
        auto* image = show(new TestKernelImage(800, 600, TestKernelImage::Answer::AtOnce));
        source.slotDelayedPrepareCameraImage();
        QVERIFY(image->requests.isEmpty());
        QPixmap picture;
        source.getCameraImage(picture, true);
        QVERIFY(picture.isNull());
        // Nor from a kernel image without a size.
        show(new TestKernelImage(0, 0, TestKernelImage::Answer::AtOnce));
        // Now there is a listener, so only the missing size can be the reason that no picture
        // comes.
        QSignalSpy pictures(&source, &TaReportKernelData::signalCameraImageChanged);
        source.slotDelayedPrepareCameraImage();
        QCOMPARE(pictures.count(), 0);
    }

    void measurementsAreDrawnOnlyForTheirListeners_data()
    {
        QTest::addColumn<bool>("withDataListened");
        QTest::newRow("only the plain picture listened to") << false;
        QTest::newRow("the picture with measurements listened to") << true;
    }

    void measurementsAreDrawnOnlyForTheirListeners()
    {
        QFETCH(bool, withDataListened);
        // A real kernel image this time, because the test compares the colours of drawn pixels.
        auto* image = show(new ZUKernelImage(400, 300, 3, ZuImage::Depth8));
        image->initialize(Qt::gray, false);
        ZuGsManipLine lines(nullptr, &m_undo);
        // A horizontal line at y = 150. The point (200, 150) lies on it, while (200, 100) is 50
        // pixels above and must stay grey.
        QVERIFY(lines.createLine(QLineF(20, 150, 380, 150), Qt::yellow) >= 0);

        TaReportKernelData source;
        // The plain picture has its listener in both cases; only the second spy decides whether
        // measurements are drawn.
        QSignalSpy plain(&source, &TaReportKernelData::signalCameraImageChanged);
        std::unique_ptr<QSignalSpy> withData;
        if (withDataListened)
            withData = std::make_unique<QSignalSpy>(&source, &TaReportKernelData::signalCameraImageWithDataChanged);
        source.slotDelayedPrepareCameraImage();
        QCOMPARE(plain.count(), 1);

        const QPoint onTheLine(200, 150);
        const QRgb grey = QColor(Qt::gray).rgb();
        QCOMPARE(pixelOf(source, false, onTheLine), grey);
        if (withDataListened) {
            QCOMPARE(withData->count(), 1);
            QCOMPARE(pixelOf(source, true, onTheLine), QColor(Qt::yellow).rgb());
            QCOMPARE(pixelOf(source, true, QPoint(200, 100)), grey);
        } else {
            // With nobody listening to the picture with measurements, asking for it gives the same
            // pixels as the plain one, without the line.
            QPixmap plainPicture;
            QPixmap withMeasurements;
            source.getCameraImage(plainPicture, false);
            source.getCameraImage(withMeasurements, true);
            QCOMPARE(withMeasurements.toImage(), plainPicture.toImage());
        }
    }

    void fragmentsThatComeLaterAreTakenByTag()
    {
        auto* image = show(new TestKernelImage(2000, 1000, TestKernelImage::Answer::Later));
        TaReportKernelData source(rebuildsLasting({}));
        QSignalSpy plain(&source, &TaReportKernelData::signalCameraImageChanged);
        QSignalSpy withData(&source, &TaReportKernelData::signalCameraImageWithDataChanged);
        source.setActive(true);
        // Activation has sent the first request, but the image answers later, so there is nothing
        // to announce yet. No event loop runs in this test, so tags grow only through the calls
        // made here.
        QCOMPARE(image->lastTag(), 1);
        QCOMPARE(plain.count(), 0);

        // Another requester's fragment is left to it, and so is one without picture.
        QVERIFY(!image->deliver(99));
        QCOMPARE(plain.count(), 0);
        QVERIFY(!image->deliver(1, false));
        // The fragment without picture has used up tag 1: a complete one with the same tag is not
        // taken any more, and it takes a new request to get a picture.
        QVERIFY(!image->deliver(1));
        QCOMPARE(plain.count(), 0);

        source.slotDelayedPrepareCameraImage();
        QVERIFY(image->deliver(2));
        QCOMPARE(plain.count(), 1);
        QCOMPARE(withData.count(), 1);
        QPixmap picture;
        source.getCameraImage(picture, true);
        // 2000 x 1000 fetched at scale 0.5; no template is set.
        QCOMPARE(picture.size(), QSize(1000, 500));

        // Of two requests, the later picture wins: the earlier one, arriving after it, is not taken.
        source.slotDelayedPrepareCameraImage();
        // These two calls send the requests with tags 3 and 4.
        source.slotDelayedPrepareCameraImage();
        QVERIFY(image->deliver(4));
        QVERIFY(!image->deliver(3));
        // One announcement for tag 2 and one for tag 4; the late fragment with tag 3 adds none.
        QCOMPARE(plain.count(), 2);
        source.setActive(false);
    }

    void fragmentsOfTheCurrentKernelImageAreFollowed()
    {
        show(new TestKernelImage(800, 600, TestKernelImage::Answer::Later));
        TaReportKernelData source(rebuildsLasting({}));
        QSignalSpy plain(&source, &TaReportKernelData::signalCameraImageChanged);
        source.setActive(true);

        // A new medium after the activation: its kernel image is the one followed.
        auto* next = show(new TestKernelImage(800, 600, TestKernelImage::Answer::Later));
        source.slotDelayedPrepareCameraImage();
        // Each image counts its own tags, so 1 shows that the request went to the new image.
        QCOMPARE(next->lastTag(), 1);
        QVERIFY(next->deliver(1));
        QCOMPARE(plain.count(), 1);

        source.setActive(false);
        source.slotDelayedPrepareCameraImage();
        // The spy still listens, but after the deactivation a fragment is no longer taken.
        QVERIFY(!next->deliver(2));
        QCOMPARE(plain.count(), 1);
    }

    void theEngineRegroupsEachRebuild()
    {
        m_lengths->add(0, 1.0);
        m_widths->add(0, 2.0);
        // Held by pointer, so that the test can destroy the source while the engine still lives.
        auto source = std::make_unique<TaReportKernelData>();
        TaStatisticsEngine engine;
        QSignalSpy updated(&engine, &TaStatisticsEngine::signalMeasurementsListUpdated);
        engine.setKernelData(source.get());
        QCOMPARE(engine.kernelData(), source.get());
        // Setting the source does not group anything by itself; the engine waits for the
        // announcement of the next rebuild.
        QCOMPARE(updated.count(), 0);
        QVERIFY(engine.valuesByName().isEmpty());

        source->slotDelayedMeasurementsUpdate();
        QCOMPARE(updated.count(), 1);
        // Names of both types come together in alphabetical order. Height is among them here, as
        // no name is marked unavailable.
        QCOMPARE(engine.valuesByName().keys(), QStringList({"Depth", "Height", "Length", "Width"}));
        QCOMPARE(engine.valuesByTypeAndName().keys(), QStringList({"Box", "Path"}));

        // A source that is gone leaves nothing to group.
        source.reset();
        // The engine has to notice by itself that its source was destroyed; the slot must then
        // empty the groups and not reach for the old rows.
        engine.slotMeasurementsListUpdated();
        QVERIFY(engine.valuesByName().isEmpty());
    }
};

// Supplies main() with the application object that pixmaps and the graphics scene need. The moc
// output is included below because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestReportKernelData)
#include "tst_ReportKernelData.moc"
