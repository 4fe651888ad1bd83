/*
 * Computes a zoom factor from image and viewport size and hands it to the editor.
 */
#include "TaEditorFit.h"

#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QGraphicsView>
#include <QtGlobal>

double TaEditorFit::fitScale(int imageWidth, int imageHeight, int viewWidth, int viewHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return 1.0;
    // The smaller ratio wins so that neither side is cut off: 4000 x 3000 in 1000 x 600 gives
    // min(0.25, 0.2) = 0.2.
    return qMin(double(viewWidth) / imageWidth, double(viewHeight) / imageHeight);
}

void TaEditorFit::fitToView(QGraphicsView* view)
{
    if (!view || !ZuGsEditor::hasInstance())
        return;
    // If no size is known, toSize() gives an invalid one and fitScale() answers 1.
    const QSize image = ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamImageSize).toSize();
    const QSize viewport = view->viewport()->size();
    ZuGsEditor::getInstance()->setScale(fitScale(image.width(), image.height(), viewport.width(), viewport.height()));
}
