#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The names and frame rates of recordings, as pure functions.
class TaRecordingNames
{
public:
    // The automatic name: folder + "/Video_" + start as "yyyyMMdd_hhmmss" + "." + format. A name
    // that exists already gets "_1", "_2", ... before its suffix, so no file is replaced unasked.
    static QString automaticPath(const QString& folder, const QDateTime& start, const QString& format,
                                 const std::function<bool(const QString&)>& exists);

    struct DialogName
    {
        QString path;
        // The chosen folder becomes "LastSavePath" (the suffix was one of the extensions).
        bool storeFolder = false;
        // The suffix was added or replaced, so the dialog's own question about an existing file
        // was asked for another name: an existing file must still be confirmed.
        bool confirmExisting = false;
    };
    // The dialog's answer with its suffix fixed: a missing suffix gets the selected filter's
    // ("*.mp4" gives ".mp4"); a suffix among the extensions (compared with its case) stays; any
    // other is replaced, the complete base name kept ("clip.take2.MP4" gives "clip.take2.mp4").
    static DialogName dialogPath(const QString& answer, const QString& selectedFilter, const QStringList& extensions);

    // Video mode records at the measured live rate, at most 25; without a measured rate, 25.
    static double videoFrameRate(double measuredFramesPerSecond);
    // Seconds a slow-motion recording of that many frames takes at the file's rate.
    static int progressSeconds(qint64 frames, int framesPerSecond);
};
