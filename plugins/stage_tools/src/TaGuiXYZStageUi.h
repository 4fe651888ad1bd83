#pragma once

#include <QCoreApplication>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

class QShadowLabel;
class QtThumbWheel;
class TaCustomSpinBox;

namespace Ui {

// The widget tree of the XYZ stage panel: a narrow column with two exclusive buttons on top that
// switch between the basic page (read-outs, thumb wheels, spring-back speed sliders, Home,
// calibration and the stored-position buttons) and the expert page (velocity and position
// fields, reverse switches, status LEDs, stop, break and Home). The panel addresses the widgets
// by these member names, which are also their object names.
class TaGuiXYZStageUi
{
    Q_DECLARE_TR_FUNCTIONS(TaGuiXYZStageUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* thePbBasic = nullptr;
    QPushButton* thePbExpert = nullptr;
    QStackedWidget* theStackWidget = nullptr;

    // Basic page.
    QWidget* basicPage = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QShadowLabel* theLBX = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* theLBXPos = nullptr;
    QtThumbWheel* theTWXPos = nullptr;
    QSlider* theSLXSpeed = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QShadowLabel* theLBY = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QLabel* theLBYPos = nullptr;
    QtThumbWheel* theTWYPos = nullptr;
    QSlider* theSLYSpeed = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QPushButton* thePBHomeXY = nullptr;
    QPushButton* thePBCalibrate = nullptr;
    QGroupBox* groupBox_4 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QShadowLabel* theLBZ = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    QLabel* theLBZPos = nullptr;
    QtThumbWheel* theTWZPos = nullptr;
    QSlider* theSLZSpeed = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QSpacerItem* horizontalSpacer_4 = nullptr;
    QPushButton* thePBHomeZ = nullptr;
    QSpacerItem* horizontalSpacer_5 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QPushButton* thePbPos1 = nullptr;
    QPushButton* thePbPos2 = nullptr;
    QPushButton* thePbPos3 = nullptr;
    QPushButton* thePbPosCent = nullptr;
    QSpacerItem* horizontalSpacer_6 = nullptr;
    QPushButton* thePbPosSet = nullptr;
    QSpacerItem* verticalSpacer = nullptr;

    // Expert page.
    QWidget* expertPage = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QLabel* label = nullptr;
    TaCustomSpinBox* theSbXVel = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QLabel* label_2 = nullptr;
    TaCustomSpinBox* theSbXPos = nullptr;
    QHBoxLayout* horizontalLayout_10 = nullptr;
    QLabel* theLBXPosStatus = nullptr;
    QCheckBox* theChBXRev = nullptr;
    QSpacerItem* horizontalSpacer_7 = nullptr;
    QLabel* theLBXPosAdv = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QLabel* label_4 = nullptr;
    TaCustomSpinBox* theSbYVel = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    QLabel* label_3 = nullptr;
    TaCustomSpinBox* theSbYPos = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    QLabel* theLBYPosStatus = nullptr;
    QCheckBox* theChBYRev = nullptr;
    QSpacerItem* horizontalSpacer_8 = nullptr;
    QLabel* theLBYPosAdv = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    QToolButton* theTbStopXY = nullptr;
    QToolButton* theTbStopXYe = nullptr;
    QPushButton* thePbHomeXYAdv = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QLabel* label_15 = nullptr;
    TaCustomSpinBox* theSbZVel = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QLabel* label_16 = nullptr;
    TaCustomSpinBox* theSbZPos = nullptr;
    QHBoxLayout* horizontalLayout_17 = nullptr;
    QLabel* theLBZPosStatus = nullptr;
    QSpacerItem* horizontalSpacer_10 = nullptr;
    QLabel* theLBZPosAdv = nullptr;
    QHBoxLayout* horizontalLayout_18 = nullptr;
    QToolButton* theTbStopZ = nullptr;
    QToolButton* theTbStopZe = nullptr;
    QPushButton* thePbHomeZAdv = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;

    // Creates the widgets as children of the panel, lays them out and sets their texts.
    void setupUi(QWidget* panel);
    // Sets every translatable text again (context "TaGuiXYZStageUi").
    void retranslateUi(QWidget* panel);

private:
    void setupBasicPage();
    void setupExpertPage();
};

} // namespace Ui
