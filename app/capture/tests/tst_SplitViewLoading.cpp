#include "SplitViewFixture.h"

#include "TaGuiViewTitle.h"
#include "TaPanelNotice.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuOutsideImageFile.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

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
    QString m_decoder;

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
        m_decoder = decoder;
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

    // Making the shown file the current medium reads it while the window goes on; closing the panel
    // meanwhile ends that read too: the panel stays closed and the current medium as it was. The
    // operator's cancel is no error: nothing of it is logged as one.
    void closingThePanelEndsMakingAFileCurrent()
    {
        const QString path = shownFile(QStringLiteral("made-current.png"));
        QVERIFY(!path.isEmpty());
        QStringList errors;
        ZuAppStatus::setLogCB([&errors](ZuAppStatus status) {
            if (status.isError())
                errors << status.fullStatusMsg();
        });
        const bool pressReturned = pressMakeCurrentAnd([this] { handler()->splitAction()->trigger(); });
        ZuAppStatus::setLogCB(nullptr);
        QVERIFY2(pressReturned, "making the file current went on after the panel was closed");
        QVERIFY(!splitShown());
        QVERIFY(!waitCursorShown());
        QVERIFY(currentMediaFile() != path);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    // A newer file given while one is made current takes its place: the newer is shown beside the
    // current medium, which stays as it was.
    void aNewerFileEndsMakingAFileCurrent()
    {
        const QString path = shownFile(QStringLiteral("made-current-2.png"));
        QVERIFY(!path.isEmpty());
        const QString newer = SplitViewWindow::writeFile(m_dir, QStringLiteral("given-meanwhile.png"), QSize(90, 60));
        const bool pressReturned =
            pressMakeCurrentAnd([this, newer] { emit m_window->signalDisplayOnSecondaryView(newer); });
        QVERIFY2(pressReturned, "making the file current went on after a newer file was given");
        QVERIFY(splitShown());
        QCOMPARE(handler()->loadingFilePath(), newer);
        letDecodersGoOn();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->loadingFilePath().isEmpty(), 60000);
        QCOMPARE(handler()->secondaryFilePath(), newer);
        QCOMPARE(m_window->secondaryEditor()->getImage()->getSize(), QSize(90, 60));
        QVERIFY(currentMediaFile() != path);
    }

    // A read that makes no progress at all (a file on a share whose server went away) is refused
    // by name where the file was given; here a decoder that waits for ever, under a limit lowered
    // to two seconds.
    void aReadWithoutProgressIsToldInThePanel()
    {
        handler()->splitAction()->trigger();
        const QString stalled = m_dir.filePath(QStringLiteral("stalled.sh"));
        QFile script(stalled);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 1000\n");
        script.close();
        QVERIFY(QFile::setPermissions(stalled, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(stalled);
        ZuOutsideImageFile::setStallLimitMs(2000);
        const QString path = SplitViewWindow::writeFile(m_dir, QStringLiteral("on-a-lost-share.png"), QSize(40, 30));
        emit m_window->signalDisplayOnSecondaryView(path);
        const bool ended = QTest::qWaitFor([this] { return handler()->loadingFilePath().isEmpty(); }, 60000);
        ZuOutsideImageFile::setStallLimitMs(0);
        ZuOutsideImageFile::setDecoderProgram(m_decoder);
        QVERIFY(ended);
        QVERIFY(handler()->notice()->isVisible());
        const QString told = ZuDisplayText::plain(handler()->notice()->text());
        QVERIFY2(told.startsWith(QStringLiteral("on-a-lost-share.png is not shown.\n"))
                     && told.contains(QStringLiteral("its read made no progress for 2\u00A0s")),
                 qPrintable(told));
        QVERIFY(!waitCursorShown());
    }

private:
    // A file read and shown in the panel, the decoders held again afterwards.
    QString shownFile(const QString& name)
    {
        handler()->splitAction()->trigger();
        const QString path = SplitViewWindow::writeFile(m_dir, name, QSize(160, 120));
        letDecodersGoOn();
        if (path.isEmpty() || !m_window->display(path) || handler()->secondaryFilePath() != path)
            return QString();
        QFile::remove(m_gate);
        return path;
    }

    // Presses the main title's close button, which makes the shown file the current medium, and,
    // while its decoder is held, does what the operator does meanwhile. True when the press came
    // back before the decoders were let go on (a bound only tells the two apart).
    bool pressMakeCurrentAnd(const std::function<void()>& meanwhile)
    {
        QTimer::singleShot(0, this, meanwhile);
        QTimer bound;
        bound.setSingleShot(true);
        bool boundReached = false;
        connect(&bound, &QTimer::timeout, this, [this, &boundReached] {
            boundReached = true;
            letDecodersGoOn();
        });
        bound.start(60000);
        emit m_window->findChildren<TaGuiViewTitle*>().at(1)->theTbClose->pressed();
        bound.stop();
        return !boundReached;
    }

    static QString currentMediaFile()
    {
        return ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString();
    }
};

QTEST_MAIN(TestSplitViewLoading)
#include "tst_SplitViewLoading.moc"
