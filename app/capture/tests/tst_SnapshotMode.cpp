// The still mode panel's fast-record switch and the settings it follows.
#include "TaGuiMainWindowBase.h"
#include "TaSnapshotMode.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The tests share one window and one settings store. Each builds its own panel on the stack and
// deletes the panel's tool itself while that panel still exists.
class TestSnapshotMode : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TaGuiMainWindowBase* m_window = nullptr;
    // Keys reported by signalValueSet, in order; a test clears it just before the step it wants to
    // observe.
    QStringList m_written;

    bool stored() const { return ZuAppSettings::value(TaSnapshotMode::kKeyFastRec, false).toBool(); }

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        // The profile is an ini file in the temporary directory, which keeps the values written
        // here out of the user's own settings.
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath("one.ini"), QSettings::IniFormat));
        m_window = new TaGuiMainWindowBase;
        connect(ZuAppSettings::getInstance(), &ZuAppSettings::signalValueSet, this,
                [this](const QString& key, const QVariant&) { m_written << key; });
    }

    void cleanupTestCase() { delete m_window; }

    void formAndTool()
    {
        TaSnapshotMode panel(m_window);
        QCOMPARE(panel.objectName(), QString("TaGuiSnapshotUi"));
        QCOMPARE(panel.size(), QSize(152, 52));
        QCOMPARE(panel.theChBFastRec->text(), QString("Fast Snap"));
        QCOMPARE(panel.tool()->getToolIdName(), QString("Still"));
        QVERIFY(panel.tool()->isCaptureModeTool());
        delete panel.tool();
    }

    void checkStatesStore_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("stored");
        QTest::newRow("checked") << int(Qt::Checked) << true;
        QTest::newRow("partly checked stores false") << int(Qt::PartiallyChecked) << false;
        QTest::newRow("unchecked") << int(Qt::Unchecked) << false;
    }

    void checkStatesStore()
    {
        QFETCH(int, state);
        QFETCH(bool, stored);
        TaSnapshotMode panel(m_window);
        // Starting from the opposite value makes the check meaningful: for "unchecked" the setting
        // is first true, which ticks the box, so unticking it is a real change that must be
        // stored.
        ZuAppSettings::setValue(TaSnapshotMode::kKeyFastRec, !stored);
        panel.theChBFastRec->setTristate(true);
        panel.theChBFastRec->setCheckState(Qt::CheckState(state));
        // The fetched local hides the method of the same name, hence this->.
        QCOMPARE(this->stored(), stored);
        delete panel.tool();
    }

    // Changes from elsewhere tick or untick the box without writing the setting back; a change list
    // with more keys than values stops at the last value.
    void outsideChangesAreShownOnly()
    {
        TaSnapshotMode panel(m_window);
        ZuAppSettings::setValue(TaSnapshotMode::kKeyFastRec, false);
        QVERIFY(!panel.theChBFastRec->isChecked());

        m_written.clear();
        ZuAppSettings::setValue(TaSnapshotMode::kKeyFastRec, true);
        QVERIFY(panel.theChBFastRec->isChecked());
        // Exactly one entry, from the call above; a box that wrote the setting back when ticked
        // would add a second.
        QCOMPARE(m_written, QStringList({TaSnapshotMode::kKeyFastRec}));

        m_written.clear();
        // "Other" pairs with the 1, and the fast-record key at index 1 has no value, so the box
        // stays ticked.
        emit ZuAppSettings::getInstance()->signalValuesModified({"Other", TaSnapshotMode::kKeyFastRec},
                                                                QList<QVariant>{QVariant(1)});
        QVERIFY(panel.theChBFastRec->isChecked());
        // Only the signal is sent, not a new value, so the box goes off while the stored setting
        // remains true.
        emit ZuAppSettings::getInstance()->signalValuesModified({TaSnapshotMode::kKeyFastRec},
                                                                QList<QVariant>{QVariant(false)});
        QVERIFY(!panel.theChBFastRec->isChecked());
        QVERIFY(m_written.isEmpty());
        QCOMPARE(stored(), true);

        // A new profile with the switch on ticks the box; nothing is written.
        QSettings* other = new QSettings(m_dir.filePath("two.ini"), QSettings::IniFormat);
        // This write bypasses ZuAppSettings, so the key needs the version group in front.
        other->setValue(ZuAppSettings::getVersionGroup() + "/" + TaSnapshotMode::kKeyFastRec, true);
        ZuAppSettings::setProfile(other);
        QCOMPARE(panel.theChBFastRec->isChecked(), stored());
        QVERIFY(!m_written.contains(TaSnapshotMode::kKeyFastRec));
        delete panel.tool();
    }
};

QTEST_MAIN(TestSnapshotMode)
#include "tst_SnapshotMode.moc"
