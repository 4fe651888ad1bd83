#pragma once

#include <QCoreApplication>

class MySlider;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TaCustomDoubleSpinBox;
class TaCustomSpinBox;

// The form of the network camera's exposure page: the Auto and Expert buttons over a stack of two
// pages. Auto: intensity, the exposure time the camera chose, "Ocular view" and the grey pipette
// with its reset. Expert: exposure time, gain, "Ocular view", black level and the white, grey and
// black pipettes with their reset. Texts are translated in the context "DvGuiPlineExposureUi".
class DvGuiPlineExposureUi
{
    Q_DECLARE_TR_FUNCTIONS(DvGuiPlineExposureUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QPushButton* thePBAuto = nullptr;
    QPushButton* thePBExpert = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QFrame* exposureToolline = nullptr;
    QStackedWidget* theStWStack = nullptr;

    QWidget* thePageAuto = nullptr;
    QLabel* label = nullptr;
    TaCustomSpinBox* theSBIntensity = nullptr;
    MySlider* theSLIntensity = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* theTLAutoExpTime = nullptr;
    QFrame* exposureToolline_2 = nullptr;
    QLabel* labelColorSkew = nullptr;
    TaCustomDoubleSpinBox* theColorSkewSpinBox = nullptr;
    MySlider* theColorSkewSlider = nullptr;
    QToolButton* theTBGrayBalanceAuto = nullptr;
    QToolButton* theTBResetBalanceAuto = nullptr;

    QWidget* thePageExpert = nullptr;
    QLabel* theTLTime = nullptr;
    TaCustomDoubleSpinBox* theSBExpTime = nullptr;
    QLabel* theTLMs = nullptr;
    MySlider* theSLExposure = nullptr;
    QFrame* exposureToolline_3 = nullptr;
    QLabel* label_6 = nullptr;
    TaCustomSpinBox* theSBGain = nullptr;
    MySlider* theSLGain = nullptr;
    QFrame* exposureToolline_4 = nullptr;
    QLabel* labelColorSkew2 = nullptr;
    TaCustomDoubleSpinBox* theColorSkewSpinBox2 = nullptr;
    MySlider* theColorSkewSlider2 = nullptr;
    QFrame* line = nullptr;
    QLabel* labelBlackPt = nullptr;
    TaCustomDoubleSpinBox* theSbBlackPt = nullptr;
    MySlider* theSlBlackPt = nullptr;
    QToolButton* theTBWhiteBalance = nullptr;
    QToolButton* theTBGrayBalanceExpert = nullptr;
    QToolButton* theTBBlackBalance = nullptr;
    QToolButton* theTBResetBalanceExpert = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

private:
    void setupAutoPage();
    void setupExpertPage();
};
