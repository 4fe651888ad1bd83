#include "ZuOutsideImageFile.h"
#include "ZuOutsideImageSession.h"

#include "ZuImage.h"
#include "ZuImageDecoderReply.h"
#include "ZuImageFile.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuFileName.h"
#include "support/ImageFileFixtures.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Files from outside are decoded in a process of their own under a budget of processor time and
// memory that follows the image they declare: a file that passes every check of what is known
// today but costs more than its budget is refused by name, as is an answer beyond what the file
// declared; ordinary files come through exactly as ZuImageFile reads them.

using namespace ImageFileFixtures;

namespace {

constexpr int kJpegProgressive = 0x2000;
const QByteArray kPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");

// A test image with something in every channel.
ZuImage patterned(int width, int height, int channels, ZuImage::BitDepth depth)
{
    ZuImage image(width, height, channels, depth);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < image.getWidth() * image.getBytesPerPixel(); ++x)
            row[x] = uchar((x * 7 + y * 13) & 0xFF);
    }
    return image;
}

bool samePixels(const ZuImage& a, const ZuImage& b)
{
    if (a.getSize() != b.getSize() || a.getChannelNum() != b.getChannelNum() || a.getBitDepth() != b.getBitDepth())
        return false;
    const int rowBytes = a.getWidth() * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        if (memcmp(a.getScanLine(y), b.getScanLine(y), size_t(rowBytes)) != 0)
            return false;
    }
    return true;
}

// A 4000 x 4000 grey progressive JPEG of 32 scans, the most a file may have: within every bound,
// it keeps the decoder busy for about half a second of CPU.
QString costlyJpeg(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("costly.jpg"));
    ZuImageSaveOptions options;
    options.saveFlags = kJpegProgressive;
    if (ZuImageFile::save(ZuImage(4000, 4000, 1, ZuImage::Depth8), path, options).isError())
        return QString();
    return writtenFile(path, withLastScanRepeated(fileBytes(path), ZuImageFile::kMaxJpegScans));
}

// A budget of a quarter of what reading path costs in this process: the file is then refused for
// processor time whatever a busy computer or a slower build (sanitizers) does to both reads.
// A scale of 1 or more means the file is too cheap to be refused so.
ZuImageDecodeBudget quarterOfItsCost(const QString& path)
{
    ZuImage image;
    ZuImageFileDeclared declared;
    const double startMs = threadCpuMs();
    if (ZuImageFile::load(path, image, nullptr, [&declared](const ZuImageFileDeclared& found) {
            declared = found;
            return ZuAppStatus();
        }).isError())
        return ZuImageDecodeBudget();
    ZuImageDecodeBudget lowered;
    lowered.cpuScale = (threadCpuMs() - startMs) / 4 / double(ZuImageDecodeBudget().cpuMilliseconds(declared));
    return lowered;
}

QByteArray declared(quint32 width, quint32 height, quint64 bytes)
{
    ZuImageFileDeclared image;
    image.width = width;
    image.height = height;
    image.imageBytes = bytes;
    image.readBytes = bytes;
    return ZuImageDecoderReply::declaredRecord(image);
}

} // namespace

class TestOutsideImageFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFileInfo(ZuOutsideImageFile::decoderProgram()).isExecutable(),
                 qPrintable(ZuOutsideImageFile::decoderProgram()));
    }

    void ordinaryFilesComeThroughAsRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("depth");
        QTest::newRow("PNG, 16-bit colour and alpha") << "a.png" << 4 << 16;
        QTest::newRow("PNG, grey") << "b.png" << 1 << 8;
        QTest::newRow("TIFF, 16-bit colour") << "c.tif" << 3 << 16;
        QTest::newRow("JPEG, colour") << "d.jpg" << 3 << 8;
        QTest::newRow("BMP, colour") << "e.bmp" << 3 << 8;
    }

    void ordinaryFilesComeThroughAsRead()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, depth);
        const QString path = m_dir.filePath(name);
        ZuImageSaveOptions options;
        options.dotsPerMeterX = 4000;
        options.dotsPerMeterY = 5000;
        options.xmpPacket = name.endsWith(QLatin1String(".bmp")) ? QByteArray() : kPacket;
        QVERIFY(ZuImageFile::save(patterned(333, 211, channels, ZuImage::BitDepth(depth)), path, options).isOk());
        ZuImage inProcess;
        ZuImageFileInfo inProcessInfo;
        QVERIFY(ZuImageFile::load(path, inProcess, &inProcessInfo).isOk());

        ZuImage outside;
        ZuImageFileInfo outsideInfo;
        const ZuAppStatus status = ZuOutsideImageFile::load(path, outside, &outsideInfo);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QVERIFY(samePixels(outside, inProcess));
        QCOMPARE(outsideInfo.format, inProcessInfo.format);
        QCOMPARE(outsideInfo.dotsPerMeterX, inProcessInfo.dotsPerMeterX);
        QCOMPARE(outsideInfo.dotsPerMeterY, inProcessInfo.dotsPerMeterY);
        QCOMPARE(outsideInfo.xmpPacket, inProcessInfo.xmpPacket);
        QCOMPARE(outsideInfo.xmpPacketBytes, inProcessInfo.xmpPacketBytes);
    }

    // The decoder's own refusals come through in its words: an absent file, a named pipe (which
    // would have kept the decoder waiting for ever) are named.
    void refusalsOfTheDecoderComeThrough_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("absent") << "missing.png";
        QTest::newRow("a named pipe") << "pipe.png";
    }

    void refusalsOfTheDecoderComeThrough()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        if (name == QLatin1String("pipe.png"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        ZuImage image;
        const ZuAppStatus status = ZuOutsideImageFile::load(path, image);
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(name), qPrintable(status.getMessage()));
        QVERIFY(image.isNull());
    }

    // A path is opened once, without waiting, and only a file's bytes are read: what the load opens
    // is what it checks. A named pipe, which a file may be renamed to at any moment, kept the open
    // waiting for a writer for ever; a device's bytes never end.
    void onlyAFilesBytesAreRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QString pipe = m_dir.filePath(QStringLiteral("swapped.png"));
        QFile::remove(pipe);
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QTest::newRow("a named pipe") << pipe << "the file cannot be read";
        QTest::newRow("a device") << "/dev/zero"
                                  << "the file cannot be read";
        QTest::newRow("a folder") << m_dir.path() << "it is a folder";
    }

    void onlyAFilesBytesAreRead()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // In this process, on a thread of its own: a load that waits for a writer is told apart
        // from one that answers, and then let go by one.
        std::atomic_bool returned{false};
        ZuAppStatus status;
        std::thread load([&] {
            ZuImage image;
            status = ZuImageFile::load(path, image);
            returned = true;
        });
        const bool answered = QTest::qWaitFor([&returned] { return returned.load(); }, 60000);
        if (!answered) {
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        load.join();
        QVERIFY2(answered, "the load waited for a writer");
        QCOMPARE(status.getMessage(), ZuFileError::cannotRead(path, reason));
    }

    // A read that uses no processor time at all for the stall limit (a file on a share whose server
    // went away) is refused by name, through one decoder and in a session; here a stand-in that
    // waits for ever under a limit lowered to two seconds.
    void aReadWithoutProgressIsRefused()
    {
        const QString program = writtenFile(m_dir.filePath(QStringLiteral("stalled.sh")),
                                            "#!/bin/sh\nprintf ORVIMGD1\nexec sleep 1000\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(program);
        ZuOutsideImageFile::setStallLimitMs(2000);
        const auto restore = qScopeGuard([] {
            ZuOutsideImageFile::setStallLimitMs(0);
            ZuOutsideImageFile::setDecoderProgram(QString());
        });
        std::atomic_bool stop{false};
        std::atomic_bool returned{false};
        ZuAppStatus one;
        ZuAppStatus inSession;
        std::thread reader([&] {
            ZuImage image;
            one = ZuOutsideImageFile::load(m_dir.filePath(QStringLiteral("held.png")), image, nullptr,
                                           ZuImageDecodeBudget(), &stop);
            ZuOutsideImageSession session;
            inSession = session.load(m_dir.filePath(QStringLiteral("held.tif")), image, nullptr, &stop);
            returned = true;
        });
        // A bound only to tell a refusal from a read held for ever. The statuses are the reader's
        // until it is joined, and no check leaves this function before that.
        const bool refused = QTest::qWaitFor([&returned] { return returned.load(); }, 60000);
        stop = true;
        reader.join();
        QVERIFY2(refused, "the reads were still held after 60 s");
        for (const auto& [status, name] : {std::make_pair(one, "held.png"), std::make_pair(inSession, "held.tif")})
            QVERIFY2(status.getMessage().contains(QLatin1String(name))
                         && status.getMessage().contains(QStringLiteral("its read made no progress for 2\u00A0s")),
                     qPrintable(status.getMessage()));
    }

    // A file named with bytes that are no text is read as the file it is, in this process, through
    // one decoder and in a session, or refused for what it holds; never "does not exist".
    void aNameThatIsNoTextNamesItsFile()
    {
        // The files are made and removed by their bytes, apart from ZuFileName: a name it did not
        // give back byte for byte would name another file, or none.
        const QByteArray folder = QFile::encodeName(m_dir.path());
        const QByteArray goodBytes = folder + "/caf\xE9\xFF.png";
        const QByteArray cutBytes = folder + "/cut\xE9\xFF.png";
        const ZuImage picture = patterned(41, 23, 3, ZuImage::Depth8);
        const QString plain = m_dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(ZuImageFile::save(picture, plain).isOk());
        const QByteArray bytes = fileBytes(plain);
        // Qt lists such names with replacement characters and could not remove them with the folder.
        const auto removed = qScopeGuard([&goodBytes, &cutBytes] {
            ::unlink(goodBytes.constData());
            ::unlink(cutBytes.constData());
        });
        for (const auto& [name, content] : {std::make_pair(goodBytes, bytes), std::make_pair(cutBytes, bytes.left(bytes.size() / 2))}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
            ::close(fd);
        }
        const QString good = ZuFileName::fromBytes(goodBytes);
        const QString cut = ZuFileName::fromBytes(cutBytes);
        ZuImage inProcess;
        ZuImage outside;
        ZuImage fromSession;
        ZuOutsideImageSession session;
        QVERIFY(ZuImageFile::load(good, inProcess).isOk());
        const ZuAppStatus read = ZuOutsideImageFile::load(good, outside);
        QVERIFY2(read.isOk(), qPrintable(read.getMessage()));
        const ZuAppStatus served = session.load(good, fromSession);
        QVERIFY2(served.isOk(), qPrintable(served.getMessage()));
        QVERIFY(samePixels(inProcess, picture) && samePixels(outside, picture) && samePixels(fromSession, picture));

        // Refused for what it holds, the name shown as it can be.
        const QString shown = QStringLiteral("cut\uFFFD\uFFFD.png is malformed or truncated");
        ZuImage image;
        for (const ZuAppStatus& refused : {ZuImageFile::load(cut, image), ZuOutsideImageFile::load(cut, image),
                                           session.load(cut, image)})
            QVERIFY2(refused.isError() && ZuDisplayText::plain(refused.getMessage()).contains(shown),
                     qPrintable(refused.getMessage()));
    }

    // A file that passes today's checks but costs more processor time than the budget of its
    // declared image is refused by name; with the whole budget it reads. The budget is lowered to a
    // quarter of what the file was seen to cost in this process, so that neither a busy computer
    // nor a slower build (sanitizers) changes the outcome.
    void processorTimeBeyondTheBudgetRefusesTheFile()
    {
        const QString costly = costlyJpeg(m_dir);
        QVERIFY(!costly.isEmpty());
        const ZuImageDecodeBudget lowered = quarterOfItsCost(costly);
        QVERIFY2(lowered.cpuScale < 1.0, qPrintable(QString::number(lowered.cpuScale)));

        ZuImage image;
        ZuAppStatus status = ZuOutsideImageFile::load(costly, image, nullptr, lowered);
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(QLatin1String("costly.jpg"))
                     && status.getMessage().contains(QLatin1String("more processor time than an image of its size")),
                 qPrintable(status.getMessage()));
        QVERIFY(image.isNull());

        status = ZuOutsideImageFile::load(costly, image);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
        QCOMPARE(image.getSize(), QSize(4000, 4000));
    }

    // The same for memory: a file whose decode needs more than the budget of its declared image.
    void memoryBeyondTheBudgetRefusesTheFile()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("The sanitizer's shadow memory takes the address space that the budget limits");
#endif
        const QString big = m_dir.filePath(QStringLiteral("big.png"));
        QVERIFY(ZuImageFile::save(ZuImage(4000, 4000, 4, ZuImage::Depth16), big).isOk());
        ZuImageDecodeBudget lowered;
        lowered.memoryScale = 0.3;
        ZuImage image;
        ZuAppStatus status = ZuOutsideImageFile::load(big, image, nullptr, lowered);
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(QLatin1String("big.png"))
                     && status.getMessage().contains(QLatin1String("more memory than an image of its size")),
                 qPrintable(status.getMessage()));
        status = ZuOutsideImageFile::load(big, image);
        QVERIFY2(status.isOk(), qPrintable(status.getMessage()));
    }

    // The answer is read with every size bounded by the image the file declared, before memory is
    // taken for it; anything beyond makes it malformed.
    void answersBeyondTheDeclaredImageAreMalformed_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("outcome");
        const QByteArray start = ZuImageDecoderReply::magic();
        const ZuImage grey = patterned(2, 2, 1, ZuImage::Depth8);
        const QByteArray pixels(4, '\x11');
        const QByteArray image = ZuImageDecoderReply::imageHeader(grey, ZuImageFileInfo()) + pixels;
        QTest::newRow("as declared") << start + declared(2, 2, 4) + image << int(ZuImageDecoderReply::Image);
        QTest::newRow("a byte after the image") << start + declared(2, 2, 4) + image + "x"
                                                << int(ZuImageDecoderReply::Malformed);
        QTest::newRow("more pixels than declared")
            << start + declared(2, 1, 2) + image << int(ZuImageDecoderReply::Malformed);
        QTest::newRow("an image never declared") << start + image << int(ZuImageDecoderReply::Malformed);
        QTest::newRow("a declared image beyond the bounds")
            << start + declared(20000, 20000, 4) << int(ZuImageDecoderReply::Malformed);
        QByteArray huge = ZuImageDecoderReply::imageHeader(patterned(2, 2, 4, ZuImage::Depth16), ZuImageFileInfo());
        qToLittleEndian(quint32(16000), huge.data() + 1);
        qToLittleEndian(quint32(16000), huge.data() + 5);
        QTest::newRow("an image of 2 GB where 4 bytes were declared")
            << start + declared(16000, 16000, 4) + huge << int(ZuImageDecoderReply::Malformed);
        ZuImageFileInfo longPacket;
        longPacket.xmpPacket = QByteArray(ZuImageFile::kMaxXmpPacketBytes + 1, 'x');
        QTest::newRow("an XMP packet beyond its bound")
            << start + declared(2, 2, 4) + ZuImageDecoderReply::imageHeader(grey, longPacket)
            << int(ZuImageDecoderReply::Malformed);
        QByteArray overlong = ZuImageDecoderReply::refusalRecord(QString());
        qToLittleEndian(quint32(ZuImageDecoderReply::kMaxRefusalBytes + 1), overlong.data() + 1);
        QTest::newRow("a refusal beyond its bound") << start + overlong << int(ZuImageDecoderReply::Malformed);
        QTest::newRow("a refusal") << start + ZuImageDecoderReply::refusalRecord(QStringLiteral("no"))
                                   << int(ZuImageDecoderReply::Refused);
        QTest::newRow("cut short") << start + declared(2, 2, 4) + image.left(image.size() - 1)
                                   << int(ZuImageDecoderReply::Pending);
        QTest::newRow("another magic") << QByteArray("ORVIMGD0") << int(ZuImageDecoderReply::Malformed);
    }

    void answersBeyondTheDeclaredImageAreMalformed()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, outcome);
        // Byte by byte and at once: where the pieces end changes nothing.
        ZuImageDecoderReply whole;
        whole.feed(answer.constData(), answer.size());
        QCOMPARE(int(whole.outcome()), outcome);
        ZuImageDecoderReply piecewise;
        for (char byte : answer)
            piecewise.feed(&byte, 1);
        QCOMPARE(int(piecewise.outcome()), outcome);
        if (outcome == ZuImageDecoderReply::Image)
            QCOMPARE(whole.takeImage().getScanLine(1)[1], uchar(0x11));
    }

    // A decoder that answers more than it declared, crashes or is killed is a refusal by name, in
    // words that say what happened.
    void aWrongDecoderIsARefusalByName_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("more than declared")
            << "printf 'ORVIMGD1D\\002\\0\\0\\0\\001\\0\\0\\0\\002\\0\\0\\0\\0\\0\\0\\0\\002\\0\\0\\0\\0\\0\\0\\0'; "
               "head -c 100000000 /dev/zero"
            << "answered beyond the image it declared";
        QTest::newRow("crashed") << "kill -SEGV $$" << "ended abnormally";
        QTest::newRow("no answer") << "exit 0" << "ended abnormally";
        QTest::newRow("past its processor time") << "kill -XCPU $$" << "more processor time";
        // Only its own budget says it took too long: SIGKILL comes from outside.
        QTest::newRow("killed from outside") << "kill -KILL $$" << "was not read: its decoder was killed from outside";
    }

    void aWrongDecoderIsARefusalByName()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        const QString program = writtenFile(m_dir.filePath(QStringLiteral("decoder.sh")),
                                            "#!/bin/sh\n" + script.toUtf8() + "\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(program);
        ZuImage image;
        const ZuAppStatus status = ZuOutsideImageFile::load(m_dir.filePath(QStringLiteral("any.png")), image);
        ZuOutsideImageFile::setDecoderProgram(QString());
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(QLatin1String("any.png")) && status.getMessage().contains(reason),
                 qPrintable(status.getMessage()));
        QVERIFY(image.isNull());
    }

    // A read cancelled through its flag ends its decoder at once, whatever it was doing.
    void aCancelledReadEndsItsDecoder()
    {
        const QString program = writtenFile(m_dir.filePath(QStringLiteral("busy.sh")),
                                            "#!/bin/sh\nprintf ORVIMGD1\nexec sleep 1000\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(program);
        std::atomic_bool stop{false};
        ZuAppStatus status;
        std::thread reader([&] {
            ZuImage image;
            status = ZuOutsideImageFile::load(m_dir.filePath(QStringLiteral("any.png")), image, nullptr,
                                              ZuImageDecodeBudget(), &stop);
        });
        stop = true;
        reader.join();
        ZuOutsideImageFile::setDecoderProgram(QString());
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().contains(QLatin1String("cancelled")), qPrintable(status.getMessage()));
    }

    // A session reads many files in one decoder, each as a process of its own would; a file that
    // ends the decoder (past its processor time, a crash) is refused by name and the next file is
    // served by a new one.
    void aSessionServesFileAfterFile()
    {
        const QString first = m_dir.filePath(QStringLiteral("s1.png"));
        const QString second = m_dir.filePath(QStringLiteral("s2.tif"));
        QVERIFY(ZuImageFile::save(patterned(61, 37, 3, ZuImage::Depth8), first).isOk());
        QVERIFY(ZuImageFile::save(patterned(40, 50, 1, ZuImage::Depth16), second).isOk());
        const QString costly = costlyJpeg(m_dir);
        QVERIFY(!costly.isEmpty());
        const ZuImageDecodeBudget lowered = quarterOfItsCost(costly);
        QVERIFY2(lowered.cpuScale < 1.0, qPrintable(QString::number(lowered.cpuScale)));

        ZuOutsideImageSession session(lowered);
        const auto readsAsInProcess = [&session](const QString& path) {
            ZuImage outside;
            ZuImage own;
            const ZuAppStatus status = session.load(path, outside);
            return status.isOk() && ZuImageFile::load(path, own).isOk() && samePixels(outside, own);
        };
        QVERIFY(readsAsInProcess(first));
        ZuImage image;
        ZuAppStatus status = session.load(m_dir.filePath(QStringLiteral("absent.png")), image);
        QVERIFY2(status.isError() && status.getMessage().contains(QLatin1String("absent.png")),
                 qPrintable(status.getMessage()));
        QVERIFY(readsAsInProcess(second));
        QCOMPARE(session.decodersStarted(), 1);

        status = session.load(costly, image);
        QVERIFY2(status.getMessage().contains(QLatin1String("costly.jpg"))
                     && status.getMessage().contains(QLatin1String("more processor time than an image of its size")),
                 qPrintable(status.getMessage()));
        QVERIFY(readsAsInProcess(first));
        QVERIFY(readsAsInProcess(second));
        QCOMPARE(session.decodersStarted(), 2);
    }

    // A stand-in decoder that crashes on its first file, then is the real one.
    void aCrashLeavesTheSessionServingTheNext()
    {
        const QString real = ZuOutsideImageFile::decoderProgram();
        const QString marker = m_dir.filePath(QStringLiteral("crashed-once"));
        const QString program = writtenFile(
            m_dir.filePath(QStringLiteral("crashing.sh")),
            QStringLiteral("#!/bin/sh\nif [ ! -e '%1' ]; then : > '%1'; head -c 1 >/dev/null; kill -SEGV $$; fi\n"
                           "exec '%2' \"$@\"\n")
                .arg(marker, real)
                .toUtf8());
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString path = m_dir.filePath(QStringLiteral("c.png"));
        QVERIFY(ZuImageFile::save(patterned(30, 20, 3, ZuImage::Depth8), path).isOk());
        ZuOutsideImageFile::setDecoderProgram(program);
        ZuOutsideImageSession session;
        ZuImage image;
        const ZuAppStatus crashed = session.load(path, image);
        const ZuAppStatus next = session.load(path, image);
        const ZuAppStatus after = session.load(path, image);
        ZuOutsideImageFile::setDecoderProgram(QString());
        QVERIFY2(crashed.isError() && crashed.getMessage().contains(QLatin1String("c.png"))
                     && crashed.getMessage().contains(QLatin1String("ended abnormally")),
                 qPrintable(crashed.getMessage()));
        QVERIFY2(next.isOk(), qPrintable(next.getMessage()));
        QVERIFY2(after.isOk(), qPrintable(after.getMessage()));
        QCOMPARE(image.getSize(), QSize(30, 20));
        QCOMPARE(session.decodersStarted(), 2);
    }

    // Stopping a session's read held by its decoder ends the decoder at once.
    void aStoppedSessionReadEndsItsDecoder()
    {
        const QString marker = m_dir.filePath(QStringLiteral("held.pid"));
        const QString program = writtenFile(
            m_dir.filePath(QStringLiteral("holding.sh")),
            QStringLiteral("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\nprintf ORVIMGD1\nexec sleep 1000\n")
                .arg(marker)
                .toUtf8());
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ZuOutsideImageFile::setDecoderProgram(program);
        const auto restore = qScopeGuard([] { ZuOutsideImageFile::setDecoderProgram(QString()); });
        std::atomic_bool stop{false};
        std::atomic_bool returned{false};
        ZuAppStatus status;
        std::thread reader([&] {
            ZuOutsideImageSession session;
            ZuImage image;
            status = session.load(m_dir.filePath(QStringLiteral("any.png")), image, nullptr, &stop);
            returned = true;
        });
        // The reader is stopped and joined before any check can leave this function.
        const bool started = QTest::qWaitFor([&] { return returned || QFile::exists(marker); }, 60000);
        const bool returnedFirst = returned;
        stop = true;
        reader.join();
        QVERIFY2(started, "the decoder did not start within 60 s");
        QVERIFY2(!returnedFirst, qPrintable(status.getMessage()));
        QVERIFY2(status.getMessage().contains(QLatin1String("cancelled")), qPrintable(status.getMessage()));
        const pid_t held = pid_t(fileBytes(marker).trimmed().toInt());
        QVERIFY(held > 0);
        QCOMPARE(::kill(held, 0), -1);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestOutsideImageFiles)
#include "tst_OutsideImageFiles.moc"
