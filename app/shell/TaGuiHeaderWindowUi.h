/*
 * Holds the pointers to the header bar's layouts and widgets, which setupUi creates under the
 * given widget.
 */
#pragma once

#include <QCoreApplication>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

// The widget tree of the header bar. Its widgets are public: the camera handler works on them.
struct TaGuiHeaderWindowUi
{
    // Gives this plain struct a tr() of its own; the macro ends in a private section, hence the
    // "public" after it.
    Q_DECLARE_TR_FUNCTIONS(TaGuiHeaderWindowUi)

public:
    // Null until setupUi has run. The Qt parents own the objects, so nothing is deleted through
    // these pointers.
    QHBoxLayout* horizLayout = nullptr;
    QFrame* theFRRecBar = nullptr;
    QHBoxLayout* headerLayout = nullptr;
    QToolButton* m_moveButton = nullptr;
    QToolButton* m_recStopLiveButton = nullptr;
    QToolButton* m_fitToScreenButton = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QWidget* theFRLensButtons = nullptr;
    QHBoxLayout* theLYLensButtons = nullptr;
    QStackedWidget* theStWStack = nullptr;
    QWidget* theLiveWidget = nullptr;
    QWidget* theRecWidget = nullptr;
    QWidget* theOffLineWidget = nullptr;
    QLabel* m_liveFpsLabel = nullptr;
    QLabel* m_liveFpsValue = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_zoomValue = nullptr;
    QLabel* theRecLabel = nullptr;
    QLabel* theOffLineLabel = nullptr;

    void setupUi(QWidget* header);
};
