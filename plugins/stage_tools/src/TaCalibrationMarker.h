#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>

class QGraphicsRectItem;
class ZuGsEditor;

// The red frame over the editor image that shows where the calibration's template is, for the
// length of a run. The editor may be deleted with its scene while the run waits; its items go
// with it, and the marker then lets go instead of deleting its item a second time.
class TaCalibrationMarker
{
public:
    // The area in image pixels.
    explicit TaCalibrationMarker(const QRect& area);
    ~TaCalibrationMarker();
    TaCalibrationMarker(const TaCalibrationMarker&) = delete;
    TaCalibrationMarker& operator=(const TaCalibrationMarker&) = delete;

    void moveBy(const QSize& shift);

private:
    QPointer<ZuGsEditor> m_editor;
    QGraphicsRectItem* m_item = nullptr;
};
