/*
 * Provides a main window whose accessors all return null and whose help request does nothing, so
 * it can stand where no real layouts, docks or dialogs exist. Its one active step is to declare
 * the rules for the program's settings when it is constructed.
 */
#include "TaGuiMainWindowBase.h"

#include "PaneloqSettingRules.h"
#include "ZuAppSettings.h"

TaGuiMainWindowBase::TaGuiMainWindowBase(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    // A base constructor runs before the members and the constructor body of a derived class, so
    // settings read there already find the rules declared.
    ZuAppSettings::declareRules(paneloqSettingRules());
}

TaGuiMainWindowBase::~TaGuiMainWindowBase() = default;

// Null means that this window has no such part. Code that holds only a base pointer has to test
// the result before using it, here and for the accessors below.
QHBoxLayout* TaGuiMainWindowBase::getMainLayout()
{
    return nullptr;
}

QGridLayout* TaGuiMainWindowBase::getGridLayout()
{
    return nullptr;
}

TaZuGsView* TaGuiMainWindowBase::getGsView()
{
    return nullptr;
}

QWidget* TaGuiMainWindowBase::getReservedWidget()
{
    return nullptr;
}

QVBoxLayout* TaGuiMainWindowBase::getToolsLayout()
{
    return nullptr;
}

QGridLayout* TaGuiMainWindowBase::getToolButtonsLayout()
{
    return nullptr;
}

QHBoxLayout* TaGuiMainWindowBase::getModeButtonsLayout()
{
    return nullptr;
}

QHBoxLayout* TaGuiMainWindowBase::getHeaderLayout()
{
    return nullptr;
}

TaGuiStatusBar* TaGuiMainWindowBase::getStatusBar()
{
    return nullptr;
}

QLabel* TaGuiMainWindowBase::getLiveFpsLabel()
{
    return nullptr;
}

QSplitter* TaGuiMainWindowBase::getSplitter()
{
    return nullptr;
}

QDialog* TaGuiMainWindowBase::getStorageOptionsDialog()
{
    return nullptr;
}

QToolButton* TaGuiMainWindowBase::getLiveButton()
{
    return nullptr;
}

QWidget* TaGuiMainWindowBase::getTitleBarStrip()
{
    return nullptr;
}

QDockWidget* TaGuiMainWindowBase::getGalleryDock()
{
    return nullptr;
}

QDockWidget* TaGuiMainWindowBase::getToolbarDock()
{
    return nullptr;
}

QDialog* TaGuiMainWindowBase::getPreferencesDialog()
{
    return nullptr;
}

QMenu* TaGuiMainWindowBase::getPreferencesMenu()
{
    return nullptr;
}

QListWidget* TaGuiMainWindowBase::getPreferencesPageList()
{
    return nullptr;
}

QStackedLayout* TaGuiMainWindowBase::getPreferencesPageStack()
{
    return nullptr;
}

// The arguments are left unnamed because they are ignored: the call returns without any sign to
// the caller.
void TaGuiMainWindowBase::displayHelp(const QString&, int) {}

QWidget* TaGuiMainWindowBase::getStatusBarWidget()
{
    return nullptr;
}

QDockWidget* TaGuiMainWindowBase::getHeaderDock()
{
    return nullptr;
}

QUndoStack* TaGuiMainWindowBase::getUndoStack()
{
    return nullptr;
}
