/*
 * Checks how a dialog with a check box remembers its tick in the settings, one key per question.
 * The flag is written when the dialog is accepted, read back through a new dialog with the same
 * key, and cleared for all questions by resetAllSavedStatuses. Reading and resetting must also
 * leave the caller's current settings group as it was.
 */
#include "TaGuiChBoxDialog.h"

#include "support/SettingsFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestTaGuiChBoxDialog : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;

    // Writes a flag directly, without a dialog. The key is the name a dialog is constructed with,
    // and the absolute group makes the current group irrelevant.
    static void setStored(const QString& key, bool hidden)
    {
        ZuAppSettings::beginGroupAbsolute(TaGuiChBoxDialog::kChBoxDialogSettingsSection);
        ZuAppSettings::setValue(key, hidden);
        ZuAppSettings::endGroup();
    }

private slots:
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // Runs after each test function and each data row, also after a failed one. A failing check
    // returns early and can leave the group "Counter" open, so the group is reset as well.
    void cleanup()
    {
        TaGuiChBoxDialog::resetAllSavedStatuses();
        ZuAppSettings::resetToMainGroup();
    }

    void flagIsStoredOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("hiddenNextTime");
        QTest::newRow("ticked and accepted") << true << int(QDialog::Accepted) << true;
        QTest::newRow("ticked but cancelled: asked again") << true << int(QDialog::Rejected) << false;
        QTest::newRow("accepted without the tick") << false << int(QDialog::Accepted) << false;
    }

    void flagIsStoredOnlyWhenAccepted()
    {
        QFETCH(bool, checked);
        QFETCH(int, result);
        QFETCH(bool, hiddenNextTime);
        {
            // The block destroys this dialog, so the answer checked below comes from the settings
            // and not from its check box.
            TaGuiChBoxDialog dialog(QStringLiteral("PriorXYActivation"));
            QVERIFY(!dialog.getSavedCheckBoxStatus());
            dialog.getCheckBox()->setChecked(checked);
            // Finishes the dialog with the given result without showing it.
            dialog.done(result);
        }
        QCOMPARE(TaGuiChBoxDialog(QStringLiteral("PriorXYActivation")).getSavedCheckBoxStatus(), hiddenNextTime);
        QVERIFY(!TaGuiChBoxDialog(QStringLiteral("GridDeletion")).getSavedCheckBoxStatus()); // own key each
    }

    void okButtonAcceptsAndStores()
    {
        TaGuiChBoxDialog dialog(QStringLiteral("GridDeletion"));
        // The Ok button has to be created first; button() returns null for one that is not there.
        dialog.getButtonBox()->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        dialog.getCheckBox()->setChecked(true);
        dialog.getButtonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.getSavedCheckBoxStatus());
    }

    void resetBringsEveryQuestionBackAndKeepsTheGroup()
    {
        setStored(QStringLiteral("GridDeletion"), true);
        setStored(QStringLiteral("PriorZActivation"), true);
        // A group is left open on purpose: the reset has to find its own section from here and
        // come back.
        ZuAppSettings::beginGroup(QStringLiteral("Counter"));

        TaGuiChBoxDialog::resetAllSavedStatuses();

        QCOMPARE(ZuAppSettings::group(), QStringLiteral("Counter"));
        QVERIFY(!TaGuiChBoxDialog(QStringLiteral("GridDeletion")).getSavedCheckBoxStatus());
        QVERIFY(!TaGuiChBoxDialog(QStringLiteral("PriorZActivation")).getSavedCheckBoxStatus());
        ZuAppSettings::endGroup();
    }

    void flagIsReadFromItsGroupWhateverGroupIsCurrent()
    {
        setStored(QStringLiteral("GridDeletion"), true);
        ZuAppSettings::beginGroup(QStringLiteral("Counter"));
        QVERIFY(TaGuiChBoxDialog(QStringLiteral("GridDeletion")).getSavedCheckBoxStatus());
        QCOMPARE(ZuAppSettings::group(), QStringLiteral("Counter"));
        ZuAppSettings::endGroup();
    }
};

QTEST_MAIN(TestTaGuiChBoxDialog)
#include "tst_TaGuiChBoxDialog.moc"
