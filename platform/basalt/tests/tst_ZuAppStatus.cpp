/*
 * Tests how ZuAppStatus builds its messages, chains causes and filters what it logs. The log
 * callback and limit are static, so init() sets both before each test and the callback gathers
 * deliveries in m_logged, which the tests then inspect.
 */
#include "ZuAppStatus.h"

#include <QtTest>

class TestZuAppStatus : public QObject
{
    Q_OBJECT

private:
    QList<ZuAppStatus> m_logged;

private slots:
    void init()
    {
        m_logged.clear();
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_logged << status; });
        ZuAppStatus::setLogLimit(ZuAppStatus::Error);
    }

    // The callback captures this object, so it is taken out before the object can go.
    void cleanup() { ZuAppStatus::setLogCB(nullptr); }

    void messagesCarryCauseChain()
    {
        ZuAppStatus cause(ZuAppStatus::Error, 5, "Disk full", "Writer::write");
        ZuAppStatus status(ZuAppStatus::Critical, -1, "Save\nfailed", "Saver::save", cause);
        // The short message keeps its line break, while the full one turns it into a space and
        // appends the cause after its own text.
        QCOMPARE(status.shortStatusMsg(), QString("Save\nfailed"));
        QCOMPARE(status.fullStatusMsg(),
                 QString("Critical -1 in Saver::save: Save failed <- caused by: Error 5 in Writer::write: Disk full"));
        QVERIFY(status.isError());
        QVERIFY(status.hasCause());
        QCOMPARE(status.getCause().getCode(), 5);

        // A status may name itself as its cause without losing it.
        status.setStatus(ZuAppStatus::Warning, 1, "Retry", "Saver::retry", status);
        // The status is passed as its own cause while being overwritten: the cause must still hold
        // the old "Save\nfailed", not "Retry".
        QCOMPARE(status.getCause().getMessage(), QString("Save\nfailed"));
        QVERIFY(status.isWarning());
        QVERIFY(!status.isError());
    }

    void logLimitFiltersByCategory_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("destinations");
        QTest::addColumn<bool>("delivered");
        // With no destination given, a category at or above the limit is expected through: Error
        // and Critical pass 3, Warning doesn't; Info passes 1, Ok doesn't.
        QTest::newRow("error at limit 3") << 3 << int(ZuAppStatus::Error) << 0 << true;
        QTest::newRow("critical at limit 3") << 3 << int(ZuAppStatus::Critical) << 0 << true;
        QTest::newRow("warning at limit 3") << 3 << int(ZuAppStatus::Warning) << 0 << false;
        QTest::newRow("info at limit 1") << 1 << int(ZuAppStatus::Info) << 0 << true;
        QTest::newRow("ok at limit 1") << 1 << int(ZuAppStatus::Ok) << 0 << false;
        QTest::newRow("warning for the log file at limit 3")
            << 3 << int(ZuAppStatus::Warning) << int(ZuAppStatus::DestLogFile) << false;
        // Same category and limit as the row before, yet delivered: a dialog destination gets past
        // the limit, the log file does not.
        QTest::newRow("warning for a dialog passes") << 3 << int(ZuAppStatus::Warning) << int(ZuAppStatus::DestDialog) << true;
    }

    void logLimitFiltersByCategory()
    {
        QFETCH(int, limit);
        QFETCH(int, category);
        QFETCH(int, destinations);
        QFETCH(bool, delivered);
        ZuAppStatus::setLogLimit(limit);
        ZuAppStatus status(ZuAppStatus::Category(category), 0, "m", "A::b");
        status.setPreferredDestination(destinations);
        status.logStatus();
        QCOMPARE(m_logged.size(), delivered ? 1 : 0);
        // A failed QCOMPARE returns from the test, so first() is reached only with one entry in
        // the list.
        if (delivered)
            QCOMPARE(m_logged.first().getPreferredDestination(), destinations);
    }

    void setAndLogStatusAndMessages()
    {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, "Image read error", "TaMosvane::slotMediaLoadRequest");
        ZuAppStatus::logMessage("Session started");
        QCOMPARE(m_logged.size(), 2);
        QCOMPARE(m_logged[0].getSource(), QString("TaMosvane::slotMediaLoadRequest"));
        // The limit is still Error from init(), so an Ok entry here shows that logMessage() is not
        // held back by it.
        QCOMPARE(m_logged[1].getCategory(), ZuAppStatus::Ok);
        QCOMPARE(m_logged[1].shortStatusMsg(), QString("Session started"));
    }
};

QTEST_GUILESS_MAIN(TestZuAppStatus)
#include "tst_ZuAppStatus.moc"
