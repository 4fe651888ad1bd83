/*
 * Collects node classes from plug-in objects and creates nodes through whichever plug-in offered
 * the class. loadFolder opens the shared libraries of a folder and hands each accepted root object
 * to addPlugin, which can also be called directly with an in-process object. addPlugin records a
 * class twice: in a list that keeps the order of arrival, searched by findClass, and in a hash
 * from class id to plug-in, used by createNode. A class has to be added before it can be found or
 * created.
 */
#include "ZuNodeClassRegistry.h"

#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuPipelineNode.h"

#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace {

const QString kAddSource = QStringLiteral("ZuNodeClassRegistry::addPlugin");
const QString kLoadSource = QStringLiteral("ZuNodeClassRegistry::loadFolder");
const QString kCreateSource = QStringLiteral("ZuNodeClassRegistry::createNode");

} // namespace

ZuNodeClassRegistry::ZuNodeClassRegistry() = default;

ZuNodeClassRegistry::~ZuNodeClassRegistry()
{
    // Plug-ins stay loaded: nodes they made may outlive the registry until the process ends.
    qDeleteAll(m_loaders);
}

ZuAppStatus ZuNodeClassRegistry::addPlugin(QObject* plugin)
{
    ZuAppStatus status;
    // qobject_cast gives null for a null pointer as well, so one check covers both a missing
    // object and one without the interface.
    ZuNodePluginInterface* creator = qobject_cast<ZuNodePluginInterface*>(plugin);
    if (!creator) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Unsupported,
                               QStringLiteral("%1 is no node plug-in (%2)")
                                   .arg(plugin ? QString::fromLatin1(plugin->metaObject()->className()) : QStringLiteral("Nothing"),
                                        QStringLiteral(ZuNodePluginInterface_iid)),
                               kAddSource);
        return status;
    }
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : creator->getNodeClasses()) {
        if (!nodeClass)
            continue;
        // Skipping a repeated id keeps the list and the hash in step. The returned status stays
        // free of errors, because the plug-in's other classes are still added.
        if (m_creators.contains(nodeClass->getClassId())) {
            ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Refused,
                        QStringLiteral("Node class %1 (%2) is offered already; the first plug-in keeps it")
                            .arg(nodeClass->getClassId().toString(), nodeClass->getDescription()),
                        kAddSource)
                .logStatus();
            continue;
        }
        m_classes.append(nodeClass);
        // Only a raw pointer is stored, so the plug-in object has to live for as long as nodes of
        // its classes may be created.
        m_creators.insert(nodeClass->getClassId(), creator);
    }
    return status;
}

ZuAppStatus ZuNodeClassRegistry::loadFolder(const QString& folder)
{
    ZuAppStatus status;
    const QDir dir(folder);
    if (!dir.exists()) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("No node plug-in folder %1").arg(folder), kLoadSource);
        return status;
    }
    // Sorting by name fixes the loading order, and with it which plug-in wins when two offer the
    // same class id.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // The canonical path resolves symbolic links: if libfoo.so points to libfoo.so.1, both
        // entries give one path and the plug-in is added once.
        const QString path = file.canonicalFilePath();
        if (!QLibrary::isLibrary(path) || m_loadedFiles.contains(path))
            continue;
        auto loader = new QPluginLoader(path);
        // Files without Qt plug-in metadata are no plug-ins at all; the metadata is read without
        // running any of the library's code. A node plug-in names its own class as identifier,
        // so it is recognised by the interface its object answers to.
        if (loader->metaData().isEmpty()) {
            delete loader;
            continue;
        }
        // This loads the library and runs its code. The loader owns the error text, so the message
        // is built before the loader is deleted.
        QObject* instance = loader->instance();
        if (!instance) {
            ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                        QStringLiteral("Node plug-in %1 does not load: %2").arg(path, loader->errorString()), kLoadSource)
                .logStatus();
            delete loader;
            continue;
        }
        // A Qt plug-in of another kind is unloaded again. Its path is not remembered, so a later
        // call examines the file anew.
        if (!qobject_cast<ZuNodePluginInterface*>(instance)) {
            loader->unload();
            delete loader;
            continue;
        }
        m_loadedFiles.insert(path);
        m_loaders.append(loader);
        // The same cast has just succeeded, so addPlugin cannot take its error path here.
        addPlugin(instance);
    }
    return status;
}

std::shared_ptr<ZuNodeProxy> ZuNodeClassRegistry::findClass(const QUuid& classId) const
{
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : m_classes) {
        if (nodeClass->getClassId() == classId)
            return nodeClass;
    }
    return nullptr;
}

ZuAppStatus ZuNodeClassRegistry::createNode(const QUuid& classId, std::shared_ptr<ZuPipelineNode>& node)
{
    ZuAppStatus status;
    ZuNodePluginInterface* creator = m_creators.value(classId);
    if (!creator) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("No node class %1").arg(classId.toString()), kCreateSource);
        return status;
    }
    // The plug-in fills this local pointer, so the caller's node stays as it was unless every
    // check passes.
    std::shared_ptr<ZuPipelineNode> created;
    try {
        status = creator->createNodeInstance(classId, created);
    } catch (const ZuAppStatus& thrown) {
        status = ZuAppStatus(ZuAppStatus::Error, thrown.getCode(), QStringLiteral("The node plug-in threw"), kCreateSource, thrown);
    }
    // Tested only when the plug-in reported no error, so that its own, more precise error is not
    // replaced.
    if (!status.isError() && (!created || created->getClassId() != classId))
        status = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                             QStringLiteral("The node plug-in made no node of class %1").arg(classId.toString()), kCreateSource);
    if (status.isError()) {
        status.logStatus();
        return status;
    }
    node = created;
    return status;
}
