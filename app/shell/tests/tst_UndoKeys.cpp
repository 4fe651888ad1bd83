// The undo and redo keys the README names, pressed in a window: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, and a field being typed in keeps them from the window's edits. The keys a
// platform binds differ (an X11 desktop binds no Ctrl+Y, the offscreen platform does), so the
// test runs itself again on an X11 display of its own (Xvfb) when it can; without one, the test
// of the guard that only a key the platform leaves alone reaches is skipped by name.
#include "TaUndoKeys.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const char* const kUnderX11 = "ORVANTA_UNDO_KEYS_UNDER_X11";
constexpr int kStartMs = 60000;
constexpr int kRunMs = 60000;

// An X11 display of the test's own: an Xvfb server that picks a free display and names it once
// it takes connections. The server is this process's own child, so it ends with the run, also
// when the run hangs.
class OwnDisplay
{
public:
    ~OwnDisplay()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(kRunMs)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    // The display's name (":3"); empty when the server did not come up.
    QString start(const QString& xvfb)
    {
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        const QDeadlineTimer deadline(kStartMs);
        while (!m_server.canReadLine()) {
            if (m_server.state() == QProcess::NotRunning || deadline.hasExpired())
                return QString();
            m_server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
        bool ok = false;
        const int number = m_server.readLine().trimmed().toInt(&ok);
        return ok ? QStringLiteral(":%1").arg(number) : QString();
    }

private:
    QProcess m_server;
};

// The whole test once more on the display; its result, or 1 when it cannot run or hangs.
int runOnOwnDisplay(const QString& xvfb)
{
    OwnDisplay display;
    const QString name = display.start(xvfb);
    if (name.isEmpty()) {
        qWarning("Xvfb did not start");
        return 1;
    }
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kUnderX11), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.remove(QStringLiteral("XAUTHORITY"));
    again.setProcessEnvironment(environment);
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!again.waitForStarted() || !again.waitForFinished(kRunMs)) {
        qWarning("the test on the X11 display did not finish in %d ms", kRunMs);
        again.kill();
        again.waitForFinished();
        return 1;
    }
    return again.exitStatus() == QProcess::NormalExit ? again.exitCode() : 1;
}

} // namespace

class TestUndoKeys : public QObject
{
    Q_OBJECT

private:
    QWidget m_window;
    QLabel* m_image = nullptr;
    QLineEdit* m_field = nullptr;
    QUndoStack m_stack;

private slots:
    void initTestCase()
    {
        qInfo("platform %s", qPrintable(QGuiApplication::platformName()));
        auto* layout = new QVBoxLayout(&m_window);
        m_image = new QLabel(QStringLiteral("image"), &m_window);
        m_image->setFocusPolicy(Qt::StrongFocus);
        m_field = new QLineEdit(&m_window);
        layout->addWidget(m_image);
        layout->addWidget(m_field);
        TaUndoKeys::install(&m_window, &m_stack);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window, kRunMs));
        // No window manager hands out the focus on the display of its own.
        QApplication::setActiveWindow(&m_window);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &m_window, kRunMs);
    }

    void init()
    {
        m_stack.clear();
        m_stack.push(new QUndoCommand(QStringLiteral("first edit")));
        m_stack.push(new QUndoCommand(QStringLiteral("second edit")));
    }

    void everyKeyOfTheReadme_data()
    {
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void everyKeyOfTheReadme()
    {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        m_image->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(m_image->hasFocus(), kRunMs);
        QTest::keyClick(m_image, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_stack.index(), 1);
        QTest::keyClick(m_image, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_stack.index(), 0);
        QTest::keyClick(m_image, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_stack.index(), 1);
        QTest::keyClick(m_image, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_stack.index(), 2);
    }

    // The window's shortcut hears a redo key that the platform leaves to the program also while a
    // field has focus, and leaves the window's edits alone there. A key the platform binds for
    // fields (the offscreen platform binds every redo key; X11 no Ctrl+Y) never reaches the
    // shortcut, so on such a platform the guard cannot be tried.
    void theGuardHoldsWhatThePlatformLeavesToTheWindow()
    {
        const QList<QKeySequence> fieldKeys = QKeySequence::keyBindings(QKeySequence::Redo);
        QKeySequence key;
        for (const QKeySequence& redo : TaUndoKeys::redo()) {
            if (!fieldKeys.contains(redo)) {
                key = redo;
                break;
            }
        }
        if (key.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the %1 platform binds every redo key for fields itself, so the guard "
                                            "is not reached; it is tried on an X11 display (Xvfb)")
                                 .arg(QGuiApplication::platformName())));
        QShortcut* heard = nullptr;
        for (QShortcut* shortcut : m_window.findChildren<QShortcut*>())
            if (shortcut->key() == key)
                heard = shortcut;
        QVERIFY(heard);
        QSignalSpy activated(heard, &QShortcut::activated);
        m_stack.undo();
        m_field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(m_field->hasFocus(), kRunMs);
        const int combined = key[0];
        QTest::keyClick(m_field, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(m_stack.index(), 1);
    }

    // The field undoes and redoes its own typing with every key of the README, also a key the
    // platform does not bind for fields (Ctrl+Y on X11); the window's edits stay as they are.
    void aFieldKeepsTheKeys_data() { everyKeyOfTheReadme_data(); }
    void aFieldKeepsTheKeys()
    {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        m_field->setText(QString());
        m_field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(m_field->hasFocus(), kRunMs);
        QTest::keyClicks(m_field, QStringLiteral("42"));
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_field->text() != QLatin1String("42"));
        QTest::keyClick(m_field, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_field->text(), QStringLiteral("42"));
        QCOMPARE(m_stack.index(), 2);
    }
};

int main(int argc, char** argv)
{
    // Once more on an X11 display of its own, with the keys an X11 desktop binds.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!qEnvironmentVariableIsSet(kUnderX11) && !xvfb.isEmpty()) {
        QCoreApplication finder(argc, argv);
        return runOnOwnDisplay(xvfb);
    }
    QApplication application(argc, argv);
    TestUndoKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UndoKeys.moc"
