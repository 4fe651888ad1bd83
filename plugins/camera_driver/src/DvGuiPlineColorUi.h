#pragma once

#include <QCoreApplication>

class MySlider;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TaCustomDoubleSpinBox;

// The form of the network camera's colour page: contrast, saturation and gamma, each a title, a
// spin box and a slider; the colour balance with its automatic button and one row per component.
// Texts are translated in the context "DvGuiPlineColorUi".
class DvGuiPlineColorUi
{
    Q_DECLARE_TR_FUNCTIONS(DvGuiPlineColorUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* theLabelContrast = nullptr;
    TaCustomDoubleSpinBox* theSBContrast = nullptr;
    MySlider* theSLContrast = nullptr;
    QFrame* colorToolline = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* theLabelSaturation = nullptr;
    TaCustomDoubleSpinBox* theSBSaturation = nullptr;
    MySlider* theSLSaturation = nullptr;
    QFrame* colorToolline_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* theLabelGamma = nullptr;
    TaCustomDoubleSpinBox* theSBGamma = nullptr;
    MySlider* theSLGamma = nullptr;
    QFrame* colorToolline_3 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* theLabelColorBalance = nullptr;
    QPushButton* thePbAwb = nullptr;
    QFrame* theFrCR = nullptr;
    QLabel* label_8 = nullptr;
    MySlider* theSL_CR = nullptr;
    QLabel* label_9 = nullptr;
    QFrame* theFrMG = nullptr;
    QLabel* label_10 = nullptr;
    MySlider* theSL_MG = nullptr;
    QLabel* label_11 = nullptr;
    QFrame* theFrYB = nullptr;
    QLabel* label_6 = nullptr;
    MySlider* theSL_YB = nullptr;
    QLabel* label_7 = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

private:
    // Title "theLabel<name>", box "theSB<name>" and slider "theSL<name>", added to the page.
    QGridLayout* addSection(QWidget* page, const char* name, int decimals, QLabel*& title, TaCustomDoubleSpinBox*& box,
                            MySlider*& slider);
    QFrame* addSeparator(QWidget* page, const char* name);
    // A frame holding caption, slider 106 x 16 and caption.
    QFrame* balanceRow(QWidget* page, const char* frameName, QLabel*& left, const char* leftName, MySlider*& slider,
                       const char* sliderName, QLabel*& right, const char* rightName);
};
