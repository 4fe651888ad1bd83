#include "TaServerArguments.h"
#include "TaServerLog.h"
#include "TaServerProgram.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A server whose start-up fails with the status it is given.
class FailingServer : public TaServerProgram
{
public:
    FailingServer(TaServerLog& log, const ZuAppStatus& failure) : TaServerProgram(log), m_failure(failure) {}

protected:
    ZuAppStatus start(const TaServerArguments&) override { return m_failure; }

private:
    ZuAppStatus m_failure;
};

} // namespace

// The run of the server when its start-up fails: the exit code says so, whatever the code of
// the status, and the session ends without an end line.
class TestTaServerProgram : public QObject
{
    Q_OBJECT

private slots:
    void startFailureExitsWithItsCodeOrOne_data()
    {
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("code 0 would read as success") << 0 << 1;
        QTest::newRow("a code that is an exit code") << 7 << 7;
        QTest::newRow("a negative code") << -1 << 1;
        QTest::newRow("a code beyond 255") << 256 << 1;
    }

    void startFailureExitsWithItsCodeOrOne()
    {
        QFETCH(int, statusCode);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        qputenv("ORVANTA_DATA_DIR", data.path().toUtf8());
        TaServerLog log;
        FailingServer server(log, ZuAppStatus(ZuAppStatus::Error, statusCode, QStringLiteral("Start refused"),
                                              QStringLiteral("TestTaServerProgram::start")));
        QTEST(server.run(*static_cast<QApplication*>(QCoreApplication::instance())), "exitCode");
        QFile file(log.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("Session started")));
        QVERIFY(text.contains(QStringLiteral("Start refused")));
        QVERIFY(!text.contains(QStringLiteral("Session finished")));
    }
};

QTEST_MAIN(TestTaServerProgram)
#include "tst_TaServerProgram.moc"
