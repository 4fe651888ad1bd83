#pragma once

#include <QCoreApplication>

#include "ZuAppStatus.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// File > "Save As" and "Save". Neither writes anything itself: both hand the current media to
// the export handlers of the signal bus (signalMediaExportRequest) and mark it saved only when a
// handler took the request and succeeded. GUI thread only.
class TaMediaSaveCommands
{
    Q_DECLARE_TR_FUNCTIONS(TaAppMenuBar)

public:
    // The file dialog's filter list: for a video one "*.<suffix>" for each suffix of the group
    // "Video" first; then, for every media, those of the group "Images"; separated by ";;".
    static QString filterList(const QMap<QString, QStringList>& extensions, bool video);
    // The chosen name as it is when its last suffix (any case) is one of "Images" or, for a
    // video, of "Video"; otherwise with the selected filter's suffix appended (".jpg" for
    // "*.jpg"; nothing for a filter without suffix).
    static QString completedFileName(const QString& chosen, const QString& selectedFilter,
                                     const QMap<QString, QStringList>& extensions, bool video);
    // Where the dialog starts: "LastSavePath", else "MediaPath", else the user's images (or, for a
    // video, videos) folder, in native form.
    static QString startFolder(bool video);

    // Sends the export request for path. Ok when a handler took it and succeeded; a handler's
    // failure as it reported it; an error when no handler took it.
    static ZuAppStatus exportCurrentMedia(const QString& path);

    // Asks for a file name and format and exports the current media there.
    static void saveAs(QWidget* parent);
    // Writes the current camera still back to its file, or, when the editor holds graphics
    // objects, to a free copy name beside it. Nothing for anything but an unsaved still whose
    // file exists.
    static void saveImageCopy();
};
