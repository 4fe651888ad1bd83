#pragma once

#include <QCoreApplication>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

class MySlider;
class QShadowLabel;
class TaCustomSpinBox;

namespace Ui {

// The widget tree of the counter panel (152 x 175): font size and outline width, each as a
// field over a slider, the grid check box and the colour button. The panel addresses the widgets
// by these member names, which are also their object names.
class TaCounterToolUi
{
    Q_DECLARE_TR_FUNCTIONS(TaCounterToolUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QShadowLabel* label3_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    TaCustomSpinBox* theSBSize = nullptr;
    MySlider* theSLSize = nullptr;
    QFrame* textToolline_4 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QShadowLabel* label3_3 = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    TaCustomSpinBox* theSBWidth = nullptr;
    MySlider* theSLWidth = nullptr;
    QFrame* textToolline_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* theChBUseGrid = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QShadowLabel* label = nullptr;
    QToolButton* theColorButton = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};

} // namespace Ui
