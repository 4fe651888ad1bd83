// The time-lapse panel: loading and bounding its values, the recalculation when a value is
// edited with one quantity fixed, its warnings, the time left and the resolution.
#include "TaCameraParamAccess.h"
#include "TaGuiMainWindowBase.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TimeLapseMode.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands for the camera in front of the panel: what a test puts into values is what the panel
// reads. An id that is not set gives an invalid QVariant, as maximum() does for every id, so the
// panel gets no upper limit from here.
class FakeCamera : public TaCameraParamAccess
{
public:
    // Id 8 holds the exposure in ms and id 20 selects one of the sizes of resolutionSizes(); a
    // test may change them while a panel exists.
    QMap<int, QVariant> values;
    QVariant get(int id) const override { return values.value(id); }
    void set(int id, const QVariant& value) override { values.insert(id, value); }
    QVariant maximum(int) const override { return QVariant(); }
    QList<QPair<QSize, int>> resolutionSizes(int) const override
    {
        return {{QSize(2592, 1944), 0}, {QSize(1296, 972), 1}};
    }
};

} // namespace

// Drives a real panel through its fields and compares its getters with what it saved. The window
// and the box answerer serve the whole run, while init() gives each data row a new profile, an
// empty warning list and fresh camera values. A test writes its settings first, then calls
// panel(), edits and compares, and deletes the panel's tool at the end.
class TestTimeLapseMode : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TaGuiMainWindowBase* m_window = nullptr;
    FakeCamera m_camera;
    QStringList m_warnings;

    static QVariant stored(const QString& key)
    {
        return ZuAppSettings::value("DeviceSets/" + TimeLapseMode::kGroup + "/" + key);
    }

    // Settings to be loaded must be in the profile before this call. The camera is attached ahead
    // of the activation, so its values are there when the panel becomes active. The caller owns
    // the panel but deletes its tool separately.
    std::unique_ptr<TimeLapseMode> panel()
    {
        auto created = std::make_unique<TimeLapseMode>(m_window);
        created->setCameraParams(&m_camera);
        created->slotToolActivated();
        return created;
    }

    // Types a value into a field and leaves it, as the operator does.
    static void edit(TimeLapseMode& panel, TimeLapseMode::SpinBoxId_t id, int value)
    {
        const QList<TaCustomSpinBox*> boxes = panel.findChildren<TaCustomSpinBox*>();
        TaCustomSpinBox* box = nullptr;
        for (TaCustomSpinBox* candidate : boxes) {
            // The position of a name must equal its SpinBoxId_t value, since id is the index here;
            // a new or moved enumerator needs the same change in this list.
            static const char* names[] = {"theImgCountSpinBox",     "theDurationHoursSpinBox", "theDurationMinsSpinBox",
                                          "theDurationSecsSpinBox", "theDurationMSecsSpinBox", "theIntervalMinsSpinBox",
                                          "theIntervalSecsSpinBox", "theIntervalMSecsSpinBox", "theDelayMinsSpinBox",
                                          "theDelaySecsSpinBox",    "theDelayMSecsSpinBox"};
            if (candidate->objectName() == QLatin1String(names[id]))
                box = candidate;
        }
        // On failure QVERIFY marks the running test as failed and returns from this helper, before
        // the null box is used; the calling test itself goes on.
        QVERIFY(box);
        box->setValue(value);
        // setValue() does not emit editingFinished, which Qt sends on Return or loss of focus, so
        // it is emitted by hand.
        emit box->editingFinished();
    }

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        m_window = new TaGuiMainWindowBase;
        // Warnings are collected and answered with Ok at once, so no modal box holds up the run.
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_warnings << question.text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase() { delete m_window; }

    void init()
    {
        // Function name and row tag together name the file, so values saved by one row cannot
        // reach the next.
        const QString name = QString("%1-%2.ini").arg(QTest::currentTestFunction(), QTest::currentDataTag());
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath(name), QSettings::IniFormat));
        m_warnings.clear();
        m_camera.values = {{8, 10}, {20, 1}};
    }

    // The profile is empty, so the panel falls back on 4 images every 3000 ms, which makes 4 *
    // 3000 = 12000 ms, and saves these values itself. The checked radio button marks the fixed
    // quantity, whose own field is disabled.
    void defaultsOfANewDeviceSet()
    {
        auto mode = panel();
        QCOMPARE(mode->getImageCount(), 4);
        QCOMPARE(mode->getDuration(), qint64(12000));
        QCOMPARE(mode->getInterval(), 3000);
        QCOMPARE(mode->getDelay(), 3000);
        QVERIFY(mode->theImgCountRadioBtn->isChecked());
        QVERIFY(!mode->theImgCountSpinBox->isEnabled());
        QVERIFY(mode->theDurationHoursSpinBox->isEnabled());
        QCOMPARE(mode->theDurationSecsSpinBox->text(), QString("12"));
        QCOMPARE(mode->theDurationMSecsSpinBox->text(), QString("000"));
        QCOMPARE(mode->theIntervalSecsSpinBox->text(), QString("03"));
        QCOMPARE(mode->theResolutionValLbl->text(), QString("1296 x 972"));
        QCOMPARE(stored("Duration").toLongLong(), qint64(12000));
        QCOMPARE(mode->tool()->getToolIdName(), QString("Timelapse"));
        QVERIFY(m_warnings.isEmpty());
        delete mode->tool();
    }

    // Mirrored for a right-to-left language, the panel still shows a time as "h : m : s : ms"
    // from left to right, with each unit under its field.
    void timeFieldsReadLeftToRightInAMirroredPanel()
    {
        auto mode = panel();
        mode->setLayoutDirection(Qt::RightToLeft);
        mode->resize(193, 320);
        mode->show();
        QVERIFY(QTest::qWaitForWindowExposed(mode.get()));
        // mapTo() gives the position within the panel, whatever container a field sits in; the
        // field's own x() would be relative to its direct parent.
        const auto left = [&mode](QWidget* field) { return field->mapTo(mode.get(), QPoint(0, 0)).x(); };
        QVERIFY(left(mode->theDurationHoursSpinBox) < left(mode->theDurationMinsSpinBox));
        QVERIFY(left(mode->theDurationMinsSpinBox) < left(mode->theDurationSecsSpinBox));
        QVERIFY(left(mode->theDurationSecsSpinBox) < left(mode->theDurationMSecsSpinBox));
        QVERIFY(left(mode->theDelayMinsSpinBox) < left(mode->theDelaySecsSpinBox));
        // The titles and the radio buttons follow the language's direction.
        QVERIFY(left(mode->theDurationRadioBtn) < left(mode->theDurationHoursSpinBox));
        delete mode->tool();
    }

    // The delay has no "fixed" button; its fields stand exactly under the interval's all the same,
    // in both directions.
    void delayFieldsStandUnderTheIntervalFields_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void delayFieldsStandUnderTheIntervalFields()
    {
        QFETCH(Qt::LayoutDirection, direction);
        auto mode = panel();
        mode->setLayoutDirection(direction);
        mode->resize(193, 320);
        mode->show();
        QVERIFY(QTest::qWaitForWindowExposed(mode.get()));
        const auto span = [&mode](QWidget* field) {
            const QPoint topLeft = field->mapTo(mode.get(), QPoint(0, 0));
            return qMakePair(topLeft.x(), topLeft.x() + field->width());
        };
        QCOMPARE(span(mode->theDelayMinsSpinBox), span(mode->theIntervalMinsSpinBox));
        QCOMPARE(span(mode->theDelaySecsSpinBox), span(mode->theIntervalSecsSpinBox));
        QCOMPARE(span(mode->theDelayMSecsSpinBox), span(mode->theIntervalMSecsSpinBox));
        delete mode->tool();
    }

    // The column fixed is the radio button: 0 holds the image count, 1 the duration, 2 the
    // interval. Each row starts at an interval of 3000 ms and a duration of count * 3000 ms, and
    // an edit recalculates the remaining quantity: 12000 ms held and a count of 5 give 12000 / 5 =
    // 2400 ms.
    void edits_data()
    {
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<qint64>("expectedDuration");
        QTest::addColumn<int>("expectedInterval");
        QTest::addColumn<QString>("warning");
        QTest::newRow("duration fixed, count 5") << 1 << 4 << 10 << int(TimeLapseMode::ImgCount) << 5 << 5
                                                 << qint64(12000) << 2400 << "";
        QTest::newRow("count fixed, interval 30 min") << 0 << 4 << 10 << int(TimeLapseMode::IntervalMins) << 30 << 4
                                                      << qint64(7200000 + 12000) << 1803000 << "";
        // The seconds field keeps its 3, so 100 * 1203000 ms = 120300000 ms, more than the
        // 86400000 ms of 24 hours, which brings the warning.
        QTest::newRow("count 100 fixed, interval 20 min exceeds a day")
            << 0 << 100 << 10 << int(TimeLapseMode::IntervalMins) << 20 << 100 << qint64(120300000) << 3000
            << "Duration must not exceed 24h!";
        // 5000 / 3000 gives only one whole interval, below the least count of 2, so the count
        // becomes 2 and the duration goes back to 12000 ms.
        QTest::newRow("interval fixed, duration 5 s") << 2 << 4 << 10 << int(TimeLapseMode::DurationSecs) << 5 << 2
                                                      << qint64(12000) << 3000 << "Duration too low or Interval too high!";
        // The interval of 0 is raised to the exposure of 500 ms, and 12000 / 500 gives 24 images.
        QTest::newRow("interval below the exposure") << 1 << 4 << 500 << int(TimeLapseMode::IntervalSecs) << 0 << 24
                                                     << qint64(12000) << 500 << "Interval must be greater than expTime!";
        QTest::newRow("hours 25") << 0 << 4 << 10 << int(TimeLapseMode::DurationHours) << 25 << 4 << qint64(90012000)
                                  << 3000 << "Duration must not exceed 24h!";
        // An exposure below 1 ms and an interval of 0: the interval stays at 1 ms, nothing divides
        // by zero.
        QTest::newRow("interval 0") << 1 << 4 << 0 << int(TimeLapseMode::IntervalSecs) << 0 << 12000 << qint64(12000)
                                    << 1 << "";
    }

    void edits()
    {
        QFETCH(int, fixed);
        QFETCH(int, count);
        QFETCH(int, exposure);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, expectedCount);
        QFETCH(qint64, expectedDuration);
        QFETCH(int, expectedInterval);
        QFETCH(QString, warning);
        ZuAppSettings::setValue("DeviceSets/" + TimeLapseMode::kGroup + "/ButtonChecked", fixed);
        ZuAppSettings::setValue("DeviceSets/" + TimeLapseMode::kGroup + "/ImageCount", count);
        ZuAppSettings::setValue("DeviceSets/" + TimeLapseMode::kGroup + "/Duration", qint64(count) * 3000);
        auto mode = panel();
        // Set after the panel has loaded: loading runs with the 10 ms from init(), and only the
        // edit meets the new exposure.
        m_camera.values[8] = exposure;
        edit(*mode, TimeLapseMode::SpinBoxId_t(field), value);
        QCOMPARE(mode->getImageCount(), expectedCount);
        QCOMPARE(mode->getDuration(), expectedDuration);
        QCOMPARE(mode->getInterval(), expectedInterval);
        QCOMPARE(stored("ImageCount").toInt(), expectedCount);
        QCOMPARE(stored("Duration").toLongLong(), expectedDuration);
        QCOMPARE(stored("Interval").toInt(), expectedInterval);
        // value(0) of an empty list is an empty string, so a row with "" expects no warning at
        // all.
        QCOMPARE(m_warnings.value(0), warning);
        delete mode->tool();
    }

    // Each value is bounded on its own when loaded, without recalculating the others: a count of 0
    // becomes 2 while 12000 ms and 3000 ms stay. Numbers out of range go to the nearest bound,
    // text that is no number gives the default, and an unknown button gives 0.
    void profileValuesAreBounded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("fixed");
        QTest::newRow("count 0") << "ImageCount" << QVariant(0) << 2 << qint64(12000) << 3000 << 0;
        QTest::newRow("count too large") << "ImageCount" << QVariant(999999999) << 86400000 << qint64(12000) << 3000
                                         << 0;
        QTest::newRow("negative duration") << "Duration" << QVariant(-5) << 4 << qint64(1) << 3000 << 0;
        QTest::newRow("interval 0") << "Interval" << QVariant(0) << 4 << qint64(12000) << 1 << 0;
        QTest::newRow("interval not a number") << "Interval" << QVariant("soon") << 4 << qint64(12000) << 3000 << 0;
        QTest::newRow("button 7") << "ButtonChecked" << QVariant(7) << 4 << qint64(12000) << 3000 << 0;
        QTest::newRow("button 2") << "ButtonChecked" << QVariant(2) << 4 << qint64(12000) << 3000 << 2;
    }

    void profileValuesAreBounded()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, count);
        QFETCH(qint64, duration);
        QFETCH(int, interval);
        QFETCH(int, fixed);
        ZuAppSettings::setValue("DeviceSets/" + TimeLapseMode::kGroup + "/" + key, value);
        auto mode = panel();
        QCOMPARE(mode->getImageCount(), count);
        QCOMPARE(mode->getDuration(), duration);
        QCOMPARE(mode->getInterval(), interval);
        // The corrected button is saved as well, so a stored 7 is replaced by 0.
        QCOMPARE(stored("ButtonChecked").toInt(), fixed);
        QVERIFY(!(fixed == 2 ? mode->theIntervalSecsSpinBox : mode->theImgCountSpinBox)->isEnabled());
        delete mode->tool();
    }

    void timeLeftAndReset()
    {
        auto mode = panel();
        // The expected labels fit 3 of the 4 default images done: one is left, and one interval of
        // 3000 ms with it.
        mode->updateTimeLeft(3);
        QCOMPARE(mode->theTimeLeftValLbl->text(), QString("00:00:03:000"));
        QCOMPARE(mode->theImageLeftValLbl->text(), QString("1"));
        edit(*mode, TimeLapseMode::DelaySecs, 7);
        QCOMPARE(mode->getDelay(), 7000);
        QCOMPARE(stored("Delay").toInt(), 7000);
        mode->theIntervalRadioBtn->click();
        QCOMPARE(stored("ButtonChecked").toInt(), 2);
        // Reset covers the fixed quantity as well as the times: button 2 goes back to 0, so the
        // count field is locked and the interval field is free again.
        mode->slotResetClicked();
        QCOMPARE(mode->getDelay(), 3000);
        QCOMPARE(stored("ButtonChecked").toInt(), 0);
        QVERIFY(!mode->theImgCountSpinBox->isEnabled());
        QVERIFY(mode->theIntervalSecsSpinBox->isEnabled());
        delete mode->tool();
    }
};

QTEST_MAIN(TestTimeLapseMode)
#include "tst_TimeLapseMode.moc"
