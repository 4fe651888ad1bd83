// The illumination panel on scripted illumination drivers: finding and activating the driver,
// the rows it describes, and what the operator's changes send.
#include "MySlider.h"
#include "StagePanelRig.h"
#include "TaCustomSpinBox.h"
#include "TaGuiIllumination.h"
#include "TaStagoraResources.h"
#include "TaToolBase.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <limits>

namespace {

const QString kLight = QStringLiteral("Scripted light");
const QString kRemoteLight = QStringLiteral("Remote scripted light");

ScriptedStagePlugin::Entry lightEntry(const QString& name, const ScriptedLightSetup& setup = ScriptedLightSetup())
{
    return {name, ZuAccessoryDriver::AccTypeLight, ScriptedSetup(), setup};
}

// What a row grows by when the style's slider is higher than the 12 px that the panel counts with:
// the slider takes the style's height, so that its handle is not cut off.
int sliderGrowth()
{
    MySlider slider;
    slider.setOrientation(Qt::Horizontal);
    return qMax(0, slider.sizeHint().height() - 12);
}

template <typename Widget>
QList<Widget*> rowsOf(const TaGuiIllumination* panel)
{
    return panel->findChildren<Widget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestTaGuiIllumination : public QObject
{
    Q_OBJECT

private:
    StagePanelRig m_rig;
    StatusCapture m_log;
    TaGuiIllumination* m_panel = nullptr;

    ScriptedLightDriver* light(const QString& name = kLight) const { return m_rig.plugin.light(name); }

    // The panel over the listed drivers, the device set activated (with the camera local or
    // behind a camera server).
    void start(const QList<ScriptedStagePlugin::Entry>& entries, bool remoteCamera = false)
    {
        m_rig.start(entries);
        m_panel = new TaGuiIllumination(m_rig.window);
        QVERIFY(StagePanelRig::activateSet(remoteCamera));
        m_log.clear();
    }

    QList<MySlider*> sliders() const { return rowsOf<MySlider>(m_panel); }
    QList<TaCustomSpinBox*> fields() const { return rowsOf<TaCustomSpinBox>(m_panel); }
    QList<QComboBox*> selectors() const { return rowsOf<QComboBox>(m_panel); }
    QStringList captions() const
    {
        QStringList texts;
        for (const QLabel* label : rowsOf<QLabel>(m_panel))
            texts << label->text();
        return texts;
    }

    // The colour selector of a row: the selectors come row by row, colour before type.
    QComboBox* selector(int row, bool type = false) const
    {
        const int perRow = selectors().size() / qMax(1, sliders().size());
        return selectors().at(row * perRow + (type ? perRow - 1 : 0));
    }

private slots:
    void cleanup()
    {
        m_rig.stop();
        m_panel = nullptr;
    }

    void constructionMakesADisabledEntry()
    {
        m_rig.start({lightEntry(kLight)});
        m_panel = new TaGuiIllumination(m_rig.window);
        TaToolBase* tool = m_panel->tool();
        QCOMPARE(tool->getToolIdName(), QStringLiteral("Illumination"));
        QCOMPARE(tool->getTitle(), QStringLiteral("Illumination"));
        QCOMPARE(tool->getGuiWidget(), static_cast<QWidget*>(m_panel));
        QVERIFY(!tool->isEnabled());
        QVERIFY(sliders().isEmpty() && !m_panel->layout());
        QVERIFY(light()->calls.calls().isEmpty());
    }

    // One row per LED, captioned from 1; a third line only for drivers with 224 or 225; 35 px
    // per row (more when the style's slider is higher than 12 px) and 30 more for the third line
    // (a line of colour selectors needs them as much as one with type selectors).
    void rowsFollowTheDriver_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("type");
        QTest::addColumn<int>("selectorCount");
        QTest::addColumn<int>("height");
        QTest::newRow("intensity only") << false << false << 0 << 105;
        QTest::newRow("colour") << true << false << 3 << 195;
        QTest::newRow("type") << false << true << 3 << 195;
        QTest::newRow("colour and type") << true << true << 6 << 195;
    }
    void rowsFollowTheDriver()
    {
        QFETCH(bool, colour);
        QFETCH(bool, type);
        QFETCH(int, selectorCount);
        QFETCH(int, height);
        height += 3 * sliderGrowth();
        ScriptedLightSetup setup;
        setup.colour = colour;
        setup.type = type;
        start({lightEntry(kLight, setup)});
        QVERIFY(m_panel->tool()->isEnabled());
        QCOMPARE(captions(), QStringList({"LED1", "LED2", "LED3"}));
        QCOMPARE(sliders().size(), 3);
        QCOMPARE(fields().size(), 3);
        QCOMPARE(selectors().size(), selectorCount);
        QCOMPARE(m_panel->size(), QSize(152, height));
        QCOMPARE(m_panel->maximumSize(), QSize(158, height));
        QCOMPARE(m_panel->minimumSize(), QSize(152, 0));
        QCOMPARE(m_panel->layout()->objectName(), QStringLiteral("theMainVL"));
        // Each LED shows its own intensity; the selectors list the driver's named values.
        QCOMPARE(sliders().at(1)->value(), 20);
        QCOMPARE(fields().at(2)->value(), 30);
        if (type)
            QCOMPARE(selector(0, true)->itemText(1), QStringLiteral("Halogen"));
        if (colour)
            QCOMPARE(selector(2)->itemData(2).toInt(), 2);
        const MySlider* slider = sliders().first();
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // As high as the style's slider, at least 12 px: the handle is drawn whole.
        QCOMPARE(slider->maximumHeight(), 12 + sliderGrowth());
        QCOMPARE(slider->minimumHeight(), slider->maximumHeight());
        QVERIFY(slider->height() >= slider->sizeHint().height());
        QCOMPARE(slider->pageStep(), 1);
        QCOMPARE(fields().first()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(fields().first()->property("decimals"), QVariant(0));
    }

    // Rows come only from an activation that succeeded at once; the entry is enabled with them.
    void theDriverMustBeThereAndActivateAtOnce_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("activation");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("done") << "local" << 0 << true << QStringList{"activate 1"};
        QTest::newRow("failed") << "local" << 1 << false << QStringList{"activate 1"};
        QTest::newRow("pending") << "local" << 2 << false << QStringList{"activate 1"};
        QTest::newRow("not connected") << "unplugged" << 0 << false << QStringList();
        QTest::newRow("none") << "" << 0 << false << QStringList();
    }
    void theDriverMustBeThereAndActivateAtOnce()
    {
        QFETCH(QString, driver);
        QFETCH(int, activation);
        QFETCH(bool, enabled);
        QFETCH(QStringList, calls);
        ScriptedLightSetup setup;
        setup.activation = activation;
        setup.connected = driver != QLatin1String("unplugged");
        start(driver.isEmpty() ? QList<ScriptedStagePlugin::Entry>() : QList<ScriptedStagePlugin::Entry>{lightEntry(kLight, setup)});
        QCOMPARE(m_panel->tool()->isEnabled(), enabled);
        QCOMPARE(sliders().size(), enabled ? 3 : 0);
        if (!driver.isEmpty())
            QCOMPARE(light()->calls.calls().filter(QStringLiteral("activate")), calls);
        if (activation == 2) {
            // A late activation enables the entry at the next live state, but builds no rows.
            light()->finishActivation(ZuAppStatus());
            emit StagePanelRig::devices()->signalCameraStatePermanentlyChanged(1);
            QVERIFY(m_panel->tool()->isEnabled());
            QVERIFY(sliders().isEmpty());
        }
    }

    // The camera decides the map: the remote illumination while it is behind a camera server.
    void theCameraChoosesLocalOrRemote()
    {
        ScriptedLightSetup remote;
        remote.remote = true;
        remote.type = true;
        start({lightEntry(kLight), lightEntry(kRemoteLight, remote)}, true);
        QCOMPARE(light(kRemoteLight)->calls.calls().filter(QStringLiteral("activate")), QStringList{"activate 1"});
        QVERIFY(light()->calls.calls().isEmpty());
        QCOMPARE(selectors().size(), 6);
    }

    // Moving LED 2's slider selects LED 2 (221 = 1) and sends its intensity; the field follows
    // without sending anything itself, and the other way round.
    void intensityChangesReachTheirLed()
    {
        start({lightEntry(kLight)});
        light()->calls.clear();
        sliders().at(1)->setValue(73);
        QCOMPARE(light()->calls.calls(), QStringList({"set 221 1", "set 223 73"}));
        QCOMPARE(fields().at(1)->value(), 73);
        QCOMPARE(light()->ledValue(1, ZuAccessoryDriver::AccParamLightIntensity).toInt(), 73);
        light()->calls.clear();
        fields().at(2)->setValue(5);
        QCOMPARE(light()->calls.calls(), QStringList({"set 221 2", "set 223 5"}));
        QCOMPARE(sliders().at(2)->value(), 5);
        // The other rows are untouched.
        QCOMPARE(sliders().at(0)->value(), 10);
    }

    // The operator types an intensity and presses Return: the LED gets the number once it is
    // whole, and a number past the driver's range (10 to 500 here) sets nothing: a spin box
    // alone would have sent every digit on the way and dropped the last one of 5000.
    void typedIntensitiesReachTheLedWhole_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("inside") << "250" << QStringList{"set 221 1", "set 223 250"} << QString();
        QTest::newRow("the highest") << "500" << QStringList{"set 221 1", "set 223 500"} << QString();
        QTest::newRow("past the highest") << "5000" << QStringList() << "5000 is outside the range 10 to 500 and was not taken.";
        QTest::newRow("below the lowest") << "5" << QStringList() << "5 is outside the range 10 to 500 and was not taken.";
        // Nothing typed: the LED's number is no part of the entry, and Return ends it.
        QTest::newRow("no number") << "" << QStringList() << QString();
        // Not 2505 nor 22: no keystroke is dropped, the entry is refused whole.
        QTest::newRow("a decimal sign") << "250.5" << QStringList()
                                        << "\"250.5\" is not a whole number and was not taken. Type one from 10 to 500.";
        QTest::newRow("an exponent") << "2e2" << QStringList()
                                     << "\"2e2\" is not a whole number and was not taken. Type one from 10 to 500.";
    }
    void typedIntensitiesReachTheLedWhole()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, sent);
        QFETCH(QString, refusal);
        ScriptedLightSetup setup;
        setup.intensityMin = 10;
        setup.intensityMax = 500;
        start({lightEntry(kLight, setup)});
        TaCustomSpinBox* field = fields().at(1);
        QVERIFY(m_rig.showPanel(QStringLiteral("Illumination")));
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 60000);
        light()->calls.clear();
        field->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, keys);
        QVERIFY(light()->calls.calls().isEmpty());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(light()->calls.calls(), sent);
        QCOMPARE(field->text(), keys.isEmpty() ? QStringLiteral("20") : keys);
        QCOMPARE(field->refusal(), refusal);
        QCOMPARE(sliders().at(1)->value(), sent.isEmpty() ? 20 : keys.toInt());
    }

    // The driver's range replaces the initial 0 to 100; an LED without intensity is disabled.
    void rangesAndValuesComeFromTheDriver()
    {
        ScriptedLightSetup setup;
        setup.intensityMin = 10;
        setup.intensityMax = 500;
        start({lightEntry(kLight, setup)});
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(sliders().at(row)->minimum(), 10);
            QCOMPARE(sliders().at(row)->maximum(), 500);
            QCOMPARE(fields().at(row)->maximum(), 500);
            QVERIFY(sliders().at(row)->isEnabled() && fields().at(row)->isEnabled());
        }

        m_rig.stop();
        ScriptedLightSetup unknown;
        unknown.intensityValues = false;
        unknown.intensityMin = QVariant();
        start({lightEntry(kLight, unknown)});
        QCOMPARE(sliders().size(), 3);
        QVERIFY(!sliders().first()->isEnabled() && !fields().first()->isEnabled());
        QCOMPARE(fields().first()->maximum(), 100);
    }

    // A colour the driver refuses puts the selector back on the driver's value; an accepted one
    // goes out as an unsigned 64-bit number; a value no item carries leaves no selection.
    void colourChoices()
    {
        ScriptedLightSetup setup;
        setup.type = true;
        start({lightEntry(kLight, setup)});
        light()->calls.clear();
        QComboBox* colour = selector(1);
        colour->setCurrentIndex(2);
        emit colour->activated(2);
        QCOMPARE(light()->calls.calls(), QStringList({"set 221 1", "set 224 2"}));
        QCOMPARE(light()->ledValue(1, ZuAccessoryDriver::AccParamSourceColor).userType(), int(QMetaType::ULongLong));

        light()->setup.refused = {ZuAccessoryDriver::AccParamSourceType};
        QComboBox* type = selector(0, true);
        type->setCurrentIndex(1);
        QSignalSpy changes(type, QOverload<int>::of(&QComboBox::currentIndexChanged));
        emit type->activated(1);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(changes.count(), 0);

        light()->setLedValue(2, ZuAccessoryDriver::AccParamSourceColor, 9);
        emit m_panel->tool()->toolActivated(true);
        QCOMPARE(selector(2)->currentIndex(), -1);
    }

    // The source names the tool knows are shown in the operator's language; the value sent stays
    // the driver's, and a name the tool does not know is shown as the driver gives it.
    void sourceNamesInTheLanguage()
    {
        initStagoraResources();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/stagora/German.qm")));
        QCoreApplication::installTranslator(&german);
        ScriptedLightSetup setup;
        setup.type = true;
        start({lightEntry(kLight, setup)});
        QCoreApplication::removeTranslator(&german);
        QComboBox* colour = selector(0);
        QCOMPARE(colour->itemText(0), QString::fromUtf8("Weiß"));
        QCOMPARE(colour->itemData(0), QVariant(0));
        QCOMPARE(colour->itemText(1), QStringLiteral("Rot"));
        QCOMPARE(selector(0, true)->itemText(1), QStringLiteral("Halogen"));
    }

    // Every opening re-reads the rows; the controls stay connected once.
    void openingTwiceConnectsOnce()
    {
        start({lightEntry(kLight)});
        light()->setLedValue(0, ZuAccessoryDriver::AccParamLightIntensity, 64);
        emit m_panel->tool()->toolActivated(true);
        emit m_panel->tool()->toolActivated(true);
        emit m_panel->tool()->toolActivated(false);
        QCOMPARE(sliders().first()->value(), 64);
        light()->calls.clear();
        sliders().first()->setValue(65);
        QCOMPARE(light()->calls.calls(), QStringList({"set 221 0", "set 223 65"}));
    }

    // A new device set brings the rows of its own illumination, type selectors included; the
    // deactivation switches the old one off and forgets it.
    void aDeviceSetChangeReplacesTheRows()
    {
        ScriptedLightSetup remote;
        remote.remote = true;
        remote.type = true;
        remote.colour = false;
        remote.ledMaximum = 0;
        start({lightEntry(kLight), lightEntry(kRemoteLight, remote)});
        QCOMPARE(sliders().size(), 3);
        const QPointer<MySlider> oldSlider = sliders().first();
        QVERIFY(StagePanelRig::devices()->deactivateDeviceSet().isOk());
        QVERIFY(!m_panel->tool()->isEnabled());
        QCOMPARE(light()->calls.calls().filter(QStringLiteral("activate")), QStringList({"activate 1", "activate 0"}));
        light()->calls.clear();
        oldSlider->setValue(99);
        QVERIFY(light()->calls.calls().isEmpty());

        QVERIFY(StagePanelRig::activateSet(true));
        QVERIFY(oldSlider.isNull());
        QCOMPARE(captions(), QStringList{"LED1"});
        QCOMPARE(selectors().size(), 1);
        QCOMPARE(selectors().first()->itemText(0), QStringLiteral("LED"));
        QCOMPARE(m_panel->size(), QSize(152, 65 + sliderGrowth()));
    }

    // The entry is usable while the illumination is active and the camera is live.
    void cameraStateEnablesTheEntry()
    {
        start({lightEntry(kLight)});
        emit StagePanelRig::devices()->signalCameraStatePermanentlyChanged(0);
        QVERIFY(!m_panel->tool()->isEnabled());
        emit StagePanelRig::devices()->signalCameraStatePermanentlyChanged(1);
        QVERIFY(m_panel->tool()->isEnabled());
        light()->activateDevice(false);
        emit StagePanelRig::devices()->signalCameraStatePermanentlyChanged(1);
        QVERIFY(!m_panel->tool()->isEnabled());
    }

    // A driver may describe any number of LEDs: the panel shows at most 64 (and says so); a
    // negative maximum gives no rows.
    void ledCountIsBounded_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("warnings");
        QTest::newRow("64 LEDs") << 63 << 64 << 0;
        QTest::newRow("200 LEDs") << 199 << 64 << 1;
        QTest::newRow("the int maximum") << std::numeric_limits<int>::max() << 64 << 1;
        QTest::newRow("no LED") << -1 << 0 << 0;
    }
    void ledCountIsBounded()
    {
        QFETCH(int, maximum);
        QFETCH(int, rows);
        QFETCH(int, warnings);
        ScriptedLightSetup setup;
        setup.ledMaximum = maximum;
        m_rig.start({lightEntry(kLight, setup)});
        m_panel = new TaGuiIllumination(m_rig.window);
        QVERIFY(StagePanelRig::activateSet());
        QCOMPARE(sliders().size(), rows);
        QCOMPARE(captions().value(rows - 1), rows ? QStringLiteral("LED%1").arg(rows) : QString());
        QCOMPARE(m_log.withMessage(QStringLiteral("The illumination reports %1 LEDs; the first 64 are shown")
                                       .arg(qint64(maximum) + 1))
                     .size(),
                 warnings);
    }
};

QTEST_MAIN(TestTaGuiIllumination)
#include "tst_TaGuiIllumination.moc"
