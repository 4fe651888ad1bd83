#pragma once

#include "PaneloqExport.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QFrame;
class QPropertyAnimation;
class QToolButton;
class QWidget;
class TaGuiMainWindowBase;

// One entry of the main window's tool area: a checkable tool button and, optionally, a panel that
// shows the tool's widget while the tool is active. The entry places itself through the main
// window's accessors: a capture-mode tool's button into the row of mode buttons, any other
// button into the grid of tool buttons, the panel into the column of tool panels.
//
// Tools of one index exclude each other: the capture-mode tools share index 0, all other tools
// index 1, so activating a tool deactivates the active tool of its index. The entry that goes
// active is marked active before the other one reports its deactivation.
//
// The entry is a Qt child of the main window; its button and panel belong to the tool bar's
// layouts and are deleted with the entry. GUI thread only.
class PANELOQ_EXPORT TaToolBase : public QObject
{
    Q_OBJECT

public:
    // The settings group of the tools' stored state ("active", "collapsed").
    static const QString kKeyTools;
    static constexpr int kToolButtonColumns = 4;

    // The icon is looked up by name in the program's icon set.
    TaToolBase(TaGuiMainWindowBase* mainWindow, const QString& iconName, const QString& title, const QString& idName,
               bool captureModeTool);
    TaToolBase(TaGuiMainWindowBase* mainWindow, const QIcon& icon, const QString& title, const QString& idName,
               bool captureModeTool);
    ~TaToolBase() override;

    // The entry with that id name, null when there is none.
    static TaToolBase* getTool(const QString& idName);
    // Every entry, in the order they were created.
    static QList<TaToolBase*> getToolsList();

    QString getToolIdName() const { return m_idName; }
    QString getTitle() const { return m_title; }
    // 0 for the capture-mode tools, 1 for the others.
    int getToolIndex() const { return m_captureModeTool ? 0 : 1; }
    bool isCaptureModeTool() const { return m_captureModeTool; }
    bool isActive() const { return m_active; }
    bool isEnabled() const { return m_enabled; }
    bool isExpanded() const { return m_expanded; }

    // Enables or disables the entry; disabling with deactivate also ends an active tool. A
    // disabled tool cannot be activated but stays active when it was.
    void setEnabled(bool enabled, bool deactivate);

    // The entry shows the widget as its panel and keeps it (it becomes a child of the panel).
    void setGuiWidget(QWidget* widget);
    QWidget* getGuiWidget() const;
    // Takes the widget out of the panel and hands it back without parent; null when none.
    QWidget* removeGuiWidget();

    QToolButton* getToolButton() const;
    // Shows or hides the reset button of the panel's title row.
    void setResetVisible(bool visible);
    // While blocked, a click on the button of the active tool leaves it active (capture modes
    // behave as a choice of one).
    void blockDeactivationByButton(bool block);
    // Whether folding and unfolding the panel is animated.
    void setAnimated(bool animated);
    bool isAnimated() const { return m_animated; }

public slots:
    // Activates or deactivates the tool; emits toolActivated when the state changes.
    void slotActivate(bool activate);
    // Unfolds or folds the panel's contents; emits guiExpanded.
    void slotExpandGui(bool expand);

signals:
    void toolActivated(bool anActivated);
    void guiExpanded(bool anExpanded);
    void resetButtonClicked();

private:
    void build(TaGuiMainWindowBase* mainWindow, const QIcon& icon);
    void onButtonClicked();
    void updatePanel();
    void syncButton();

    QString m_title;
    QString m_idName;
    bool m_captureModeTool;
    bool m_active = false;
    bool m_enabled = true;
    bool m_expanded = true;
    bool m_deactivationBlocked = false;
    bool m_animated = true;
    QPointer<QToolButton> m_button;
    QPointer<QFrame> m_panel;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_guiWidget;
    QToolButton* m_resetButton = nullptr;
    QToolButton* m_foldButton = nullptr;
    QPropertyAnimation* m_foldAnimation = nullptr;
};
