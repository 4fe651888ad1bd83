#pragma once

#include <QString>

class QMimeData;

// The two drags of the template editor. Each payload is a QDataStream (default version) holding a
// marker string and then the value:
//   "application/x-TaEditorToolsListModeldatalist"   QString "nodeType",  QString node type name
//   "application/x-meeditorpreviewlistmodeldatalist" QString "nodeIndex", qint32 node position
// Drags may come from other programs, so decoding refuses a payload with another marker, one that
// ends early and one larger than any payload written here.
namespace TaEditorDragPayload {

QString nodeTypeFormat();
QString nodeIndexFormat();

// New mime data, owned by the caller.
QMimeData* nodeTypeMimeData(const QString& nodeType);
QMimeData* nodeIndexMimeData(qint32 nodeIndex);

// True with the value when the data holds a well-formed payload of that kind.
bool readNodeType(const QMimeData* data, QString& nodeType);
bool readNodeIndex(const QMimeData* data, qint32& nodeIndex);

} // namespace TaEditorDragPayload
