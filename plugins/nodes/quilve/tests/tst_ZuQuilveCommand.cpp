/*
 * Table-driven checks of the two steps that turn a control message into a command: read() takes
 * the command text out of the JSON, and parse() maps that text to a Kind. Each _data function
 * fills a table, and Qt Test runs the slot it is named after once per row. The steps meet at the
 * empty text: read() accepts a cmd that is not text and gives an empty one, which parse() answers
 * with Unknown.
 */
#include "ZuQuilveCommand.h"

#include <QJsonDocument>
#include <QtTest>

// Lets the enum be a column type: addColumn and QTEST pass Kind through Qt's meta-type system.
Q_DECLARE_METATYPE(ZuQuilveCommand::Kind)

// The microscope node's commands and command messages.
class TestZuQuilveCommand : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void read_data();
    void read();
};

void TestZuQuilveCommand::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ZuQuilveCommand::Kind>("kind");
    using Kind = ZuQuilveCommand::Kind;
    QTest::newRow("play") << "play" << Kind::Play;
    QTest::newRow("PLAY like play") << "PLAY" << Kind::Play;
    QTest::newRow("Stop") << "Stop" << Kind::Stop;
    QTest::newRow("shot") << "shot" << Kind::Shot;
    QTest::newRow("break_shot") << "break_shot" << Kind::BreakShot;
    QTest::newRow("resetxy") << "resetxy" << Kind::ResetXY;
    QTest::newRow("resetz") << "resetz" << Kind::ResetZ;
    QTest::newRow("ref_xy") << "ref_xy" << Kind::RefXY;
    QTest::newRow("REF_Z") << "REF_Z" << Kind::RefZ;
    QTest::newRow("zoom") << "zoom" << Kind::Unknown;
    // Case is ignored but blanks are not trimmed, so a leading space is enough for Unknown.
    QTest::newRow("padded") << " play" << Kind::Unknown;
    QTest::newRow("empty") << "" << Kind::Unknown;
}

void TestZuQuilveCommand::parse()
{
    QFETCH(QString, text);
    QTEST(ZuQuilveCommand::parse(text), "kind");
}

void TestZuQuilveCommand::read_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("isCommand");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("failure");
    QTest::newRow("with node id") << QByteArray(R"({"node_id":"{x}","command":{"cmd":"PLAY"}})") << true << "PLAY"
                                  << QString();
    // An object under "command" already makes the message a command, so the result stays true and
    // the missing cmd is told through the status alone.
    QTest::newRow("without cmd") << QByteArray(R"({"command":{"what":"play"}})") << true << QString()
                                 << "Invalid command";
    QTest::newRow("cmd not text") << QByteArray(R"({"command":{"cmd":5}})") << true << QString() << QString();
    QTest::newRow("parameter message") << QByteArray(R"({"params":[{"p_typ":8,"p_val":3.5}]})") << false
                                       << QString() << QString();
    // A string under "command" is no command and no failure either.
    QTest::newRow("command not an object") << QByteArray(R"({"command":"play"})") << false << QString() << QString();
}

void TestZuQuilveCommand::read()
{
    QFETCH(QByteArray, message);
    QString text;
    ZuAppStatus status;
    // Has to run before the checks below, because it fills both text and status.
    QTEST(ZuQuilveCommand::read(QJsonDocument::fromJson(message).object(), text, status), "isCommand");
    QTEST(text, "text");
    QTEST(status.getMessage(), "failure");
    if (!status.isOk()) {
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getSource(), QStringLiteral("ZuQuilve::executeCommand"));
    }
}

QTEST_GUILESS_MAIN(TestZuQuilveCommand)
#include "tst_ZuQuilveCommand.moc"
