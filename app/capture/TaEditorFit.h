#pragma once

class QGraphicsView;

// Fits the current image of the editor into a view: the largest scale at which the whole image
// is visible. The zoom tools of the header take over this job once they exist.
class TaEditorFit
{
public:
    // The scale for an image of w x h pixels in a viewport of vw x vh; 1 when either is empty.
    static double fitScale(int imageWidth, int imageHeight, int viewWidth, int viewHeight);
    static void fitToView(QGraphicsView* view);
};
