#include "InheritableDescriptor.h"
#include "ProcessInspection.h"
#include "ZuChildProcess.h"

#include <QPointer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// A child holds its standard channels and the descriptors passed to it, at the numbers they were
// passed to, whatever this process holds; its end deletes it without waiting for ever.

namespace {

// A pipe that holds one line for the child to read.
class LinePipe
{
public:
    explicit LinePipe(const QByteArray& line)
    {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        m_read = ends[0];
        const QByteArray written = line + '\n';
        m_ok = ::write(ends[1], written.constData(), size_t(written.size())) == written.size();
        ::close(ends[1]);
    }
    ~LinePipe()
    {
        if (m_read >= 0)
            ::close(m_read);
    }
    LinePipe(const LinePipe&) = delete;
    LinePipe& operator=(const LinePipe&) = delete;

    bool ok() const { return m_ok; }
    int readEnd() const { return m_read; }

private:
    int m_read = -1;
    bool m_ok = false;
};

constexpr int kLineMs = 60000;

// The child's first line of standard output, or empty when it ended before one.
QString firstLine(QProcess& child)
{
    while (!child.canReadLine()) {
        if (child.state() == QProcess::NotRunning || !child.waitForReadyRead(kLineMs))
            return QString();
    }
    return QString::fromLocal8Bit(child.readLine().trimmed());
}

} // namespace

class TestZuChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void theChildHoldsOnlyWhatItIsGiven_data()
    {
        QTest::addColumn<bool>("passed");
        QTest::addColumn<bool>("crosswise");
        QTest::newRow("nothing passed") << false << false;
        QTest::newRow("two passed") << true << false;
        QTest::newRow("two passed, each where the other is") << true << true;
    }

    // The child reads each passed descriptor at its number and holds nothing else but its standard
    // channels, though this process holds a descriptor that any child would inherit.
    void theChildHoldsOnlyWhatItIsGiven()
    {
        QFETCH(bool, passed);
        QFETCH(bool, crosswise);
        const InheritableDescriptor inherited;
        QVERIFY(inherited.held());
        LinePipe first("first");
        LinePipe second("second");
        QVERIFY(first.ok() && second.ok());
        // Crosswise, each goes to the number where the other sits in this process.
        const int firstAt = crosswise ? second.readEnd() : 200;
        const int secondAt = crosswise ? first.readEnd() : 201;

        QPointer<ZuChildProcess> child = new ZuChildProcess(this);
        QString script = QStringLiteral("echo started; exec sleep 1000");
        QList<int> expected{0, 1, 2};
        if (passed) {
            QVERIFY(child->passDescriptor(first.readEnd(), firstAt));
            QVERIFY(child->passDescriptor(second.readEnd(), secondAt));
            script = QStringLiteral("read -r a <&%1 && read -r b <&%2 && echo \"$a $b\"; exec sleep 1000")
                         .arg(firstAt)
                         .arg(secondAt);
            expected << qMin(firstAt, secondAt) << qMax(firstAt, secondAt);
        }
        child->start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        const qint64 pid = child->processId();
        QCOMPARE(firstLine(*child), passed ? QStringLiteral("first second") : QStringLiteral("started"));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessInspection::isAsleep(pid), kLineMs);
        const QList<int> held = ProcessInspection::openDescriptors(pid);
        ZuChildProcess::end(child);
        QCOMPARE(held, expected);
        QTRY_VERIFY_WITH_TIMEOUT(child.isNull(), kLineMs);
        QVERIFY(ProcessInspection::hasEnded(pid));
    }

    // A descriptor that cannot be passed ends the child before its program runs, with the exit
    // code its owner chose.
    void aDescriptorThatCannotBePassedEndsTheChild()
    {
        // No descriptor of this process has that number.
        const int number = 4000;
        QCOMPARE(::fcntl(number, F_GETFD), -1);
        ZuChildProcess child;
        QVERIFY(child.passDescriptor(number, 200));
        QVERIFY(!child.passDescriptor(-1, 201));
        QVERIFY(!child.passDescriptor(number, 2));
        child.setSetUpFailedExitCode(42);
        child.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("echo ran")});
        QVERIFY(child.waitForFinished(kLineMs));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 42);
        QVERIFY(child.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZuChildProcess)
#include "tst_ZuChildProcess.moc"
