#pragma once

#include <QCoreApplication>

class MySlider;
class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class TaCustomDoubleSpinBox;

// The form of the network camera's effect page: sharpening (slider and box), dynamic range
// enhancement and noise reduction (a slider of four levels with a caption each). Texts are
// translated in the context "DvGuiPlineEffectUi".
class DvGuiPlineEffectUi
{
    Q_DECLARE_TR_FUNCTIONS(DvGuiPlineEffectUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label1 = nullptr;
    TaCustomDoubleSpinBox* theSBSharpen = nullptr;
    MySlider* theSLSharpen = nullptr;
    QFrame* effectToolline = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label2 = nullptr;
    QLabel* theLBDynamicState = nullptr;
    MySlider* theSLDynamic = nullptr;
    QFrame* effectToolline_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* theLBNoiseState = nullptr;
    MySlider* theSLNoiseRed = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
