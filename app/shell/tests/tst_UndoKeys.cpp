// The undo and redo keys the README names, pressed in a window: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, and a field being typed in keeps them from the window's edits. The keys a
// platform binds differ (an X11 desktop binds no Ctrl+Y, the offscreen platform does), so the
// test runs itself again on an X11 display of its own (xvfb-run) when it can.
#include "TaUndoKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const char* const kUnderX11 = "ORVANTA_UNDO_KEYS_UNDER_X11";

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
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // No window manager hands out the focus on the display of its own.
        QApplication::setActiveWindow(&m_window);
        QTRY_COMPARE(QApplication::activeWindow(), &m_window);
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
        QTRY_VERIFY(m_image->hasFocus());
        QTest::keyClick(m_image, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_stack.index(), 1);
        QTest::keyClick(m_image, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_stack.index(), 0);
        QTest::keyClick(m_image, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_stack.index(), 1);
        QTest::keyClick(m_image, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_stack.index(), 2);
    }

    // The field undoes its own typing; the window's edits stay as they are.
    void aFieldKeepsTheKeys_data() { everyKeyOfTheReadme_data(); }
    void aFieldKeepsTheKeys()
    {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        m_field->setFocus();
        QTRY_VERIFY(m_field->hasFocus());
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(m_field, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(m_stack.index(), 2);
    }
};

int main(int argc, char** argv)
{
    // Once more on an X11 display of its own, with the keys an X11 desktop binds.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (!qEnvironmentVariableIsSet(kUnderX11) && !xvfb.isEmpty()) {
        QCoreApplication finder(argc, argv);
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kUnderX11), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        again.setProcessEnvironment(environment);
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 640x480x24"),
                              QCoreApplication::applicationFilePath()};
        arguments << QCoreApplication::arguments().mid(1);
        again.start(xvfb, arguments);
        if (!again.waitForStarted() || !again.waitForFinished(60000))
            return 1;
        return again.exitStatus() == QProcess::NormalExit ? again.exitCode() : 1;
    }
    QApplication application(argc, argv);
    TestUndoKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UndoKeys.moc"
