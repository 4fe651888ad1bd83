#pragma once

#include "ZuAppStatus.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class TaGuiHeaderWindow;
class TaGuiMainWindow;
class TaGuiSloMoVideo;
class TaToolBase;
class VideoMode;

// Runs video and slow-motion recordings for the camera handler: names the file (automatically or
// through a save dialog), hands file and frame rate to the device library, starts the recording,
// follows a slow-motion recording in the background and ends it, opening the file as the current
// medium when "ST_ShowImage" asks for it. The camera's report of a recording's end (its background
// status) is heard for video recordings too: a full disk ends either kind.
//
// No file is replaced unasked: an automatic name that exists gets "_1", "_2", ..., and a dialog
// name whose suffix was added or replaced is confirmed when a file has it. A refused render file
// removes only a file that it created. A recording that cannot start tells the operator why: a
// media folder that cannot be made, or the camera's reason (a full disk, a folder that cannot be
// written), both cameras and both kinds alike. GUI thread only.
class TaVideoRecording : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Full control for the recording, shared control after it.
        std::function<void()> requestFullControl;
        std::function<void()> holdSharedControl;
        // The live button's icon: 0 "rec", 1 "stop", 2 "live".
        std::function<void(int)> showLiveButton;
        // Live view restarts from the event loop.
        std::function<void()> restartLiveSoon;
        // Whether the video and slow-motion tools may be enabled.
        std::function<bool()> videoAvailable;
        std::function<bool()> sloMoAvailable;
    };
    using SaveDialog = std::function<QString(QWidget* parent, const QString& folder, const QString& filter,
                                             QString* selectedFilter)>;

    TaVideoRecording(TaGuiMainWindow* mainWindow, TaGuiHeaderWindow* header, VideoMode* videoMode,
                     TaGuiSloMoVideo* sloMoVideo, TaToolBase* stillTool, TaToolBase* timeLapseTool, Hooks hooks);

    // Replaces the save dialog (tests); an empty function brings QFileDialog back.
    void setSaveDialog(SaveDialog dialog) { m_saveDialog = std::move(dialog); }

    // The live button in video (slowMotion false) or slow-motion mode.
    void startRecording(bool slowMotion);
    // Ends the recording; abandon: no load, no live restart.
    void stopRecording(bool abandon);
    // The camera has gone (reason: one translated sentence): a recording that runs ends at once,
    // its clock stops and the operator is told why and which file keeps what was recorded (the
    // driver has finished it). Nothing happens when no recording runs.
    void endWithoutCamera(const QString& reason);
    QString fileName() const { return m_videoFileName; }
    bool isRecording() const { return !m_videoFileName.isEmpty(); }

public slots:
    void slotBackgrRecStatus(int aProgress, int aRemainingSeconds, ZuAppStatus aSt);

private:
    QString chooseFileName(bool& cancelled, bool& silent);
    void connectBackgroundStatus(bool on);
    // A recording that cannot start: the operator is told why (one translated reason, a file
    // error in the program's words where there is one), and the log says so.
    void refuseStart(const QString& reason);
    // The camera ended the recording for a full disk (`why`, kDiskFullCode) and finished its file:
    // the recording ends as after a press of the live button, and the operator is told why and
    // which file keeps what was recorded.
    void endOnFullDisk(const ZuAppStatus& why);
    // The panels and header as they are between recordings.
    void showRecordingEnded();

    TaGuiMainWindow* m_mainWindow;
    TaGuiHeaderWindow* m_header;
    VideoMode* m_videoMode;
    TaGuiSloMoVideo* m_sloMoVideo;
    TaToolBase* m_stillTool;
    TaToolBase* m_timeLapseTool;
    Hooks m_hooks;
    SaveDialog m_saveDialog;
    QString m_videoFileName;
};
