/*
 * Works out file names and playback figures for recordings without creating or opening a file. The
 * existence check comes in as a function, and the results tell the caller what is left to confirm
 * or store.
 */
#include "TaRecordingNames.h"

#include "ZuMachineTime.h"

#include <QDir>
#include <QFileInfo>

QString TaRecordingNames::automaticPath(const QString& folder, const QDateTime& start, const QString& format,
                                        const std::function<bool(const QString&)>& exists)
{
    const QString base = QDir::toNativeSeparators(folder) + QLatin1Char('/') + QStringLiteral("Video_")
                         + ZuMachineTime::written(start, QStringLiteral("yyyyMMdd_hhmmss"));
    const QString suffix = QLatin1Char('.') + format;
    QString path = base + suffix;
    // With Video_x.avi and Video_x_1.avi taken, the result is Video_x_2.avi. An empty function
    // skips the check.
    for (int copy = 1; exists && exists(path); ++copy)
        path = base + QLatin1Char('_') + QString::number(copy) + suffix;
    return path;
}

TaRecordingNames::DialogName TaRecordingNames::dialogPath(const QString& answer, const QString& selectedFilter,
                                                          const QStringList& extensions)
{
    const QFileInfo chosen(answer);
    // Drops the first two characters, so "*.avi" gives "avi".
    const QString filterSuffix = selectedFilter.mid(2);
    DialogName name;
    if (chosen.suffix().isEmpty()) {
        name.path = answer + QLatin1Char('.') + filterSuffix;
        name.confirmExisting = true;
    } else if (extensions.contains(chosen.suffix(), Qt::CaseSensitive)) {
        name.path = answer;
        name.storeFolder = true;
    } else {
        // Replaces just the last suffix: "a.b.txt" becomes "a.b.avi". "clip.AVI" also comes here,
        // because the comparison is case-sensitive.
        name.path = QDir::toNativeSeparators(chosen.absolutePath()) + QLatin1Char('/') + chosen.completeBaseName()
                    + QLatin1Char('.') + filterSuffix;
        name.confirmExisting = true;
    }
    return name;
}

double TaRecordingNames::videoFrameRate(double measuredFramesPerSecond)
{
    // Written as a negation so that NaN gives 25 as well as zero and negative rates.
    if (!(measuredFramesPerSecond > 0.0))
        return 25.0;
    return qMin(25.0, measuredFramesPerSecond);
}

int TaRecordingNames::progressSeconds(qint64 frames, int framesPerSecond)
{
    // Whole seconds, rounded down: 59 frames at 30 give 1. A rate below 1 counts as 1, which
    // avoids a division by zero.
    return int(frames / qMax(1, framesPerSecond));
}
