#include "InheritableDescriptor.h"
#include "ProcessInspection.h"
#include "ZuImage.h"
#include "ZuOutsideImageFile.h"
#include "ZuOutsideImageSession.h"
#include "support/ImageFileFixtures.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

// The decoder is a child of the program that reads a file, for one file and for a session: it
// ends when that program ends, however it ends (SIGKILL during a long decode), and holds no
// descriptor besides its standard channels, whatever the program holds.

using namespace ImageFileFixtures;

namespace {

// Bounds that only tell a state that comes late from one that never comes. A row waits out at
// most one of them, so the test's time-out holds every row's (CMakeLists.txt) and a row that fails
// shows its own line.
constexpr int kStateMs = 60000;
// A child ends as its program ends, in the kernel's own exit of the program: one still there this
// long after is not ending.
constexpr int kEndedMs = 20000;

// Helper mode of this executable: the program that reads `file` through the decoder `decoder`,
// for one file or in a session, as the desktop program does; it waits for the answer.
//   --read-through <decoder> <file> <one|session>
int readThrough(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5)
        return 2;
    ZuOutsideImageFile::setDecoderProgram(QString::fromLocal8Bit(argv[2]));
    const QString file = QString::fromLocal8Bit(argv[3]);
    ZuImage image;
    if (qstrcmp(argv[4], "session") == 0)
        return ZuOutsideImageSession().load(file, image).isOk() ? 0 : 1;
    return ZuOutsideImageFile::load(file, image).isOk() ? 0 : 1;
}

} // namespace

class TestDecoderChild : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString marker() const { return m_dir.filePath(QStringLiteral("decoder.pid")); }

    // A decoder that tells its process id and then holds its read for good, as one held by a
    // file on a disk that no longer answers (the process stays sleep, its descriptors those it
    // was started with).
    QString holdingDecoder() const
    {
        const QString program = writtenFile(
            m_dir.filePath(QStringLiteral("holding.sh")),
            QStringLiteral("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\nexec sleep 1000\n").arg(marker()).toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }

    // The decoder's process id once it holds its read.
    qint64 heldDecoder() const
    {
        if (!QTest::qWaitFor([this] { return QFile::exists(marker()); }, kStateMs))
            return 0;
        const qint64 pid = fileBytes(marker()).trimmed().toLongLong();
        if (!QTest::qWaitFor([pid] { return ProcessInspection::isAsleep(pid); }, kStateMs))
            return 0;
        return pid;
    }

    // Whether the process has ended, or does so within kEndedMs. (A failing QTRY_VERIFY would wait
    // out three times its bound, to say whether a longer one would have passed.)
    static bool endsWithinItsBound(qint64 pid)
    {
        return QTest::qWaitFor([pid] { return ProcessInspection::hasEnded(pid); }, kEndedMs);
    }

    static void addReads()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("one file") << "one";
        QTest::newRow("a session") << "session";
    }

private slots:
    void init() { QFile::remove(marker()); }

    // The program is killed (SIGKILL: nothing of it runs any more) while its decoder works: the
    // decoder ends too.
    void aDecoderEndsWithItsProgram_data() { addReads(); }
    void aDecoderEndsWithItsProgram()
    {
        QFETCH(QString, read);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--read-through"), holdingDecoder(), m_dir.filePath(QStringLiteral("any.png")), read});
        QVERIFY(program.waitForStarted(kStateMs));
        const qint64 decoder = heldDecoder();
        QVERIFY(decoder > 0);
        // A decoder left running by a failed test is ended, and nothing else.
        const auto noneLeft = qScopeGuard([decoder] {
            if (!ProcessInspection::hasEnded(decoder) && ProcessInspection::commandOf(decoder) == QLatin1String("sleep"))
                ::kill(pid_t(decoder), SIGKILL);
        });
        QCOMPARE(program.state(), QProcess::Running);

        program.kill();
        QVERIFY(program.waitForFinished(kStateMs));
        QVERIFY(endsWithinItsBound(decoder));
    }

    // The program holds a descriptor that any program it starts would inherit (one it was started
    // with): its decoder holds only its standard channels.
    void aDecoderHoldsOnlyItsStandardChannels_data() { addReads(); }
    void aDecoderHoldsOnlyItsStandardChannels()
    {
        QFETCH(QString, read);
        const InheritableDescriptor inherited;
        QVERIFY(inherited.held());
        ZuOutsideImageFile::setDecoderProgram(holdingDecoder());
        const auto restore = qScopeGuard([] { ZuOutsideImageFile::setDecoderProgram(QString()); });
        std::atomic_bool stop{false};
        std::thread reader([&] {
            ZuImage image;
            const QString file = m_dir.filePath(QStringLiteral("any.png"));
            if (read == QLatin1String("session"))
                ZuOutsideImageSession().load(file, image, nullptr, &stop);
            else
                ZuOutsideImageFile::load(file, image, nullptr, ZuImageDecodeBudget(), &stop);
        });
        const qint64 decoder = heldDecoder();
        const QList<int> held = decoder > 0 ? ProcessInspection::openDescriptors(decoder) : QList<int>();
        stop = true;
        reader.join();
        QVERIFY(decoder > 0);
        QCOMPARE(held, (QList<int>{0, 1, 2}));
        QVERIFY(endsWithinItsBound(decoder));
    }
};

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--read-through") == 0)
        return readThrough(argc, argv);
    QCoreApplication application(argc, argv);
    TestDecoderChild test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DecoderChild.moc"
