/*
 * Gathers plain pointers to the tool bar's widgets and layouts, so that code holding the struct
 * can reach each one by name instead of searching the widget tree. It has no destructor and
 * deletes nothing: destroying the struct frees no widget.
 */
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// The widget tree of the tool bar in the main window's right dock.
struct TaGuiToolBarUi
{
    // Each pointer starts as null, so a read that comes too early meets a null pointer and not a
    // random address.
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* theTBLeft = nullptr;
    QWidget* theFRToolbarContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* theFrTools = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* theFRModeButtons = nullptr;
    QHBoxLayout* theLyModeButtons = nullptr;
    QFrame* toolBarline3 = nullptr;
    QWidget* theFRToolButtons = nullptr;
    QGridLayout* theLyToolButtons = nullptr;
    QFrame* toolBarline2 = nullptr;
    QToolButton* theTBUp = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QScrollArea* theScAToolScroll = nullptr;
    QWidget* theWTools = nullptr;
    QVBoxLayout* theLyTools = nullptr;
    QToolButton* theTBDown = nullptr;
    QWidget* theHelpPanel = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QFrame* toolBarline1 = nullptr;
    QLabel* theLBHelp = nullptr;
    QFrame* theFRHelpBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* helpcheckBox = nullptr;

    void setupUi(QWidget* toolBar);
};
