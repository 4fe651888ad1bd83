#pragma once

#include "ZuAppStatus.h"
#include "ZuNodePluginInterface.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <memory>

class QObject;
class QPluginLoader;

// The node classes a pipeline offers and the plug-ins that create them, in the order they were
// added. Plug-ins are objects implementing the node plug-in interface: given in-process, or
// loaded from a folder of shared libraries (which stay loaded for the rest of the run).
class ZuNodeClassRegistry
{
public:
    ZuNodeClassRegistry();
    ~ZuNodeClassRegistry();
    ZuNodeClassRegistry(const ZuNodeClassRegistry&) = delete;
    ZuNodeClassRegistry& operator=(const ZuNodeClassRegistry&) = delete;

    // The object stays the caller's. A class id that is offered already keeps its first plug-in.
    ZuAppStatus addPlugin(QObject* plugin);
    // Loads every shared library of the folder that declares the node plug-in interface; one
    // that does not load is logged with the loader's reason and skipped. Fails only when the
    // folder cannot be read. A file loaded before is not loaded again.
    ZuAppStatus loadFolder(const QString& folder);

    const ZuNodeClassList& classes() const { return m_classes; }
    std::shared_ptr<ZuNodeProxy> findClass(const QUuid& classId) const;
    // Checks what the plug-in hands back: a node of the asked class, or a failure.
    ZuAppStatus createNode(const QUuid& classId, std::shared_ptr<ZuPipelineNode>& node);

private:
    ZuNodeClassList m_classes;
    QHash<QUuid, ZuNodePluginInterface*> m_creators;
    QList<QPluginLoader*> m_loaders;
    QSet<QString> m_loadedFiles;
};
