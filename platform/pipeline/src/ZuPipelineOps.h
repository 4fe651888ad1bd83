/*
 * Gives both ends of the remote control one spelling of the words that travel between them. A
 * request pairs an operation name with a map of values under the Key names: ZuRemoteNode sends
 * SetParam with KeyNode, KeyId and KeyValue, and reads the resulting value from KeyValue in the
 * reply. The texts themselves are the protocol, so changing one cuts off a peer that still uses
 * the old text.
 */
#pragma once

#include <QString>

// The operations and notifications of the pipeline's remote control, and the names of their
// values, shared by the serving side (ZuRemoteSession) and the client (ZuRemotePipeline).
// The library's README lists them with their values.
namespace ZuPipelineOps {

inline const QString Classes = QStringLiteral("pipeline.classes");
inline const QString Create = QStringLiteral("pipeline.create");
inline const QString Remove = QStringLiteral("pipeline.remove");
inline const QString Connect = QStringLiteral("pipeline.connect");
inline const QString Disconnect = QStringLiteral("pipeline.disconnect");
inline const QString Reset = QStringLiteral("pipeline.reset");
inline const QString Attach = QStringLiteral("pipeline.attach");
inline const QString Command = QStringLiteral("node.command");
inline const QString Control = QStringLiteral("node.control");
inline const QString SetParam = QStringLiteral("node.set");
inline const QString GetParam = QStringLiteral("node.get");
inline const QString Evaluate = QStringLiteral("script.evaluate");
inline const QString Execute = QStringLiteral("script.execute");
inline const QString DeleteScript = QStringLiteral("script.delete");

// Server to client.
inline const QString Changed = QStringLiteral("node.changed");
inline const QString Value = QStringLiteral("node.value");
inline const QString Removed = QStringLiteral("node.removed");

inline const QString KeyClasses = QStringLiteral("classes");
inline const QString KeyClass = QStringLiteral("class");
inline const QString KeyNode = QStringLiteral("node");
// Disconnect names its two ends with KeyFrom and KeyTo, where operations on a single node use
// KeyNode.
inline const QString KeyFrom = QStringLiteral("from");
inline const QString KeyTo = QStringLiteral("to");
inline const QString KeyHost = QStringLiteral("host");
inline const QString KeyPort = QStringLiteral("port");
inline const QString KeyWait = QStringLiteral("wait");
// KeyCommand and KeyArgument accompany Command, while Control sends its whole JSON object under
// KeyData.
inline const QString KeyCommand = QStringLiteral("command");
inline const QString KeyArgument = QStringLiteral("arg");
inline const QString KeyData = QStringLiteral("data");
inline const QString KeyId = QStringLiteral("id");
inline const QString KeyName = QStringLiteral("name");
inline const QString KeyValue = QStringLiteral("value");
inline const QString KeyText = QStringLiteral("text");
inline const QString KeyResult = QStringLiteral("result");

} // namespace ZuPipelineOps
