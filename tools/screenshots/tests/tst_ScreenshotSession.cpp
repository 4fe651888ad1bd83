// A screenshot run has nobody at the screen: a question that no shot asked for is answered with
// its safe button and fails the run, at once, instead of waiting for ever; a question a shot asks
// for is shown and shot as before. A state that comes late is waited for; one that never comes
// fails the run at the safety bound, named; and a run that leaves out shots of its module's list
// fails and names each, as it does a shot the list lacks. A widget is shot in the program's look.
#include "TaAppLook.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A box that opens is closed again and remembered: without an answer the test would wait for ever.
class BoxWatch
{
public:
    BoxWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_seen = true;
                TaScreenshotSession::closeModal(modal);
            }
        });
        m_poll.start(20);
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_poll;
    bool m_seen = false;
};

TaQuestionBox::Question question(QMessageBox::StandardButtons buttons)
{
    TaQuestionBox::Question asked;
    asked.title = QStringLiteral("Error");
    asked.text = QStringLiteral("Command: 'Image decode' returned error. Repeat the command?");
    asked.buttons = buttons;
    return asked;
}

} // namespace

class TestScreenshotSession : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_out;

    QStringList arguments() const { return {QStringLiteral("shots_test"), m_out.path()}; }

private slots:
    void initTestCase() { QVERIFY(m_out.isValid()); }

    void unaskedQuestionFailsTheRun_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("repeat or cancel") << int(QMessageBox::Yes | QMessageBox::Cancel) << int(QMessageBox::Cancel);
        QTest::newRow("yes or no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("a warning") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }
    void unaskedQuestionFailsTheRun()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        TaScreenshotSession session(QStringLiteral("test"), arguments());
        QVERIFY(session.isValid());
        QCOMPARE(session.exitCode(), 0);
        const BoxWatch watch;
        const QMessageBox::StandardButton answered = TaQuestionBox::ask(question(QMessageBox::StandardButtons(buttons)));
        QVERIFY2(!watch.seen(), "the question waited for an operator");
        QCOMPARE(int(answered), answer);
        QCOMPARE(session.exitCode(), 1);
        QCOMPARE(session.failures().size(), 1);
        QVERIFY2(session.failures().first().contains(QStringLiteral("Repeat the command?")),
                 qPrintable(session.failures().first()));
    }

    // The question a shot asks for is shown and shot; the next one nobody asked for fails again.
    void askedQuestionIsShot()
    {
        TaScreenshotSession session(QStringLiteral("test"), arguments());
        QVERIFY(session.applyProgramLook(QStringLiteral("dark")));
        QVERIFY(session.shootModal(QStringLiteral("repeat-question"), [] {
            TaQuestionBox::ask(question(QMessageBox::Yes | QMessageBox::Cancel));
        }));
        QVERIFY(QFileInfo::exists(m_out.filePath(QStringLiteral("test-repeat-question.png"))));
        QCOMPARE(session.exitCode(), 0);

        const BoxWatch watch;
        TaQuestionBox::ask(question(QMessageBox::Ok));
        QVERIFY(!watch.seen());
        QCOMPARE(session.exitCode(), 1);
    }

    void waitsForStateNotTime_data()
    {
        QTest::addColumn<int>("comesAfterMs");
        QTest::addColumn<QByteArray>("boundS");
        QTest::addColumn<bool>("waited");
        QTest::newRow("comes late") << 1500 << QByteArray() << true;
        QTest::newRow("there at once, no time to wait") << 0 << QByteArray("0") << true;
        QTest::newRow("never comes, no time to wait") << -1 << QByteArray("0") << false;
        QTest::newRow("never comes") << -1 << QByteArray("1") << false;
    }
    void waitsForStateNotTime()
    {
        QFETCH(int, comesAfterMs);
        QFETCH(QByteArray, boundS);
        QFETCH(bool, waited);
        const QByteArray bound = qgetenv("ORVANTA_SHOTS_WAIT_BOUND_S");
        if (boundS.isEmpty())
            qunsetenv("ORVANTA_SHOTS_WAIT_BOUND_S");
        else
            qputenv("ORVANTA_SHOTS_WAIT_BOUND_S", boundS);
        TaScreenshotSession session(QStringLiteral("counter"), arguments());
        bool state = comesAfterMs == 0;
        QTimer comes;
        comes.setSingleShot(true);
        QObject::connect(&comes, &QTimer::timeout, [&state] { state = true; });
        if (comesAfterMs > 0)
            comes.start(comesAfterMs);
        const bool result = session.waitFor(QStringLiteral("the mosaic of the scan"), [&state] { return state; });
        if (bound.isNull())
            qunsetenv("ORVANTA_SHOTS_WAIT_BOUND_S");
        else
            qputenv("ORVANTA_SHOTS_WAIT_BOUND_S", bound);
        QCOMPARE(result, waited);
        QCOMPARE(session.failures().size(), waited ? 0 : 1);
        if (!waited)
            QVERIFY2(session.failures().first().contains(QStringLiteral("the mosaic of the scan")),
                     qPrintable(session.failures().first()));
    }

    // Each shot of the module's list that was not written is named at the end, after the module.
    void missingShotsAreNamed()
    {
        TaScreenshotSession session(QStringLiteral("counter"), arguments());
        QVERIFY(session.applyProgramLook(QStringLiteral("dark")));
        QWidget panel;
        panel.resize(120, 80);
        QVERIFY(session.shoot(&panel, QStringLiteral("panel"), 0));
        const QStringList missing{QStringLiteral("counter-still-with-two-counters.png"),
                                  QStringLiteral("counter-grid-deletion-question.png"),
                                  QStringLiteral("counter-grid-deletion-question-on-screen.png")};
        QCOMPARE(session.missingShots(), missing);
        QCOMPARE(session.exitCode(), 1);
        const QStringList summary = session.summary();
        QVERIFY2(summary.value(0).startsWith(QStringLiteral("counter: ")), qPrintable(summary.join('\n')));
        for (const QString& shot : missing)
            QVERIFY2(summary.contains(QStringLiteral("  not taken: ") + shot), qPrintable(summary.join('\n')));

        for (const QString& shot : missing)
            QVERIFY(session.shoot(&panel, shot.mid(8).chopped(4), 0));
        QVERIFY(session.missingShots().isEmpty());
        QCOMPARE(session.exitCode(), 0);
        QVERIFY(session.summary().isEmpty());

        // A shot the list lacks fails the run: the list stays the true one.
        QVERIFY(session.shoot(&panel, QStringLiteral("unlisted"), 0));
        QCOMPARE(session.exitCode(), 1);
        QVERIFY2(session.failures().value(0).contains(QStringLiteral("counter-unlisted.png")),
                 qPrintable(session.failures().value(0)));
    }

    // A shot is drawn in the program's look, its font and style sheet, or it fails: a word that
    // does not fit the program's button would fit in a smaller font.
    void shotsDrawInTheProgramsLook()
    {
        QTemporaryDir out;
        TaScreenshotSession session(QStringLiteral("counter"), {QStringLiteral("shots_test"), out.path()});
        QWidget panel;
        panel.resize(120, 80);
        QVERIFY(!session.shoot(&panel, QStringLiteral("still-with-two-counters"), 0));
        QVERIFY2(session.failures().value(0).contains(QStringLiteral("applyProgramLook")),
                 qPrintable(session.failures().value(0)));
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("counter-still-with-two-counters.png"))));

        QVERIFY(session.applyProgramLook(QStringLiteral("dark")));
        QCOMPARE(QApplication::font().family(), TaAppLook::instance().applicationFont().family());
        QVERIFY(!qApp->styleSheet().isEmpty());
        TaProgramLook::applyMainWindowFont(&panel);
        QCOMPARE(panel.font().pixelSize(), TaAppLook::instance().font().pixelSize());
        QVERIFY(session.shoot(&panel, QStringLiteral("still-with-two-counters"), 0));
    }

    // A shots program that answers its questions itself keeps its answerer, also across a shot.
    void ownAnswererIsKept()
    {
        TaScreenshotSession session(QStringLiteral("test"), arguments());
        QVERIFY(session.applyProgramLook(QStringLiteral("light")));
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Yes; });
        QVERIFY(session.shootModal(QStringLiteral("message"), [] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Info"), QStringLiteral("Shown"), QMessageBox::Ok);
            box.exec();
        }));
        QCOMPARE(TaQuestionBox::ask(question(QMessageBox::Yes | QMessageBox::Cancel)), QMessageBox::Yes);
        QCOMPARE(session.exitCode(), 0);
        TaQuestionBox::setAnswerer({});
    }
};

int main(int argc, char** argv)
{
    // As every shots program starts.
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TestScreenshotSession test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ScreenshotSession.moc"
