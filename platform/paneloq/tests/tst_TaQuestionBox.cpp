#include "TaGuiChBoxDialog.h"
#include "TaQuestionBox.h"
#include "ZuAppStatus.h"
#include "ZuUnattendedRun.h"

#include "support/SettingsFixture.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QtTest>

// A plug-in's own dialog passes the question box: answered by a test, by nobody in an unattended
// run, and never left waiting for an operator who is not there.
class TestTaQuestionBox : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;
    QStringList m_log;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_log.append(status.fullStatusMsg()); });
    }

    void cleanup()
    {
        TaQuestionBox::setDialogAnswerer(nullptr);
        ZuUnattendedRun::setUnattended(false);
        TaGuiChBoxDialog::resetAllSavedStatuses();
        m_log.clear();
    }

    // The answer ends the dialog as a button would: an accepted question with the tick is hidden
    // from then on. The answerer wins over an unattended run, so tests of headless programs work.
    void answererEndsTheDialog_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("unattended");
        QTest::addColumn<bool>("hiddenNextTime");
        QTest::newRow("accepted") << int(QDialog::Accepted) << false << true;
        QTest::newRow("rejected") << int(QDialog::Rejected) << false << false;
        QTest::newRow("accepted while unattended") << int(QDialog::Accepted) << true << true;
    }

    void answererEndsTheDialog()
    {
        QFETCH(int, answer);
        QFETCH(bool, unattended);
        QFETCH(bool, hiddenNextTime);
        ZuUnattendedRun::setUnattended(unattended);
        QString seenTitle;
        TaQuestionBox::setDialogAnswerer([&](QDialog& dialog) {
            seenTitle = dialog.windowTitle();
            static_cast<TaGuiChBoxDialog&>(dialog).getCheckBox()->setChecked(true);
            return answer;
        });
        TaGuiChBoxDialog dialog(QStringLiteral("PriorXYActivation"));
        dialog.setWindowTitle(QStringLiteral("Initializing stage"));

        QCOMPARE(TaQuestionBox::execDialog(dialog, QStringLiteral("unused")), answer);
        QCOMPARE(seenTitle, QStringLiteral("Initializing stage"));
        QCOMPARE(dialog.result(), answer);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(TaGuiChBoxDialog(QStringLiteral("PriorXYActivation")).getSavedCheckBoxStatus(), hiddenNextTime);
        QVERIFY(m_log.isEmpty());
    }

    // A password is typed hidden from the first character on, not only once the field is left.
    void passwordIsNeverShown_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("echoMode");
        QTest::newRow("password") << true << int(QLineEdit::Password);
        QTest::newRow("name") << false << int(QLineEdit::Normal);
    }

    void passwordIsNeverShown()
    {
        QFETCH(bool, password);
        int seen = -1;
        QTimer::singleShot(0, this, [&seen] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                seen = box->textEchoMode();
                box->reject();
            }
        });
        TaQuestionBox::TextQuestion question;
        question.title = QStringLiteral("Password for profile?");
        question.password = password;
        QString text;
        QVERIFY(!TaQuestionBox::askText(question, text));
        QTEST(seen, "echoMode");
    }

    void unattendedRunTakesTheSafeAnswerAndSaysWhichSettingAnswers()
    {
        ZuUnattendedRun::setUnattended(true);
        TaGuiChBoxDialog dialog(QStringLiteral("PriorXYActivation"));
        dialog.setWindowTitle(QStringLiteral("Initializing stage"));
        dialog.getCheckBox()->setChecked(true);

        QCOMPARE(TaQuestionBox::execDialog(dialog, QStringLiteral("Set ChBoxDialogs/PriorXYActivation to true.")),
                 int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!TaGuiChBoxDialog(QStringLiteral("PriorXYActivation")).getSavedCheckBoxStatus());
        QCOMPARE(m_log.size(), 1);
        QVERIFY2(m_log.first().contains(QStringLiteral("No operator: \"Initializing stage\" was not shown"))
                     && m_log.first().contains(QStringLiteral("Set ChBoxDialogs/PriorXYActivation to true.")),
                 qPrintable(m_log.first()));
    }
};

QTEST_MAIN(TestTaQuestionBox)
#include "tst_TaQuestionBox.moc"
