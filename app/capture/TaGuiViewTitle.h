#pragma once

#include "TaGuiViewTitleUi.h"

#include <QFrame>

// A title strip above one side of the split view: the shown name and a close button, whose icon
// follows the style's theme.
class TaGuiViewTitle : public QFrame, public Ui::TaGuiViewTitleUi
{
    Q_OBJECT

public:
    explicit TaGuiViewTitle(QWidget* parent);

private:
    void updateCloseIcon();
};
