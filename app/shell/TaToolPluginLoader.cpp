/*
 * Gathers plug-in root objects from a folder's libraries, from objects registered in the process
 * and from Qt's static plug-ins, and lets those with the tool interface create their tools. Each
 * source passes through addInstance, which filters, and insert, which sorts; createTools then
 * walks the sorted list, so it reaches just the plug-ins added before it is called. The chosen
 * folder and the registered objects are shared by the whole process, while the sorted list belongs
 * to one loader.
 */
#include "TaToolPluginLoader.h"

#include "ZuAppStatus.h"
#include "ZuPluginInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

QString& chosenFolder()
{
    static QString folder;
    return folder;
}

QList<QObject*>& registeredInstances()
{
    // Built on first use, so a registration made during static initialization already finds the
    // list ready.
    static QList<QObject*> instances;
    return instances;
}

} // namespace

QString TaToolPluginLoader::pluginFolder()
{
    // Empty stands for "not chosen": setting an empty folder brings the default back.
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Plugins");
}

void TaToolPluginLoader::setPluginFolder(const QString& folder)
{
    chosenFolder() = folder;
}

QStringList TaToolPluginLoader::pluginFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList files;
    for (const QString& name : names)
        files << dir.absoluteFilePath(name);
    return files;
}

void TaToolPluginLoader::addFolder(const QString& folder)
{
    const QStringList files = pluginFiles(folder);
    for (const QString& file : files) {
        // The loader goes out of scope without unload(): the library stays loaded.
        QPluginLoader loader(file);
        // Loads the library and creates its root object; null means either step failed, and the
        // loader then holds the reason.
        QObject* instance = loader.instance();
        if (!instance) {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Error, -1, loader.errorString(),
                                   QStringLiteral("TaGuiMainWindow::loadPlugins"));
            continue;
        }
        addInstance(instance);
    }
}

void TaToolPluginLoader::addInstance(QObject* instance)
{
    if (auto* plugin = qobject_cast<ZuPluginInterface*>(instance))
        insert(plugin);
}

void TaToolPluginLoader::registerInstance(QObject* instance)
{
    // The list keeps bare pointers and owns nothing: an object must be unregistered before it is
    // deleted, or addRegisteredInstances would cast a dangling pointer.
    if (instance && !registeredInstances().contains(instance))
        registeredInstances() << instance;
}

void TaToolPluginLoader::unregisterInstance(QObject* instance)
{
    registeredInstances().removeAll(instance);
}

void TaToolPluginLoader::addRegisteredInstances()
{
    for (QObject* instance : qAsConst(registeredInstances()))
        addInstance(instance);
    const QObjectList statics = QPluginLoader::staticInstances();
    for (QObject* instance : statics)
        addInstance(instance);
}

void TaToolPluginLoader::insert(ZuPluginInterface* plugin)
{
    const int order = plugin->loadOrder();
    int position = 0;
    // Passing equal orders too keeps plug-ins of one order in the order they were added: with 10,
    // 20, 20 in the list, a new 20 goes to position 3 and a new 15 to position 1.
    while (position < m_entries.size() && m_entries.at(position).loadOrder <= order)
        ++position;
    m_entries.insert(position, Entry{order, plugin});
}

QList<ZuPluginInterface*> TaToolPluginLoader::plugins() const
{
    QList<ZuPluginInterface*> list;
    for (const Entry& entry : m_entries)
        list << entry.plugin;
    return list;
}

QStringList TaToolPluginLoader::createTools(TaGuiMainWindowBase* mainWindow, QUndoStack* undoStack) const
{
    QStringList allNames;
    for (const Entry& entry : m_entries) {
        allNames << entry.plugin->toolNames();
        const QStringList names = entry.plugin->toolNames();
        for (const QString& name : names)
            entry.plugin->createTool(name, mainWindow, undoStack);
    }
    return allNames;
}
