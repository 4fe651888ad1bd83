#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "ZuImageDecoderReply.h"
#include "ZuImageFile.h"
#include "ZuOutsideImageFile.h"

#include "support/BmpFixtures.h"
#include "support/ImageFileFixtures.h"
#include "support/TexturedImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A file's header declares its image, and the work of reading the file follows that image from
// the first byte, whatever the file holds behind it: a 640 x 480 PNG whose image data claimed 2 GB
// in a file made 100 GiB by a hole took 82 s of CPU (each 12 zero bytes of the hole walked as an
// empty chunk), a 640 x 480 JPEG cut 200 bytes into its scan and followed by the hole 10 to 15 s,
// and the decoder's one-file form was then killed without an answer. Each such file is refused by
// name within a second of processor time: in this process, and by the decoder in both its forms,
// whose own processor time the kernel counts (not the clock, which load stretches). A TIFF whose
// strip claims 2 GB is read by its library no further than ten times the strip's rows, and an RLE
// stream of a BMP no further than its rows.

extern char** environ;

using namespace BmpFixtures;
using namespace ImageFileFixtures;

namespace {

constexpr qint64 kHoleBytes = qint64(100) << 30;
constexpr double kMostCpuSeconds = 1.0;

// A 640 x 480 colour picture of fine detail, as a camera's, saved by the program's writer.
QByteArray savedPicture(const QString& path)
{
    const ZuImage picture = TexturedImage::make(640, 480, 0, 0, 7, 3);
    if (ZuImageFile::save(picture, path).isError())
        return QByteArray();
    return fileBytes(path);
}

// The PNG with all its image data in one chunk that claims 2 GB: the data is there, then the file
// ends, to be made long by a hole.
QByteArray withImageDataClaiming2Gb(const QByteArray& png)
{
    QByteArray head;
    QByteArray data;
    for (int at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            data += png.mid(at + 8, int(length));
        else if (data.isEmpty() && type != "IEND")
            head += png.mid(at, int(length) + 12);
        at += int(length) + 12;
    }
    QByteArray claim(4, '\0');
    qToBigEndian(quint32(2000000000), claim.data());
    return png.left(8) + head + claim + "IDAT" + data;
}

// The JPEG cut 200 bytes into its first scan's coded data.
QByteArray cutInItsScan(const QByteArray& jpeg)
{
    const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (scan < 0)
        return QByteArray();
    const int length = (uchar(jpeg.at(scan + 2)) << 8) | uchar(jpeg.at(scan + 3));
    return jpeg.left(scan + 2 + length + 200);
}

// A 640 x 480 RLE8 BMP cut 200 bytes into its stream: each row three runs and its end.
QByteArray rleBmpCutInItsStream()
{
    Bmp bmp;
    bmp.width = 640;
    bmp.height = 480;
    bmp.compression = kRle8;
    for (int i = 0; i < 256; ++i)
        bmp.palette << quint32(i) * 0x010203u;
    for (int y = 0; y < 480; ++y)
        bmp.pixels += QByteArray("\xFF", 1) + char(y) + "\xFF" + char(y + 1) + "\x82" + char(y + 2) + QByteArray(2, '\0');
    const QByteArray whole = bmp.bytes();
    return whole.left(whole.size() - bmp.pixels.size() + 200);
}

// The bytes written to path, which a hole then makes kHoleBytes long; empty when that failed.
QString withHole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.resize(kHoleBytes))
        return QString();
    return path;
}

// What the decoder program answered and the processor time it took, as the kernel counted it.
struct DecoderRun
{
    QByteArray answer;
    double cpuSeconds = -1.0;
    bool exited = false;
};

DecoderRun runDecoder(const QStringList& arguments, const QByteArray& input)
{
    DecoderRun run;
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = QFile::encodeName(ZuOutsideImageFile::decoderProgram());
    QList<QByteArray> words{program};
    for (const QString& argument : arguments)
        words << QFile::encodeName(argument);
    QVector<char*> argv;
    for (QByteArray& word : words)
        argv << word.data();
    argv << nullptr;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (spawned == 0 && !input.isEmpty() && ::write(toChild[1], input.constData(), size_t(input.size())) < 0)
        qWarning("The decoder took no input");
    ::close(toChild[1]);
    char chunk[1 << 16];
    for (ssize_t got; spawned == 0 && (got = ::read(fromChild[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            run.answer.append(chunk, int(got));
        else if (errno != EINTR)
            break;
    }
    ::close(fromChild[0]);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
                     + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

// The refusal of one file's answer: magic, perhaps the declared image, then 'R' and its text.
QString refusalOf(const QByteArray& answer)
{
    const QByteArray magic = ZuImageDecoderReply::magic();
    if (!answer.startsWith(magic))
        return QStringLiteral("(no answer)");
    int at = magic.size();
    if (at < answer.size() && answer.at(at) == 'D')
        at += 1 + 4 + 4 + 8 + 8;
    if (at + 5 > answer.size() || answer.at(at) != 'R')
        return QStringLiteral("(no refusal)");
    const quint32 length = qFromLittleEndian<quint32>(answer.constData() + at + 1);
    return QString::fromUtf8(answer.mid(at + 5, int(length)));
}

} // namespace

class TestReadBoundedByItsImage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void aHoleBehindASmallImageIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        // The refusal, or its beginning where the rest is the TIFF library's words.
        QTest::addColumn<QString>("refusal");
        const QString coded = QStringLiteral("%1 is refused: its coded pixels take more than the %2\u00A0byte(s) that an "
                                             "image of its size can need");

        const QString png = withHole(m_dir.filePath(QStringLiteral("hole.png")),
                                     withImageDataClaiming2Gb(savedPicture(m_dir.filePath(QStringLiteral("a.png")))));
        QVERIFY(!png.isEmpty());
        // Twice the bytes of its rows: 480 rows of a filter byte and 640 colour pixels.
        QTest::newRow("PNG whose image data claims 2 GB") << png << coded.arg(ZuDisplayText::path(png)).arg(2 * 480 * 1921);

        const QString jpeg = withHole(m_dir.filePath(QStringLiteral("hole.jpg")),
                                      cutInItsScan(savedPicture(m_dir.filePath(QStringLiteral("a.jpg")))));
        QVERIFY(!jpeg.isEmpty());
        // The writer samples colour at half the resolution: 4,800 blocks of brightness and 2 x 1,200
        // of colour.
        QTest::newRow("JPEG cut in its scan") << jpeg << coded.arg(ZuDisplayText::path(jpeg)).arg(7200 * 1024);

        const QByteArray tiff = savedPicture(m_dir.filePath(QStringLiteral("a.tif")));
        const QString strip = withHole(m_dir.filePath(QStringLiteral("hole.tif")), withFirstStripLength(tiff, 2000000000));
        QVERIFY(!strip.isEmpty());
        QTest::newRow("TIFF whose strip claims 2 GB")
            << strip << QStringLiteral("%1 is malformed or truncated (TIFF: ").arg(ZuDisplayText::path(strip));

        const QString bmp = withHole(m_dir.filePath(QStringLiteral("hole.bmp")), rleBmpCutInItsStream());
        QVERIFY(!bmp.isEmpty());
        QTest::newRow("RLE8 BMP cut in its stream")
            << bmp
            << QStringLiteral("%1 is malformed: its compressed pixels run beyond the rows of its image")
                   .arg(ZuDisplayText::path(bmp));
    }

    void aHoleBehindASmallImageIsRefusedAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        ZuImage image;
        const double start = threadCpuMs();
        const ZuAppStatus loaded = ZuImageFile::load(path, image);
        const double cpuMs = threadCpuMs() - start;
        QVERIFY2(loaded.getMessage().startsWith(refusal), qPrintable(loaded.getMessage()));
        QVERIFY(image.isNull());
        QVERIFY2(cpuMs < kMostCpuSeconds * 1000, qPrintable(QStringLiteral("%1 ms of CPU").arg(cpuMs)));

        // The decoder for one file (the name its argument, the translation its input) and in a
        // session (the name a request), as the program starts it.
        const DecoderRun single = runDecoder({path}, QByteArray());
        const DecoderRun session = runDecoder({QStringLiteral("--session")},
                                              ZuImageDecoderReply::sessionBlock(QByteArray())
                                                  + ZuImageDecoderReply::sessionBlock(QFile::encodeName(path)));
        for (const DecoderRun& run : {single, session}) {
            qInfo("The decoder took %.3f s of CPU", run.cpuSeconds);
            QVERIFY(run.exited);
            QVERIFY2(refusalOf(run.answer).startsWith(refusal), qPrintable(refusalOf(run.answer)));
            QVERIFY2(run.cpuSeconds >= 0 && run.cpuSeconds < kMostCpuSeconds,
                     qPrintable(QStringLiteral("%1 s of CPU").arg(run.cpuSeconds)));
        }
    }
};

QTEST_GUILESS_MAIN(TestReadBoundedByItsImage)
#include "tst_ReadBoundedByItsImage.moc"
