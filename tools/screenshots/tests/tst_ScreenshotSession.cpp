// A screenshot run has nobody at the screen: a question that no shot asked for is answered with
// its safe button and fails the run, at once, instead of waiting for ever; a question a shot asks
// for is shown and shot as before.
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

    // A shots program that answers its questions itself keeps its answerer, also across a shot.
    void ownAnswererIsKept()
    {
        TaScreenshotSession session(QStringLiteral("test"), arguments());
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

QTEST_MAIN(TestScreenshotSession)
#include "tst_ScreenshotSession.moc"
