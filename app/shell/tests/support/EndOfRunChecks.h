#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <csignal>
#include <cstring>

// What the tests of the program's end look at: the files the program left in its media folder,
// whether a video decodes whole, the last line the program said, and how a program ended that a
// test waited for in vain.
namespace EndOfRunChecks {

constexpr int kToolMs = 120000;

// The last line of a text (standard error, a log).
inline QString lastLine(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// True when the log holds `said` and, after it, nothing but the end line of the session (which a
// program that ended at its lost display does not write).
inline bool saidLastInLog(const QString& log, const QString& said)
{
    const int at = log.lastIndexOf(said);
    if (said.isEmpty() || at < 0)
        return false;
    const QStringList after = log.mid(at + said.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return after.size() <= 1 && (after.isEmpty() || after.first().contains(QStringLiteral("Session finished")));
}

// How a program ended, for a test that waited for it in vain: its exit code, or the signal that
// ended it, or that it still runs.
inline QString howItEnded(const QProcess& program)
{
    if (program.state() != QProcess::NotRunning)
        return QStringLiteral("it still runs");
    if (program.exitStatus() == QProcess::CrashExit) {
        // QProcess gives the signal's number as the exit code of a process a signal ended.
        const int signalNumber = program.exitCode();
        return QStringLiteral("it was ended by the signal %1 (%2)")
            .arg(signalNumber)
            .arg(QString::fromLocal8Bit(::strsignal(signalNumber)));
    }
    return QStringLiteral("it ended with exit code %1").arg(program.exitCode());
}

// Waits until the program says a line that begins with `word` on its standard output (collected in
// `output`) and gives the rest of that line; false when it ended first or had not said it within
// `boundMs`, with `why` telling how it ended and all it said.
inline bool waitForWord(QProcess& program, const QString& word, QString& output, int boundMs, QString* rest = nullptr,
                        QString* why = nullptr)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        output += QString::fromLocal8Bit(program.readAllStandardOutput());
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(word)) {
                if (rest)
                    *rest = line.mid(word.size()).trimmed();
                return true;
            }
        }
        const bool running = program.state() == QProcess::Running;
        if (!running || waited.elapsed() > boundMs) {
            if (why)
                *why = QStringLiteral("no \"%1\" after %2 s: %3.\nIts output:\n%4\nIts standard error:\n%5")
                           .arg(word)
                           .arg(waited.elapsed() / 1000)
                           .arg(howItEnded(program), output, QString::fromLocal8Bit(program.readAllStandardError()));
            return false;
        }
        program.waitForReadyRead(1000);
    }
}

inline QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file in the folder and below it, hidden ones too, relative to it, sorted.
inline QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The largest temporary file being written in the folder or below it (a recording under way).
inline qint64 bytesUnderWay(const QString& folder)
{
    qint64 bytes = 0;
    for (const QString& file : filesIn(folder)) {
        if (file.contains(QStringLiteral(".tmp-")))
            bytes = qMax(bytes, QFileInfo(QDir(folder).filePath(file)).size());
    }
    return bytes;
}

// The file decodes from its first byte to its last without an error (FFmpeg's own reader).
inline void verifyDecodesWhole(const QString& path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed (scripts/common.sh installs it)");
    QProcess decoder;
    decoder.setProcessChannelMode(QProcess::MergedChannels);
    decoder.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                           path, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(decoder.waitForFinished(kToolMs));
    const QString errors = QString::fromLocal8Bit(decoder.readAll());
    QVERIFY2(decoder.exitStatus() == QProcess::NormalExit && decoder.exitCode() == 0 && errors.trimmed().isEmpty(),
             qPrintable(path + QStringLiteral(": ") + errors));
}

// The video frames of a video file, as FFmpeg counts them by reading every packet; -1 when it
// cannot.
inline int videoFrames(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"),
                                            QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(kToolMs) || probe.exitCode() != 0)
        return -1;
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt();
}

// A recording kept by the end: a playable video with frames.
inline void verifyPlayable(const QString& path)
{
    verifyDecodesWhole(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(videoFrames(path) > 0, qPrintable(path));
}

} // namespace EndOfRunChecks
