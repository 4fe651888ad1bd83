// A video file as the kernel's current medium: the one load handler claims video files only,
// shows the first frame, and CmdChangeFrame decodes the frame asked for.
#include "CmdChangeFrame.h"
#include "VideoFixtures.h"
#include "ZuAtomicFile.h"
#include "ZuKernelData.h"
#include "ZuMediaLoaders.h"
#include "iZUKernelImage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace VideoFixtures;

namespace {

// Reads the green channel of one pixel and scales it from 0..1 to 0..255, so 0.5 gives 128. The
// tests hold the result against levelOfFrame() to tell which frame is on show.
int shownLevel()
{
    float red = 0, green = 0, blue = 0;
    ZuKernelData::getInstance()->getImage()->getDataAt(20, 20, red, green, blue, false, 9);
    return qRound(green * 255);
}

// The receivers answer through the two references, so they have to run inside the emit: the status
// is returned right after it. The flag is reset first, because a request that arrives already
// handled is left alone.
ZuAppStatus load(const QString& path, bool& handled, bool activate = true)
{
    ZuAppStatus status;
    handled = false;
    emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(path, activate, handled, status);
    return status;
}

} // namespace

// The kernel is a singleton, so the medium loaded by one test is still current in the next. Tests
// that depend on a certain medium load it themselves first.
class TestVideoMedium : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;
    // Describes clip.mp4. The expected frame count, rate and picture size are read from here, not
    // repeated as numbers.
    VideoShape m_shape;
    // A recording with gaps: frames one to five slots apart, unevenly, as a loaded camera
    // delivers them.
    QString m_gapped;

    static ZuKernelData* kernel() { return ZuKernelData::getInstance(); }

private slots:
    void initTestCase()
    {
        m_video = m_dir.filePath("clip.mp4");
        m_shape.frames = 40;
        m_shape.framesPerSecond = 20;
        QVERIFY(writeVideo(m_video, m_shape).isOk());
        m_gapped = m_dir.filePath("gapped.mp4");
        VideoShape gapped = m_shape;
        // Each gap is added after its frame, so the slots run 0, 1, 4, 5, 6, 11, 13, 14, 18 and so
        // on. A slot lasts 50000 microseconds at 20 frames per second, which makes the first times
        // 0, 50000, 200000 and 250000.
        const int gaps[] = {1, 3, 1, 1, 5, 2, 1, 4};
        for (int k = 0, slot = 0; k < m_shape.frames; slot += gaps[k % 8], ++k)
            gapped.timesUs << qint64(slot) * 1000000 / m_shape.framesPerSecond;
        QVERIFY(writeVideo(m_gapped, gapped).isOk());
    }

    void opensAsVideoMedium()
    {
        QList<int> newMediaKinds;
        // The kind is copied out while the signal is being delivered, so nothing refers to the
        // announced info afterwards.
        const QMetaObject::Connection noting =
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
                    [&newMediaKinds](const ZuMediaInfo& next, bool&) { newMediaKinds << next.getMediaKind(); });
        QSignalSpy loaded(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaLoaded);
        bool handled = false;
        const ZuAppStatus status = load(m_video, handled);
        QVERIFY(handled);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        const ZuMediaInfo& info = kernel()->getMediaInfo();
        // QCOMPARE wants the same type on both sides, hence the conversions here and below.
        QCOMPARE(info.getMediaKind(), int(ZuMediaInfo::MediaVideo));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamFrameCount).toLongLong(), qint64(m_shape.frames));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamFrameRate).toDouble(), double(m_shape.framesPerSecond));
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamImageSize).toSize(), m_shape.size);
        QCOMPARE(info.getParameter(ZuMediaInfo::ParamFilePath).toString(), m_video);
        // The lambda writes into a local list, so the connection has to go before the list does.
        disconnect(noting);
        QCOMPARE(newMediaKinds, QList<int>{ZuMediaInfo::MediaVideo});
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(0));
        // Six levels of 255 are allowed either way, because the picture has been through encoding
        // and decoding.
        QVERIFY(qAbs(shownLevel() - levelOfFrame(0)) <= 6);
    }

    void leavesOtherRequestsAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("alreadyHandled");
        // These tests write neither still.gif nor tiles.msvi: such a request must be declined
        // without the file being there.
        QTest::newRow("a picture of another kind") << "still.gif" << false;
        QTest::newRow("a big image") << "tiles.msvi" << false;
        QTest::newRow("a video handled before") << "clip.mp4" << true;
    }

    void leavesOtherRequestsAlone()
    {
        QFETCH(QString, file);
        QFETCH(bool, alreadyHandled);
        const QString id = kernel()->getMediaInfo().getId();
        bool handled = alreadyHandled;
        ZuAppStatus status;
        // Emitted directly, because load() would reset the flag to false and spoil the row that
        // starts with true. The status starts out ok and has to come back that way.
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(m_dir.filePath(file), true, handled, status);
        QCOMPARE(handled, alreadyHandled);
        QVERIFY(status.isOk());
        QCOMPARE(kernel()->getMediaInfo().getId(), id);
        QVERIFY(ZuMediaLoaders::suffixes().contains("mp4"));
    }

    void brokenFileIsReportedAndChangesNothing()
    {
        bool handled = false;
        // A good video comes first, so that there is a medium which the failed load could disturb.
        QVERIFY(load(m_video, handled).isOk());
        const QString broken = m_dir.filePath("broken.mp4");
        // The suffix gets the file claimed and the 5000 equal bytes make reading it fail. The
        // request still counts as handled then, with the error in the status.
        QVERIFY(ZuAtomicFile::writeAtomically(broken, QByteArray(5000, 'x'), "test").isOk());
        const QString id = kernel()->getMediaInfo().getId();
        const ZuAppStatus status = load(broken, handled);
        QVERIFY(handled);
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getMessage(), QString("Video read error"));
        QCOMPARE(kernel()->getMediaInfo().getId(), id);
    }

    // Frame n is the n-th frame shown, also in a recording whose frames stand at their capture
    // times with gaps between them.
    void changeFrameDecodesOnDemand_data()
    {
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("forward, one by one") << false << QList<int>{1, 2, 3, 4};
        QTest::newRow("jumps both ways") << false << QList<int>{30, 7, 39, 0, 21};
        QTest::newRow("gaps, forward, one by one") << true << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("gaps, jumps both ways") << true << QList<int>{30, 7, 39, 0, 21};
    }

    void changeFrameDecodesOnDemand()
    {
        QFETCH(bool, gaps);
        QFETCH(QList<int>, frames);
        bool handled = false;
        QVERIFY(load(gaps ? m_gapped : m_video, handled).isOk());
        QUndoStack stack;
        QStringList order;
        ZuSignalCenter* bus = ZuSignalCenter::getInstance();
        QMetaObject::Connection c1 = connect(bus, &ZuSignalCenter::signalFrameChanged, this,
                                             [&order](qint64 f) { order << QStringLiteral("changed %1").arg(f); });
        QMetaObject::Connection c2 = connect(bus, &ZuSignalCenter::signalFrameReadyStop, this,
                                             [&order](qint64 f) { order << QStringLiteral("ready %1").arg(f); });
        QMetaObject::Connection c3 = connect(bus, &ZuSignalCenter::signalProcessedFrameReady, this,
                                             [&order](qint64 f) { order << QStringLiteral("processed %1").arg(f); });
        for (int frame : frames) {
            order.clear();
            // QUndoStack::push() runs the command's redo() at once, so the frame has changed and
            // the signals have been noted when it returns.
            stack.push(new CmdChangeFrame(frame));
            QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(frame));
            // Comparing the whole list checks three things: the order, the frame number in each
            // signal, and that none of them comes twice.
            QCOMPARE(order, (QStringList{QStringLiteral("changed %1").arg(frame), QStringLiteral("ready %1").arg(frame),
                                         QStringLiteral("processed %1").arg(frame)}));
            QVERIFY2(qAbs(shownLevel() - levelOfFrame(frame)) <= 6,
                     qPrintable(QStringLiteral("frame %1 shows %2").arg(frame).arg(shownLevel())));
        }
        stack.undo();
        // One undo takes back one command: after 30, 7, 39, 0, 21 it leads to frame 0. With a
        // single frame in the list it would lead to the first frame, where loading starts.
        const int before = frames.size() > 1 ? frames.at(frames.size() - 2) : 0;
        QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(before));
        QVERIFY(qAbs(shownLevel() - levelOfFrame(before)) <= 6);
        disconnect(c1);
        disconnect(c2);
        disconnect(c3);
    }

    void frameOutsideTheVideoChangesNothing()
    {
        bool handled = false;
        QVERIFY(load(m_video, handled).isOk());
        // Frame 5 and not 0, so that a fall back to the start would be noticed. The spy is made
        // after this change and therefore counts the refused ones alone.
        QVERIFY(kernel()->changeFrame(5).isOk());
        QSignalSpy changed(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameChanged);
        // The nearest numbers outside the valid range, which is 0 to 39 for 40 frames.
        for (qint64 frame : {qint64(-1), qint64(m_shape.frames)}) {
            QCOMPARE(kernel()->changeFrame(frame).getCategory(), ZuAppStatus::Error);
            QCOMPARE(kernel()->getCurrentFrameNumber(), qint64(5));
        }
        QCOMPARE(changed.size(), 0);
    }
};

// A class with Q_OBJECT in a source file needs its moc output included in that file, after the
// class.
QTEST_MAIN(TestVideoMedium)
#include "tst_VideoMedium.moc"
