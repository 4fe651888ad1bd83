/*
 * Checks the text of the log lines and how they reach the file. The static functions get their
 * time as an argument, so they are compared with exact strings, while lines written through a log
 * object carry the current time and are matched by pattern or by their end. Until setFolder() is
 * called a log has no file, so the order of setFolder() and write() decides what ends up on disk.
 */
#include "TaServerLog.h"

#include "ArabicSystemLocale.h"

#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

// The server's log lines, in the file and on standard output, on a computer whose system locale
// writes Arabic-Indic digits: the log keeps ASCII digits and English names on every computer.
class TestTaServerLog : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, so the locale is in place
    // before other code can ask for it.
    static void initMain() { ArabicSystemLocale::set(); }

private slots:
    // Without this check the tests could pass on ordinary digits and prove nothing about the
    // locale.
    void initTestCase() { QVERIFY(ArabicSystemLocale::holds()); }
    void lineFormat_data();
    void lineFormat();
    void sessionLines();
    void writesEveryLineWholeFromManyThreads();
    void linesBeforeTheFolderIsKnownStayOutOfFiles();
};

void TestTaServerLog::lineFormat_data()
{
    QTest::addColumn<ZuAppStatus>("status");
    QTest::addColumn<QString>("expected");

    // Time parts are padded, with a colon before the milliseconds too: 9, 5, 3 and 7 give
    // "09:05:03:007". An Ok status adds only its message, without a category or source.
    QTest::newRow("message") << ZuAppStatus(ZuAppStatus::Ok, 0, QStringLiteral("Camera found"), QString())
                             << QStringLiteral("09:05:03:007 Camera found\n");
    const ZuAppStatus warning(ZuAppStatus::Warning, 0, QStringLiteral("No camera found"),
                              QStringLiteral("ZuQuilve::ZuQuilve"));
    QTest::newRow("warning: full message") << warning << "09:05:03:007 " + warning.fullStatusMsg() + "\n";
    // What a client sent comes back in messages: its zero bytes, escapes and other control
    // characters were written into the file as they came.
    const QString sent = QStringLiteral("pipeline.classes") + QChar(0) + QStringLiteral("\x1b[2J\x7f\t\u0085x");
    QTest::newRow("a client's control characters")
        << ZuAppStatus(ZuAppStatus::Error, 3, QStringLiteral("Unknown operation '%1'").arg(sent),
                       QStringLiteral("ZuRemoteSession::handle"))
        << QStringLiteral("09:05:03:007 Error 3 in ZuRemoteSession::handle: Unknown operation "
                          "'pipeline.classes\\x00\\x1B[2J\\x7F\\x09\\x85x'\n");
    // Line feeds are exempt because the session start text begins with two of them to set sessions
    // apart. The \x01 in the same message is still escaped.
    QTest::newRow("a message's own line feeds stay")
        << ZuAppStatus(ZuAppStatus::Ok, 0, QStringLiteral("\n\nSession\x01"), QString())
        << QStringLiteral("09:05:03:007 \n\nSession\\x01\n");
}

void TestTaServerLog::lineFormat()
{
    QFETCH(ZuAppStatus, status);
    QTEST(TaServerLog::line(status, QTime(9, 5, 3, 7)), "expected");
}

void TestTaServerLog::sessionLines()
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QString start = TaServerLog::sessionStartText(when);
    // The day has no leading zero but the month has one, and the weekday is the English short form
    // whatever the locale.
    QCOMPARE(TaServerLog::sessionStartText(when),
             QStringLiteral("\n\n******************* Session started: Tue, 5-03-2024 14:07:09 *******************"));
    QCOMPARE(TaServerLog::sessionEndText(when),
             QStringLiteral("------------------- Session finished: Tue, 5-03-2024 14:07:09 -------------------"));
}

void TestTaServerLog::writesEveryLineWholeFromManyThreads()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TaServerLog log;
    log.setFolder(folder.path());
    QCOMPARE(log.filePath(), folder.filePath(QStringLiteral("errlog.txt")));
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    // Long enough that a line broken up by another thread would show, since the pattern below
    // wants exactly 300 of these in a row.
    const QString payload(300, QLatin1Char('x'));
    QList<QFuture<void>> writers;
    for (int t = 0; t < kThreads; ++t) {
        // The log and the payload are captured by reference, so both must outlive the threads. The
        // thread number is copied because the loop changes it.
        writers.append(QtConcurrent::run([&log, &payload, t] {
            for (int i = 0; i < kLines; ++i)
                log.write(ZuAppStatus(ZuAppStatus::Ok, 0, QStringLiteral("%1 %2 %3").arg(t).arg(i).arg(payload), {}));
        }));
    }
    // Needed before the file is read, and before the log that the threads use goes out of scope.
    for (QFuture<void>& writer : writers)
        writer.waitForFinished();

    QFile file(log.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 4 threads with 200 lines each make 800 lines. Splitting at the final line feed adds one
    // empty piece, hence 801.
    QCOMPARE(lines.size(), kThreads * kLines + 1);
    QVERIFY(lines.last().isEmpty());
    // Without the Unicode option \d matches ASCII digits only, so a time in Arabic-Indic digits
    // would fail here as well as a torn line.
    const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d \\d \\d+ x{300}$"));
    for (int i = 0; i < lines.size() - 1; ++i)
        QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).left(40).constData());
}

void TestTaServerLog::linesBeforeTheFolderIsKnownStayOutOfFiles()
{
    QTemporaryDir folder;
    TaServerLog log;
    // Written while there is no folder. The line is not kept back for the file either, as the last
    // check shows.
    log.write(ZuAppStatus(ZuAppStatus::Ok, 0, QStringLiteral("early"), {}));
    log.setFolder(folder.path());
    log.write(ZuAppStatus(ZuAppStatus::Ok, 0, QStringLiteral("later"), {}));
    QFile file(log.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Only the end is compared, because the line starts with the current time.
    QVERIFY(content.endsWith(" later\n"));
    QVERIFY(!content.contains("early"));
}

QTEST_GUILESS_MAIN(TestTaServerLog)
#include "tst_TaServerLog.moc"
