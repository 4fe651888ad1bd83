// The mp4 writer that the kernel library offers on the signal bus: what it offers, what it
// refuses, files read back by libavformat and ffprobe, and nothing under the real name before a
// checked finish.
#include "FileSizeLimit.h"
#include "PrivateTmpfs.h"
#include "VideoFixtures.h"
#include "VideoFrameConverter.h"
#include "ZuAtomicFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

using namespace VideoFixtures;

namespace {

// A small file system of the test's own (PrivateTmpfs), and why it could not be had (empty when
// it could).
constexpr qint64 kDiskBytes = 8 * 1024 * 1024;
QString s_disk;
QString s_noDisk;

// Noise, which does not compress: every frame takes what the encoder gives it.
ZuImage noiseFrame(QRandomGenerator& noise, const QSize& size)
{
    ZuImage frame(size.width(), size.height(), 3, ZuImage::Depth8);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = frame.getScanLine(y);
        for (int x = 0; x < 3 * size.width(); ++x)
            line[x] = uchar(noise.bounded(256));
    }
    return frame;
}

using FramePtr = std::unique_ptr<AVFrame, void (*)(AVFrame*)>;

FramePtr makeFrame(AVPixelFormat format, const QSize& size, uint8_t fill)
{
    FramePtr frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    frame->format = format;
    frame->width = size.width();
    frame->height = size.height();
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return FramePtr(nullptr, [](AVFrame*) {});
    for (int plane = 0; plane < 4 && frame->buf[plane]; ++plane)
        std::fill_n(frame->buf[plane]->data, frame->buf[plane]->size, fill);
    return frame;
}

// Rows that differ from line to line and from column to column, so that a slice put in the wrong
// place or filtered without its neighbours shows.
void paintPattern(AVFrame& frame, const QSize& size)
{
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    for (int plane = 0; plane < 4 && frame.data[plane]; ++plane) {
        const bool chroma = plane == 1 || plane == 2;
        const int rows = chroma ? AV_CEIL_RSHIFT(size.height(), format->log2_chroma_h) : size.height();
        const int bytes = av_image_get_linesize(AVPixelFormat(frame.format), size.width(), plane);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < bytes; ++x)
                frame.data[plane][y * frame.linesize[plane] + x] = uint8_t((x * 7 + y * 13 + plane * 50) ^ (x * y / 37));
    }
}

// Whether the planes of a and b hold the same bytes within the picture of size.
bool samePicture(const AVFrame& a, const AVFrame& b, const QSize& size)
{
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(a.format));
    for (int plane = 0; plane < 4 && a.data[plane]; ++plane) {
        const bool chroma = plane == 1 || plane == 2;
        const int rows = chroma ? AV_CEIL_RSHIFT(size.height(), format->log2_chroma_h) : size.height();
        const int bytes = av_image_get_linesize(AVPixelFormat(a.format), size.width(), plane);
        for (int y = 0; y < rows; ++y) {
            if (!std::equal(a.data[plane] + y * a.linesize[plane], a.data[plane] + y * a.linesize[plane] + bytes,
                            b.data[plane] + y * b.linesize[plane]))
                return false;
        }
    }
    return true;
}

} // namespace

class TestZuVideoWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void offeredForMp4FilesOnly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("writers");
        QTest::newRow("mp4") << "clip.mp4" << 1;
        QTest::newRow("suffix in capitals") << "clip.MP4" << 1;
        QTest::newRow("avi") << "clip.avi" << 0;
        QTest::newRow("no suffix") << "clip" << 0;
    }

    void offeredForMp4FilesOnly()
    {
        QFETCH(QString, file);
        QFETCH(int, writers);
        QList<std::shared_ptr<iZuVideoWriter>> offered;
        emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(path(file), offered);
        QCOMPARE(offered.size(), writers);
    }

    void formatsNameItsCompressors()
    {
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(path("a.mp4"));
        const iZuVideoWriter::FormatTable formats = writer->getFormats();
        QCOMPARE(formats.keys(), QStringList{"mp4"});
        const QList<iZuVideoWriter::Compressor> compressors = formats.value("mp4");
        QVERIFY(!compressors.isEmpty());
        QCOMPARE(compressors.last().second, FourCC("mp4v"));
        for (const auto& compressor : compressors)
            QVERIFY(writer->isFormatSupported("MP4", compressor.second));
        QVERIFY(writer->isFormatSupported("mp4", FourCC()));
        QVERIFY(!writer->isFormatSupported("mp4", FourCC("MJPG")));
        QVERIFY(!writer->isFormatSupported("avi", FourCC()));
    }

    void openRefusesWhatItCannotWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("framesPerSecond");
        QTest::addColumn<quint64>("bitRate");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("compressor");
        QTest::addColumn<bool>("accepted");
        const QSize good(64, 48);
        QTest::newRow("good") << "a.mp4" << good << 25 << quint64(4000000) << "0" << "" << true;
        QTest::newRow("named compressor") << "a.mp4" << good << 25 << quint64(4000000) << "mp4v" << "MPEG-4" << true;
        QTest::newRow("another suffix") << "a.avi" << good << 25 << quint64(4000000) << "0" << "" << false;
        QTest::newRow("no width") << "a.mp4" << QSize(0, 48) << 25 << quint64(4000000) << "0" << "" << false;
        QTest::newRow("too large") << "a.mp4" << QSize(9000, 48) << 25 << quint64(4000000) << "0" << "" << false;
        QTest::newRow("no frame rate") << "a.mp4" << good << 0 << quint64(4000000) << "0" << "" << false;
        QTest::newRow("no bit rate") << "a.mp4" << good << 25 << quint64(0) << "0" << "" << false;
        QTest::newRow("unknown codec") << "a.mp4" << good << 25 << quint64(4000000) << "MJPG" << "" << false;
        QTest::newRow("name of another compressor")
            << "a.mp4" << good << 25 << quint64(4000000) << "mp4v" << "H.264" << false;
    }

    void openRefusesWhatItCannotWrite()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, framesPerSecond);
        QFETCH(quint64, bitRate);
        QFETCH(QString, codec);
        QFETCH(QString, compressor);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(folder.filePath("x.mp4"));
        const ZuAppStatus status = writer->open(folder.filePath(file), size, qMakePair(framesPerSecond, 1), bitRate,
                                                FourCC::fromString(codec), 0, compressor);
        QCOMPARE(status.isOk(), accepted);
        if (!accepted)
            QCOMPARE(status.getSource(), QString("ZuMp4VideoWriter::open"));
        // Asking never leaves a file behind.
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    void framesReadBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("framesPerSecond");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QSize>("fileSize");
        QTest::newRow("colour, first compressor") << QSize(64, 48) << 3 << 8 << 25 << "0" << QSize(64, 48);
        QTest::newRow("odd sizes padded") << QSize(65, 49) << 3 << 8 << 30 << "0" << QSize(66, 50);
        QTest::newRow("grey") << QSize(64, 48) << 1 << 8 << 25 << "0" << QSize(64, 48);
        QTest::newRow("alpha, 16 bits") << QSize(64, 48) << 4 << 16 << 12 << "0" << QSize(64, 48);
        QTest::newRow("mpeg-4") << QSize(64, 48) << 3 << 8 << 25 << "mp4v" << QSize(64, 48);
    }

    void framesReadBack()
    {
        QFETCH(QSize, size);
        QFETCH(int, channels);
        QFETCH(int, depth);
        QFETCH(int, framesPerSecond);
        QFETCH(QString, codec);
        QFETCH(QSize, fileSize);
        const QString file = path(QStringLiteral("%1.mp4").arg(QTest::currentDataTag()).replace(' ', '_'));
        VideoShape shape;
        shape.size = size;
        shape.channels = channels;
        shape.depth = ZuImage::BitDepth(depth);
        shape.framesPerSecond = framesPerSecond;
        shape.codec = FourCC::fromString(codec);
        shape.frames = 12;
        const ZuAppStatus status = writeVideo(file, shape);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));

        const ReadBack back = readBack(file);
        QVERIFY(back.ok);
        QCOMPARE(back.size, fileSize);
        QCOMPARE(back.packets, shape.frames);
        QCOMPARE(back.framesPerSecond, double(framesPerSecond));
        QCOMPARE(back.codec, QString(codec == "mp4v" ? "mpeg4" : "h264"));
        QCOMPARE(probe(file), QStringLiteral("%1,%2,%3,%4/1")
                                  .arg(shape.frames)
                                  .arg(fileSize.width())
                                  .arg(fileSize.height())
                                  .arg(framesPerSecond));
        // Nothing but the finished file is left in the folder.
        QVERIFY(filesIn(m_dir.path()).filter(QRegularExpression("^\\.")).isEmpty());
    }

    // Frames that share a slot: the first one keeps it, the others are left out and counted,
    // never pushed into the slots after it, where they would stretch the film.
    void framesOnATakenSlotAreLeftOut()
    {
        const QString file = path("burst.mp4");
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        QVERIFY(writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        for (int k = 0; k < 6; ++k) {
            ZuImage frame = greyFrame(QSize(32, 32), 3, ZuImage::Depth8, levelOfFrame(k));
            // Three frames share every 40 ms slot.
            QVERIFY(writer->addFrame(&frame, (k / 3) * 40000, 40000).isOk());
        }
        QVERIFY(writer->finish(0).isOk());
        QCOMPARE(readBack(file).packets, 2);
        QCOMPARE(writer->framesInTakenSlots(), quint64(4));
        QCOMPARE(playedSeconds(file), 0.08);
    }

    // A camera stand-in gives the frames their capture times (a clock of the test's, so the
    // machine's load changes nothing) and the file of 25 frames per second plays as long as the
    // camera recorded, whether the camera is slower (gaps: the frame before shown longer), faster
    // (frames left out and counted), changes its pace mid-way or takes its frames unevenly.
    void filmPlaysAsLongAsRecorded_data()
    {
        QTest::addColumn<QList<CameraPace>>("pace");
        QTest::addColumn<int>("inFile");
        QTest::newRow("7 into 25") << QList<CameraPace>{{7, 10}} << 70;
        QTest::newRow("40 into 25") << QList<CameraPace>{{40, 10}} << 250;
        QTest::newRow("exposure longer mid-way: 40 then 7") << QList<CameraPace>{{40, 5}, {7, 5}} << 125 + 35;
        QTest::newRow("exposure shorter mid-way: 7 then 40") << QList<CameraPace>{{7, 5}, {40, 5}} << 35 + 125;
        // Up to 30 ms late, unevenly: some slots get two frames, some none (-1: not counted here).
        QTest::newRow("25 on a busy computer") << QList<CameraPace>{{25, 10, 30}} << -1;
    }

    void filmPlaysAsLongAsRecorded()
    {
        QFETCH(QList<CameraPace>, pace);
        QFETCH(int, inFile);
        const QString file = path(QStringLiteral("paced_%1.mp4").arg(QTest::currentDataTag()).replace(' ', '_'));
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        QVERIFY(writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        // The stand-in's clock runs from an arbitrary start; the writer gets times from the first.
        const std::vector<qint64> times = captureTimesUs(pace);
        for (size_t k = 0; k < times.size(); ++k) {
            ZuImage frame = greyFrame(QSize(32, 32), 3, ZuImage::Depth8, levelOfFrame(int(k)));
            QVERIFY(writer->addFrame(&frame, times[k] - times.front(), 40000).isOk());
        }
        QVERIFY(writer->finish(0).isOk());

        const QString played = playsFor(file, recordedSeconds(pace));
        QVERIFY2(played.isEmpty(), qPrintable(played));
        const int packets = readBack(file).packets;
        if (inFile >= 0)
            QCOMPARE(packets, inFile);
        QCOMPARE(writer->framesInTakenSlots(), quint64(times.size() - size_t(packets)));
    }

    void nothingUnderTheNameBeforeFinish()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("kept.mp4");
        QVERIFY(ZuAtomicFile::writeAtomically(file, "an older recording", "test").isOk());
        {
            const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
            QVERIFY(writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
            QVERIFY(writer->start().isOk());
            for (int k = 0; k < 30; ++k) {
                ZuImage frame = greyFrame(QSize(32, 32), 3, ZuImage::Depth8, levelOfFrame(k));
                QVERIFY(writer->addFrame(&frame, k * 40000, 40000).isOk());
            }
            // Recording: the older file is untouched and the new bytes go to a hidden temporary.
            QCOMPARE(filesIn(folder.path()).size(), 2);
        }
        // Never finished: the temporary is gone and the older file is as it was.
        QCOMPARE(filesIn(folder.path()), QStringList{"kept.mp4"});
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("an older recording"));

        // A finished recording replaces it.
        VideoShape shape;
        QVERIFY(writeVideo(file, shape).isOk());
        QCOMPARE(filesIn(folder.path()), QStringList{"kept.mp4"});
        QCOMPARE(readBack(file).packets, shape.frames);
    }

    // The disk fills in the middle of a recording and frees up again: the frame that could not be
    // written fails, every later frame and the finish fail with it, and nothing is left under the
    // name or beside it. A recording that lost frames is never reported as complete.
    void aFailureInTheMiddleFailsTheRecording()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("full.mp4");
        const QSize size(160, 120);
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        QVERIFY(writer->open(file, size, qMakePair(25, 1), 20000000, FourCC("mp4v"), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        // Noise does not compress: every frame adds its share of bytes.
        QRandomGenerator noise(7);
        int written = 0;
        ZuAppStatus failed;
        {
            const FileSizeLimit limit {rlim_t(256 * 1024)};
            for (int k = 0; k < 400 && failed.isOk(); ++k) {
                ZuImage frame = noiseFrame(noise, size);
                failed = writer->addFrame(&frame, k * 40000, 40000);
                if (failed.isOk())
                    ++written;
            }
        }
        QVERIFY2(written > 0, "the disk filled before the first frame");
        QVERIFY2(failed.isError(), "the disk never filled");
        QCOMPARE(failed.getSource(), QString("ZuMp4VideoWriter::addFrame"));

        // Room again: the recording stays failed.
        ZuImage later = noiseFrame(noise, size);
        QVERIFY(writer->addFrame(&later, 400 * 40000, 40000).isError());
        const ZuAppStatus finished = writer->finish(0);
        QVERIFY2(finished.isError(), "finish reported a recording with lost frames as complete");
        QCOMPARE(finished.getMessage(), failed.getMessage());
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    // A disk that fills ends the recording, not the file: the writer refuses a frame once the disk
    // keeps only the room to finish, and the finish fits in that room whatever the camera's pace.
    // A camera slower than the file's rate (a busy computer, a long exposure) leaves its frames
    // many slots apart; each still gets the bits of one frame of the file's rate, so the frames
    // the encoder holds at the finish are no larger than the room kept for them.
    void aFullDiskEndsTheRecordingAndKeepsIt_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("slotsPerFrame");
        QTest::newRow("H.264, a frame in every slot") << QStringLiteral("avc1") << 1;
        QTest::newRow("H.264, a frame every 50 slots") << QStringLiteral("avc1") << 50;
        QTest::newRow("MPEG-4, a frame every 50 slots") << QStringLiteral("mp4v") << 50;
    }
    void aFullDiskEndsTheRecordingAndKeepsIt()
    {
        QFETCH(QString, codec);
        QFETCH(int, slotsPerFrame);
        if (!s_noDisk.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no file system of the test's own: ") + s_noDisk));
        const FourCC compressor(qPrintable(codec));
        const QString file = QDir(s_disk).filePath(QStringLiteral("full.mp4"));
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        if (!writer->isFormatSupported(QStringLiteral("mp4"), compressor))
            QSKIP("FFmpeg offers no such encoder here");
        const QDir disk(s_disk);
        for (const QString& name : disk.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(disk.filePath(name)));
        // Room for the start and some frames: a recording of 640 x 480 at 1 Mbit/s keeps less than
        // 2 MB for its finish.
        QVERIFY(PrivateTmpfs::fill(disk.filePath(QStringLiteral(".filler")), kDiskBytes - 3 * 1024 * 1024));

        const QSize size(640, 480);
        const qint64 slotUs = 40000;
        QVERIFY(writer->open(file, size, qMakePair(25, 1), 1000000, compressor, 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        QRandomGenerator noise(11);
        int accepted = 0;
        ZuAppStatus refused;
        for (int k = 0; k < 2000 && refused.isOk(); ++k) {
            ZuImage frame = noiseFrame(noise, size);
            refused = writer->addFrame(&frame, qint64(k) * slotsPerFrame * slotUs, slotUs);
            if (refused.isOk())
                ++accepted;
        }
        QCOMPARE(refused.getCode(), iZuVideoWriter::kDiskFullCode);
        QVERIFY2(accepted > 0, "the disk was full before the first frame");

        const ZuAppStatus finished = writer->finish(iZuVideoWriter::kFinishWhatFits);
        QVERIFY2(finished.isOk(), qPrintable(finished.getMessage()));
        QCOMPARE(filesIn(s_disk), (QStringList{QStringLiteral(".filler"), QStringLiteral("full.mp4")}));
        const ReadBack back = readBack(file);
        QVERIFY(back.ok);
        QVERIFY2(back.packets >= accepted, qPrintable(QStringLiteral("%1 of %2 frames").arg(back.packets).arg(accepted)));
    }

    // The converter cuts a picture into slices of rows for its threads (as many as the cores this
    // test may run on): what it makes must be what one thread makes of the whole picture, and the
    // rows of an encoder frame's padding are left to the writer.
    void conversionIsThatOfOneThread_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("padded");
        QTest::newRow("to the encoder, odd sides") << int(AV_PIX_FMT_RGB24) << int(AV_PIX_FMT_YUV420P) << QSize(641, 479)
                                                   << QSize(642, 480);
        QTest::newRow("from the decoder") << int(AV_PIX_FMT_YUV420P) << int(AV_PIX_FMT_RGB24) << QSize(640, 480)
                                          << QSize(640, 480);
        QTest::newRow("grey") << int(AV_PIX_FMT_GRAY8) << int(AV_PIX_FMT_YUV420P) << QSize(640, 480) << QSize(640, 480);
    }

    void conversionIsThatOfOneThread()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QSize, size);
        QFETCH(QSize, padded);
        const FramePtr source = makeFrame(AVPixelFormat(from), size, 0);
        const FramePtr converted = makeFrame(AVPixelFormat(to), padded, 0xAB);
        const FramePtr expected = makeFrame(AVPixelFormat(to), padded, 0xAB);
        QVERIFY(source && converted && expected);
        paintPattern(*source, size);

        VideoFrameConverter converter;
        QCOMPARE(converter.convert(*source, size.width(), size.height(), *converted, size.width(), size.height()), 0);
        SwsContext* single = sws_getContext(size.width(), size.height(), AVPixelFormat(from), size.width(), size.height(),
                                            AVPixelFormat(to), SWS_BILINEAR, nullptr, nullptr, nullptr);
        QVERIFY(single);
        sws_scale(single, source->data, source->linesize, 0, size.height(), expected->data, expected->linesize);
        sws_freeContext(single);
        QVERIFY(samePicture(*converted, *expected, size));
        // The padding row is as it was (the writer fills the padding after the conversion).
        if (padded != size) {
            QVERIFY(std::all_of(converted->data[0] + (padded.height() - 1) * converted->linesize[0],
                                converted->data[0] + (padded.height() - 1) * converted->linesize[0] + padded.width(),
                                [](uint8_t byte) { return byte == 0xAB; }));
        }
        // Converted again into an image's own pixels: the same.
        if (to == AV_PIX_FMT_RGB24) {
            ZuImage image = ZuImage::uninitialized(size.width(), size.height(), 3, ZuImage::Depth8);
            AVFrame* borrowed = VideoFrameConverter::borrow(image, AV_PIX_FMT_RGB24);
            QVERIFY(borrowed);
            QCOMPARE(converter.convert(*source, size.width(), size.height(), *borrowed, size.width(), size.height()), 0);
            const bool same = samePicture(*borrowed, *expected, size);
            av_frame_free(&borrowed);
            QVERIFY(same);
        }
    }

    void lifeOrderIsChecked()
    {
        const QString file = path("order.mp4");
        const std::shared_ptr<iZuVideoWriter> writer = requestWriter(file);
        ZuImage frame = greyFrame(QSize(32, 32), 3, ZuImage::Depth8, 100);
        QVERIFY(!writer->start().isOk());
        QVERIFY(!writer->addFrame(&frame, 0, 40000).isOk());
        // A writer opened but never started writes nothing and finishes quietly.
        QVERIFY(writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->finish(0).isOk());
        QVERIFY(!QFile::exists(file));

        QVERIFY(writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        QVERIFY(writer->start().isOk());
        QVERIFY(!writer->open(file, QSize(32, 32), qMakePair(25, 1), 1000000, FourCC(), 0, QString()).isOk());
        ZuImage wrongSize = greyFrame(QSize(16, 16), 3, ZuImage::Depth8, 100);
        QVERIFY(!writer->addFrame(&wrongSize, 0, 40000).isOk());
        QVERIFY(!writer->addFrame(nullptr, 0, 40000).isOk());
        QVERIFY(writer->addFrame(&frame, 0, 40000).isOk());
        QVERIFY(writer->finish(0).isOk());
        QCOMPARE(readBack(file).packets, 1);
    }
};

int main(int argc, char** argv)
{
    // Before any thread: a process with threads cannot have a namespace of its own.
    s_noDisk = PrivateTmpfs::mountOnNewFolder(QStringLiteral("full-disk"), s_disk, kDiskBytes);
    QCoreApplication application(argc, argv);
    TestZuVideoWriter test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    PrivateTmpfs::removeFolder(s_disk);
    return result;
}
#include "tst_ZuVideoWriter.moc"
