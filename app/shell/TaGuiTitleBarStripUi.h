/*
 * Holds plain pointers to the widgets, layouts and action of the strip. They are null until
 * setupUi has run, and Qt's parents and layouts delete the objects, not this struct.
 */
#pragma once

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

// The widget tree of the frameless title-bar strip.
struct TaGuiTitleBarStripUi
{
    QAction* actionClose = nullptr;
    QGridLayout* gridLayout = nullptr;
    QWidget* theUiTitleBar = nullptr;
    QHBoxLayout* theMenuHorizontalLayout = nullptr;
    QLabel* theIconLB = nullptr;
    QSpacerItem* titleSpacer = nullptr;
    QLabel* theTitleLB = nullptr;
    QPushButton* theMinPB = nullptr;
    QPushButton* theMaxPB = nullptr;
    QPushButton* theClosePB = nullptr;
    QWidget* theCentralWidget = nullptr;

    void setupUi(QWidget* strip);
};
