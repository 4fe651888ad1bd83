#pragma once

#include "PaneloqExport.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QToolButton;
class QUndoStack;
class TaGuiCustomStatBox;
class ZuImage;

// The bar below the image: the description box (its first own child widget), the image scale,
// the progress indicator (TaProgressIndicator) with its cancel button, and undo and redo of the
// main undo stack.
class PANELOQ_EXPORT TaGuiStatusBar : public QFrame
{
    Q_OBJECT

public:
    TaGuiStatusBar(QWidget* parent, QUndoStack* undoStack);

    // The description box; public, as the program's parts work on it directly.
    TaGuiCustomStatBox* theCustomStatBox;

    // Shows or hides the scale of the current medium (micrometres per pixel).
    void setScaleVisible(bool visible);
    bool isScaleVisible() const;
    // With the setting "SB_DescToImage" (default false) and a description, burns the description
    // into the image's lower left corner. True when it did.
    bool addDescToImage(ZuImage* image) const;

private slots:
    void slotMediaLoaded();
    void slotProgressChanged();

private:
    QLabel* m_scaleLabel;
    QProgressBar* m_progressBar;
    QToolButton* m_cancelButton;
};
