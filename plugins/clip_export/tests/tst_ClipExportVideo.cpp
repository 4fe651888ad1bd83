// Clips exported from a real video medium through the kernel library's mp4 writer: a test video
// whose frames show their number in large blocks is opened as the current medium, a range of it
// is exported forwards, backwards, smaller and cancelled, and the files are read back with
// ffprobe and FFmpeg's own decoder.
#include "CmdChangeFrame.h"
#include "DecodedClip.h"
#include "TaClipExporter.h"
#include "VideoFixtures.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

const QSize kSourceSize(160, 120);
// The frames are numbered 0 to 29; the ranges exported below have to stay within them.
constexpr int kSourceFrames = 30;
constexpr int kFramesPerSecond = 25;

// Writes frames 0 to 29, each carrying its own number, 40000 microseconds apart. The first step
// that fails stops the work, and its status is the one returned.
ZuAppStatus writeNumberedVideo(const QString& path)
{
    const std::shared_ptr<iZuVideoWriter> writer = VideoFixtures::requestWriter(path);
    if (!writer)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("no writer"), QStringLiteral("test"));
    ZuAppStatus status = writer->open(path, kSourceSize, qMakePair(kFramesPerSecond, 1), 4000000, FourCC(), 0, QString());
    if (status.isOk())
        status = writer->start();
    const qint64 durationUs = 1000000 / kFramesPerSecond;
    // The status is part of the loop condition, so a failed open, start or frame keeps further
    // frames from being added.
    for (int k = 0; k < kSourceFrames && status.isOk(); ++k) {
        ZuImage frame = NumberedFrames::numberedFrame(kSourceSize, k);
        status = writer->addFrame(&frame, k * durationUs, durationUs);
    }
    // The writer is finished after a failure too; an earlier error then takes precedence over what
    // finish reports.
    const ZuAppStatus finished = writer->finish(0);
    return status.isOk() ? finished : status;
}

} // namespace

class TestClipExportVideo : public QObject
{
    Q_OBJECT

private:
    // The directory and the videos in it are removed with the test object, so the source stays
    // available to each test.
    QTemporaryDir m_dir;
    QUndoStack m_stack;

    // Takes the first compressor listed for the file's suffix, so the test does not depend on a
    // particular codec being installed. Name and code come from the same entry, as the exporter
    // looks for a writer that offers both together.
    ZuAppStatus prepare(TaClipExporter& exporter, const QString& file, int start, int end, const QSize& size)
    {
        const QList<TaClipExporter::Compressor> compressors = TaClipExporter::listCompressors(file);
        if (compressors.isEmpty())
            return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("no compressor"), QStringLiteral("test"));
        return exporter.setExportData(compressors.first().name, file, start, end, size.width(), size.height(),
                                      kFramesPerSecond, 2000000, FourCC(compressors.first().fourCC));
    }

private slots:
    // Runs once before the other tests, which export from the medium loaded here; if it fails,
    // QtTest does not run them.
    void initTestCase()
    {
        const QString source = m_dir.filePath("source.mp4");
        QVERIFY(writeNumberedVideo(source).isOk());
        // The source is decoded and checked first, so that a wrong number in an exported file
        // points to the export and not to the source.
        QCOMPARE(DecodedClip::decode(source), DecodedClip::expected(0, kSourceFrames - 1, kFramesPerSecond));
        bool handled = false;
        ZuAppStatus status;
        // Handled and status are filled in by whoever receives the signal. Without a receiver
        // handled stays false, which the next check catches before the status is read.
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(source, true, handled, status);
        QVERIFY(handled);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(ZuKernelData::getInstance()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaVideo));
    }

    void exportedRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QSize>("size");
        QTest::newRow("forwards 3 to 12") << 3 << 12 << kSourceSize;
        QTest::newRow("backwards 20 to 15") << 20 << 15 << kSourceSize;
        QTest::newRow("smaller, from the first frame") << 0 << 4 << QSize(80, 60);
    }

    void exportedRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QSize, size);
        const QString file = m_dir.filePath(QStringLiteral("range_%1_%2.mp4").arg(start).arg(end));
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, file, start, end, size).isOk());
        QVERIFY(exporter.run(false));
        // Both ends belong to the range, in either direction: 20 to 15 is 5 + 1 = 6 frames.
        const int count = qAbs(end - start) + 1;
        QCOMPARE(exporter.writtenFrames(), count);
        QCOMPARE(VideoFixtures::probe(file),
                 QStringLiteral("%1,%2,%3,%4/1").arg(count).arg(size.width()).arg(size.height()).arg(kFramesPerSecond));
        QCOMPARE(DecodedClip::decode(file), DecodedClip::expected(start, end, kFramesPerSecond));
    }

    void cancelledExportKeepsItsFrames()
    {
        // The medium is moved off frame 5 first. An export that starts on the frame already shown
        // writes it without stepping there, and the announcements counted below would be one
        // short.
        m_stack.push(new CmdChangeFrame(0));
        const QString file = m_dir.filePath("cancelled.mp4");
        TaClipExporter exporter(&m_stack);
        QVERIFY(prepare(exporter, file, 5, 25, kSourceSize).isOk());
        // Connected before the export's own handler: the fourth frame is still written.
        int announced = 0;
        // Qt calls receivers in the order they were connected, so this one runs before the handler
        // the exporter connects in run. The announcements are for frames 5, 6, 7 and 8; the cancel
        // comes during the one for 8.
        const QMetaObject::Connection canceller =
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyStop, this, [&]() {
                if (++announced == 4)
                    exporter.slotCancelExport();
            });
        // A cancelled export still counts as a success; only wasCancelled tells the difference.
        QVERIFY(exporter.run(false));
        // The lambda holds references to local variables, so it must not stay connected when they
        // go out of scope.
        disconnect(canceller);
        QVERIFY(exporter.wasCancelled());
        QCOMPARE(VideoFixtures::probe(file), QStringLiteral("4,160,120,25/1"));
        // Frames 5 to 8 remain readable, so the file is completed properly after a cancel.
        QCOMPARE(DecodedClip::decode(file), DecodedClip::expected(5, 8, kFramesPerSecond));
    }
};

// A full QApplication is needed, as the exporter shows a progress dialog while it steps through
// the frames.
QTEST_MAIN(TestClipExportVideo)
#include "tst_ClipExportVideo.moc"
