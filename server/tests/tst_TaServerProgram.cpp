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

    // A profile the server cannot read: nothing starts, the log says which file and why, the exit
    // code says the run failed, and the file stays as it was.
    void unreadableProfileEndsTheRun()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        qputenv("ORVANTA_DATA_DIR", data.path().toUtf8());
        const QString profile = data.filePath(QStringLiteral("settings.ini"));
        const QByteArray hostile = QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00");
        {
            QFile file(profile);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(hostile) == hostile.size());
        }
        TaServerLog log;
        FailingServer server(log, ZuAppStatus(ZuAppStatus::Error, 7, QStringLiteral("Started after all"),
                                              QStringLiteral("TestTaServerProgram::start")));
        QCOMPARE(server.run(*static_cast<QApplication*>(QCoreApplication::instance())), 1);
        QFile file(log.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("Settings refused")) && text.contains(profile), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Started after all")));
        QFile kept(profile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), hostile);
    }
};

QTEST_MAIN(TestTaServerProgram)
#include "tst_TaServerProgram.moc"
