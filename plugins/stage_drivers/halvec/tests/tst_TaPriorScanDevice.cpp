/*
 * Tests the use-counted connection that the XY and Z drivers share, against a simulated controller
 * held by the rig. A typical test stores a port, tells the controller where it sits and what
 * Connect answers, then asks for the instance and compares the port reached, the stored setting,
 * the dialogs and the log. getInstance() counts a use even when it returns null, so a test that
 * calls it must also call releaseInstance(), which cleanup() verifies. The last tests leave the
 * connection aside and check the port dialog's form and whether its message fits in every
 * language.
 */
#include "HalvecTestRig.h"
#include "SimStageChoice.h"
#include "TaControllerAbsence.h"
#include "TaDisplayScaling.h"
#include "TaHalvecResources.h"
#include "TaPriorPortDialogUi.h"
#include "TaPriorScanDevice.h"
#include "TaPriorXYDevice.h"
#include "TaPriorZDevice.h"
#include "TaProgramLook.h"
#include "TextFit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

// A driver as the poll timer sees it.
class PollClient : public QObject
{
    Q_OBJECT
public:
    // Grows by one per delivered tick, so a client connected twice would show twice the count of
    // one connected once.
    int ticks = 0;
public slots:
    void slotTimerElapsed() { ++ticks; }
};

// The one connection to the Prior controller: the ports it tries, the operator's port question,
// the failure it reports, the uses of the drivers and the poll timer.
class TestTaPriorScanDevice : public QObject
{
    Q_OBJECT

private:
    // One rig serves the whole class. The tests count dialogs, log lines and controller calls from
    // zero, which relies on init() renewing it before each data row.
    HalvecTestRig m_rig;

private slots:
    // When this fails, QtTest runs none of the test functions.
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }
    void cleanup()
    {
        // A failed check returns from its test function at once and skips a releaseInstance()
        // further down, so this count can be wrong as a consequence of an earlier failure.
        QCOMPARE(TaPriorScanDevice::getUseCount(), 0);
        // A use count of zero alone does not show that the controller object was destroyed, so the
        // live objects are counted too.
        QCOMPARE(m_rig.controller().liveObjects(QStringLiteral("Scan")), 0);
    }

    void portsTriedInTurn_data()
    {
        // A QVariant, so that an invalid one can mean "nothing stored", which differs from a
        // stored 0.
        QTest::addColumn<QVariant>("storedPort");
        QTest::addColumn<int>("controllerPort");
        // What Connect on port 0 answers and writes; 99 leaves the controller's default search.
        QTest::addColumn<int>("searchResult");
        QTest::addColumn<int>("searchWrites");
        // 0 means that no connection is expected; the cause is then looked for in the log.
        QTest::addColumn<int>("connectedPort");
        QTest::addColumn<QString>("cause");

        QTest::newRow("no port stored: port 1, then stored") << QVariant() << 1 << 99 << 0 << 1 << QString();
        // Port 3 is refused because the controller is on 5. Connect on port 0 then answers -1 but
        // writes -5, and the connection is expected on port 5: the sign is dropped.
        QTest::newRow("stored 3 fails, the search names -5") << QVariant(3) << 5 << -1 << -5 << 5 << QString();
        // A controller sits on port 1, yet no connection is expected: a stored 0 goes to the
        // search and does not fall back to port 1.
        QTest::newRow("stored 0 finds nothing: the first answer is the cause")
            << QVariant(0) << 1 << -2 << 0 << 0 << QStringLiteral("Failed to find controller");
        // 70000 is treated like a missing setting, so port 1 is tried and then replaces it in the
        // settings.
        QTest::newRow("a stored port outside the ports counts as none") << QVariant(70000) << 1 << 99 << 0 << 1 << QString();
        QTest::newRow("no controller: no question") << QVariant(1) << 9 << -2 << 0 << 0 << QStringLiteral("Failed to find controller");
    }

    void portsTriedInTurn()
    {
        QFETCH(QVariant, storedPort);
        QFETCH(int, controllerPort);
        QFETCH(int, searchResult);
        QFETCH(int, searchWrites);
        QFETCH(int, connectedPort);
        QFETCH(QString, cause);
        // With no stored port the setting must stay absent; writing an invalid variant would be a
        // different case.
        if (storedPort.isValid())
            HalvecTestRig::setSetting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort"), storedPort);
        m_rig.controller().setControllerPort(controllerPort);
        if (searchResult != 99)
            m_rig.controller().setPortAnswer(0, searchResult, searchWrites);
        // Port 1 has to answer -2 like the search. An answer of -1, a port that cannot be opened,
        // could bring up the question, and this row expects none.
        if (controllerPort == 9)
            m_rig.controller().setPortAnswer(1, -2);

        TaPriorScanDevice* device = TaPriorScanDevice::getInstance();
        QCOMPARE(TaPriorScanDevice::getUseCount(), 1);
        QVERIFY(m_rig.dialogTitles.isEmpty());
        if (connectedPort != 0) {
            QVERIFY(device);
            QCOMPARE(device->getPort(), connectedPort);
            QCOMPARE(m_rig.controller().connectedPort(), connectedPort);
            // The port stored is the one that connected, not the one tried first: in the second
            // row 3 becomes 5.
            QCOMPARE(HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort")).toInt(),
                     connectedPort);
        } else {
            QVERIFY(!device);
            const QStringList failures = m_rig.logWith(QStringLiteral("Connect to scan device failed."));
            // One line for the whole attempt, even where both a port and the search were tried.
            QCOMPARE(failures.size(), 1);
            QVERIFY2(failures.first().contains(cause), qPrintable(failures.first()));
        }
        TaPriorScanDevice::releaseInstance();
    }

    // Only a port that cannot be opened leads to the question; it offers the next port, and Ok
    // tries the port chosen. The question reaches every port that may be stored.
    void portQuestionRetriesOrAborts_data()
    {
        QTest::addColumn<int>("storedPort");
        // The value the spin box shows when the question opens: the refused port plus one, so 2
        // gives 3 and 150 gives 151.
        QTest::addColumn<int>("offeredPort");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("chosenPort");
        QTest::addColumn<int>("connectedPort");
        QTest::newRow("Ok with the port of the controller") << 2 << 3 << int(QDialog::Accepted) << 4 << 4;
        // The controller is on port 4 and 4 is entered, so a result of 0 shows that the entry is
        // ignored once the question is aborted.
        QTest::newRow("Abort") << 2 << 3 << int(QDialog::Rejected) << 4 << 0;
        QTest::newRow("a high port: the next one is offered") << 150 << 151 << int(QDialog::Accepted) << 151 << 151;
        // QSpinBox clamps a value to its maximum, so with a lower maximum than 255 the controller
        // could not be reached here.
        QTest::newRow("the highest port may be chosen") << 2 << 3 << int(QDialog::Accepted) << 255 << 255;
    }

    void portQuestionRetriesOrAborts()
    {
        QFETCH(int, storedPort);
        QFETCH(int, offeredPort);
        QFETCH(int, answer);
        QFETCH(int, chosenPort);
        QFETCH(int, connectedPort);
        HalvecTestRig::setSetting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort"), storedPort);
        m_rig.controller().setControllerPort(chosenPort);
        // The search fails with -1 and writes 0, so it names no port and the question is the only
        // way left.
        m_rig.controller().setPortAnswer(0, -1, 0);
        QList<int> offeredPorts;
        m_rig.answer = answer;
        // Runs while getInstance() below is still waiting for the question. The offered port has
        // to be read before setValue() overwrites it.
        m_rig.handler = [&](QDialog& dialog) {
            auto* spinBox = dialog.findChild<QSpinBox*>(QStringLiteral("theSbPort"));
            offeredPorts.append(spinBox->value());
            spinBox->setValue(chosenPort);
            // A port the question cannot reach would be asked for again and again.
            if (offeredPorts.size() > 1)
                m_rig.answer = QDialog::Rejected;
        };

        TaPriorScanDevice* device = TaPriorScanDevice::getInstance();
        QCOMPARE(m_rig.dialogTitles, QStringList{QStringLiteral("Prior scan device not found")});
        QVERIFY2(m_rig.dialogTexts.first().contains(
                     QStringLiteral("Prior scan device not found on port %1.\nPlease try another port or abort connection.")
                         .arg(storedPort)),
                 qPrintable(m_rig.dialogTexts.first()));
        QCOMPARE(offeredPorts, QList<int>{offeredPort});
        QCOMPARE(device ? device->getPort() : 0, connectedPort);
        if (connectedPort != 0)
            QCOMPARE(HalvecTestRig::setting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort")).toInt(),
                     connectedPort);
        TaPriorScanDevice::releaseInstance();

        // The rig still answers Rejected, so a question raised by this constructor would be
        // aborted too. cleanup() then shows that the throwing constructor kept no use.
        if (connectedPort == 0) {
            // The driver that asked for the connection reports that there is none.
            QVERIFY_EXCEPTION_THROWN(TaPriorXYDevice(), ZuAppStatus);
            QCOMPARE(m_rig.logWith(QStringLiteral("No scan object")).size(), 1);
        }
    }

    // No controller answers: without a question. A configured one is an error; one that the
    // profile does not configure either is only absent, and nothing is logged here.
    void notChosenAnswersNoControllerWithoutQuestion_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("configured") << true;
        QTest::newRow("not configured") << false;
    }

    void notChosenAnswersNoControllerWithoutQuestion()
    {
        QFETCH(bool, configured);
        // Has to come before getInstance(), which makes the connection.
        SimStageChoice::choose(SimStageChoice::Controller::Own);
        if (configured)
            HalvecTestRig::setSetting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort"), 1);
        QVERIFY(!TaPriorScanDevice::getInstance());
        TaPriorScanDevice::releaseInstance();
        QVERIFY(m_rig.dialogTitles.isEmpty());
        // Read after the release: the failure stays available when the last use is gone.
        const ZuAppStatus failure = TaPriorScanDevice::getLastFailure();
        // The stored port alone makes the difference: with port 1 in the settings the missing
        // controller is an Error with one log line, without it an Info that counts as absence.
        QCOMPARE(failure.getCategory(), configured ? ZuAppStatus::Error : ZuAppStatus::Info);
        QCOMPARE(TaControllerAbsence::isAbsence(failure), !configured);
        QCOMPARE(m_rig.logWith(QStringLiteral("Failed to find controller")).size(), configured ? 1 : 0);
        // The whole log is checked here, not just the one message, so a line from any other step
        // would fail the row as well.
        if (!configured)
            QVERIFY2(m_rig.log().isEmpty(), qPrintable(m_rig.log().join('\n')));
    }

    void failureCauseNamesTheAnswer_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // Every row passes port 7, but the port appears only in the message for -1.
        QTest::newRow("-1") << -1 << "Failed to open port:7";
        QTest::newRow("-2") << -2 << "Failed to find controller";
        QTest::newRow("-3") << -3 << "Failed to find PCI card";
        QTest::newRow("-4") << -4 << "Not connected";
        QTest::newRow("-5") << -5 << "Already connected";
        QTest::newRow("-8") << -8 << "Adapter error";
        // -6 and 1 have no text of their own. Both become "Other", and a positive answer is an
        // error like a negative one.
        QTest::newRow("-6") << -6 << "Other";
        QTest::newRow("1") << 1 << "Other";
    }

    void failureCauseNamesTheAnswer()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        // A static function that needs no connection, so the test neither takes nor releases a
        // use.
        const ZuAppStatus cause = TaPriorScanDevice::connectionCause(result, 7);
        QCOMPARE(cause.getMessage(), message);
        // The raw answer is kept as the code, which still tells apart the answers that share the
        // text "Other".
        QCOMPARE(cause.getCode(), result);
        QCOMPARE(cause.getSource(), QStringLiteral("Connect"));
        QVERIFY(cause.isError());
    }

    void twoDriversShareOneConnection()
    {
        // Each constructor takes one use and each destructor gives one back. The pointers let the
        // test end the drivers one at a time.
        auto xy = std::make_unique<TaPriorXYDevice>();
        auto z = std::make_unique<TaPriorZDevice>();
        QCOMPARE(TaPriorScanDevice::getUseCount(), 2);
        QCOMPARE(m_rig.controller().createdObjects(QStringLiteral("Scan")), 1);
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("Scan.Connect")), 1);
        // The uses drop from 2 to 1 and the connection stays; only the second reset, from 1 to 0,
        // disconnects.
        xy.reset();
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("Scan.Disconnect")), 0);
        z.reset();
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("Scan.Disconnect")), 1);
        QVERIFY(!m_rig.controller().isConnected());
    }

    void failedConstructorGivesItsUseBack()
    {
        // The Stage object is created after the connection was taken. C++ runs no destructor for
        // an object whose constructor threw, so the use has to be given back on the way out of the
        // constructor.
        m_rig.controller().setCreationFailing(QStringLiteral("Stage"), true);
        QVERIFY_EXCEPTION_THROWN(TaPriorXYDevice(), ZuAppStatus);
        QCOMPARE(m_rig.logWith(QStringLiteral("Failed to create Stage object.")).size(), 1);
        // cleanup() checks that the connection is gone with its last use.
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("Scan.Disconnect")), 1);
    }

    void timerRunsWhileAClientIsLeft()
    {
        TaPriorScanDevice* device = TaPriorScanDevice::getInstance();
        QVERIFY(device);
        PollClient first;
        PollClient second;
        device->addTimerClient(&first);
        device->addTimerClient(&first);
        QCOMPARE(device->getTimerClientCount(), 1);
        QVERIFY(device->isTimerRunning());
        // Added twice, it still gets each tick once: as many as a client added once, however many
        // ticks a busy computer lets pass before the test looks.
        PollClient once;
        device->addTimerClient(&once);
        QTRY_VERIFY_WITH_TIMEOUT(once.ticks > 0, HalvecTestRig::kSignalWaitMs);
        // No tick can have been delivered to one client alone: the event loop ran only inside the
        // wait above, after both had been added. With a double connection first would stand at 2
        // when once stands at 1.
        QCOMPARE(first.ticks, once.ticks);
        device->removeTimerClient(&once);
        QCOMPARE(device->getTimerClientCount(), 1);
        // A driver deactivated without having been activated is no client.
        device->removeTimerClient(&second);
        // Removing an unknown client must not lower the count, or the timer would stop although
        // first is still waiting for ticks.
        QVERIFY(device->isTimerRunning());
        device->addTimerClient(&second);
        // The clients go from two to one, and the repeated removal leaves them at one. A plain
        // counter would reach zero here and stop the timer under second.
        device->removeTimerClient(&first);
        device->removeTimerClient(&first);
        QCOMPARE(device->getTimerClientCount(), 1);
        QVERIFY(device->isTimerRunning());
        device->removeTimerClient(&second);
        // The timer stops with its last client, while the connection itself is still in use until
        // the release below.
        QVERIFY(!device->isTimerRunning());
        TaPriorScanDevice::releaseInstance();
    }

    void portDialogForm()
    {
        QDialog dialog;
        TaPriorPortDialogUi ui;
        ui.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("TaPriorPortDialogUi"));
        // Minimum and maximum are equal, so the dialog cannot grow with a longer message. That is
        // why each translation is measured further down.
        QCOMPARE(dialog.minimumSize(), QSize(300, 150));
        QCOMPARE(dialog.maximumSize(), QSize(300, 150));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(ui.label->text(), QStringLiteral("Port number:"));
        QCOMPARE(ui.theSbPort->minimum(), 1);
        QCOMPARE(ui.theSbPort->maximum(), TaPriorScanDevice::kMaxPort);
        QVERIFY(ui.buttonBox->button(QDialogButtonBox::Ok));
        QVERIFY(ui.buttonBox->button(QDialogButtonBox::Abort));
        ui.buttonBox->button(QDialogButtonBox::Abort)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void portDialogMessageStaysInside_data()
    {
        QTest::addColumn<QString>("language");
        // The names double as file names of the translations: "German" loads :/halvec/German.qm.
        for (const char* language : {"English", "German", "French", "Italian", "Polish", "Russian", "Slovakian",
                                     "Spanish", "Hindi", "Japanese", "Korean", "Arabic", "ChineseSimple",
                                     "ChineseTraditional"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // In the program's font, the whole message stands in the dialog's fixed size: no line wider
    // than the label, no line below its bottom.
    void portDialogMessageStaysInside()
    {
        QFETCH(QString, language);
        // Comes before the load, which reads from the resource path.
        initHalvecResources();
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(":/halvec/%1.qm").arg(language)));
        // Installed before setupUi() and portMessage(), because a text is translated at the moment
        // it is fetched.
        QCoreApplication::installTranslator(&translation);
        TaProgramLook::applyApplicationFont();
        QDialog dialog;
        TaPriorPortDialogUi ui;
        ui.setupUi(&dialog);
        // The widest port the dialog names.
        ui.theLbMessage->setText(TaPriorScanDevice::portMessage(TaPriorScanDevice::kMaxPort));
        // The label already holds the finished string, so the message to be measured stays in the
        // row's language.
        QCoreApplication::removeTranslator(&translation);
        dialog.show();
        // Sizes are final only once the window is shown and laid out; measured earlier, the label
        // could still have another size.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList cuts = TextFit::cutTexts(&dialog);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
    }
};

// Written out instead of using QTEST_MAIN, because the scaling has to be set before the
// application object is constructed, when Qt reads its scaling settings.
int main(int argc, char** argv)
{
    // Scaled as the program scales its display, so that the dialog's fonts have its sizes.
    TaDisplayScaling::apply(0);
    QApplication application(argc, argv);
    TestTaPriorScanDevice test;
    // qExec() returns nonzero when a test failed, which makes the process report the failure.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TaPriorScanDevice.moc"
