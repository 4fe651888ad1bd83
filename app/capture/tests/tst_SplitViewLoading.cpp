#include "SplitViewFixture.h"

#include "ZuAppSettings.h"
#include "ZuOutsideImageFile.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QtTest>

// A file given to the split view is read in a process of its own under the budget of the image it
// declares: meanwhile the window goes on (its event loop runs) with the wait cursor shown, a newer
// file takes the place of one still being read, and closing the panel ends the read. The decoder
// here is a stand-in that waits until the test lets it go on, then runs the real decoder: what the
// test sees depends on states, not on how long anything takes.

// As long as a busy computer may take to read a file or run a timer: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

class TestSplitViewLoading : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SplitViewWindow> m_window;
    QString m_gate;

    TaSplitViewHandler* handler() const { return m_window->handler; }
    bool splitShown() const { return m_window->findChild<QFrame*>(QStringLiteral("theSecImgWindow"))->isVisible(); }
    static bool waitCursorShown()
    {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    void letDecodersGoOn() { QVERIFY(QFile(m_gate).open(QIODevice::WriteOnly)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("ORVANTA_DATA_DIR", m_dir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath("current.ini"), QSettings::IniFormat));
        m_gate = m_dir.filePath(QStringLiteral("go"));
        const QString decoder = m_dir.filePath(QStringLiteral("decoder.sh"));
        QFile script(decoder);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nwhile [ ! -e '" + m_gate.toUtf8() + "' ]; do sleep 0.02; done\nexec '"
                     + ZuOutsideImageFile::decoderProgram().toUtf8() + "' \"$@\"\n");
        script.close();
        QVERIFY(QFile::setPermissions(decoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(decoder);
        m_window = std::make_unique<SplitViewWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kWaitMs));
    }

    void cleanupTestCase()
    {
        ZuOutsideImageFile::setDecoderProgram(QString());
        m_window.reset();
    }

    void init()
    {
        QFile::remove(m_gate);
        if (splitShown())
            handler()->splitAction()->trigger();
        SplitViewWindow::showMain(QSize(1000, 750));
    }

    // While the file is read the window handles its events and shows the wait cursor; the file is
    // shown when it has come, and the cursor is back.
    void theWindowGoesOnWhileAFileIsRead()
    {
        const QString path = SplitViewWindow::writeFile(m_dir, QStringLiteral("first.png"), QSize(400, 300));
        emit m_window->signalDisplayOnSecondaryView(path);
        QCOMPARE(handler()->loadingFilePath(), path);
        QVERIFY(waitCursorShown());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, kWaitMs);
        QCOMPARE(handler()->loadingFilePath(), path);
        QVERIFY(!splitShown());

        letDecodersGoOn();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->loadingFilePath().isEmpty(), kWaitMs);
        QVERIFY(!waitCursorShown());
        QVERIFY(splitShown());
        QCOMPARE(handler()->secondaryFilePath(), path);
        QCOMPARE(m_window->secondaryEditor()->getImage()->getSize(), QSize(400, 300));
    }

    // A file given while another is read takes its place: only the newer is shown.
    void aNewerFileTakesThePlaceOfOneBeingRead()
    {
        const QString older = SplitViewWindow::writeFile(m_dir, QStringLiteral("older.png"), QSize(200, 100));
        const QString newer = SplitViewWindow::writeFile(m_dir, QStringLiteral("newer.png"), QSize(300, 200));
        emit m_window->signalDisplayOnSecondaryView(older);
        emit m_window->signalDisplayOnSecondaryView(newer);
        QCOMPARE(handler()->loadingFilePath(), newer);
        letDecodersGoOn();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->loadingFilePath().isEmpty(), kWaitMs);
        QCOMPARE(handler()->secondaryFilePath(), newer);
        QCOMPARE(m_window->secondaryEditor()->getImage()->getSize(), QSize(300, 200));
        QVERIFY(!waitCursorShown());
        // Nothing of the older read comes later.
        QTest::qWait(100);
        QCOMPARE(handler()->secondaryFilePath(), newer);
    }

    // Closing the panel while a file is read ends the read: the panel stays closed.
    void closingThePanelEndsTheRead()
    {
        handler()->splitAction()->trigger();
        QVERIFY(splitShown());
        const QString path = SplitViewWindow::writeFile(m_dir, QStringLiteral("dropped.png"), QSize(200, 100));
        emit m_window->signalDisplayOnSecondaryView(path);
        QCOMPARE(handler()->loadingFilePath(), path);
        handler()->splitAction()->trigger();
        QVERIFY(!splitShown());
        QVERIFY(handler()->loadingFilePath().isEmpty());
        QVERIFY(!waitCursorShown());
        letDecodersGoOn();
        QTest::qWait(100);
        QVERIFY(!splitShown());
        QVERIFY(handler()->secondaryFilePath().isEmpty());
    }
};

QTEST_MAIN(TestSplitViewLoading)
#include "tst_SplitViewLoading.moc"
