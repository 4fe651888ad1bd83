#pragma once

#include "iZuExclusiveDeviceControler.h"

#include <QObject>

class QUndoStack;
class QWidget;
class TaGuiHeaderWindow;
class ZuImage;

// Ties the active camera of the device library to the live image and the header's live button:
// starts live view when a device set is activated, fits the first frame of a live run into the
// main view (the device library makes the frames the kernel's live medium), follows the camera
// state with the live button's icon and the header's status page, and holds shared camera control
// for the program. A Qt child of the main window.
//
// The four capture modes (still, time-lapse, video, slow motion) with their panels and the
// captures the live button starts while live view runs come with the capture work; until then a
// press on the live button only starts live view when it is off.
class TaCameraHandler : public QObject, public iZuExclusiveDeviceControler
{
    Q_OBJECT

public:
    TaCameraHandler(QObject* mainWindow, QWidget* headerWindow, QWidget* statusBar, QUndoStack* undoStack);
    ~TaCameraHandler() override;

    void exclusiveControlLost() override;
    void exclusiveControlRestored() override;

    // Live frames shown since the handler was created.
    quint64 shownFrameCount() const { return m_shownFrames; }

public slots:
    void slotStartLive();

private slots:
    void slotLiveButtonClicked();
    void slotDeviceSetModified(int aFlag);
    void slotCameraStateChanged(int state);
    void slotAppAboutToClose();
    void slotLiveFrameReady(ZuImage* frame, qulonglong frameNumber);

private:
    bool holdsControl() const;

    TaGuiHeaderWindow* m_headerWindow;
    quint64 m_shownFrames = 0;
    bool m_fitPending = true;
};
