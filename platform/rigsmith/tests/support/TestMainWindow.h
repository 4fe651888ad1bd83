#pragma once

#include "TaGuiMainWindowBase.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QStackedLayout>

// A main window with what driver plug-ins and the device library use of it: the preferences
// dialog with its page list and page stack (paired by index, as the program's dialog pairs them)
// and the "Preferences" menu; without the menu when asked.
class TestMainWindow : public TaGuiMainWindowBase
{
public:
    explicit TestMainWindow(bool withMenu = true) : m_menu(withMenu ? new QMenu(this) : nullptr)
    {
        auto* layout = new QHBoxLayout(&m_dialog);
        m_list = new QListWidget(&m_dialog);
        layout->addWidget(m_list);
        m_stack = new QStackedLayout;
        layout->addLayout(m_stack);
        QObject::connect(m_list, &QListWidget::currentRowChanged, m_stack, &QStackedLayout::setCurrentIndex);
    }

    QDialog* getPreferencesDialog() override { return &m_dialog; }
    QMenu* getPreferencesMenu() override { return m_menu; }
    QListWidget* getPreferencesPageList() override { return m_list; }
    QStackedLayout* getPreferencesPageStack() override { return m_stack; }

private:
    QDialog m_dialog;
    QMenu* m_menu;
    QListWidget* m_list;
    QStackedLayout* m_stack;
};
