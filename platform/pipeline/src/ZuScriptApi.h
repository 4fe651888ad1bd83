#pragma once

#include "ZuAppStatus.h"
#include "ZuNodeStore.h"

#include <QObject>
#include <QVariant>

class ZuPipelineCore;

// What a script of a control session sees, as the global object "pipeline": the session's own
// nodes and nothing else of the process. Nodes are named by their instance id as text,
// parameters by id or name. Operations that fail return false (or an undefined value) and
// leave the reason in lastError().
class ZuScriptApi : public QObject
{
    Q_OBJECT
public:
    ZuScriptApi(ZuPipelineCore* core, ZuNodeStore::Owner owner, QObject* parent = nullptr);

    // One object per node: {id, name, type, subtype}.
    Q_INVOKABLE QVariantList nodes() const;
    Q_INVOKABLE QVariant getParameter(const QString& nodeId, const QVariant& parameter);
    Q_INVOKABLE bool setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value);
    Q_INVOKABLE bool command(const QString& nodeId, const QString& command);
    Q_INVOKABLE bool controlData(const QString& nodeId, const QVariantMap& data);
    Q_INVOKABLE QString lastError() const { return m_lastError; }
    // A line in the log, shortened and on one line.
    Q_INVOKABLE void log(const QString& text);

private:
    std::shared_ptr<class ZuPipelineNode> node(const QString& nodeId);
    bool done(const ZuAppStatus& status);

    ZuPipelineCore* m_core;
    ZuNodeStore::Owner m_owner;
    QString m_lastError;
};
