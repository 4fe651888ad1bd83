#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QUndoStack;
class TaGuiMainWindowBase;
class ZuPluginInterface;

// Loads the tool plug-ins and lets them create their tools in load order: smaller load orders
// first, equal load orders in the order the plug-ins were added (for a folder: file names
// compared without regard to case).
//
// Loaded libraries are never unloaded: plug-ins, their root objects and the tools they create
// live for the whole process. GUI thread only.
class TaToolPluginLoader
{
public:
    // "<program folder>/Plugins", unless a test or benchmark chose another folder.
    static QString pluginFolder();
    static void setPluginFolder(const QString& folder);
    // The shared libraries of a folder, files only, sorted by name without regard to case.
    static QStringList pluginFiles(const QString& folder);

    // Loads every library of the folder. A file that is no loadable plug-in is logged and
    // skipped; a plug-in of another interface is skipped silently.
    void addFolder(const QString& folder);
    // An in-process plug-in root object; ignored unless it offers the tool interface.
    void addInstance(QObject* instance);
    // Plug-in objects that live in the program itself: the registered ones, then Qt's static
    // plug-ins. They come before the folder's.
    static void registerInstance(QObject* instance);
    static void unregisterInstance(QObject* instance);
    void addRegisteredInstances();

    // The plug-ins in creation order.
    QList<ZuPluginInterface*> plugins() const;

    // Asks every plug-in, in order, to create each of its tools against the main window and the
    // main undo stack, and returns all tool names in creation order. The answers of createTool
    // are not examined: a plug-in that refuses a name changes nothing.
    QStringList createTools(TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) const;

private:
    void insert(ZuPluginInterface* plugin);

    struct Entry
    {
        int loadOrder;
        ZuPluginInterface* plugin;
    };
    QList<Entry> m_entries;
};
