#pragma once

#include "ZuAppStatus.h"
#include "ZuNodeStore.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

class QJSValue;
class ZuPipelineCore;
class ZuPipelineNode;

// What one script call did: its status and, for a read, the value.
struct ZuScriptCall
{
    ZuAppStatus status;
    QVariant value;
};

// The session's nodes as a script reaches them, on the GUI thread: nodes are named by their
// instance id as text, parameters by id or name; only the session's own nodes are found.
class ZuScriptNodeAccess
{
public:
    ZuScriptNodeAccess(ZuPipelineCore* core, ZuNodeStore::Owner owner);

    ZuScriptCall nodes() const;
    ZuScriptCall getParameter(const QString& nodeId, const QVariant& parameter) const;
    ZuScriptCall setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value) const;
    ZuScriptCall command(const QString& nodeId, const QString& command) const;
    ZuScriptCall controlData(const QString& nodeId, const QVariantMap& data) const;

private:
    std::shared_ptr<ZuPipelineNode> node(const QString& nodeId, ZuAppStatus& status) const;

    QPointer<ZuPipelineCore> m_core;
    ZuNodeStore::Owner m_owner;
};

// What a script of a control session sees, as the global object "pipeline": the session's own
// nodes and nothing else of the process. It lives on the script's thread; each node operation
// is carried out on the GUI thread through the gate, which waits for it. Operations that fail
// return false (or an undefined value) and leave the reason in lastError(). Values from a
// script reach the nodes as plain data only (numbers, truth values, text, lists and maps).
class ZuScriptApi : public QObject
{
    Q_OBJECT
public:
    // Runs the work on the GUI thread and waits for it; an error when it could not run there.
    using Gate = std::function<ZuScriptCall(std::function<ZuScriptCall()> work)>;

    ZuScriptApi(const ZuScriptNodeAccess& access, Gate gate, QObject* parent = nullptr);

    // One object per node: {id, name, type, subtype}.
    Q_INVOKABLE QVariantList nodes();
    Q_INVOKABLE QVariant getParameter(const QString& nodeId, const QVariant& parameter);
    Q_INVOKABLE bool setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value);
    Q_INVOKABLE bool command(const QString& nodeId, const QString& command);
    Q_INVOKABLE bool controlData(const QString& nodeId, const QVariantMap& data);
    Q_INVOKABLE QString lastError() const { return m_lastError; }
    // A line in the log, shortened and on one line.
    Q_INVOKABLE void log(const QString& text);

    // The value as plain data: numbers, truth values, text, and lists and maps of them (a few
    // levels deep); anything else of a script (functions, objects of the engine) is invalid.
    static QVariant plainValue(const QVariant& value, int depth = 0);
    // The same of a value of the engine (arrays and objects of a script).
    static QVariant plainScriptValue(const QJSValue& value, int depth = 0);

private:
    ZuScriptCall call(std::function<ZuScriptCall(const ZuScriptNodeAccess&)> work);

    ZuScriptNodeAccess m_access;
    Gate m_gate;
    QString m_lastError;
};
