#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QMainWindow;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class TaWindowTitleBar;

// The form of the template editor, shared with the statistics window: a title bar over a main
// frame (the pages) and a side frame, with a bar of buttons below.
struct TaTemplatesEditorWindowUi
{
    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* mainFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* bottomBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* leftButtons = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QFrame* rightButtons = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* sideFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    TaWindowTitleBar* topBar = nullptr;

    void setupUi(QMainWindow* window);
};
