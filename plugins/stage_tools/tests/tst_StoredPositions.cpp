// The stored positions of the stage panel on scripted stage drivers: storing with "S" and a
// number, recalling, "C", the profile keys per stage and their reloading.
#include "StagePanelRig.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QtTest>

namespace {

const QString kXY = QStringLiteral("Scripted XY");
const QString kOtherXY = QStringLiteral("Other XY");
const QString kZ = QStringLiteral("Scripted Z");

// The stored keys of a stage: key name to [x, y, z], only the keys that exist.
QMap<QString, QVariantList> storedKeys(const QString& stage)
{
    QMap<QString, QVariantList> keys;
    ZuAppSettings::beginGroup(stage);
    for (const QString& key : TaGuiXYZStage::kPositionKeys) {
        const QVariant value = ZuAppSettings::value(key, QVariant());
        if (value.isValid())
            keys.insert(key, value.toList());
    }
    ZuAppSettings::endGroup();
    return keys;
}

void store(const QString& stage, int position, const QVariantList& point)
{
    ZuAppSettings::beginGroup(stage);
    ZuAppSettings::setValue(TaGuiXYZStage::kPositionKeys.at(position - 1), point);
    ZuAppSettings::endGroup();
}

QVariantList floats(float x, float y, float z)
{
    return {x, y, z};
}

// The three numbers of a stored key as ints, to compare without caring for the number type.
QList<int> numbersOf(const QVariantList& point)
{
    QList<int> numbers;
    for (const QVariant& value : point)
        numbers << value.toInt();
    return numbers;
}

} // namespace

class TestStoredPositions : public QObject
{
    Q_OBJECT

private:
    StagePanelRig m_rig;

    TaGuiXYZStage* panel() const { return m_rig.panel; }
    ScriptedXYDriver* xy(const QString& name = kXY) const { return m_rig.plugin.xy(name); }
    ScriptedZDriver* z() const { return m_rig.plugin.z(kZ); }

    // The panel over the listed drivers with the XY stage (and Z, when listed) active.
    void startActive(const QList<ScriptedStagePlugin::Entry>& entries, bool activateZ = true)
    {
        m_rig.start(entries);
        QVERIFY(StagePanelRig::activateSet());
        if (activateZ && z())
            panel()->thePBHomeZ->click();
        panel()->thePBHomeXY->click();
        QCOMPARE(panel()->thePBHomeXY->text(), QStringLiteral("Home"));
        xy()->calls.clear();
    }

    QPushButton* target(int entry) const
    {
        QPushButton* const buttons[] = {panel()->thePbPosCent, panel()->thePbPos1, panel()->thePbPos2,
                                        panel()->thePbPos3};
        return buttons[entry];
    }

    // The "current" property of the four target buttons, centre first.
    QList<QVariant> currentMarks() const
    {
        QList<QVariant> marks;
        for (int entry = 0; entry < 4; ++entry)
            marks << target(entry)->property("current");
        return marks;
    }

    void storeHere(int entry)
    {
        panel()->thePbPosSet->click();
        QVERIFY(panel()->thePbPosSet->isChecked());
        target(entry)->click();
        QVERIFY(!panel()->thePbPosSet->isChecked());
    }

private slots:
    void cleanup() { m_rig.stop(); }

    // Storing writes the place where the stage stands, with the Z drive's height when it is
    // active and 0 otherwise, marks the button and leaves store mode; empty entries lose their keys.
    void storingWritesTheStageGroup_data()
    {
        QTest::addColumn<bool>("zActive");
        QTest::addColumn<float>("z");
        QTest::newRow("with an active Z drive") << true << 120.0f;
        QTest::newRow("without an active Z drive") << false << 0.0f;
    }
    void storingWritesTheStageGroup()
    {
        QFETCH(bool, zActive);
        QFETCH(float, z);
        startActive({xyEntry(kXY), zEntry(kZ)}, zActive);
        xy()->finish(-1500, 2400, false);
        if (zActive)
            this->z()->finish(120, false);
        storeHere(2);
        QCOMPARE(storedKeys(kXY).keys(), QStringList{"XYStagePosition2"});
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition2")), QList<int>({-1500, 2400, int(z)}));
        // The values are written as 32-bit floats.
        QCOMPARE(storedKeys(kXY).value("XYStagePosition2").at(0).userType(), int(QMetaType::Float));
        QCOMPARE(currentMarks(), QList<QVariant>({false, false, true, false}));
        // Nothing moved, and nothing is stored at the profile's top level.
        QVERIFY(xy()->calls.calls().isEmpty());
        QVERIFY(!ZuAppSettings::value("XYStagePosition2").isValid());
    }

    // A recalled position moves the XY stage there (the stored z stays with the entry); an empty
    // entry does nothing.
    void recallingMovesTheXYStage()
    {
        startActive({xyEntry(kXY), zEntry(kZ)});
        xy()->finish(300, -400, false);
        storeHere(1);
        xy()->finish(0, 0, false);
        xy()->calls.clear();
        z()->calls.clear();

        panel()->thePbPos3->click();
        QVERIFY(xy()->calls.calls().isEmpty());
        QCOMPARE(currentMarks(), QList<QVariant>({true, false, false, false}));

        panel()->thePbPos1->click();
        QCOMPARE(xy()->calls.calls(), QStringList{"set 204 [300,-400]"});
        QVERIFY(z()->calls.calls().isEmpty());
        QCOMPARE(currentMarks(), QList<QVariant>({false, true, false, false}));

        // "C" goes to the centre of the stage area.
        xy()->calls.clear();
        panel()->thePbPosCent->click();
        QCOMPARE(xy()->calls.calls(), QStringList{"set 204 [0,0]"});
        QCOMPARE(currentMarks(), QList<QVariant>({true, false, false, false}));
    }

    // "C" in store mode stores nothing new: the keys are written back from the entries, no mark
    // changes, and store mode ends.
    void theCentreCannotBeStored()
    {
        startActive({xyEntry(kXY)});
        xy()->finish(10, 20, false);
        storeHere(3);
        xy()->finish(700, 800, false);
        const QList<QVariant> marks = currentMarks();
        storeHere(0);
        QCOMPARE(storedKeys(kXY).keys(), QStringList{"XYStagePosition3"});
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition3")), QList<int>({10, 20, 0}));
        QCOMPARE(currentMarks(), marks);
        QVERIFY(xy()->calls.calls().isEmpty());
    }

    // Bounds are inclusive; a point 1 um beyond the range is left empty and its key removed at
    // the next store; a key that is not three numbers likewise.
    void storedPointsMustLieInTheRange()
    {
        // The rig starts with an empty profile: the keys are written after it, before Home.
        m_rig.start({xyEntry(kXY)});
        store(kXY, 1, floats(5000.0f, -5000.0f, 7.0f));
        store(kXY, 2, floats(0.0f, 5001.0f, 0.0f));
        store(kXY, 3, {1, 2});
        QVERIFY(StagePanelRig::activateSet());
        panel()->thePBHomeXY->click();
        xy()->calls.clear();

        panel()->thePbPos1->click();
        panel()->thePbPos2->click();
        panel()->thePbPos3->click();
        QCOMPARE(xy()->calls.calls(), QStringList{"set 204 [5000,-5000]"});

        xy()->finish(-20, 30, false);
        storeHere(3);
        QCOMPARE(storedKeys(kXY).keys(), QStringList({"XYStagePosition1", "XYStagePosition3"}));
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition1")), QList<int>({5000, -5000, 7}));
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition3")), QList<int>({-20, 30, 0}));
    }

    // Storing 2 while 1 and 3 are empty removes their keys.
    void emptyEntriesLoseTheirKeys()
    {
        m_rig.start({xyEntry(kXY)});
        // Outside the range: their entries stay empty.
        store(kXY, 1, floats(9000.0f, 0.0f, 0.0f));
        store(kXY, 3, floats(0.0f, -9000.0f, 0.0f));
        QVERIFY(StagePanelRig::activateSet());
        panel()->thePBHomeXY->click();
        xy()->finish(5, 6, false);
        storeHere(2);
        QCOMPARE(storedKeys(kXY).keys(), QStringList{"XYStagePosition2"});
    }

    // Each stage keeps its own positions in the group of its XY driver's name.
    void stagesKeepTheirOwnPositions_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("recalled");
        QTest::newRow("one stage") << kXY << "set 204 [111,222]";
        QTest::newRow("another stage") << kOtherXY << "set 204 [-333,444]";
    }
    void stagesKeepTheirOwnPositions()
    {
        QFETCH(QString, stage);
        QFETCH(QString, recalled);
        m_rig.start({xyEntry(stage)});
        store(kXY, 1, floats(111.0f, 222.0f, 0.0f));
        store(kOtherXY, 1, floats(-333.0f, 444.0f, 0.0f));
        QVERIFY(StagePanelRig::activateSet());
        panel()->thePBHomeXY->click();
        ScriptedXYDriver* driver = xy(stage);
        driver->calls.clear();
        panel()->thePbPos1->click();
        QCOMPARE(driver->calls.calls(), QStringList{recalled});

        driver->finish(5, 5, false);
        panel()->thePbPosSet->click();
        panel()->thePbPos2->click();
        const QString other = stage == kXY ? kOtherXY : kXY;
        QCOMPARE(storedKeys(stage).keys(), QStringList({"XYStagePosition1", "XYStagePosition2"}));
        QCOMPARE(storedKeys(other).keys(), QStringList{"XYStagePosition1"});
    }

    // Without a stage name, or with an XY position that is not a pair, store mode stores nothing
    // anywhere, and it ends all the same.
    void storeModeWithoutANameOrAPairStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("position");
        QTest::newRow("no name") << QString() << QVariant(QVariantList{10, 20});
        QTest::newRow("a position of one element") << kXY << QVariant(QVariantList{10});
    }
    void storeModeWithoutANameOrAPairStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, position);
        m_rig.start({xyEntry(kXY)});
        QVERIFY(StagePanelRig::activateSet());
        ScriptedXYDriver* driver = xy();
        // The name is read at the activation.
        driver->setReported(ZuAccessoryDriver::AccParamName, name);
        panel()->thePBHomeXY->click();
        QCOMPARE(panel()->thePBHomeXY->text(), QStringLiteral("Home"));
        driver->setReported(ZuAccessoryDriver::AccParamXYPos, position);
        storeHere(1);
        QVERIFY(ZuAppSettings::getProfile()->allKeys().filter(QStringLiteral("XYStagePosition")).isEmpty());
        QCOMPARE(currentMarks().at(1), QVariant());
    }

    // The working profile detached for a moment (as when it is written to another file) and
    // attached again without a word keeps every stored position: each still moves the stage, and
    // a later store keeps the other two.
    void aDetachedProfileKeepsThePositions()
    {
        startActive({xyEntry(kXY)});
        const QList<QPoint> places{{100, -200}, {300, 400}, {-500, 600}};
        for (int entry = 1; entry <= 3; ++entry) {
            xy()->finish(places.at(entry - 1).x(), places.at(entry - 1).y(), false);
            storeHere(entry);
        }
        QSettings* profile = ZuAppSettings::getProfile();
        profile->setParent(this);
        ZuAppSettings::setProfile(nullptr);
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        const bool wasBlocked = settings->blockSignals(true);
        ZuAppSettings::setProfile(profile);
        settings->blockSignals(wasBlocked);
        profile->setParent(nullptr);

        xy()->calls.clear();
        for (int entry = 1; entry <= 3; ++entry)
            target(entry)->click();
        QCOMPARE(xy()->calls.calls(),
                 QStringList({"set 204 [100,-200]", "set 204 [300,400]", "set 204 [-500,600]"}));
        xy()->finish(7, 8, false);
        storeHere(2);
        QCOMPARE(storedKeys(kXY).keys(), QStringList({"XYStagePosition1", "XYStagePosition2", "XYStagePosition3"}));
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition1")), QList<int>({100, -200, 0}));
        QCOMPARE(numbersOf(storedKeys(kXY).value("XYStagePosition3")), QList<int>({-500, 600, 0}));
    }

    // A profile change loads the new profile's positions at once; the centre stays.
    void aProfileChangeLoadsTheNewPositions()
    {
        startActive({xyEntry(kXY)});
        xy()->finish(1, 2, false);
        storeHere(1);
        const QString otherFile = m_rig.profile.path() + QStringLiteral("/other.ini");
        {
            QSettings other(otherFile, QSettings::IniFormat);
            other.setValue(ZuAppSettings::getVersionGroup() + QStringLiteral("/") + kXY + QStringLiteral("/XYStagePosition1"),
                           QVariantList{-70, 80, 0});
        }
        ZuAppSettings::setProfile(new QSettings(otherFile, QSettings::IniFormat));
        panel()->thePbPos1->click();
        panel()->thePbPosCent->click();
        QCOMPARE(xy()->calls.calls(), QStringList({"set 204 [-70,80]", "set 204 [0,0]"}));
    }
};

QTEST_MAIN(TestStoredPositions)
#include "tst_StoredPositions.moc"
