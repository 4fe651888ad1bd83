#pragma once

#include <QCoreApplication>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class MySlider;
class QShadowLabel;
class TaCustomDoubleSpinBox;

namespace Ui {

// The widget tree of the XY scan panel, top to bottom: the placeholder of the stage preview, rows,
// columns and margin (label, spin box, slider each), a line, the two options and the corner
// buttons. The panel addresses the widgets by these member names, which are also their object
// names; texts come from the translation context "TaGuiAutomationXYUi".
class TaGuiAutomationXYUi
{
    Q_DECLARE_TR_FUNCTIONS(TaGuiAutomationXYUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* thePlXYDummy = nullptr;
    QGridLayout* gridLayout = nullptr;
    QShadowLabel* label = nullptr;
    TaCustomDoubleSpinBox* theSbRows = nullptr;
    MySlider* theSlRows = nullptr;
    QShadowLabel* label_2 = nullptr;
    TaCustomDoubleSpinBox* theSbCols = nullptr;
    MySlider* theSlCols = nullptr;
    QShadowLabel* label_3 = nullptr;
    TaCustomDoubleSpinBox* theSbMargins = nullptr;
    MySlider* theSlMargins = nullptr;
    QFrame* line = nullptr;
    QCheckBox* theChbSmoothSeams = nullptr;
    QCheckBox* theChbDevignetting = nullptr;
    QGridLayout* buttonLayout = nullptr;
    QPushButton* thePbTl = nullptr;
    QPushButton* thePbBr = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

} // namespace Ui
